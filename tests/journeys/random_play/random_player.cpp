/*
 * Turns seeded random draws into playtest commands, all sent through `run`. Play draws one mood
 * after another until its frames are spent; a mood repeats smaller acts, and these come down to
 * finger, key and wait commands. The moods share the count of frames played, the finger left
 * resting on the screen and the tally of presses per control. A bot is switched off by the mood
 * that switched it on, while a resting finger may outlast its mood until Play lifts it.
 */
#include "journeys/random_play/random_player.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/render/display.h"
#include "playtest/bots/buttons.h"
#include "quillkit/game_state_manager.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
// Tap numbers its fingers from 0 and is given two points at most, so 2 and 3 stay free for a
// finger that rests or drags during taps.
constexpr int kRestingFinger = 2;
constexpr int kDraggingFinger = 3;
constexpr double kClockShifts[] = {2, 70, 3600, 9 * 24 * 3600, 400 * 24 * 3600};
constexpr int kLongestBlunder = 45 * kFramesPerSecond;
constexpr int kLongestVideo = 6 * kFramesPerSecond;

std::optional<Vec2> PointOf(std::initializer_list<std::string_view> names) {
  const Buttons buttons;
  const PressableControl* found = buttons.Find(names);
  return found ? std::optional(found->point) : std::nullopt;
}

}  // namespace

void RandomPlayer::Play(double seconds) {
  // The start-up gets its share of the abuse.
  Mash();
  // Looked at between moods only, so the last mood may run past the end: 300 seconds are 18000
  // frames, plus whatever that mood still needs.
  while (static_cast<double>(framesPlayed) < seconds * kFramesPerSecond) {
    DoOneOf({{5, &RandomPlayer::Mash},
             {5, &RandomPlayer::Browse},
             {1, &RandomPlayer::Fight},
             {3, &RandomPlayer::Blunder},
             {2, &RandomPlayer::PlayOn},
             {1, &RandomPlayer::Stare}});
  }
  Lift();
}

void RandomPlayer::DoOneOf(std::initializer_list<Choice> choices) {
  int total = 0;
  for (const Choice& choice : choices) total += choice.weight;
  // Play's weights add up to 17, so the draw is 0 to 16. A 7 becomes 2 after Mash and -3 after
  // Browse, which is therefore chosen.
  int drawn = chance.Range(0, total);
  for (const Choice& choice : choices) {
    if ((drawn -= choice.weight) < 0) return (this->*choice.act)();
  }
}

void RandomPlayer::KeepDoing(void (RandomPlayer::*act)(), float seconds, int longestGap) {
  // The acts' own waits count towards the end too. A gap of 0 puts the next act in the same frame.
  for (const long end = framesPlayed + std::lround(seconds * kFramesPerSecond); framesPlayed < end;) {
    (this->*act)();
    Wait(chance.Range(0, longestGap + 1));
  }
}

void RandomPlayer::Mash() { KeepDoing(&RandomPlayer::DoAnything, chance.Range(1.0f, 4.0f), 4); }

void RandomPlayer::Browse() { KeepDoing(&RandomPlayer::Explore, chance.Range(4.0f, 12.0f), 40); }

void RandomPlayer::Fight() {
  run("bot battle");
  KeepDoing(&RandomPlayer::DoAnything, chance.Range(10.0f, 30.0f), 300);
  run("bot off");
}

// Wanders into the enemy with no cards, which is how runs are lost, and has no patience with the ending.
void RandomPlayer::Blunder() {
  using enum GameState;
  const long end = framesPlayed + kLongestBlunder;
  // The limit of 2700 frames is for a squad that will not fall; a lost or won run leaves these
  // states and ends the loop sooner.
  while (framesPlayed < end && GameStateManager::IsIn(Idle, Ready, Play, WaveInit)) {
    const std::optional<Vec2> wayOn = PointOf({"SkipButton", "PlayButton"});
    if (wayOn) Tap({*wayOn});
    if (!wayOn && !PointOf({"PauseButton", "StartButton"})) break;
    run(fmt::format("hold {} {}", chance.Range(-60, 60), chance.Range(-20, 80)));
    Wait(kFramesPerSecond / 2);
    // Without this the hold would go on into the next mood.
    run("release");
  }
  Mash();
}

void RandomPlayer::PlayOn() {
  run("bot career");
  Wait(chance.Range(1 * kFramesPerSecond, 6 * kFramesPerSecond));
  run("bot off");
}

void RandomPlayer::Stare() { Wait(chance.Range(1 * kFramesPerSecond, 12 * kFramesPerSecond)); }

void RandomPlayer::DoAnything() {
  DoOneOf({{60, &RandomPlayer::TapControl},
           {30, &RandomPlayer::TapPixel},
           {30, &RandomPlayer::TapTwoAtOnce},
           {16, &RandomPlayer::PressOrLift},
           {12, &RandomPlayer::Drag},
           {12, &RandomPlayer::PressBack},
           {5, &RandomPlayer::SwitchConnection},
           {4, &RandomPlayer::LeaveAndReturn},
           {4, &RandomPlayer::MoveClock},
           {2, &RandomPlayer::Drum},
           {1, &RandomPlayer::PressShortcut}});
}

