#pragma once

#include <string>
#include <string_view>

// The spelling that the analytics services ask for.
namespace EventNames {

// False, with a warning, for an empty name.
bool Require(std::string_view name);

// The first 32 characters, each of them whole.
std::string Cut(std::string_view name);

// "WaveStart" becomes "wave_start". A text that holds an underscore stays as it is.
std::string SnakeCase(std::string_view text);

}  // namespace EventNames
