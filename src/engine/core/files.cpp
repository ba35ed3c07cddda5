#include "engine/core/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "engine/core/static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Another copy of the game holds the lock only while it writes, which takes milliseconds.
constexpr std::chrono::milliseconds kLongestLockWait{1000};
constexpr std::chrono::milliseconds kLockRetry{10};

[[noreturn]] void Refuse(std::errc reason, const std::string& what) {
  throw std::system_error(std::make_error_code(reason), what);
}

// Files that could be neither understood nor moved aside. They must not be written over.
std::mutex stuckGuard;
Static<std::set<fs::path>> stuckFiles;

class OpenFile {
 public:
  // Never blocks on a pipe and never makes a terminal ours.
  OpenFile(fs::path name, int flags, mode_t mode = 0666)
      : path(std::move(name)), descriptor(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode)) {
    Check(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) ::close(descriptor);
  }

  struct stat Status() const {
    struct stat status {};
    Check(::fstat(descriptor, &status));
    return status;
  }

  void RequireRegular() const {
    if (!S_ISREG(Status().st_mode)) Refuse(std::errc::invalid_argument, path.string() + " is no regular file");
  }

  std::string ReadAll(std::size_t largest) {
    if (static_cast<std::size_t>(Status().st_size) > largest) Refuse(std::errc::file_too_large, path.string());
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = Check(TEMP_FAILURE_RETRY(::read(descriptor, block, sizeof block)))) {
      // It may have grown since.
      if (bytes.size() + static_cast<std::size_t>(count) > largest) Refuse(std::errc::file_too_large, path.string());
      bytes.append(block, static_cast<std::size_t>(count));
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = Check(TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size())));
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  // Until the file is closed. Some file systems have no locks, which is no reason not to write.
  void Lock() {
    const Clock::time_point giveUp = Clock::now() + kLongestLockWait;
    while (TEMP_FAILURE_RETRY(::flock(descriptor, LOCK_EX | LOCK_NB)) != 0) {
      if (errno != EWOULDBLOCK) return;
      if (Clock::now() >= giveUp) Refuse(std::errc::resource_unavailable_try_again, path.string() + " stays locked");
      std::this_thread::sleep_for(kLockRetry);
    }
  }

  void Sync() { Check(::fsync(descriptor)); }

  int Descriptor() const { return descriptor; }
  int Release() { return std::exchange(descriptor, -1); }

  ssize_t Check(ssize_t result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
    return result;
  }

 private:
  fs::path path;
  int descriptor;
};

void MarkStuck(const fs::path& path, bool isStuck) {
  const std::scoped_lock lock(stuckGuard);
  if (isStuck) {
    stuckFiles.insert(path);
  } else {
    stuckFiles.erase(path);
  }
}

// Replaces nothing, even when another process makes the same name meanwhile.
bool RenameUnlessTaken(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  // Where the system or its file system cannot promise it, the check stands in; a real refusal comes again below.
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) return false;
  fs::rename(from, to);
  return true;
}

}  // namespace

std::string ReadFile(const fs::path& path, std::size_t largest) {
  // Checked before opening too, since opening a device may already do something.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw std::system_error(errno, std::generic_category(), path.string());
  if (!S_ISREG(status.st_mode)) Refuse(std::errc::invalid_argument, path.string() + " is no regular file");
  OpenFile file(path, O_RDONLY);
  file.RequireRegular();
  return file.ReadAll(largest);
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  // One fixed name, so that what a killed process leaves is reused and never piles up.
  const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
  // Two copies of the game that quit together must take turns with that name.
  OpenFile folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
  folder.Lock();
  if (WaitsToBeMovedAside(path)) MoveAside(path);
  try {
    // Whatever stands at the name, a link above all, is removed rather than written through.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.WriteAll(bytes);
    file.Sync();
    fs::rename(temporary, path);
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  folder.Sync();
}

fs::path MoveAside(const fs::path& path) {
  try {
    for (int number = 1;; ++number) {
      const fs::path aside = path.string() + ".unreadable-" + std::to_string(number);
      if (!RenameUnlessTaken(path, aside)) continue;
      MarkStuck(path, false);
      return aside;
    }
  } catch (const std::system_error&) {
    MarkStuck(path, true);
    throw;
  }
}

bool WaitsToBeMovedAside(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(path, error))) return false;
  const std::scoped_lock lock(stuckGuard);
  return stuckFiles.contains(path);
}

AppendedFile::AppendedFile(const fs::path& name) : path(name) {
  OpenFile file(path, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW);
  file.RequireRegular();
  // What another process tore off, or was killed writing, ends a line of its own.
  char last = '\n';
  const off_t size = file.Status().st_size;
  if (size > 0 && ::pread(file.Descriptor(), &last, 1, size - 1) == 1) isTorn = last != '\n';
  descriptor = file.Release();
}

AppendedFile::~AppendedFile() { ::close(descriptor); }

void AppendedFile::AppendLine(std::string_view line) {
  std::string bytes = isTorn ? "\n" : "";
  bytes.append(line);
  bytes += '\n';
  const off_t end = ::lseek(descriptor, 0, SEEK_END);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor, rest.data(), rest.size()));
    if (count < 0) {
      const int reason = errno;
      if (rest.size() < bytes.size() && (end < 0 || ::ftruncate(descriptor, end) != 0)) isTorn = true;
      throw std::system_error(reason, std::generic_category(), path.string());
    }
    rest.remove_prefix(static_cast<std::size_t>(count));
  }
  isTorn = false;
}

std::size_t AppendedFile::Size() const {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) throw std::system_error(errno, std::generic_category(), path.string());
  return static_cast<std::size_t>(status.st_size);
}

}  // namespace engine
