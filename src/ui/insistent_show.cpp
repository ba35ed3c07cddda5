/*
 * Repeats a request to show a panel, once a frame, until the panel takes it or turns out to be
 * shown.
 */
#include "ui/insistent_show.h"

#include "ui/ui_animation.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

Routine AskUntilShown(Ref<UIAnimation> panel, Action onStart, Action onShown, bool playback) {
  do {
    if (panel->Status() == UIAnimStatus::IsHide) {
      // The callbacks are passed as copies, since a dropped request is made again on the next
      // frame.
      panel->Show(onStart, onShown, playback);
      // The panel has taken the request and calls `onShown` itself; going on would run it twice.
      if (panel->IsAnimation()) co_return;
    }
    co_await NextFrame();
  } while (panel->Status() != UIAnimStatus::IsShow);
  CallIfSet(onShown);
}

}  // namespace

void ShowInsistently(Ref<UIAnimation> panel, Action onStart, Action onShown, bool playback) {
  UIManager::DoStartCoroutine(AskUntilShown(panel, std::move(onStart), std::move(onShown), playback));
}
