#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class Button;
class Dropdown;
class Text;
class Toggle;
}  // namespace engine

// The application's log, the debug switch, and the hidden panel that shows both.
class DebugMode final : public engine::Component {
 public:
  using DebugModeChangedDelegate = Delegate<bool>;
  using CamModeChangedDelegate = Delegate<int>;
  using DebugModeEvent = Event<>;

  static inline Static<Ref<DebugMode>> instance;
  // Raised by every assignment, changed or not.
  static inline Static<DebugModeChangedDelegate> OnDebugModeChanged;
  static inline Static<CamModeChangedDelegate> OnCamModeChanged;
  static inline Static<bool> IsAuto;

  static bool IsDebugMode() { return isDebugMode; }
  static void SetIsDebugMode(bool isOn);

  // Writes to the engine log; the panel, if there is one, keeps the newest lines. Main thread only.
  static void Log(std::string_view log, bool isError = false);
  template <class T>
  requires(!std::convertible_to<T, std::string_view>) static void Log(const T& log, bool isError = false) {
    Log(fmt::format("{}", log), isError);
  }
  static void LogError(const auto& log) { Log(log, true); }
  // The kept entries, newest first.
  static const std::deque<std::string>& Events() { return events; }

  // Refreshes the streak label.
  static void UpdateWinLose();

  // Hiding the panel clears the kept entries.
  void ShowLogPanel(bool isOn);
  void SendDebugMode();
  // One tap on the hidden button.
  void ShowDebugMode();
  void SwitchAutoPlay();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  static std::string LogText();
  void Keep(std::string_view log, bool isError);
  void RefreshLogText();
  void ApplySwitch(bool isOn);

  static inline Static<bool> isDebugMode;
  static inline Static<std::deque<std::string>> events;

  Ref<engine::Toggle> debugModeToggle;
  Ref<engine::Button> buttonDebugModeButton;
  DebugModeEvent debugModeIsOnEvent;
  DebugModeEvent debugModeIsOffEvent;
  // Shown only in debug mode.
  std::vector<Ref<SceneObject>> debugGroup;
  Ref<engine::Button> sendDebugButton;
  Ref<engine::Toggle> showLogPanelToggle;
  Ref<SceneObject> logPanel;
  Ref<engine::Text> textLog;
  Ref<engine::Text> textWinLose;
  // The most entries kept.
  int eventsDebugShow = 20;
  Ref<engine::Dropdown> camMode;
  int tapCount = 0;
};

// Keeps its objects active only in debug mode.
class DebugModeListener final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnCreate() override { DebugMode::OnDebugModeChanged.Add(this, &DebugModeListener::Apply); }
  void OnEnable() override { Apply(DebugMode::IsDebugMode()); }

 private:
  void Apply(bool isOn);

  std::vector<Ref<SceneObject>> objects;
};
