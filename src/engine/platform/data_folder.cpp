#include "engine/platform/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <SDL.h>

namespace engine {
namespace {

std::filesystem::path PreferenceFolder(const std::string& productName) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", productName.c_str()), SDL_free);
  if (!path) throw std::runtime_error(std::string("There is no data folder: ") + SDL_GetError());
  return std::filesystem::path(path.get()).parent_path();
}

// Permissions alone do not tell.
std::error_code TryWritingInto(const std::filesystem::path& folder) {
  std::string probe = folder / ".probe-XXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return {errno, std::generic_category()};
  close(file);
  unlink(probe.c_str());
  return {};
}

}  // namespace

std::filesystem::path PrepareDataFolder(std::filesystem::path folder, const std::string& productName) {
  folder = folder.empty() ? PreferenceFolder(productName) : std::filesystem::absolute(folder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) error = TryWritingInto(folder);
  if (error) throw std::system_error(error, "The data folder " + folder.string() + " is unusable");
  return folder;
}

}  // namespace engine
