#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Each of these throws `std::system_error` when the system refuses.
namespace engine {

std::string ReadFile(const std::filesystem::path& path);

// Writes a temporary file, syncs it and renames it, so that `path` always holds the old bytes or the new ones.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Renames a file that could not be understood to "<name>.unreadable-N", replacing no earlier one. Returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace engine
