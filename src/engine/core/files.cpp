#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(fs::path name, int flags)
      : path(std::move(name)), descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    Check(descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor); }

  std::string ReadAll() {
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = Check(TEMP_FAILURE_RETRY(::read(descriptor, block, sizeof block)))) {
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
  void Lock() { TEMP_FAILURE_RETRY(::flock(descriptor, LOCK_EX)); }

  void Sync() { Check(::fsync(descriptor)); }

 private:
  ssize_t Check(ssize_t result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path.string());
    return result;
  }

  fs::path path;
  int descriptor;
};

}  // namespace

std::string ReadFile(const fs::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void ReplaceFile(const fs::path& path, std::string_view bytes) {
  // One fixed name, so that what a killed process leaves is reused and never piles up.
  const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
  // Two copies of the game that quit together must take turns with that name.
  OpenFile folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
  folder.Lock();
  try {
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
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
  for (int number = 1;; ++number) {
    const fs::path aside = path.string() + ".unreadable-" + std::to_string(number);
    if (fs::exists(aside)) continue;
    fs::rename(path, aside);
    return aside;
  }
}

}  // namespace engine
