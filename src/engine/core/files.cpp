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
#include <vector>

#include "engine/core/static.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game holds its own data folder for the whole run, so this is only ever another program's lock, which it holds
// while it writes. A frame must not wait long for it: the next save tries again.
constexpr std::chrono::milliseconds kLongestLockWait{100};
constexpr std::chrono::milliseconds kLockRetry{5};

[[noreturn]] void Refuse(std::errc reason, const std::string& what) {
  throw std::system_error(std::make_error_code(reason), what);
}

[[noreturn]] void RefuseFromErrno(const fs::path& path) {
  // Before anything else can change it.
  const int reason = errno;
  throw std::system_error(reason, std::generic_category(), path.string());
}

// Files that could be neither read nor moved aside. They must not be written over.
std::mutex stuckGuard;
Static<std::set<fs::path>> stuckFiles;

// The folders that this process holds or means to. Not reset with the statics: it tells what the system holds for us.
std::mutex heldGuard;
std::vector<HeldFolder*>& AllHolds() {
  static std::vector<HeldFolder*> holds;
  return holds;
}

// The threads of one process take turns with the temporary names.
std::mutex replaceGuard;

}  // namespace

// A descriptor that never blocks on a pipe and never makes a terminal ours.
class OpenFile {
 public:
  OpenFile(fs::path name, int flags, mode_t mode = 0666)
      : path(std::move(name)), descriptor(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode)) {
    Check(descriptor);
  }
  OpenFile(OpenFile&& other) noexcept : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}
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
  const fs::path& Path() const { return path; }

  ssize_t Check(ssize_t result) const {
    if (result < 0) RefuseFromErrno(path);
    return result;
  }

 private:
  fs::path path;
  int descriptor;
};

namespace {

void MarkStuck(const fs::path& path, bool isStuck) {
  const std::scoped_lock lock(stuckGuard);
  if (isStuck) {
    stuckFiles.insert(path);
  } else {
    stuckFiles.erase(path);
  }
}

bool IsStuck(const fs::path& path) {
  const std::scoped_lock lock(stuckGuard);
  return stuckFiles.contains(path);
}

HeldFolder::Id IdOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// Replaces nothing, even when another process makes the same name meanwhile. False when `to` is taken.
bool RenameUnlessTaken(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno == ENOENT) RefuseFromErrno(from);
  // Where the system or its file system cannot promise it, the check stands in; a real refusal comes again below.
  std::error_code error;
  if (fs::exists(fs::symlink_status(to, error))) return false;
  fs::rename(from, to);
  return true;
}

bool IsAbsence(const std::system_error& error) { return error.code() == std::errc::no_such_file_or_directory; }

// A file that another process truncates or that is no file at all must not stall us, so it is opened without
// blocking; and it is checked before opening too, since opening a device may already do something.
OpenFile OpenToRead(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) RefuseFromErrno(path);
  if (!S_ISREG(status.st_mode)) Refuse(std::errc::invalid_argument, path.string() + " is no regular file");
  OpenFile file(path, O_RDONLY);
  file.RequireRegular();
  return file;
}

// Opened without following a link. One with another name too is set aside, since appending would write there as well;
// renaming it leaves that name alone.
std::unique_ptr<OpenFile> OpenToAppend(const fs::path& path) {
  constexpr int kFlags = O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW;
  auto file = std::make_unique<OpenFile>(path, kFlags);
  file->RequireRegular();
  if (file->Status().st_nlink <= 1) return file;
  file.reset();
  MoveAside(path);
  return std::make_unique<OpenFile>(path, kFlags | O_EXCL);
}

}  // namespace

std::string ReadFile(const fs::path& path, std::size_t largest) { return OpenToRead(path).ReadAll(largest); }

std::optional<std::string> ReadFileIfAny(const fs::path& path, std::size_t largest) {
  // A link that leads nowhere is something there all the same.
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 && errno == ENOENT) return std::nullopt;
  return ReadFile(path, largest);
}

namespace {

// One fixed name, so that what a killed process leaves is reused and never piles up.
fs::path TemporaryOf(const fs::path& path) { return path.parent_path() / ("." + path.filename().string() + ".tmp"); }

// This process's threads take turns with the temporary names of a folder, and so must another program that writes into
// a folder that no game holds.
class Turn {
 public:
  explicit Turn(const fs::path& path)
      : guard(replaceGuard), folder(fs::absolute(path).parent_path().lexically_normal(), O_RDONLY | O_DIRECTORY) {
    if (!HeldFolder::Claim(folder)) folder.Lock();
  }

  void Rename(const fs::path& path) {
    fs::rename(TemporaryOf(path), path);
    folder.Sync();
  }

