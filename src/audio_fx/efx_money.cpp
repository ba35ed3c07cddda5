/*
 * Runs a money label from start to finish with tweens: it rises to its height, waits, then
 * recycles itself. With the default fields that takes 0.5 + 1 = 1.5 seconds. Both tweens belong to
 * the label's transform, so killing by transform cancels whichever is pending.
 */
#include "audio_fx/efx_money.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/text_mesh.h"
#include "quillkit/object_pool.h"

using namespace engine;

void EfxMoney::Describe(Fields& fields) {
  fields("txtMoney", txtMoney).Required();
  fields("height", height);
  fields("animTime", animTime);
  fields("autoHide", autoHide);
}

void EfxMoney::DoInit(std::string money, Vec3 pos) {
  Tween::Kill(GetTransform());
  txtMoney->SetText(std::move(money));
  GetTransform().localPosition = Flat(pos);
  Tween::LocalMoveY(GetTransform(), height, animTime).OnComplete([this] {
    // Without this target, a label disabled early and spawned again could be recycled by the timer
    // of its former use.
    Tween::DelayedCall(autoHide, [this] { ObjectPool::Recycle(*this); }).SetTarget(GetTransform());
  });
}

void EfxMoney::OnDisable() { Tween::Kill(GetTransform()); }
