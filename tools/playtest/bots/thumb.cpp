#include "playtest/bots/thumb.h"

#include "engine/input/input.h"
#include "engine/render/display.h"

using namespace engine;

namespace {

// Not one of the fingers that the commands use.
constexpr int kFinger = 2;
// As shares of the screen: where it goes down, clear of every button and of the squad, and how far it is dragged.
const Vec2 kAnchor{0.5f, 0.2f};
constexpr float kDrag = 0.08f;

}  // namespace

void Thumb::Steer(Vec3 heading) {
  if (heading == kZero) return Lift();
  const Vec2 anchor = Display::Size() * kAnchor;
  // The game forgets a finger that it did not see lifted, as when it was put in the background.
  if (!heldAt || !Input::IsPointerDown(kFinger)) Input::PointerDown(anchor, kFinger);
  heldAt = anchor + Vec2(heading.x, heading.z) * Display::Size().y * kDrag;
  Input::PointerMove(*heldAt, kFinger);
}

void Thumb::Tap(Vec2 point) {
  Lift();
  Input::PointerDown(point, kFinger);
  Input::PointerUp(point, kFinger);
}

void Thumb::Lift() {
  if (heldAt) Input::PointerUp(*heldAt, kFinger);
  heldAt.reset();
}
