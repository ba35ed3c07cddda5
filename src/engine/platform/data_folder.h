#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Makes `folder`, or the user's preference folder for the product when that is empty, and returns its full path.
// Throws when it cannot be made or is no place for files. One that is full or write-protected only gets a warning.
std::filesystem::path PrepareDataFolder(std::filesystem::path folder, const std::string& productName);

}  // namespace engine
