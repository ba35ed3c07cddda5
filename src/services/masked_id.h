#pragma once

#include <string>

// As much of a key or an identifier as a log may hold: its last four characters.
inline std::string MaskedId(const std::string& id) {
  constexpr std::size_t kShown = 4;
  return id.size() > kShown ? "..." + id.substr(id.size() - kShown) : id;
}
