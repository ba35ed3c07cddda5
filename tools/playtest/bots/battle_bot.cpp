#include "playtest/bots/battle_bot.h"

#include "playtest/bots/tactics.h"
#include "quillkit/game_state_manager.h"
#include "ui/screens/ui_in_game.h"

using namespace engine;

namespace {

// It changes its mind five times a second, and reads the screens at every other of those.
constexpr int kFramesPerGlance = 12;
constexpr int kFramesPerLook = 2 * kFramesPerGlance;
// Cards take a while to be dealt.
constexpr int kLooksBeforeSkipping = 4;

constexpr std::pair<std::string_view, EventID> kBoosts[] = {{"ShieldBoost", EventID::OnUIShield},
                                                            {"DamageBoost", EventID::OnUIDamageX2},
                                                            {"SpeedBoost", EventID::OnUIAttackSpeedX2},
                                                            {"JoinBoost", EventID::OnUIJoinX2}};

}  // namespace

void BattleBot::BeforeFrame() {
  ++frame;
  if (frame % kFramesPerLook == 1) UseButtons(Buttons());
  // A frame later, so that a tap interrupts the steering only briefly.
  if (frame % kFramesPerGlance == 2) Steer();
}

bool BattleBot::UseButtons(const Buttons& buttons) {
  return Press(buttons.Find({"AdCloseButton"})) || PickCard(buttons) || UseBoost(buttons);
}

bool BattleBot::Press(const PressableControl* button) {
  if (button) thumb.Tap(button->point);
  return button != nullptr;
}

bool BattleBot::PickCard(const Buttons& buttons) {
  const bool isPicking = GameStateManager::IsIn(GameState::WaveInit);
  const PressableControl* freeCard = isPicking ? buttons.Find({"Claim"}) : nullptr;
  emptyLooks = isPicking && !freeCard ? emptyLooks + 1 : 0;
  return Press(emptyLooks > kLooksBeforeSkipping ? buttons.Find({"SkipButton"}) : freeCard);
}

bool BattleBot::UseBoost(const Buttons& buttons) {
  if (!wantsBoost) return false;
  for (const auto& [name, buff] : kBoosts) {
    if (UIInGame::IsBoostFree(buff) && Press(buttons.Find({name}))) return true;
  }
  return false;
}

void BattleBot::Steer() {
  if (GameStateManager::IsIn(GameState::Play, GameState::Finishing)) {
    BattleSight sight = BattleSight::Glance();
    // It takes a moment to react: the threats that it answers are those of the glance before.
    std::swap(sight.fighters, lastSight.fighters);
    std::swap(sight.blasts, lastSight.blasts);
    heading = ChooseHeading(sight, heading);
    wantsBoost = IsHardPressed(sight);
  } else {
    heading = kZero;
    lastSight = {};
    wantsBoost = false;
  }
  thumb.Steer(heading);
}
