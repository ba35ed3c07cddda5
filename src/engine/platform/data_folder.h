#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Makes `folder`, or the user's preference folder for the product when that is empty, and returns its full path.
// Throws when no file can be written there.
std::filesystem::path PrepareDataFolder(std::filesystem::path folder, const std::string& productName);

}  // namespace engine
