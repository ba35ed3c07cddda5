#pragma once

#include <string>

#include "ui/ui_animation.h"

namespace engine {
class Button;
class Picture;
}  // namespace engine

NAMED_ENUM(ToastType, Loading, Notification, Error, Unlock);

// The one notice bar. The newest message replaces the current one, and a loading notice blocks touches.
// It slides in real time, but the time it stays is game time.
class UIToast final : public engine::Component {
 public:
  using Icon = Asset<engine::Picture>;

  static inline Static<Ref<UIToast>> instance;
  // Of the current message.
  static inline Static<ToastType> toastType;
  // Seconds left before the bar slides out.
  static inline Static<float> elapsedTime;
  // Stays `IsShow` while the bar slides out.
  static UIAnimStatus Status() { return status; }

  static void ShowNotice(const std::string& mes);
  static void ShowError(const std::string& mes);
  static void ShowUnlock(const std::string& mes, Icon sprite = nullptr);
  static void ShowLoading(const std::string& mes, float timeAutoHide, Icon icon = nullptr);
  // Without an icon it has the kind's icon and sound; with one it is silent.
  static void Show(const std::string& mes, Icon icon, ToastType type, float timeAutoHide);
  // The bar slides out in the next frame.
  static void Hide(bool /*active*/ = true) { elapsedTime = 0; }

  static Icon IconNotification() { return instance ? instance->iconNotification : nullptr; }
  static Icon IconError() { return instance ? instance->iconError : nullptr; }
  static Icon IconUnlock() { return instance ? instance->iconUnlock : nullptr; }
  static Icon IconTip() { return instance ? instance->iconTip : nullptr; }

  void Show(const std::string& mes) { ShowNotice(mes); }
  // Hides anything but a loading notice.
  void Close();
  // Shows the next sample text, to try the layout.
  void Test();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  void Present(const std::string& text);
  void AnnounceKind();
  void SlideIn(const std::string& text);
  void CrossFade(const std::string& text);
  void FinishFades();
  engine::Routine AutoHide();

  static inline Static<UIAnimStatus> status;

  Ref<engine::RectTransform> mainTransform;
  Ref<engine::RectTransform> contentTransform;
  // Marks where the content hides.
  Ref<engine::RectTransform> contentStartPos;
  Ref<engine::CanvasGroup> contents;
  Ref<engine::Button> closeButton;
  Ref<engine::Text> message;
  // The touch blocker.
  Ref<SceneObject> deActive;
  Ref<engine::Image> iconImage;
  Icon iconLoading, iconNotification, iconError, iconUnlock, iconTip;
  std::string soundNotification, soundError, soundUnlock;

  // What the bar says, or will once its fade has ended.
  std::string newestText;
  engine::Tween slideOut;
  std::size_t nextSample = 0;
};
