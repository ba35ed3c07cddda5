/*
 * Turns a line of text into touches, keys, device settings or simulated frames, and answers with
 * the state that results. Execute passes the line to Dispatch, which finds the command in a table
 * and runs its method on the parsed Arguments; Describe then adds the state, even after a failure.
 * Failures travel as exceptions and end up in the reply. Game time moves only through RunFrame,
 * which lets the bot act before the application's frame. The held finger and the bot outlast a
 * command, so later commands build on them.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/display.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"

using namespace engine;

namespace {

// A tap is another finger than the one that holds. Bots use further ones.
constexpr int kHoldingFinger = 0;
constexpr int kTappingFinger = 1;
// The finger command's 0 to 9 become 10 to 19, apart from the fingers of hold, tap and the bots.
constexpr int kFirstFreeFinger = 10;
constexpr int kFreeFingers = 10;
// A drag's moves, each a frame apart.
constexpr int kDragSteps = 4;
constexpr double kLongestWait = 1e7;
constexpr double kFarthestPixel = 1e5;
constexpr double kFarthestClockShift = 1e11;

// The arguments do not fit the command.
struct UsageError : std::exception {};

// To three decimals: 1.23456 becomes 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

Vec2 RequireControl(const std::string& name) {
  if (const std::optional<Vec2> point = PointOfControl(name)) return *point;
  throw std::runtime_error("no control named " + name + " can be pressed now");
}

// Clamping changes a point only if it lies outside, so the edges themselves still count as on the
// screen.
void RequireOnScreen(Vec2 point) {
  if (point != glm::clamp(point, Vec2(0), Display::Size())) throw std::runtime_error("that is off the screen");
}

}  // namespace

// What follows a command's first word. Asking for something that is not there throws `UsageError`.
class Playtest::Arguments {
 public:
  // Keeps both forms: for "Play Button 3 4" the text stays whole for names with blanks, while the
  // words are four.
  explicit Arguments(const std::string& rest) : text(Trim(rest)) {
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
  }

  void Expect(std::size_t count) const {
    if (words.size() != count) throw UsageError();
  }

  // All of it, for names with blanks.
  const std::string& Text() const {
    if (text.empty()) throw UsageError();
    return text;
  }

  // The index is not checked here, nor in Number, so callers make sure of the word count first.
  const std::string& Word(std::size_t index) const { return words[index]; }
  std::size_t WordCount() const { return words.size(); }

  // Both bounds are allowed values.
  double Number(std::size_t index, double lowest, double highest) const {
    const std::optional<double> number = ParseNumber(words[index]);
    if (!number || *number < lowest || *number > highest) throw UsageError();
    return *number;
  }

  bool IsPoint() const { return words.size() == 2 && ParseNumber(words[0]) && ParseNumber(words[1]); }

  // A name, which may have blanks, before two numbers.
  std::string NameBeforePoint() const {
    if (words.size() < 3) throw UsageError();
    std::string name = text;
    // Cuts one word from the end each time: "Play Button 10 -5" becomes "Play Button 10", then
    // "Play Button". Trimming in between copes with several blanks in a row.
    for (int dropped = 0; dropped < 2; ++dropped) name = Trim(name.substr(0, name.find_last_of(" \t")));
    return name;
  }

  // The last two words, which follow `skipped` others.
  Vec2 Point(std::size_t skipped = 0) const {
    Expect(skipped + 2);
    return Vec2(Number(skipped, -kFarthestPixel, kFarthestPixel), Number(skipped + 1, -kFarthestPixel, kFarthestPixel));
  }

  // True for `first`, false for `second`.
  bool Either(std::string_view first, std::string_view second) const {
    if (text != first && text != second) throw UsageError();
    return text == first;
  }

 private:
  std::string text;
  std::vector<std::string> words;
};

Playtest::Playtest(Application& application, std::unique_ptr<PlayedGame> game)
    : application(application), game(std::move(game)) {}

// The command and the description are tried separately, so a failed command still reports the
// state. If both fail, the command's error stays, because emplace does not replace an existing
// key.
Reply Playtest::Execute(const std::string& line) {
  Reply reply{{"ok", true}};
  const auto attempt = [&](const auto& step) {
    try {
      step();
    } catch (const std::exception& error) {
      reply["ok"] = false;
      reply.emplace("error", error.what());
    }
  };
  attempt([&] { Dispatch(Trim(line)); });
  attempt([&] { Describe(reply); });
  return reply;
}

void Playtest::Dispatch(const std::string& line) {
  struct Command {
    std::string_view name;
    std::string_view usage;
    void (Playtest::*run)(const Arguments&);
  };
  static constexpr Command kCommands[] = {
      {"wait", " SECONDS", &Playtest::Wait},        {"until", " STATE SECONDS", &Playtest::Until},
      {"tap", " NAME | X Y", &Playtest::Tap},       {"drag", " NAME DX DY", &Playtest::Drag},
      {"hold", " DX DY", &Playtest::Hold},          {"release", "", &Playtest::Release},
      {"key", " back | =", &Playtest::PressKey},    {"background", "", &Playtest::Background},
      {"foreground", "", &Playtest::Foreground},    {"online", " on | off", &Playtest::Online},
      {"clock", " SECONDS", &Playtest::ShiftClock}, {"bot", " NAME | off", &Playtest::ChooseBot},
      {"shot", " FILE.png", &Playtest::Shot},       {"finger", " N down | move | up X Y", &Playtest::Finger},
  };
  // Without a blank the whole line is the name. An empty line gives an empty name, which is
  // refused as unknown.
  const std::string name = line.substr(0, line.find_first_of(" \t"));
  const auto command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("unknown command '" + name + "'");
  try {
    (this->*command->run)(Arguments(line.substr(name.size())));
  } catch (const UsageError&) {
    // Arguments cannot know which command it serves, so the usage text is put together here. Other
    // exceptions pass on to Execute unchanged.
    throw std::runtime_error(fmt::format("usage: {}{}", name, command->usage));
  }
}

void Playtest::Describe(Reply& reply) const {
  // The game reports first, so the fields set below win over any of the same name.
  game->Report(reply);
  reply["time"] = Rounded(Time::Now());
  reply["timeScale"] = Rounded(Time::Scale());
  reply["objects"] = World::Get().ObjectCount();
  reply["exceptions"] = Log::EscapedCount();
  reply["controls"] = Reply::array();
  for (const PressableControl& control : PressableControls()) reply["controls"].push_back(control.name);
  reply["texts"] = ReadableTexts();
}

// The bot's touches must be in before the frame that is to see them. In the background the bot
// rests, though the application's Frame is still called.
void Playtest::RunFrame() {
  if (bot && !application.IsPaused()) bot->BeforeFrame();
  application.Frame();
}

// Returns whether the condition came true in time. It is tested before each frame and once more
// after the last: if a frame were 0.02 s, half a second would allow 25 frames and 26 tests. Zero
// seconds tests once and runs nothing.
bool Playtest::RunFrames(double seconds, const std::function<bool()>& isOver) {
  for (long frames = std::lround(seconds / Application::kSimulatedFrame); !isOver(); --frames) {
    if (frames == 0) return false;
    // Checked every frame, so that a quit signal can cut a long wait short.
    if (HasQuitSignalCome()) throw std::runtime_error("interrupted");
    RunFrame();
  }
  return true;
}

void Playtest::RequireForeground() const {
  if (application.IsPaused()) throw std::runtime_error("the application is in the background");
}

void Playtest::Wait(const Arguments& arguments) {
  arguments.Expect(1);
  RunFrames(arguments.Number(0, 0, kLongestWait), [] { return false; });
}

void Playtest::Until(const Arguments& arguments) {
  arguments.Expect(2);
  const std::string& state = arguments.Word(0);
  // A state that already holds succeeds without running a frame.
  if (!RunFrames(arguments.Number(1, 0, kLongestWait), [&] { return game->IsInState(state); })) {
    throw std::runtime_error(fmt::format("{} did not come within {} s", state, arguments.Word(1)));
  }
}

void Playtest::Tap(const Arguments& arguments) {
  RequireForeground();
  // Two numbers are always read as a point; anything else is a control's name, blanks included.
  const Vec2 point = arguments.IsPoint() ? arguments.Point() : RequireControl(arguments.Text());
  RequireOnScreen(point);
  Input::PointerDown(point, kTappingFinger);
  // Down and up each get a frame of their own, so that the game sees the finger pressed before it
  // is lifted.
  RunFrame();
  Input::PointerUp(point, kTappingFinger);
  RunFrame();
}

void Playtest::Drag(const Arguments& arguments) {
  RequireForeground();
  const Vec2 from = RequireControl(arguments.NameBeforePoint());
  // NameBeforePoint has already refused fewer than three words, so this subtraction cannot wrap.
  const Vec2 offset = arguments.Point(arguments.WordCount() - 2);
  // The end is checked before the finger goes down, so a refused drag leaves nothing pressed.
  RequireOnScreen(from + offset);
  Input::PointerDown(from, kTappingFinger);
  RunFrame();
  for (int step = 1; step <= kDragSteps; ++step) {
    // An offset of 80 pixels is covered at 20, 40, 60 and 80. With the press and the lift, a drag
    // takes six frames.
    Input::PointerMove(from + offset * (static_cast<float>(step) / kDragSteps), kTappingFinger);
    RunFrame();
  }
  Input::PointerUp(from + offset, kTappingFinger);
  RunFrame();
}

void Playtest::Hold(const Arguments& arguments) {
  RequireForeground();
  const Vec2 middle = Display::Size() / 2.0f;
  // The offset counts from the middle of the screen, not from the last target, so repeating a hold
  // does not push further.
  const Vec2 target = middle + arguments.Point();
  // Only the first hold presses the finger, and gives that a frame before moving it. Later ones
  // just move it.
  if (!heldAt) {
    Input::PointerDown(middle, kHoldingFinger);
    RunFrame();
  }
  heldAt = target;
  Input::PointerMove(target, kHoldingFinger);
  RunFrame();
}

void Playtest::Release(const Arguments& arguments) {
  arguments.Expect(0);
  // Lifts the finger where it was last moved to. With nothing held, the command only runs a frame.
  if (heldAt) Input::PointerUp(*heldAt, kHoldingFinger);
  heldAt.reset();
  RunFrame();
}

// Runs no frame, so several fingers can be set before the next command that does. Point comes
// first because it insists on four words, which the reads of words 0 and 1 rely on.
void Playtest::Finger(const Arguments& arguments) {
  RequireForeground();
  const Vec2 point = arguments.Point(2);
  const int finger = kFirstFreeFinger + static_cast<int>(arguments.Number(0, 0, kFreeFingers - 1));
  const std::string& motion = arguments.Word(1);
  if (motion == "down") return Input::PointerDown(point, finger);
  if (motion == "move") return Input::PointerMove(point, finger);
  if (motion != "up") throw UsageError();
  Input::PointerUp(point, finger);
}

void Playtest::PressKey(const Arguments& arguments) {
  RequireForeground();
  Input::PressKey(arguments.Either("back", "=") ? Key::Back : Key::Equals);
  RunFrame();
}

void Playtest::Background(const Arguments& arguments) {
  arguments.Expect(0);
  // Forgotten without a lift, so that the next hold presses the finger anew.
  heldAt.reset();
  application.SetPaused(true);
}

void Playtest::Foreground(const Arguments& arguments) {
  arguments.Expect(0);
  application.SetPaused(false);
}

void Playtest::Online(const Arguments& arguments) {
  const bool isOn = arguments.Either("on", "off");
  Device::ForceReachability(isOn ? Reachability::LocalAreaNetwork : Reachability::NotReachable);
}

void Playtest::ShiftClock(const Arguments& arguments) {
  arguments.Expect(1);
  WallClock::Shift(arguments.Number(0, -kFarthestClockShift, kFarthestClockShift));
}

void Playtest::ChooseBot(const Arguments& arguments) {
  // If MakeBot throws, the assignment never happens and the present bot plays on.
  bot = arguments.Text() == "off" ? nullptr : game->MakeBot(arguments.Text());
}

void Playtest::Shot(const Arguments& arguments) {
  const std::string& path = arguments.Text();
  // As a player would see the frame once its pictures are decoded, which the simulated clock outruns.
  Bitmap frame = Display::Capture();
  // The count is read after each capture, so the picture that is kept is one after which nothing
  // was waiting. The sleep takes real time; no simulated frame runs.
  while (Display::Statistics().waitingPictures > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    frame = Display::Capture();
  }
  const std::string png = frame.EncodePng();
  std::ofstream file(path, std::ios::binary);
  // Flushing here brings out a failed write while it can still be reported; a file that did not
  // open fails the same test.
  if (!(file << png << std::flush)) throw std::runtime_error("cannot write " + path);
}
