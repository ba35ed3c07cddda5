#pragma once

#include "ui/ui_animation.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The main menu. Its buttons act only in `Idle`, as they can still be pressed while it fades.
class UIMainScreen final : public engine::Component {
 public:
  UIAnimStatus Status() const { return anim->Status(); }

  // Play cannot be pressed until the screen is fully shown. `onCompleted` also runs when it is shown already.
  void Show(Action onStart = {}, Action onCompleted = {});
  void Hide() { anim->Hide(); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Play();
  void PlayEndless();
  void OpenIncome();

  Ref<engine::Button> playBtn;
  // Opens the idle income.
  Ref<engine::Button> adsBtn;
  Ref<engine::Button> endlessBtn;
  Ref<engine::Text> endlessTitle;
  Ref<engine::Text> endlessStatus;
  Ref<UIAnimation> anim;
};
