#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/files.h"

namespace engine {

// The folder of the saved game, held for one run: a second copy of the game on it throws `FolderInUse` and writes
// nothing. Made when it is missing: `folder`, or the user's preference folder for the product when that is empty.
// Throws when it cannot be made or is no place for files. One that is full or write-protected only gets a warning.
class DataFolder {
 public:
  DataFolder(const std::filesystem::path& folder, const std::string& productName);

  // Whole, with no link in it.
  const std::filesystem::path path;

 private:
  std::unique_ptr<HeldFolder> held;
};

}  // namespace engine
