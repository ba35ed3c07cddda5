#pragma once

#include <memory>

#include "engine/core/service.h"

namespace engine {

// The running application's client for each online interface. Until told otherwise it is the interface's `Embedded()`
// one, which needs no account, key or server.
class Online {
 public:
  template <class Client>
  static Client& Get() {
    std::unique_ptr<Client>& client = Service<std::unique_ptr<Client>>();
    if (!client) client = Client::Embedded();
    return *client;
  }

  // Call it before the first scene loads: subscribers stay with the client that they found.
  template <class Client, class Replacement = Client>
  static Replacement& Use(std::unique_ptr<Replacement> replacement) {
    Replacement& used = *replacement;
    Service<std::unique_ptr<Client>>() = std::move(replacement);
    return used;
  }
};

}  // namespace engine
