#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Runs the built programs as a user does.
class Programs : public EngineTest {
 protected:
  struct Outcome {
    int status;
    std::string out;
    std::string errors;
  };

  void SetUp() override {}

  // The script runs in an empty folder, with the programs on its path and no display, sound card or desktop.
  Outcome Shell(const std::string& script, const std::string& wrapper = "") const {
    const std::filesystem::path& folder = options.dataDir;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ReplaceFile(folder / "script", script);
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR ALSOFT_DRIVERS=none "
        "DBUS_SESSION_BUS_ADDRESS=unix:path=none XDG_DATA_HOME=\"$PWD\" PATH='{}':\"$PATH\" {} sh script >out 2>errors",
        folder.string(), programs.string(), wrapper);
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadFile(folder / "out"), ReadFile(folder / "errors")};
  }
};

TEST_F(Programs, WhatCannotWorkIsOneClearLineAndAFailure) {
  const std::pair<const char*, const char*> cases[] = {
      {"torvane --fly", "--fly"},
      {"torvane --size 540", "WxH"},
      {"torvane --size 0x99999", "WxH"},
      {"torvane --seed -1", "--seed"},
      {"torvane --data-dir script/below", "data folder"},
      {"torvane --data-dir /proc", "data folder"},
      {"torvane --content-dir nowhere", "settings.json"},
      {"timeout 20 torvane", "display"},
  };
  for (const auto& [command, complaint] : cases) {
    SCOPED_TRACE(command);
    const Outcome outcome = Shell(command);
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
    EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
}

TEST_F(Programs, TheContentCheckPassesTheGameAndNamesWhatIsBroken) {
  const Outcome sound = Shell("torvane --check-content");
  EXPECT_EQ(sound.status, 0) << sound.errors;

  const Outcome broken = Shell(R"(
    mkdir -p broken/scenes broken/resources
    echo '{"productName": "Broken", "version": "1"}' > broken/settings.json
    echo '{"objects": [{"name": "A", "colour": 1}]}' > broken/scenes/one.json
    echo hiss > broken/resources/hiss.ogg
    torvane --content-dir broken --check-content)");
  EXPECT_EQ(broken.status, 1);
  EXPECT_THAT(broken.errors,
              testing::AllOf(HasSubstr("scenes/one.json"), HasSubstr("/objects/0/colour"), HasSubstr("hiss.ogg")));
}

TEST_F(Programs, TheGameOpensAWindowWithoutASoundCardAndQuitsInOrderOnSigterm) {
  const Outcome outcome = Shell(R"(
    torvane --size 270x480 &
    game=$!
    timeout 120 xdotool search --sync --onlyvisible --name '^Torvane$' getwindowgeometry
    for attempt in $(seq 600); do grep -q 'runs silent' errors && break; sleep 0.1; done
    kill -TERM $game
    wait $game)",
                                "xvfb-run --auto-servernum --server-args='-screen 0 640x640x24 -noreset'");
  EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.errors;
  EXPECT_THAT(outcome.out, HasSubstr("270x480"));
  EXPECT_THAT(outcome.out + outcome.errors, HasSubstr("runs silent"));
  EXPECT_TRUE(std::filesystem::is_directory(options.dataDir / "Torvane"));
}

TEST_F(Programs, PlaytestAnswersEachLineWithOneLineAndEndsWithItsInput) {
  const Outcome outcome = Shell(R"(printf 'wait 0.5\n\377\nshot shot.png' | playtest --size 90x160)");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  using testing::StartsWith;
  EXPECT_THAT(Split(Trim(outcome.out), '\n'),
              testing::ElementsAre(StartsWith(R"({"ok":true)"), StartsWith(R"({"ok":false,"error":"unknown command)"),
                                   StartsWith(R"({"ok":true)")));
  EXPECT_THAT(ReadFile(options.dataDir / "shot.png"), StartsWith("\x89PNG"));
}

}  // namespace
