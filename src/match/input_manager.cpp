/*
 * Turns finger gestures into a steering direction and an on or off speed, and draws the joystick
 * that shows them. OnFingerHeld updates both while the game is steerable; Release clears them when
 * a finger lifts or the state changes to one without steering. Each routine that sets an image's
 * alpha during play has to be followed by HideOnCleanScreen, or the joystick would show on a clean
 * screen.
 */
#include "match/input_manager.h"

#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/game_ui_manager.h"
#include "ui/widgets/color_ui_extend.h"

using namespace engine;

namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kHintAlpha = 0.2f;
// Taps in this many pixels of the bottom left corner are ignored.
constexpr float kCornerSize = 80;

bool IsSteering() { return GameStateManager::IsIn(GameState::Play, GameState::Finishing); }

void Place(Image& image, Vec3 position, float alpha) {
  // A tween still running on the image could override the position and alpha set here.
  Tween::Kill(image);
  image.GetTransform().SetPosition(position);
  ColorUIExtend::SetAlpha(image, alpha);
}

}  // namespace

void InputManager::Describe(Fields& fields) {
  fields("dragAnchorImg", dragAnchorImg).Required();
  fields("dragPointImg", dragPointImg).Required();
  fields("dragDistance", dragDistance);
  fields("ScreenDepth", screenDepth);
}

void InputManager::OnCreate() {
  instance = this;
  // Taken before Rest first changes the alpha; read later, the designed values would be lost.
  dragAnchorImgAlpha = dragAnchorImg->color.a;
  dragPointImgAlpha = dragPointImg->color.a;
  dragAnchorOriginal = {0, dragAnchorImg->GetTransform().localPosition.y};
  GameStateManager::OnStateChanged.Add(this, &InputManager::OnGameStateChanged);
}

void InputManager::OnStart() {
  Device::SetTargetFrameRate(60);
  Gestures::OnFingerTap.Add(this, &InputManager::OnFingerTap);
  Gestures::OnFingerHeld.Add(this, &InputManager::OnFingerHeld);
  Gestures::OnFingerUp.Add(this, [this](const Finger&) { Release(); });
  Gestures::OnFingerDown.Add(this, [](const Finger&) { OnTouchDown(); });
}

void InputManager::OnFingerHeld(const Finger& finger) {
  if (!IsSteering()) return;
  const Vec3 start = screenDepth.Convert(finger.startScreenPosition);
  const Vec3 current = screenDepth.Convert(finger.screenPosition);
  // The knob stops at the leash: with a dragDistance of 1.5, a finger 4 units away leaves it 1.5
  // from the start.
  const Vec3 knob = MoveTowards(start, current, dragDistance);
  Place(*dragPointImg, knob, dragPointImgAlpha);
  // Speed is either 0 or 1. With a minSpeed of 0.2 and a leash of 1.5, a drag under 0.3 units
  // gives 0 and keeps the previous direction.
  speed = Distance(start, current) < minSpeed * dragDistance ? 0 : 1;
  if (speed > 0) {
    // The vertical drag becomes the z axis of the ground. The length is not normalised.
    director = {knob.x - start.x, 0, knob.y - start.y};
    Place(*dragAnchorImg, start, dragAnchorImgAlpha);
  }
  HideOnCleanScreen();
}

void InputManager::OnFingerTap(const Finger& finger) {
  // Both coordinates must be small: a tap at (40, 60) is ignored, one at (40, 200) counts.
  const bool isInCorner = finger.screenPosition.x < kCornerSize && finger.screenPosition.y < kCornerSize;
  if (IsSteering() && !isInCorner) OnTapHandle();
}

void InputManager::OnGameStateChanged(GameState current, GameState, const StateData&) {
  using enum GameState;
  const bool beginsAnew = current == Idle || current == WaveInit || current == Init;
  if (beginsAnew || current == Pause || current == WaitGameOver || current == WaitComplete) Release();
  if (beginsAnew) minSpeed = kDeadZone;
  // Has to follow Release, which hides both images; on Init the faint hint would otherwise vanish
  // at once.
  if (current == Init || current == LoadGame) Rest(kHintAlpha);
  HideOnCleanScreen();
}

// State changes call this too, so OnTouchUp can be raised without a finger having lifted.
void InputManager::Release() {
  Rest(0);
  director = kZero;
  speed = 0;
  OnTouchUp();
}

void InputManager::Rest(float alpha) {
  for (const Ref<Image>& image : {dragAnchorImg, dragPointImg}) {
    image->GetComponent<RectTransform>()->SetAnchoredPosition(dragAnchorOriginal);
    ColorUIExtend::SetAlpha(*image, alpha);
  }
}

void InputManager::HideOnCleanScreen() {
  if (!GameUIManager::IsHideObjectInGame()) return;
  for (const Ref<Image>& image : {dragAnchorImg, dragPointImg}) ColorUIExtend::SetAlpha(*image, 0);
}
