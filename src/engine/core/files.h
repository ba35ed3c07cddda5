#pragma once

#include <sys/types.h>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// Each of these throws `std::system_error` when the system refuses. None of them waits on a pipe or a device, nor
// writes through a link that stands where a file of ours should be.
namespace engine {

class OpenFile;

// Far more than any file of the game's own, and far less than the memory.
constexpr std::size_t kLargestReadFile = 256 << 20;

// Reads a regular file whole. Anything else at that name, or a file larger than `largest` bytes, is refused.
std::string ReadFile(const std::filesystem::path& path, std::size_t largest = kLargestReadFile);
// The same, but nothing when there is no file of that name. Any other failure throws, since the file may be there.
std::optional<std::string> ReadFileIfAny(const std::filesystem::path& path, std::size_t largest = kLargestReadFile);

// Writes a temporary file, syncs it and renames it, so that `path` always holds the old bytes or the new ones. Refuses
// more than `largest` bytes, which `ReadFile` would refuse to read back.
// A file that `MoveAside` could not move is moved first, and the place it went is returned; until it can be moved,
// nothing is written there.
std::optional<std::filesystem::path> ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                                 std::size_t largest = kLargestReadFile);

// The two halves of `ReplaceFile`, for a file that is saved together with another: the bytes written under the
// temporary name and synced, then renamed into place. Until the commit, `path` keeps its old bytes, and a killed
// process leaves the staged ones for `ReadStaged` to find.
std::optional<std::filesystem::path> StageReplacement(const std::filesystem::path& path, std::string_view bytes,
                                                      std::size_t largest = kLargestReadFile);
void CommitReplacement(const std::filesystem::path& path);
// The bytes staged for `path` and never committed; nothing when there are none. Only a regular file counts.
std::optional<std::string> ReadStaged(const std::filesystem::path& path, std::size_t largest = kLargestReadFile);

// Renames a file that could not be read or understood to "<name>.unreadable-N", replacing no earlier one, and returns
// the new path; nothing when there is no file of that name. A file that it fails to move for any other reason waits to
// be moved: `ReplaceFile` moves it first, and writes nothing over it.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

// Thrown when another process holds the folder: a refusal like any other to whoever catches `std::system_error`.
class FolderInUse : public std::system_error {
 public:
  explicit FolderInUse(const std::filesystem::path& folder);
  // The sentence alone, without the code's message.
  const char* what() const noexcept override;

 private:
  std::runtime_error sentence;
};

// A folder that this process holds while this lives: another process that asks for it throws `FolderInUse`, and a
// killed process holds nothing. `ReplaceFile` in it then takes turns only with this process's own threads, and writes
// nothing into another folder that takes its name meanwhile. One that cannot be read yet is held from the first save
// that finds it readable. Where the file system has no locks, nothing is refused.
class HeldFolder {
 public:
  explicit HeldFolder(const std::filesystem::path& path);
  HeldFolder(const HeldFolder&) = delete;
  ~HeldFolder();

  // Whether this process holds `folder`, which it takes here if it is one that it means to hold and could not read
  // before. Throws `FolderInUse` for one that another process got first, and another `std::system_error` for one that
  // has taken the name of a held folder.
  static bool Claim(const OpenFile& folder);

  using Id = std::pair<dev_t, ino_t>;

 private:
  void Take(std::unique_ptr<OpenFile> opened);

  const std::filesystem::path path;
  std::unique_ptr<OpenFile> folder;
  // Device and inode, which no spelling of the name hides.
  std::optional<Id> id;
};

// A regular file that grows by whole lines at its end, opened without following a link. One that has another name as
// well, such as a hard link from outside the folder, is not ours to add to: it is moved aside, and a new one begun.
class AppendedFile {
 public:
  explicit AppendedFile(const std::filesystem::path& path);
  AppendedFile(const AppendedFile&) = delete;
  ~AppendedFile();

  // Writes `line` and a line end, or, as far as the system allows, nothing: a partial write is cut off again.
  void AppendLine(std::string_view line);
  std::size_t Size() const;

 private:
  std::unique_ptr<OpenFile> file;
  // A partial write that could not be cut off: the next record starts on a line of its own.
  bool isTorn = false;
};

}  // namespace engine
