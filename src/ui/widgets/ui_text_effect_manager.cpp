/*
 * Shows short-lived texts with labels taken from a pool. OnStart fills the pool and hides the
 * template, so it has to run before DoAnimation, which dresses a label, starts three tweens and
 * recycles the label when the fade is over.
 */
#include "ui/widgets/ui_text_effect_manager.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "quillkit/object_pool.h"
#include "ui/widgets/graphic_extend.h"

using namespace engine;

namespace {

constexpr float kPopDelay = 0.1f;
constexpr float kRiseDelay = 0.2f;
// Of the animation's time: appearing and vanishing each, and the hold between them.
constexpr float kEdgeShare = 0.125f;
constexpr float kHoldShare = 0.75f;

}  // namespace

void UITextEffectManager::Describe(Fields& fields) {
  fields("text", text).Required();
  fields("defaultFontSize", defaultFontSize);
  fields("moveYOffset", moveYOffset);
  fields("timeAnimation", timeAnimation);
  fields("initialPoolSize", initialPoolSize);
}

void UITextEffectManager::OnStart() {
  ObjectPool::CreatePool(text, initialPoolSize);
  text->Object().SetActive(false);
}

void UITextEffectManager::DoAnimation(std::string content, Color color, Vec3 position) {
  // A recycled label still carries its last use, so place, text, colour and size are all set anew.
  const Ref<Text> label = ObjectPool::Spawn(text, GetTransform());
  label->GetTransform().SetPosition(position);
  label->SetText(std::move(content));
  label->color = color;
  label->fontSize = defaultFontSize;

  // With a time of 0.25, each edge takes 0.03125 and the hold 0.1875, together 0.25 again.
  const float edge = kEdgeShare * timeAnimation;
  GraphicExtend::DOOffsetY(label, moveYOffset, timeAnimation, kRiseDelay);
  GraphicExtend::DOScale(label, 0, 1, edge, kPopDelay);
  GraphicExtend::DOFadeInOut(label, edge, kHoldShare * timeAnimation, kPopDelay, false, [label] {
    // The rise starts 0.1 after the fade and may still be running; it must not move a label
    // already back in the pool.
    Tween::Kill(label);
    ObjectPool::Recycle(label);
  });
}
