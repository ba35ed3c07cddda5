#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// Each of these throws `std::system_error` when the system refuses. None of them waits on a pipe or a device, nor
// writes through a link that stands where a file of ours should be.
namespace engine {

// Far more than any file of the game's own, and far less than the memory.
constexpr std::size_t kLargestReadFile = 256 << 20;

// Reads a regular file whole. Anything else at that name, or a file larger than `largest` bytes, is refused.
std::string ReadFile(const std::filesystem::path& path, std::size_t largest = kLargestReadFile);

// Writes a temporary file, syncs it and renames it, so that `path` always holds the old bytes or the new ones.
// A path that `MoveAside` could not move is moved before it is written; until it can be, nothing is written there.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Renames a file that could not be understood to "<name>.unreadable-N", replacing no earlier one. Returns the new path.
// A file that it fails to move waits to be moved: `ReplaceFile` moves it first, and writes nothing over it.
std::filesystem::path MoveAside(const std::filesystem::path& path);
bool WaitsToBeMovedAside(const std::filesystem::path& path);

// A regular file that grows by whole lines at its end, opened without following a link.
class AppendedFile {
 public:
  explicit AppendedFile(const std::filesystem::path& path);
  AppendedFile(const AppendedFile&) = delete;
  ~AppendedFile();

  // Writes `line` and a line end, or, as far as the system allows, nothing: a partial write is cut off again.
  void AppendLine(std::string_view line);
  std::size_t Size() const;

 private:
  std::filesystem::path path;
  int descriptor = -1;
  // A partial write that could not be cut off: the next record starts on a line of its own.
  bool isTorn = false;
};

}  // namespace engine
