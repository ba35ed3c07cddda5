#pragma once

#include "battle/event_id.h"
#include "quillkit/game_state_manager.h"
#include "ui/ui_animation.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The battle's buttons: pause and its way out, and the four boosts. Pause and the boosts act only in `Play`.
class UIInGame final : public engine::Component {
 public:
  UIAnimStatus Status() const { return anim->Status(); }

  void Show();
  void Hide() { anim->Hide(); }
  // Shows which boosts are unlocked.
  void UpdateUI();
  // Whether that boost is unlocked and asks for no advert.
  static bool IsBoostFree(EventID buff);
  // In `Pause`, asks whether to leave the run.
  void backButtonOnClick();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  // A timed buff that a button starts, for free or for an advert.
  struct Boost {
    EventID buff;
    const char* lockedNotice;
    const char* advertItem;
    const char* usedNotice;
    Ref<engine::Button> button{};
    Ref<engine::Image> imageInside{};
    Ref<engine::Image> adIcon{};
  };

  std::array<Boost*, 4> Boosts() { return {&damageX2, &joinX2, &shield, &atkSpeedX2}; }
  void PressBoost(const Boost& boost);
  void ApplyBoost(const Boost& boost);
  void Pause();
  void Play();
  void OnGameStateChanged(GameState current, GameState, const StateData&);
  void ShowPauseMenu(bool isShown);

  Ref<UIAnimation> anim;
  // A touch on it resumes a paused game.
  Ref<SceneObject> touchPanel;
  // What the resume and back buttons stand on.
  Ref<SceneObject> pauseBackdrop;
  Ref<engine::Button> pauseButton;
  Ref<engine::Button> resumeButton;
  Ref<engine::Button> backButton;
  Ref<engine::Button> playButton;
  Ref<engine::Text> stageName;
  Boost damageX2{EventID::OnUIDamageX2, "Complete STAGE 1-1 to unlock", "DamageX2", "Damage Up!!!"};
  Boost joinX2{EventID::OnUIJoinX2, "Complete STAGE 1-2 to unlock", "AllyX2", "Join Up!!!"};
  Boost shield{EventID::OnUIShield, "Complete STAGE 1-3 to unlock", "Shield", "Shield Up!!!"};
  Boost atkSpeedX2{EventID::OnUIAttackSpeedX2, "Complete STAGE 1-4 to unlock", "AtkSpeedX2", "Speed Up!!!"};
};
