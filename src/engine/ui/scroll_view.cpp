#include "engine/ui/scroll_view.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The share of a pull past the end that the content follows.
constexpr float kGive = 0.35f;
// Rates of decay, a second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
// In canvas units, and units a second.
constexpr float kNearEnough = 0.5f;
constexpr float kSlowestGlide = 5;

}  // namespace

void ScrollView::OnBeginDrag(const PointerData& pointer) {
  isDragging = true;
  lastOffset = Offset();
  grip = Offset() - ToLocal(GetTransform(), pointer.pressPosition)[Axis()];
}

void ScrollView::OnDrag(const PointerData& pointer) {
  Offset() = grip + ToLocal(GetTransform(), pointer.position)[Axis()];
  Offset() -= Overshoot() * (1 - kGive);
}

void ScrollView::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("content", content).Required();
  fields("horizontal", horizontal);
}

void ScrollView::OnLateUpdate() {
  const float delta = Time::RealDelta();
  if (!content || delta <= 0) return;
  if (isDragging) {
    velocity = Lerp(velocity, (Offset() - lastOffset) / delta, Clamp01(kVelocitySmoothing * delta));
    lastOffset = Offset();
    return;
  }
  Offset() += velocity * delta;
  const float overshoot = Overshoot();
  Offset() -= std::abs(overshoot) < kNearEnough ? overshoot : overshoot * (1 - std::exp(-kSpring * delta));
  velocity *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * delta);
  if (std::abs(velocity) < kSlowestGlide) velocity = 0;
}

void ScrollView::OnDisable() {
  isDragging = false;
  velocity = 0;
}

float ScrollView::Overshoot() const {
  const int axis = Axis();
  const Rect window = RectTransform::Of(GetTransform()), inner = content->LocalRectIn(window);
  const float spare = window.size[axis] - inner.size[axis];
  // Where the content's lower or left edge is, and may be, from the window's.
  const float edge = content->AnchorPointIn(window)[axis] + Offset() + inner.position[axis] - window.position[axis];
  if (spare >= 0) return edge - (horizontal ? 0 : spare);
  return edge - std::clamp(edge, spare, 0.0f);
}

}  // namespace engine
