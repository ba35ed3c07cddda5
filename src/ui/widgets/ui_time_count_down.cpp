/*
 * Counts down to a stored moment and reports its arrival. SetPointTime saves the moment and starts
 * CountDown, which calls UpdateStatus every second until the moment has passed. OnCreate reads the
 * moment back, so a wait goes on across starts of the game, and a click in time clears it through
 * ResetTime.
 */
#include "ui/widgets/ui_time_count_down.h"

#include "engine/content/fields.h"
#include "engine/platform/preferences.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "quillkit/date_time_converter.h"

using namespace engine;

namespace {
constexpr const char* kOnTimeKey = "countDownStatusOnTime";
}

UITimeCountDown::UITimeCountDown() {
  OnTime.Add(this, [](DateTime) { Log::Info("NOW is the time! Do something!"); });
}

void UITimeCountDown::Describe(Fields& fields) {
  fields("countDownStatus", countDownStatus).Required();
  fields("countDownStatusOnTime", countDownStatusOnTime);
  fields("hideStatusIfNotTime", hideStatusIfNotTime);
  fields("button", button);
  fields("EventIsNotTime", EventIsNotTime);
  fields("EventIsTime", EventIsTime);
  fields.ActionWith("TimeInSeconds", &UITimeCountDown::SetTimeInSeconds);
  fields.ActionWith("TimeInMinutes", &UITimeCountDown::SetTimeInMinutes);
  fields.ActionWith("TimeInHours", &UITimeCountDown::SetTimeInHours);
  fields.Action("ResetTime", &UITimeCountDown::ResetTime);
}

void UITimeCountDown::OnCreate() {
  if (button) button->onClick.Set(this, [this] { OnClick(); });
  // A stored text that does not parse leaves `pointTime` empty, as if nothing had been set.
  if (const auto stored = DateTime::Parse(Preferences::GetString(Name()))) {
    pointTime = *stored;
    Log::Info(pointTime.ToString());
  }
  UpdateStatus();
}

const std::string& UITimeCountDown::CountDownStatusOnTime() {
  // This key is shared by all countdowns, whereas the moment is saved under each object's own
  // name.
  const std::string stored = Preferences::GetString(kOnTimeKey, kDefaultOnTimeText);
  if (!stored.empty()) countDownStatusOnTime = stored;
  return countDownStatusOnTime;
}

void UITimeCountDown::SetCountDownStatusOnTime(std::string text) {
  countDownStatusOnTime = std::move(text);
  Preferences::SetString(kOnTimeKey, countDownStatusOnTime);
  Preferences::Save();
}

void UITimeCountDown::SetPointTime(DateTime value) {
  // An empty value is refused too, so clearing a moment goes through ResetTime.
  if (!pointTime.IsEmpty() || value.IsEmpty()) return;
  pointTime = value;
  Preferences::SetString(Name(), value.ToString());
  Preferences::Save();
  // OnEnable may have started a routine already, and two would update the label side by side. On a
  // disabled object, OnEnable starts the countdown later.
  StopAllRoutines();
  if (IsActiveAndEnabled()) StartRoutine(CountDown());
}

void UITimeCountDown::ResetTime() {
  pointTime = {};
  // Left in the preferences, a moment that was used would come again with every start.
  Preferences::DeleteKey(Name());
  Preferences::Save();
  UpdateStatus();
}

void UITimeCountDown::OnClick() {
  if (!IsTime()) return EventIsNotTime();
  // The reset comes before the event, so that a handler can set the next moment at once;
  // SetPointTime would ignore it while the old one stands.
  ResetTime();
  EventIsTime();
}

void UITimeCountDown::UpdateStatus() {
  const std::string status = DateTimeConverter::ToCountDown(pointTime);
  if (!status.empty()) return countDownStatus->SetText("-" + status);

  StopAllRoutines();
  if (pointTime.IsEmpty()) {
    countDownStatus->SetText("--");
    if (hideStatusIfNotTime) countDownStatus->Object().SetActive(false);
  } else {
    countDownStatus->SetText(countDownStatusOnTime);
    // Raised by every UpdateStatus that finds the moment past, so also when the object is enabled
    // again before a reset.
    OnTime(pointTime);
  }
}

Routine UITimeCountDown::CountDown() {
  // An earlier UpdateStatus may have hidden the label. It is shown first because the next call may
  // hide it again when no moment is set.
  countDownStatus->Object().SetActive(true);
  UpdateStatus();
  while (pointTime > DateTime::Now()) {
    co_await Seconds(1);
    UpdateStatus();
  }
}
