/*
 * Checks a panel whose tweens, routines and screen bookkeeping are supplied from outside through
 * static hooks. SetUp fills in the hooks and the panel's navigation type before the first frames
 * run; a test then replaces the hooks it watches, calls Show or Hide, and lets time pass. Since
 * the hooks belong to the class and not to one panel, SetUp assigns the tween hooks again for each
 * test.
 */
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "quillkit/ui/ui_animation.h"
#include "support/engine_test.h"

using namespace engine;
using namespace Pelvar::UI;

namespace {

class HookedPanel : public EngineTest {
 protected:
  void SetUp() override {
    Start();
    const Ref<Component> host = SceneObject::Create("Host").GetTransform();
    // Routines run on an object of their own, which stays active when the panel's is switched off.
    UIAnimation::DoStartCoroutine = [host](Routine routine) { host->StartRoutine(std::move(routine)); };
    UIAnimation::SlideAnim = [](Ref<RectTransform> rect, Vec2 to, float time, float, Action start, Action done, Ease) {
      UiTween::AnchoredMove(rect, to, time).OnStart(start).OnComplete(done);
    };
    // A generic lambda, because the same body has to fit both hooks, whose targets differ in type.
    // The unnamed number and the easing are ignored.
    const auto fade = [](auto target, float time, float, float alpha, Action start, Action done, Ease) {
      UiTween::Fade(target, alpha, time).OnStart(start).OnComplete(done);
    };
    UIAnimation::FadeCanvasAnim = fade;
    UIAnimation::FadeImageAnim = fade;
    panel = Make<RectTransform>().Object().AddComponent<UIAnimation>();
    panel->navigation = UIAnimation::NavigationType::Screen;
    RunFrames();
  }

  Ref<UIAnimation> panel;
};

TEST_F(HookedPanel, PlaysAndRegistersThroughTheHost) {
  int plays = 0;
  bool isBusy = true;
  UIAnimation::AddNewScreen = [&](UIAnimation&) { ++plays; };
  UIAnimation::CheckScreenExist = [&](UIAnimation::NavigationType) { return isBusy; };
  UIAnimation::startAnchoredPosition2D = Vec2(5, 6);
  panel->Show();
  EXPECT_EQ(panel->Status(), UIAnimStatus::IsHide);

  // The hook holds a reference to this flag, so the next Show is let through.
  isBusy = false;
  panel->Show();
  RunSeconds(0.3);
  EXPECT_EQ(panel->Status(), UIAnimStatus::IsShow);
  // The static start position is where a shown panel comes to rest.
  EXPECT_EQ(panel->GetRectTransform()->AnchoredPosition(), Vec2(5, 6));
  panel->Hide();
  RunSeconds(0.2);
  EXPECT_FALSE(panel->Object().IsActive());
  EXPECT_EQ(plays, 2);
}

TEST_F(HookedPanel, AMissingTweenHookIsReportedAndLeavesItHidden) {
  UIAnimation::SlideAnim = nullptr;
  panel->Show();
  // Show gives up without its tween, so the panel does not get stuck half way between hidden and
  // shown.
  EXPECT_EQ(panel->Status(), UIAnimStatus::IsHide);
  EXPECT_EQ(Logged("SlideAnim is not assigned"), 1);
}

TEST_F(HookedPanel, FadesAnImageThereAndBack) {
  Image& image = Make<Image>();
  UIAnimation::DoAlpha(image, 0, 0.8f, 1, 0, true);
  // After 0.7 seconds the image is at its peak, and by 1.05 it is back where it began.
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(image.color.a, 0.8f);
  RunSeconds(0.35);
  EXPECT_FLOAT_EQ(image.color.a, 0);
}

}  // namespace