void RandomPlayer::Explore() {
  // Six seconds without a touch let a video run its course, which random taps would seldom allow.
  if (PointOf({"AdCloseButton"}) && chance.Value() < 0.3f) Wait(kLongestVideo);
  DoOneOf({{24, &RandomPlayer::TapControl},
           {12, &RandomPlayer::DoAnything},
           {4, &RandomPlayer::Drum},
           {1, &RandomPlayer::PressShortcut}});
}

void RandomPlayer::TapControl() { Tap({AnyControl()}); }

void RandomPlayer::TapPixel() { Tap({AnyPixel()}); }

void RandomPlayer::TapTwoAtOnce() { Tap({AnyControl(), AnyControl()}); }

// On the same spot, whatever comes to lie under it.
void RandomPlayer::Drum() {
  const Vec2 point = AnyControl();
  for (int taps = chance.Range(2, 9); taps > 0; --taps) {
    Tap({point});
    Wait(chance.Range(0, 6));
  }
}

void RandomPlayer::PressOrLift() {
  // The first call leaves the finger down for other acts to work around, and the next call lifts
  // it.
  if (restingAt) return Lift();
  restingAt = AnyControl();
  Finger(kRestingFinger, "down", *restingAt);
}

void RandomPlayer::Drag() {
  Vec2 point = chance.Value() < 0.5f ? AnyPixel() : AnyControl();
  Finger(kDraggingFinger, "down", point);
  for (int strokes = chance.Range(1, 4); strokes > 0; --strokes) {
    // Each stroke goes up to half the display's width in any direction and is not clamped, so a
    // drag may leave the screen.
    point += chance.InsideUnitCircle() * Display::Size().x * 0.5f;
    Finger(kDraggingFinger, "move", point);
    Wait(chance.Range(0, 10));
  }
  Finger(kDraggingFinger, "up", point);
}

void RandomPlayer::PressBack() {
  run("key back");
  ++framesPlayed;
}

void RandomPlayer::PressShortcut() {
  run("key =");
  ++framesPlayed;
}

// Mostly online, since there are no adverts to meet otherwise.
void RandomPlayer::SwitchConnection() {
  // Offline always turns to online; online stays so seven times in ten.
  isOnline = !isOnline || chance.Value() < 0.7f;
  run(isOnline ? "online on" : "online off");
}

void RandomPlayer::LeaveAndReturn() {
  run("background");
  // Sent directly and not through Wait, so up to 29 seconds away do not use up playing time.
  run(fmt::format("wait {}", chance.Range(0, 30)));
  if (chance.Value() < 0.3f) MoveClock();
  run("foreground");
}

void RandomPlayer::MoveClock() {
  const double seconds = kClockShifts[chance.Range(0, static_cast<int>(std::size(kClockShifts)))];
  run(fmt::format("clock {}", chance.Value() < 0.35f ? -seconds : seconds));
}

// All go down in one frame, and all come up in one: the same, or a little later.
void RandomPlayer::Tap(std::initializer_list<Vec2> points) {
  for (int finger = 0; const Vec2 point : points) Finger(finger++, "down", point);
  Wait(chance.Range(0, 3));
  for (int finger = 0; const Vec2 point : points) Finger(finger++, "up", point);
}

void RandomPlayer::Finger(int finger, const char* motion, Vec2 point) {
  run(fmt::format("finger {} {} {:.0f} {:.0f}", finger, motion, point.x, point.y));
}

void RandomPlayer::Lift() {
  if (restingAt) Finger(kRestingFinger, "up", *restingAt);
  restingAt.reset();
}

void RandomPlayer::Wait(int frames) {
  // Sending nothing keeps what comes before and after in one frame.
  if (frames == 0) return;
  run(fmt::format("wait {:.3f}", static_cast<double>(frames) / kFramesPerSecond));
  framesPlayed += frames;
}

Vec2 RandomPlayer::AnyPixel() { return Display::Size() * Vec2{chance.Value(), chance.Value()}; }

Vec2 RandomPlayer::AnyControl() {
  std::vector<PressableControl> controls = PressableControls();
  // Drawing one picture takes as long as playing for a minute.
  std::erase_if(controls,
                [&](const auto& control) { return control.name == "Screenshot" && presses[control.name] > 0; });
  if (controls.empty()) return AnyPixel();
  const auto draw = [&] { return &controls[chance.Range(0, static_cast<int>(controls.size()))]; };
  const PressableControl* chosen = draw();
  // The less pressed of two draws wins: with 7 presses against 2, the second is taken. On a tie
  // the first draw stands.
  if (const PressableControl* other = draw(); presses[other->name] < presses[chosen->name]) chosen = other;
  ++presses[chosen->name];
  return chosen->point;
}
