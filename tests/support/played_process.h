#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "support/player.h"

// The built playtest program in a process of its own, as the system runs a game: it is ended in order at the end of
// its input, or without a word by SIGKILL. What it logs goes to the file `log`.
class PlayedProcess final : public Player {
 public:
  PlayedProcess(const std::filesystem::path& dataDir, const std::filesystem::path& log,
                const std::vector<std::string>& options = {"--offline"}) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    std::vector<std::string> words = {program.string(), "--data-dir", dataDir.string()};
    words.insert(words.end(), options.begin(), options.end());
    int toGame[2], fromGame[2];
    if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    process = fork();
    if (process == 0) {
      const int logged = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
      if (dup2(toGame[0], 0) < 0 || dup2(fromGame[1], 1) < 0 || dup2(logged, 2) < 0) _exit(127);
      unsetenv("DISPLAY");
      setenv("ALSOFT_DRIVERS", "none", 1);
      std::vector<char*> arguments;
      for (std::string& word : words) arguments.push_back(word.data());
      arguments.push_back(nullptr);
      execv(arguments[0], arguments.data());
      _exit(127);
    }
    close(toGame[0]);
    close(fromGame[1]);
    input = toGame[1];
    output = fromGame[0];
    if (process < 0) throw std::runtime_error("no process");
  }
  PlayedProcess(const PlayedProcess&) = delete;
  ~PlayedProcess() override {
    if (process > 0) Kill();
    close(input);
    close(output);
  }

  // As a crash, a flat battery or the system reclaiming its memory ends a game.
  void Kill() {
    kill(process, SIGKILL);
    waitpid(std::exchange(process, -1), nullptr, 0);
  }

  // Ends the input, which quits the game in order, and returns how it exited.
  int Quit() {
    close(std::exchange(input, -1));
    int status = 0;
    waitpid(std::exchange(process, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  // One that answers nothing for so long has hung.
  static constexpr int kLongestAnswerMilliseconds = 120'000;

  Reply Execute(const std::string& command) override {
    const std::string line = command + "\n";
    if (write(input, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      throw std::runtime_error(command + ": the game has gone");
    return Reply::parse(ReadLine(command));
  }

  std::string ReadLine(const std::string& command) {
    for (;;) {
      if (const std::size_t end = unread.find('\n'); end != std::string::npos) {
        std::string line = unread.substr(0, end);
        unread.erase(0, end + 1);
        return line;
      }
      pollfd readable{.fd = output, .events = POLLIN, .revents = 0};
      if (poll(&readable, 1, kLongestAnswerMilliseconds) <= 0) throw std::runtime_error(command + ": no answer");
      char block[1 << 16];
      const ssize_t count = read(output, block, sizeof block);
      if (count <= 0) throw std::runtime_error(command + ": the game has gone");
      unread.append(block, static_cast<std::size_t>(count));
    }
  }

  pid_t process = -1;
  int input = -1;
  int output = -1;
  std::string unread;
};
