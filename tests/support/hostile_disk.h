#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// While it lives, every write fails past a file's first `limit` bytes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t limit = 8) {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{limit, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

 private:
  rlimit usual{};
};

// While it lives, the heap gives only about `more` bytes more; nothing changes when that is 0. What the heap holds
// free, which earlier work left and which would need no new memory, is taken first and given back at the end, so that
// the limit does not depend on what ran before. A sanitizer's allocator keeps to no such limit.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(std::size_t more) {
    getrlimit(RLIMIT_AS, &usual);
    if (more == 0) return;
    const std::size_t mapped = MappedBytes();
    Limit(mapped);
    // Largest first, so that each smaller size takes what the larger ones left. Each block links to the one before.
    for (std::size_t size = 1 << 20; size >= sizeof(void*); size /= 2) {
      while (void* block = std::malloc(size)) {
        *static_cast<void**>(block) = taken;
        taken = block;
      }
    }
    Limit(mapped + more);
  }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  ~AddressSpaceLimit() {
    setrlimit(RLIMIT_AS, &usual);
    while (taken) std::free(std::exchange(taken, *static_cast<void**>(taken)));
  }

 private:
  static std::size_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    std::size_t kilobytes = 0;
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmSize:")) kilobytes = std::stoul(line.substr(7));
    }
    return kilobytes * 1024;
  }

  void Limit(std::size_t bytes) const {
    const rlimit tight{bytes, usual.rlim_max};
    setrlimit(RLIMIT_AS, &tight);
  }

  rlimit usual{};
  void* taken = nullptr;
};

// While it lives, the folder takes no new file, or with `denied` the owner's search permission, gives none of its
// files. Not to root either, who gives up the powers to ignore permissions, on this thread.
class LockedFolder {
 public:
  explicit LockedFolder(std::filesystem::path path, std::filesystem::perms denied = std::filesystem::perms::owner_write)
      : folder(std::move(path)), denied(denied) {
    std::filesystem::permissions(folder, denied, std::filesystem::perm_options::remove);
    syscall(SYS_capget, &header, usual);
    __user_cap_data_struct humble[] = {usual[0], usual[1]};
    humble[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, humble);
  }
  LockedFolder(const LockedFolder&) = delete;
  ~LockedFolder() {
    syscall(SYS_capset, &header, usual);
    std::filesystem::permissions(folder, denied, std::filesystem::perm_options::add);
  }

 private:
  std::filesystem::path folder;
  std::filesystem::perms denied;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct usual[_LINUX_CAPABILITY_U32S_3]{};
};

// Named pipes where files should be.
class PlantedPipes {
 public:
  explicit PlantedPipes(std::vector<std::filesystem::path> paths) : pipes(std::move(paths)) {
    for (const std::filesystem::path& pipe : pipes) {
      if (mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("No pipe can be made at " + pipe.string());
    }
  }

  // Runs `step`. Should it still run after `seconds`, every pipe is opened at both ends, again and again, so that
  // whatever waits on one goes on. True when that was needed: a test of code that blocks then fails rather than hangs.
  bool Stall(double seconds, const std::function<void()>& step) const {
    bool isStalled = false;
    std::jthread watchdog([&](std::stop_token stop) {
      std::mutex guard;
      std::unique_lock lock(guard);
      std::condition_variable_any sleeper;
      const auto sleep = [&](auto duration) { sleeper.wait_for(lock, stop, duration, [] { return false; }); };
      sleep(std::chrono::duration<double>(seconds));
      isStalled = !stop.stop_requested();
      while (!stop.stop_requested()) {
        for (const std::filesystem::path& pipe : pipes) {
          const int end = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
          if (end >= 0) close(end);
        }
        sleep(std::chrono::milliseconds(50));
      }
    });
    step();
    watchdog.request_stop();
    watchdog.join();
    return isStalled;
  }

 private:
  std::vector<std::filesystem::path> pipes;
};
