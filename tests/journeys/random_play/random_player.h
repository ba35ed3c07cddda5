#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/ui/inspection.h"

// Does whatever hands can do to a phone, in no sensible order. All of it is playtest commands, so a run can be played
// again from its script. Pure chance would hardly ever sit out a video or finish a stage, so it changes mood every few
// seconds, and favours the controls that it has pressed least.
class RandomPlayer {
 public:
  using Commands = std::function<void(const std::string&)>;

  RandomPlayer(std::uint64_t seed, Commands run) : chance(seed), run(std::move(run)) {}

  // Ends in the foreground, with no finger down and no bot playing.
  void Play(double seconds);

 private:
  struct Choice {
    int weight;
    void (RandomPlayer::*act)();
  };

  void DoOneOf(std::initializer_list<Choice> choices);
  // Acts again and again for so long, with up to `longestGap` frames in between.
  void KeepDoing(void (RandomPlayer::*act)(), float seconds, int longestGap);

  // Moods.
  void Mash();
  void Browse();
  void Fight();
  void Blunder();
  void PlayOn();
  void Stare();

  void DoAnything();
  void Explore();

  void TapControl();
  void TapPixel();
  void TapTwoAtOnce();
  void Drum();
  void PressOrLift();
  void Drag();
  void PressBack();
  void PressShortcut();
  void SwitchConnection();
  void LeaveAndReturn();
  void MoveClock();

  void Tap(std::initializer_list<engine::Vec2> points);
  void Finger(int finger, const char* motion, engine::Vec2 point);
  void Lift();
  void Wait(int frames);
  engine::Vec2 AnyPixel();
  engine::Vec2 AnyControl();

  engine::RandomStream chance;
  Commands run;
  long framesPlayed = 0;
  bool isOnline = true;
  // Where the finger is that stays down while others act.
  std::optional<engine::Vec2> restingAt;
  std::map<std::string, int> presses;
};
