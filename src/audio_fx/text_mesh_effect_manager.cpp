/*
 * Shows texts that rise and then return to a pool. The label set in `textMesh` is the template:
 * `OnStart` pools it and hides it, and `DoAnimation` spawns a label, places and colours it, and
 * passes it to `DoMoveY`, whose completion callback recycles it.
 */
#include "audio_fx/text_mesh_effect_manager.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_mesh.h"
#include "quillkit/object_pool.h"

using namespace engine;

void TextMeshExtend::DoMoveY(TextMesh& textMesh, std::string text, float yOffset, float timeAnimation,
                             Action actionOnDone) {
  textMesh.SetText(std::move(text));
  Tween::MoveY(textMesh.GetTransform(), yOffset, timeAnimation).OnComplete(std::move(actionOnDone));
}

void TextMeshEffectManager::Describe(Fields& fields) {
  fields("textMesh", textMesh).Required();
  fields("moveYOffset", moveYOffset);
  fields("timeAnimation", timeAnimation);
  fields("initialPoolSize", initialPoolSize);
}

void TextMeshEffectManager::OnStart() {
  ObjectPool::CreatePool(textMesh, initialPoolSize);
  textMesh->Object().SetActive(false);
}

void TextMeshEffectManager::DoAnimation(std::string text, Color color, Vec3 startPos) {
  DoAnimation(std::move(text), color, startPos, moveYOffset, timeAnimation);
}

void TextMeshEffectManager::DoAnimation(std::string text, Color color, Vec3 startPos, float rise, float duration) {
  const Ref<TextMesh> label = ObjectPool::Spawn(textMesh, GetTransform());
  label->GetTransform().SetPosition(startPos);
  label->color = color;
  // `DoMoveY` takes a height, not a distance, so the rise is added to the start: from y 2 with a
  // rise of 1, the label ends at 3. The callback holds its own reference, since it runs after this
  // call has returned.
  TextMeshExtend::DoMoveY(*label, std::move(text), startPos.y + rise, duration,
                          [label] { ObjectPool::Recycle(label); });
}
