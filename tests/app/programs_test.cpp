/*
 * Runs the built programs through a shell and judges them from outside, by exit status, by output
 * and by the files they leave. A test writes a script, Shell runs it in the data folder, and the
 * ShellOutcome that comes back is checked. Files that a test puts under options.dataDir are
 * therefore named in its scripts by relative paths. Scripts that need a window pass kOnOwnDisplay
 * as the wrapper, and one case relies on there being no display without it. The two tests about a
 * second copy call Start first, so that the test process itself holds the folder.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/engine_test.h"
#include "support/pictures_at_the_limit.h"
#include "support/shell.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Runs the built programs as a user does.
class Programs : public EngineTest {
 protected:
  // Replaces the base fixture's set-up with nothing, so a test that needs an engine in its own
  // process has to call Start itself.
  void SetUp() override {}

  ShellOutcome Shell(const std::string& script, const std::string& wrapper = "") const {
    return RunShell(options.dataDir, script, wrapper);
  }
};

TEST_F(Programs, WhatCannotWorkIsOneClearLineAndAFailure) {
  // Each command is paired with a word that its complaint must contain. 0x99999 has the right form
  // but no width, and must be refused like a size that has no x at all.
  const std::pair<const char*, const char*> cases[] = {
      {"torvane --fly", "--fly"},
      {"torvane --size 540", "WxH"},
      {"torvane --size 0x99999", "WxH"},
      {"torvane --seed -1", "--seed"},
      {"torvane --data-dir script/below", "data folder"},
      {"torvane --data-dir /proc", "data folder"},
      {"torvane --data-dir /proc/self", "data folder"},
      {"torvane --content-dir nowhere", "settings.json"},
      {"timeout 20 torvane", "display"},
  };
  for (const auto& [command, complaint] : cases) {
    SCOPED_TRACE(command);
    const ShellOutcome outcome = Shell(command);
    // When timeout has to stop a program it exits with 124, so a start that hangs without a
    // display fails here instead of passing for a refusal.
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
    EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }
  // An empty name is a bad value too, not the player's own save.
  for (const char* option : {"--data-dir", "--content-dir"}) {
    EXPECT_EQ(Shell(fmt::format("torvane {} ''", option)).status, 2) << option;
  }
}

TEST_F(Programs, TheContentCheckPassesTheGameAndNamesWhatIsBroken) {
  const ShellOutcome sound = Shell("torvane --check-content");
  EXPECT_EQ(sound.status, 0) << sound.errors;

  // Three files are broken in three ways: a picture cut off inside a tag, a scene with a key that
  // must be refused, and text under the name of a sound. One run has to name them all, so the
  // check may not stop at the first fault.
  const ShellOutcome broken = Shell(R"(
    mkdir -p broken/scenes broken/resources
    echo '{"productName": "Broken", "version": "1", "icon": "icon.svg"}' > broken/settings.json
    echo '<svg width="8" height="8"><circle r=' > broken/icon.svg
    echo '{"objects": [{"name": "A", "colour": 1}]}' > broken/scenes/one.json
    echo hiss > broken/resources/hiss.ogg
    torvane --content-dir broken --check-content)");
  EXPECT_EQ(broken.status, 1);
  EXPECT_THAT(broken.errors, testing::AllOf(HasSubstr("scenes/one.json"), HasSubstr("/objects/0/colour"),
                                            HasSubstr("hiss.ogg"), HasSubstr("icon.svg")));
}

// The check decodes every picture that the content names just as the game does, and refuses the same ones.
TEST_F(Programs, TheContentCheckNamesEachPictureThatTheGameCannotDrawWithinSeconds) {
  // A scene for each, as a scene stops at the first asset that does not load.
  for (const char* folder : {"edge/pictures", "edge/scenes"})
    std::filesystem::create_directories(options.dataDir / folder);
  for (const PictureAtTheLimit& sample : PicturesAtTheLimit()) {
    ReplaceFile(options.dataDir / "edge/pictures" / sample.file, sample.bytes);
    // The doubled braces come out of fmt as single ones, and the lone pair takes the picture's
    // file name.
    ReplaceFile(
        options.dataDir / "edge/scenes" / (sample.file + ".json"),
        fmt::format(R"({{"objects": [{{"name": "A", "components": {{"Image": {{"picture": "pictures/{}"}}}}}}]}})",
                    sample.file));
  }
  ReplaceFile(options.dataDir / "edge/settings.json", R"({"productName": "Edge", "version": "1"})");

  const auto start = std::chrono::steady_clock::now();
  const ShellOutcome outcome = Shell("timeout 60 torvane --content-dir edge --check-content");
  // The 60 s timeout merely keeps a hang from blocking the run; this limit of 10 s for the whole
  // set is the real demand.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(outcome.status, 1);
  int broken = 0;
  for (const PictureAtTheLimit& sample : PicturesAtTheLimit()) {
    // The folder in front and the colon behind tie the match to the whole name, so a name that
    // merely begins another one is not taken for it.
    const bool isReported = Contains(outcome.errors, "pictures/" + sample.file + ":");
    EXPECT_EQ(isReported, sample.outcome != PictureAtTheLimit::Outcome::Drawn) << sample.file;
    // A bool adds 0 or 1, which makes this the number of lines expected below.
    broken += isReported;
  }
  // One line each, and nothing from the decoder.
  EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), broken) << outcome.errors;
}

TEST_F(Programs, TheGameOpensAWindowWithoutASoundCardAndQuitsInOrderOnSigterm) {
  // The search waits for a visible window and prints its size. The loop then allows 600 steps of
  // 0.1 s, about a minute, for the message about silence, so that the signal does not come before
  // it. As wait is the last command, the script's status is the game's own.
  const ShellOutcome outcome = Shell(R"(
    torvane --size 270x480 &
    game=$!
    timeout 120 xdotool search --sync --onlyvisible --name '^Torvane$' getwindowgeometry
    for attempt in $(seq 600); do grep -q 'runs silent' errors && break; sleep 0.1; done
    kill -TERM $game
    wait $game)",
                                     kOnOwnDisplay);
  EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.errors;
  EXPECT_THAT(outcome.out, HasSubstr("270x480"));
  EXPECT_THAT(outcome.out + outcome.errors, HasSubstr("runs silent"));
  // The script names no data folder, so this is the one that the game chose for itself.
  EXPECT_TRUE(std::filesystem::is_directory(options.dataDir / "Torvane"));
}

// The splash's backdrop, decoded on a thread of its own for half a minute or more, neither keeps the window from
// showing nor holds the quit, which saves.
TEST_F(Programs, AWindowShowsAndQuitsInOrderOnSigtermWhileAPictureDecodesForLong) {
  std::string slow = R"(<svg width="1080" height="1920" viewBox="0 0 1080 1920">)";
  std::uint32_t seed = 1;
  // Unsigned arithmetic wraps at 32 bits, so the same circles come out in each run. The first seed
  // is 1015568748, which gives cx 468, cy 1461, r 53 and fill #3c8859. The shift by 8 leaves 24
  // bits, which never need more than six hex digits.
  for (int i = 0; i < 60'000; ++i) {
    seed = seed * 1664525 + 1013904223;
    slow += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#{:06x}"/>)", seed % 1080, seed / 1080 % 1920,
                        5 + seed % 300, seed >> 8);
  }
  // The splash's backdrop, and the window's own icon.
  for (const char* picture : {"pictures/ui/backdrop.svg", "pictures/app_icon.svg"}) {
    SCOPED_TRACE(picture);
    // Both folders go first, so that a save from the first round cannot satisfy the check at the
    // end of the second.
    ASSERT_EQ(Shell(fmt::format("rm -rf slow saved && cp -r '{}' slow", (SourceFolder() / "content").string())).status,
              0);
    // The closing tag is added to a copy, which leaves `slow` open and fit for the next round.
    ReplaceFile(options.dataDir / "slow" / picture, slow + "</svg>");

    // The window is looked for every 20 ms and given up after 20 s. In the last line $? is
    // expanded before the clock is read, so it still holds the status from wait. The script itself
    // ends with the status of echo, which is why the game's status is read from the text.
    const ShellOutcome outcome = Shell(R"(
      milliseconds() { echo $(( $(date +%s%N) / 1000000 )); }
      start=$(milliseconds)
      torvane --content-dir slow --data-dir saved --size 270x480 &
      game=$!
      until xdotool search --onlyvisible --name '^Torvane$' >/dev/null 2>&1; do
        [ $(( $(milliseconds) - start )) -gt 20000 ] && break
        sleep 0.02
      done
      echo shown in $(( $(milliseconds) - start ))
      kill -TERM $game
      start=$(milliseconds)
      wait $game
      echo ended with $? in $(( $(milliseconds) - start )))",
                                       kOnOwnDisplay);
    int shown = 0, status = 0, ended = 0;
    // All three numbers must be found, so any other output ahead of them fails here.
    ASSERT_EQ(std::sscanf(outcome.out.c_str(), "shown in %d\nended with %d in %d", &shown, &status, &ended), 3)
        << outcome.out << outcome.errors;
    EXPECT_LT(shown, 2000);
    EXPECT_EQ(status, 0) << outcome.errors;
    EXPECT_LT(ended, 2000);
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "saved/GameData.gd")) << outcome.errors;
  }
}

// Two copies on one folder would each save over what the other played.
TEST_F(Programs, ASecondCopyOnOneDataFolderSaysSoAndWritesNothingAndAKilledOneHoldsNothing) {
  Start();
  // The last line compares the folder with its earlier listing, leaving out the complaints file,
  // and prints the complaints only if the two agree; otherwise the script fails. The delimiter sh
  // is needed because the script contains a bracket followed by a quote, which would end a plain
  // raw string.
  const ShellOutcome second = Shell(R"sh(
    before=$(ls -A)
    for program in torvane playtest bench; do
      $program --data-dir . </dev/null 2>>complaints
      echo $program $?
    done
    [ "$(ls -A | grep -vx complaints)" = "$before" ] && cat complaints >&2)sh");
  EXPECT_EQ(second.out, "torvane 1\nplaytest 1\nbench 1\n");
  EXPECT_EQ(second.status, 0) << "the second copies wrote into the folder";
  EXPECT_EQ(std::ranges::count(second.errors, '\n'), 3) << second.errors;
  EXPECT_THAT(second.errors, HasSubstr("playtest: The game is already running on " + options.dataDir.string()));

  Quit();
  // Descriptor 3 keeps the pipe open for writing, so the copy does not meet the end of its input
  // and quit. The loop ends once flock can no longer take the folder, which shows that the copy
  // holds it. SIGKILL leaves the copy no chance to clean up, yet the last playtest must start on
  // the same folder, and its status is the script's.
  const ShellOutcome afterKill = Shell(R"(
    mkfifo input
    playtest --data-dir killed <input >/dev/null &
    copy=$!
    exec 3>input
    for attempt in $(seq 600); do
      [ -d killed ] && ! flock -n killed true && break
      sleep 0.05
    done
    kill -KILL $copy
    wait $copy
    echo wait 0.1 | playtest --data-dir killed >/dev/null)");
  EXPECT_EQ(afterKill.status, 0) << afterKill.errors;
}

// Its box waits for the player, but a signal ends it at once, and with it the box. Even SIGKILL leaves no process.
TEST_F(Programs, ASecondCopyThatShowsWhyItCannotStartEndsAtASignalAndWritesNothing) {
  Start();
  // `copies` compares whole command lines; tr turns the zero byte after each argument into a
  // space, hence the space at the end of the pattern. Each signal has a complaints file of its
  // own, so an earlier message cannot pass for a new one. The copy gets 2 s to end, and its
  // helpers 2 s more to vanish.
  const ShellOutcome outcome = Shell(R"sh(
    copies() {
      for process in /proc/[0-9]*; do
        [ "$(tr '\0' ' ' <$process/cmdline 2>/dev/null)" = "torvane --data-dir $PWD " ] && echo ${process#/proc/}
      done
    }
    before=$(ls -A)
    for signal in INT TERM HUP KILL; do
      torvane --data-dir "$PWD" 2>complaints-$signal &
      copy=$!
      # The copy, its child, and the process that the library draws the box from.
      for attempt in $(seq 600); do [ $(copies | wc -l) -ge 3 ] && break; sleep 0.05; done
      grep -q 'already running' complaints-$signal || echo "$signal: no complaint"
      sleep 1
      kill -0 $copy || echo "$signal: ended before the signal"
      kill -$signal $copy
      for attempt in $(seq 20); do kill -0 $copy 2>/dev/null || break; sleep 0.1; done
      kill -KILL $copy 2>/dev/null && echo "$signal: still running 2 s after the signal"
      wait $copy
      echo $signal $?
      for attempt in $(seq 20); do [ -z "$(copies)" ] && break; sleep 0.1; done
      for left in $(copies); do echo "$signal: $left is left"; kill -KILL $left; done
    done
    [ "$(ls -A | grep -v '^complaints-')" = "$before" ] || echo "written")sh",
                                     kOnOwnDisplay);
  // Any trouble prints a further line and breaks the equality. Status 1 means that the copy ended
  // by its own exit, while 137 is 128 plus 9, the shell's way to report SIGKILL.
  EXPECT_EQ(outcome.out, "INT 1\nTERM 1\nHUP 1\nKILL 137\n") << outcome.errors;
}

TEST_F(Programs, PlaytestAnswersEachLineWithOneLineAndEndsWithItsInput) {
  // The byte 0xFF occurs in no valid UTF-8 text. It must cost one error line, and the command
  // after it must still be carried out.
  const ShellOutcome outcome = Shell(R"(printf 'wait 0.5\n\377\nshot shot.png' | playtest --size 90x160)");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  using testing::StartsWith;
  EXPECT_THAT(Split(Trim(outcome.out), '\n'),
              testing::ElementsAre(StartsWith(R"({"ok":true)"), StartsWith(R"({"ok":false,"error":"unknown command)"),
                                   StartsWith(R"({"ok":true)")));
  // The hex escape ends before the P, as that is no hex digit.
  EXPECT_THAT(ReadFile(options.dataDir / "shot.png"), StartsWith("\x89PNG"));
}

}  // namespace
