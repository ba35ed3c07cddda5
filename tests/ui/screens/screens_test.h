#pragma once

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"
#include "quillkit/game_state_manager.h"
#include "support/game_test.h"

// The real first scene, loaded but not yet run, with the automatic first play switched off.
class ScreensTest : public GameTest {
 protected:
  void SetUp() override {
    options.offline = true;
    Launch();
  }

  void Launch() {
    Restart();
    app->LoadFirstScene();
    DataManager::GameConfig().playAtFirstTime = 0;
  }

  static GameState State() { return GameStateManager::CurrentState(); }
  bool Reaches(GameState state, double seconds = 20) {
    return RunUntil([state] { return State() == state; }, seconds);
  }

  // `control` is an object's name, which a path may follow.
  std::optional<Vec2> PointOf(const std::string& control) {
    const std::size_t slash = control.find('/');
    SceneObject& root = Named(control.substr(0, slash));
    const SceneObject& object = slash == control.npos ? root : *root.FindChild(control.substr(slash + 1));
    for (const engine::PressableControl& shown : engine::PressableControls()) {
      if (&shown.control->Object() == &object) return shown.point;
    }
    return std::nullopt;
  }
  bool CanPress(const std::string& control) { return PointOf(control).has_value(); }
  static bool Reads(const std::string& text) { return std::ranges::count(engine::ReadableTexts(), text) > 0; }

  void WaitFor(const std::string& control) {
    if (!RunUntil([&] { return CanPress(control); }, 20)) throw std::runtime_error(control + " cannot be pressed");
  }
  void Tap(const std::string& control) {
    WaitFor(control);
    const Vec2 point = *PointOf(control);
    engine::Input::PointerDown(point);
    engine::Input::PointerUp(point);
    RunFrames();
  }

  void GoToMainScreen() {
    ASSERT_TRUE(Reaches(GameState::Idle));
    WaitFor("PlayButton");
  }
  // Past the first wave's card pick, if it has one.
  void GoToBattle() {
    Tap("PlayButton");
    ASSERT_TRUE(Reaches(GameState::Play));
    if (!Reaches(GameState::WaveInit, 1.5)) return;
    Tap("SkipButton");
    ASSERT_TRUE(Reaches(GameState::Play));
  }

  static Asset<InteractData> Buff(EventID buff) {
    return *std::ranges::find(DataManager::InteractsAsset->list, buff, [](const auto& item) { return item->buffType; });
  }
};
