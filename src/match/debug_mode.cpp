/*
 * Switches a debug mode on and off, saves the choice, and keeps a short log for a panel on screen.
 * The mode can be set without an instance; once OnCreate has registered one, each change also
 * reaches its toggle, its objects and the preferences. Log entries are held newest first, cut to a
 * set number, and joined into one string for the label and for sharing.
 */
#include "match/debug_mode.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/core/date_time.h"
#include "engine/platform/preferences.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr const char* kDatePatt = "hh:mm:ss tt";
constexpr const char* kSeparator = "--------------------\n";
constexpr int kTapsToUnlock = 6;
constexpr float kUnlockNoticeSeconds = 3;

// Tests and reports in one call, so a control that was not assigned costs only its own listener
// and OnCreate carries on.
bool IsSet(Ref<Tracked> control, std::string_view name) {
  if (!control) Log::Warning("[UILog] {} is NULL", name);
  return static_cast<bool>(control);
}

}  // namespace

void DebugMode::Describe(Fields& fields) {
  fields("debugModeToggle", debugModeToggle);
  fields("buttonDebugModeButton", buttonDebugModeButton);
  fields("debugModeIsOnEvent", debugModeIsOnEvent);
  fields("debugModeIsOffEvent", debugModeIsOffEvent);
  fields("debugGroup", debugGroup);
  fields("sendDebugButton", sendDebugButton);
  fields("showLogPanelToggle", showLogPanelToggle);
  fields("logPanel", logPanel);
  fields("textLog", textLog);
  fields("textWinLose", textWinLose);
  fields("eventsDebugShow", eventsDebugShow);
  fields("camMode", camMode);
  fields.Action("SwitchAutoPlay", &DebugMode::SwitchAutoPlay);
}

void DebugMode::OnCreate() {
  // Has to come before the saved mode is restored, because SetIsDebugMode reaches the controls
  // through `instance`.
  instance = this;
  if (IsSet(showLogPanelToggle, "showLogPanel")) showLogPanelToggle->onValueChanged.Add(this, &DebugMode::ShowLogPanel);
  if (IsSet(sendDebugButton, "sendDebugButton")) sendDebugButton->onClick.Add(this, &DebugMode::SendDebugMode);
  if (IsSet(buttonDebugModeButton, "buttonDebugModeButton")) {
    buttonDebugModeButton->onClick.Add(this, &DebugMode::ShowDebugMode);
  }
  if (debugModeToggle) {
    // Restored before the listener is added, so setting the toggle here does not call
    // SetIsDebugMode a second time. The key is the object's name, the same one that ApplySwitch
    // writes, so renaming the object loses the saved choice.
    SetIsDebugMode(Preferences::GetInt(Name()) == 1);
    debugModeToggle->onValueChanged.Add(&DebugMode::SetIsDebugMode);
  }
  if (camMode) camMode->onValueChanged.Add(this, [](int index) { OnCamModeChanged(index); });
}

void DebugMode::SetIsDebugMode(bool isOn) {
  isDebugMode = isOn;
  OnDebugModeChanged(isOn);
  if (instance) instance->ApplySwitch(isOn);
}

void DebugMode::ApplySwitch(bool isOn) {
  (isOn ? debugModeIsOnEvent : debugModeIsOffEvent)();
  if (debugModeToggle) {
    debugModeToggle->SetIsOn(isOn);
    // The toggle is hidden along with the mode, so after switching off, the way back on screen is
    // to tap the button.
    debugModeToggle->Object().SetActive(isOn);
  }
  SetAllShown(debugGroup, isOn);
  Preferences::SetInt(Name(), isOn);
  Preferences::Save();
}

void DebugMode::ShowDebugMode() {
  // Five taps do nothing. The count is not reset here, so the sixth and each one after it switch
  // the mode on.
  if (++tapCount < kTapsToUnlock) return;
  UIToast::ShowLoading("Debug mode is show!", kUnlockNoticeSeconds);
  SetIsDebugMode(true);
  UpdateWinLose();
}

void DebugMode::UpdateWinLose() {
  const UserData* user = DataManager::UserData();
  if (!instance || !instance->textWinLose || !user) return;
  instance->textWinLose->SetText(fmt::format("WS:{0}  LS:{1}", user->WinStreak(), user->LoseStreak()));
}

void DebugMode::SwitchAutoPlay() {
  IsAuto = !IsAuto;
  UIToast::ShowNotice(fmt::format("Auto play is turned {}!", IsAuto ? "ON" : "OFF"));
}

void DebugMode::Log(std::string_view log, bool isError) {
  // Written first, so the message reaches the engine's log even when keeping it for the panel
  // fails.
  engine::Log::Write(isError ? engine::Log::Level::Error : engine::Log::Level::Info, log);
  try {
    if (instance) instance->Keep(log, isError);
  } catch (const std::exception& error) {
    // Goes straight to the engine's log; calling this method again could fail in the same way and
    // recurse.
    engine::Log::Error("[UILog] : {}", error.what());
  }
}

void DebugMode::Keep(std::string_view log, bool isError) {
  const std::string line =
      fmt::format("{} - {}{}\n", DateTime::Now().ToString(kDatePatt), isError ? "[ERROR] - " : "", log);
  // An error takes three places, as its separators count as entries. With a limit of 5 and 4 held,
  // the two oldest go, leaving 2 + 3. A limit below the number of new entries empties the list and
  // still adds them all.
  const auto entries = isError ? std::vector<std::string>{kSeparator, line, kSeparator} : std::vector{line};
  while (!events.empty() && std::ssize(events) + std::ssize(entries) > eventsDebugShow) events.pop_back();
  events.insert(events.begin(), entries.begin(), entries.end());
  RefreshLogText();
}

std::string DebugMode::LogText() {
  std::string text;
  for (const std::string& entry : events) text += entry;
  return text;
}

void DebugMode::RefreshLogText() { SetLabel(textLog, LogText()); }

void DebugMode::ShowLogPanel(bool isOn) {
  SetShown(logPanel, isOn);
  // Closing the panel discards the log, so sharing afterwards sends only what has come in since.
  if (!isOn) events.clear();
  RefreshLogText();
}

void DebugMode::SendDebugMode() { UIManager::Share("LogData", "LogData", LogText(), "", "image/png", ""); }

void DebugModeListener::Describe(Fields& fields) { fields("objects", objects); }

void DebugModeListener::Apply(bool isOn) { SetAllShown(objects, isOn); }
