/*
 * Sets up the device and the screen-wide state of the UI, and keeps it in step with the window.
 * `OnCreate` publishes `instance`, through which the static helpers work; `OnStart` empties the
 * panel registry, applies platform settings and schedules a first measurement. `OnLateUpdate`
 * compares the area with the last one measured and, on a change, refreshes the scale, the
 * orientation and the listeners, in that order. Other code uses the manager to run routines, find
 * the container and hide panels.
 */
#include "ui/ui_manager.h"

#include "engine/content/fields.h"
#include "engine/content/settings.h"
#include "engine/platform/device.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/debug_mode.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/ui_animation.h"
#include "ui/widgets/ui_toggle.h"

using namespace engine;

namespace {

constexpr int kTweenCapacity = 2500;
constexpr int kFrameRate = 60;

struct RatioScale {
  double upToRatio;
  float scale;
};
// Searched from the top for the first ratio that is large enough, so the rows must stay in rising
// order. A 1080 by 1920 area has 1.778 and takes scale 1; 1536 by 2048 has 1.333 and takes 1.12.
constexpr RatioScale kRatioScales[] = {{1.0, 1.22f}, {1.34, 1.12f}, {1.67, 1.02f},
                                       {1.78, 1},    {2.0, 0.96f},  {2.06, 0.95f}};

// By value, since a panel's hide may add to the registry.
void HideAll(std::vector<Ref<UIAnimation>> panels) {
  for (const Ref<UIAnimation>& panel : panels) {
    if (panel) panel->Hide();
  }
}

}  // namespace

void UIManager::Describe(Fields& fields) {
  fields("uiContainer", uiContainer);
  fields("bundleVersion", bundleVersion);
  fields("versionBuildTexts", versionBuildTexts);
  fields("appIdDROI", appIdDROI);
  fields("appIdIOS", appIdIOS);
  fields("homePage", homePage);
  fields("email", email);
  fields("emailCC", emailCC);
  fields("takeScreenshot", takeScreenshot);
  fields("androidList", androidList);
  fields("iOSList", iOSList);
  fields("scaleRatioTransform", scaleRatioTransform);
  fields("uiRect", uiRect);
  fields.Action("TakeScreenshotAndShare", &UIManager::TakeScreenshotAndShare);
  fields.ActionWith("OpenUrl", &UIManager::OpenUrl);
}

void UIManager::OnCreate() {
  instance = this;
  Device::SetAutoRotation(false, false);
  DebugMode::OnDebugModeChanged.Add(this, &UIManager::OnDebugModeChanged);
  Tween::SetCapacity(kTweenCapacity);
}

void UIManager::OnStart() {
  // The registry is shared by all panels, and one that enlisted before this point is forgotten
  // until it registers again.
  listScreen.clear();
  listPopup.clear();
  Device::SetTargetFrameRate(kFrameRate);
  Device::SetNeverSleep(true);
  ApplyPlatform();
  for (const Ref<Text>& label : versionBuildTexts) SetLabel(label, appVerstionDetail());
  SetShown(takeScreenshot, DebugMode::IsDebugMode());
  BindClick(takeScreenshot, this, &UIManager::TakeScreenshotAndShare);

  StartRoutine(MeasureAfterFirstFrame());
  if (currentOrientation == Orientation::Unknown) {
    CheckDeviceOrientation();
  } else {
    Log::Info("DeviceOrientation_{}", NameOf(currentOrientation.Get()));
  }
}

void UIManager::ApplyPlatform() {
  // Each list holds what its own platform must not show; the other list is left as it is.
  if (Device::Info().platform == Platform::Android) {
    SetAllShown(androidList, false);
    shareUrl = urlAndroid();
  } else if (Device::Info().platform == Platform::IPhone) {
    SetAllShown(iOSList, false);
    shareUrl = urlIOS();
  } else if (!homePage.empty()) {
    shareUrl = homePage;
  }
}

void UIManager::OnDebugModeChanged(bool isOn) {
  if (isOn) SetShown(takeScreenshot, true);
}

RoutineHandle UIManager::DoStartCoroutine(Routine routine) {
  // Without a manager the routine is not started and the caller gets an empty handle.
  return instance ? instance->StartRoutine(std::move(routine)) : RoutineHandle();
}

Ref<RectTransform> UIManager::UIContainer() {
  if (!instance) return nullptr;
  // An unset container falls back to the manager's own rectangle, which is then kept for later
  // calls.
  if (!instance->uiContainer) instance->uiContainer = instance->GetComponent<RectTransform>();
  return instance->uiContainer;
}

Vec2 UIManager::GetPosition(const RectTransform& rect, Position position) {
  // The cast goes by number, so both enums must keep the same values.
  return UIAnimation::PositionOf(rect, static_cast<UIAnimation::MovePosition>(position), UIContainer(),
                                 startAnchoredPosition2D);
}

void UIManager::HidePopups() { HideAll(listPopup); }

void UIManager::ResetAllUIAnimaion(const Action& actionOnDone) {
  HidePopups();
  HideAll(listScreen);
  // Runs as soon as the hides have been called; nothing here waits for them to finish.
  CallIfSet(actionOnDone);
}

std::string UIManager::appVersion() { return Settings::Get().version; }

std::string UIManager::appVerstionDetail() { return fmt::format("ver {} build {}", appVersion(), BundleVersion()); }

Routine UIManager::MeasureAfterFirstFrame() {
  co_await EndOfFrame();
  UpdateUIScreenRect();
}

void UIManager::OnLateUpdate() {
  // Nothing measured yet also counts as a change.
  if (uiScreenRect && Near(uiScreenRect->size, uiRect.size) && Near(uiScreenRect->position, uiRect.position)) return;
  UpdateUIScreenRect();
  CheckDeviceOrientation();
  OnSizeChanged();
}

void UIManager::UpdateUIScreenRect() {
  if (!instance) return;
  uiScreenRect = instance->uiRect;
  // Height over width, so a wide area falls below 1 and takes the first row of the scales.
  screenRatio = uiScreenRect->size.y / uiScreenRect->size.x;
  for (const Ref<Transform>& scaled : instance->scaleRatioTransform) {
    if (scaled) scaled->localScale = Vec3(scaleRatio());
  }
}

float UIManager::scaleRatio() {
  for (const RatioScale& step : kRatioScales) {
    if (screenRatio <= step.upToRatio) return step.scale;
  }
  return 1;
}

void UIManager::CheckDeviceOrientation() {
  const DeviceOrientation held = Device::Orientation();
  const bool isUpright = held == DeviceOrientation::Portrait || held == DeviceOrientation::PortraitUpsideDown;
  const bool isSideways = held == DeviceOrientation::LandscapeLeft || held == DeviceOrientation::LandscapeRight;
  const Orientation wanted = isUpright ? Orientation::Portrait : Orientation::Landscape;
  if (wanted != currentOrientation || !(isUpright || isSideways)) ChangeOrientation(wanted);
}

void UIManager::ChangeOrientation(Orientation value) {
  Log::Info("OnOrientationChanged: {} {}", NameOf(currentOrientation.Get()), NameOf(value));
  // The new value is stored before the comparison, so listeners already read it; they are called
  // only on a real change.
  if (std::exchange(currentOrientation.Get(), value) != value) OnOrientationChanged(value);
}

void UIManager::SupportLandScape(const UIToggle& toggle) {
  Device::SetAutoRotation(toggle.IsOn(), toggle.IsOn());
  CheckDeviceOrientation();
  UIToast::ShowNotice("Support LandScape: " + NameOf(Device::Orientation()));
}
