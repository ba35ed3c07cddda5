#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/prelude.h"

namespace engine {
class Button;
class Picture;
class RectTransform;
class Text;
}  // namespace engine

class UIAnimation;
class UIToggle;

NAMED_ENUM(ScreenId, Main, Result, Revive, Replay, Suggestion_Result);

// What the whole interface shares: the registry of screens and popups, a host for routines that must outlast their
// panel, the version and store link, and the screen's shape.
class UIManager final : public engine::Component {
 public:
  NAMED_MEMBER_ENUM(Orientation, Landscape, Portrait, Unknown);
  NAMED_MEMBER_ENUM(Position, ParentPosition, LocalPosition, TopScreenEdge, RightScreenEdge, BottomScreenEdge,
                    LeftScreenEdge);
  using UIScreenRect = engine::Rect;
  using ScreenSizeChangedDelegate = Delegate<>;
  using OrientationChangedDelegate = Delegate<Orientation>;
  using Report = std::function<void(bool succeeded)>;

  struct ConfigStruct {
    std::string title, message;
  };
  struct SocialSharingStruct {
    std::string text, url, image, subject;
  };

  static inline Static<Ref<UIManager>> instance;

  // Every screen and popup that has played, and the last of each to play.
  static inline Static<std::vector<Ref<UIAnimation>>> listScreen;
  static inline Static<std::vector<Ref<UIAnimation>>> listPopup;
  static inline Static<Ref<UIAnimation>> CurScreen;
  static inline Static<Ref<UIAnimation>> CurPopup;
  // Where every animated panel rests.
  static inline Static<Vec2> startAnchoredPosition2D{Vec2(0, 0)};

  // Without an instance the routine is dropped.
  static engine::RoutineHandle DoStartCoroutine(engine::Routine routine);
  static void DoStopCoroutine(engine::RoutineHandle routine) { routine.Stop(); }
  static Ref<engine::RectTransform> UIContainer();
  static void SetUIContainer(Ref<engine::RectTransform> container) { instance->uiContainer = container; }
  static Vec2 GetPosition(const engine::RectTransform& rect, Position position);
  static void HidePopups();
  // Asks every popup and screen to hide; `actionOnDone` does not wait for them.
  static void ResetAllUIAnimaion(const Action& actionOnDone = {});
  void InitUIAnimation() {}

  // The store page.
  static inline Static<std::string> shareUrl{"https://torvane.example/"};
  // Without an instance, the default build number.
  static int BundleVersion() { return instance ? instance->bundleVersion : kDefaultBundleVersion; }
  static std::string AppId() { return instance->appIdDROI; }
  static std::string appVersion();
  static std::string appVerstionDetail();
  std::string urlAndroid() const { return "market://details?id=" + appIdDROI; }
  std::string urlIOS() const { return "itms-apps://app/id" + appIdIOS; }

  static inline Static<ScreenSizeChangedDelegate> OnSizeChanged;
  static inline Static<OrientationChangedDelegate> OnOrientationChanged;
  static inline Static<Orientation> currentOrientation{Orientation::Unknown};
  // Height over width.
  static inline Static<float> screenRatio{1.78f};
  static float scaleRatio();
  static void UpdateUIScreenRect();
  static void CheckDeviceOrientation();
  static void ChangeOrientation(Orientation value);
  void SupportLandScape(const UIToggle& toggle);

  // Links and sharing are in ui_manager_sharing.cpp.
  void OpenUrl(const std::string& url);
  static void OpenStorePage();
  static std::string escapeURL(std::string_view url);
  // Opens a mail to the makers that holds `data` and describes the device.
  static void Feedback(const std::string& data);
  static void Share(const std::string& title, const std::string& shareSubject, const std::string& shareMessage,
                    const std::string& filePath, const std::string& fileType, const std::string& link);
  static void CallSocialShareAdvanced(const std::string& /*subject*/, const std::string& /*message*/,
                                      const std::string& /*img*/, const std::string& /*url*/) {}

  // Screenshots are in ui_manager_screenshots.cpp.
  static inline Static<Asset<engine::Picture>> screenshotTexture;
  static std::string screenshotFileName();
  static std::filesystem::path screenshotPath();
  static Asset<engine::Picture> SpriteScreenshotInGame() { return screenshotTexture; }
  // `onDone` reports on the saving, and so runs only with `save`.
  static void TakeScreenShot(float delayTime, bool save, Report onDone, bool destroyOnDone);
  static void SaveScreenShot(Report onDone, bool destroyOnDone);
  void TakeScreenshotAndShare();
  static void ShareScreenshotInGame(const std::string& subject, const std::string& shareDescription);
  static void TakeAndShareScreenshot(const std::string& subject, const std::string& description);
  static void GetScreenShot(std::function<void(Asset<engine::Picture>)> sprite);
  // May be called from any thread.
  static void DelScreenShot();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  static constexpr int kDefaultBundleVersion = 100000;

  void ApplyPlatform();
  void OnDebugModeChanged(bool isOn);
  static engine::Routine MeasureAfterFirstFrame();

  static inline Static<std::optional<UIScreenRect>> uiScreenRect;

  Ref<engine::RectTransform> uiContainer;
  int bundleVersion = kDefaultBundleVersion;
  std::vector<Ref<engine::Text>> versionBuildTexts;
  std::string appIdDROI = "com.example.torvane";
  std::string appIdIOS = "123456789";
  // When given, it is the `shareUrl` of a platform that has no store.
  std::string homePage;
  std::string email;
  std::string emailCC;
  Ref<engine::Button> takeScreenshot;
  // Deactivated on that platform.
  std::vector<Ref<SceneObject>> androidList;
  std::vector<Ref<SceneObject>> iOSList;
  std::vector<Ref<Transform>> scaleRatioTransform;
  engine::Rect uiRect{{0, 0}, {1080, 1920}};
};
