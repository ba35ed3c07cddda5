#include "engine/platform/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"

namespace engine {
namespace {

std::filesystem::path PreferenceFolder(const std::string& productName) {
  const Owned<char, SDL_free> path(SDL_GetPrefPath("", productName.c_str()));
  if (!path) throw std::runtime_error(std::string("There is no data folder: ") + SDL_GetError());
  return std::filesystem::path(path.get()).parent_path();
}

// Elsewhere a fixed name, so that what a killed process leaves never piles up; whatever stands there is removed, so
// that no pipe can block and no link is followed.
std::error_code TryWritingNamedInto(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / ".probe";
  std::error_code removal;
  std::filesystem::remove(probe, removal);
  const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (file < 0) {
    // What stands there and could not be removed tells why.
    const int reason = errno;
    return reason == EEXIST && removal ? removal : std::error_code(reason, std::generic_category());
  }
  close(file);
  unlink(probe.c_str());
  return {};
}

// Permissions alone do not tell. A file with no name is made where the file system can, so that nothing that stands
// in the folder is in the way and a killed process leaves nothing.
std::error_code TryWritingInto(const std::filesystem::path& folder) {
  const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed >= 0) {
    close(unnamed);
    return {};
  }
  // A file system of the kernel's own, such as /proc, answers EPERM; the named file tells whether any file can be made.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != EPERM) {
    return {errno, std::generic_category()};
  }
  return TryWritingNamedInto(folder);
}

std::error_code TryOpening(const std::filesystem::path& folder) {
  const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0) return {errno, std::generic_category()};
  close(opened);
  return {};
}

// Whole and without links, so that a link that is pointed elsewhere during the run leads no save astray.
std::filesystem::path CreateAndResolve(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path whole = error ? std::filesystem::path() : std::filesystem::canonical(folder, error);
  if (error) throw std::system_error(error, "The data folder " + folder.string() + " is unusable");
  return whole;
}

// Such a folder still gives its save, and may take the next one later.
bool IsFullOrLocked(std::error_code error) {
  const int code = error.value();
  return code == ENOSPC || code == EDQUOT || code == EACCES || code == EPERM || code == EROFS;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& folder, const std::string& productName)
    : path(CreateAndResolve(folder.empty() ? PreferenceFolder(productName) : folder)) {
  // Before anything is written, so that a second copy of the game writes nothing.
  held = std::make_unique<HeldFolder>(path);
  std::error_code error = TryWritingInto(path);
  // Each save syncs the folder, which it must open for that.
  if (!error) error = TryOpening(path);
  if (IsFullOrLocked(error)) {
    Log::Warning("Nothing can be saved in {} for now: {}", path.string(), error.message());
  } else if (error) {
    throw std::system_error(error, "The data folder " + path.string() + " is unusable");
  }
}

}  // namespace engine
