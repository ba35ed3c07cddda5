#pragma once

#include <cstdint>
#include <string>

class CloudHelper {
 public:
  // Sets an analytics user property. Does nothing without a client.
  static void SetUser(const std::string& /*title*/, std::int64_t /*property*/) {}
};