 private:
  std::scoped_lock<std::mutex> guard;
  OpenFile folder;
};

// Writes and syncs the temporary file, having first moved a stuck file at `path` out of the way.
std::optional<fs::path> Stage(const fs::path& path, std::string_view bytes, std::size_t largest) {
  if (bytes.size() > largest) Refuse(std::errc::file_too_large, path.string() + " would be too large to read back");
  const fs::path temporary = TemporaryOf(path);
  const std::optional<fs::path> aside = IsStuck(path) ? MoveAside(path) : std::nullopt;
  try {
    // Whatever stands at the name, a link above all, is removed rather than written through.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.WriteAll(bytes);
    file.Sync();
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  return aside;
}

}  // namespace

std::optional<fs::path> ReplaceFile(const fs::path& path, std::string_view bytes, std::size_t largest) {
  Turn turn(path);
  const std::optional<fs::path> aside = Stage(path, bytes, largest);
  try {
    turn.Rename(path);
  } catch (const std::system_error&) {
    ::unlink(TemporaryOf(path).c_str());
    throw;
  }
  return aside;
}

std::optional<fs::path> StageReplacement(const fs::path& path, std::string_view bytes, std::size_t largest) {
  Turn turn(path);
  return Stage(path, bytes, largest);
}

void CommitReplacement(const fs::path& path) { Turn(path).Rename(path); }

std::optional<std::string> ReadStaged(const fs::path& path, std::size_t largest) {
  const fs::path temporary = TemporaryOf(path);
  struct stat status {};
  if (::lstat(temporary.c_str(), &status) != 0 && errno == ENOENT) return std::nullopt;
  OpenFile file(temporary, O_RDONLY | O_NOFOLLOW);
  file.RequireRegular();
  return file.ReadAll(largest);
}

std::optional<fs::path> MoveAside(const fs::path& path) {
  try {
    for (int number = 1;; ++number) {
      const fs::path aside = path.string() + ".unreadable-" + std::to_string(number);
      if (!RenameUnlessTaken(path, aside)) continue;
      MarkStuck(path, false);
      return aside;
    }
  } catch (const std::system_error& error) {
    MarkStuck(path, !IsAbsence(error));
    if (IsAbsence(error)) return std::nullopt;
    throw;
  } catch (...) {
    MarkStuck(path, true);
    throw;
  }
}

FolderInUse::FolderInUse(const fs::path& folder)
    : std::system_error(std::make_error_code(std::errc::device_or_resource_busy)),
      sentence("The game is already running on " + folder.string()) {}

const char* FolderInUse::what() const noexcept { return sentence.what(); }

HeldFolder::HeldFolder(const fs::path& path) : path(fs::absolute(path).lexically_normal()) {
  const std::scoped_lock lock(heldGuard);
  std::unique_ptr<OpenFile> opened;
  try {
    opened = std::make_unique<OpenFile>(this->path, O_RDONLY | O_DIRECTORY);
  } catch (const std::system_error&) {
    // Without read permission it can be neither locked nor saved in. Once it can, the first save takes it.
  }
  if (opened) Take(std::move(opened));
  AllHolds().push_back(this);
}

HeldFolder::~HeldFolder() {
  const std::scoped_lock lock(heldGuard);
  std::erase(AllHolds(), this);
}

void HeldFolder::Take(std::unique_ptr<OpenFile> opened) {
  if (TEMP_FAILURE_RETRY(::flock(opened->Descriptor(), LOCK_EX | LOCK_NB)) != 0 && errno == EWOULDBLOCK) {
    throw FolderInUse(path);
  }
  id = IdOf(opened->Status());
  folder = std::move(opened);
}

bool HeldFolder::Claim(const OpenFile& candidate) {
  const Id candidateId = IdOf(candidate.Status());
  const std::scoped_lock lock(heldGuard);
  for (HeldFolder* hold : AllHolds()) {
    if (hold->id == candidateId) return true;
  }
  for (HeldFolder* hold : AllHolds()) {
    if (hold->path != candidate.Path()) continue;
    // The game's files went with the folder that it began with; another that now has the name is someone else's.
    if (hold->id) Refuse(std::errc::no_such_device, hold->path.string() + " is no longer the folder the game began in");
    hold->Take(std::make_unique<OpenFile>(hold->path, O_RDONLY | O_DIRECTORY));
    return hold->id == candidateId;
  }
  return false;
}

AppendedFile::AppendedFile(const fs::path& path) : file(OpenToAppend(path)) {
  // What another process tore off, or was killed writing, ends a line of its own.
  char last = '\n';
  const off_t size = file->Status().st_size;
  if (size > 0 && ::pread(file->Descriptor(), &last, 1, size - 1) == 1) isTorn = last != '\n';
}

AppendedFile::~AppendedFile() = default;

void AppendedFile::AppendLine(std::string_view line) {
  std::string bytes = isTorn ? "\n" : "";
  bytes.append(line);
  bytes += '\n';
  const int descriptor = file->Descriptor();
  const off_t end = ::lseek(descriptor, 0, SEEK_END);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor, rest.data(), rest.size()));
    if (count < 0) {
      const int reason = errno;
      if (rest.size() < bytes.size() && (end < 0 || ::ftruncate(descriptor, end) != 0)) isTorn = true;
      throw std::system_error(reason, std::generic_category(), file->Path().string());
    }
    rest.remove_prefix(static_cast<std::size_t>(count));
  }
  isTorn = false;
}

std::size_t AppendedFile::Size() const { return static_cast<std::size_t>(file->Status().st_size); }

}  // namespace engine
