#pragma once

#include "battle/event_id.h"
#include "engine/prelude.h"
#include "quillkit/subscriptions.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Raises one of the four upgrade levels, for coins or, when they run short, for a video.
class UIUpgradeBtn final : public engine::Component {
 public:
  // Acts only in `Idle`.
  void Upgrade();
  void FillData();

  void Describe(engine::Fields& fields) override;
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }

 private:
  void ShowLocked();
  void UpgradeByAdvert();
  void OnSucess();
  void OnUIUpdateHandle(Payload) { FillData(); }

  EventID eventId = EventID::OnUIUpgradeSquad;
  int unlockAtStage = 0;
  Ref<engine::Button> button;
  Ref<engine::Text> unlockStatus;
  Ref<engine::Text> txtLevel;
  Ref<engine::Text> txtPrice;
  Ref<SceneObject> pricePanel;
  Ref<SceneObject> adPanel;
  // Shown while the upgrade can be afforded.
  Ref<SceneObject> notice;

  Subscriptions subscriptions;
};
