#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A button that waits for a moment of the wall clock, kept in the preferences under its object's name.
class UITimeCountDown final : public engine::Component {
 public:
  UITimeCountDown();

  // The button was pressed too early, or in time.
  Event<> EventIsNotTime;
  Event<> EventIsTime;
  Delegate<engine::DateTime> OnTime;

  // What the label says once the moment has come.
  const std::string& CountDownStatusOnTime();
  void SetCountDownStatusOnTime(std::string text);

  engine::DateTime PointTime() const { return pointTime; }
  // Ignored while a moment is set.
  void SetPointTime(engine::DateTime value);
  void SetTimeInSeconds(int seconds) { SetPointTime(engine::DateTime::Now().AddSeconds(seconds)); }
  void SetTimeInMinutes(int minutes) { SetPointTime(engine::DateTime::Now().AddSeconds(minutes * 60.0)); }
  void SetTimeInHours(int hours) { SetPointTime(engine::DateTime::Now().AddSeconds(hours * 3600.0)); }
  bool IsTime() const { return !pointTime.IsEmpty() && pointTime <= engine::DateTime::Now(); }
  void ResetTime();
  void UpdateStatus();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { StartRoutine(CountDown()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  static constexpr const char* kDefaultOnTimeText = "NOW Action!";

  void OnClick();
  engine::Routine CountDown();

  Ref<engine::Text> countDownStatus;
  std::string countDownStatusOnTime = kDefaultOnTimeText;
  bool hideStatusIfNotTime = true;
  Ref<engine::Button> button;
  engine::DateTime pointTime;
};
