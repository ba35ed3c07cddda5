/*
 * Adds popups and shop buttons to the caller's table. PopupSkillSelect and PopupMes are entered
 * elsewhere, by AddScreenTypes and AddWidgetTypes.
 */
#include "app/game_types.h"
#include "ui/popups/popup_in_come.h"
#include "ui/popups/popup_rating.h"
#include "ui/popups/popup_reward.h"
#include "ui/popups/popup_settings.h"
#include "ui/popups/ui_reward.h"
#include "ui/shops/popup_skin.h"
#include "ui/shops/popup_weapon.h"
#include "ui/shops/ui_upgrade_btn.h"

void AddMenuTypes(engine::ComponentTypes& types) {
  types.Add<PopupSkin, PopupWeapon, UISkinBtn, UIWeaponBtn, UIUpgradeBtn>();
  types.Add<PopupInCome, PopupReward, UIReward, PopupSettings, PopupRating>();
}
