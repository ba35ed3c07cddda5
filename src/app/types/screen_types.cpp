/*
 * Adds the user interface's manager and the classes of its screens to the caller's table, from
 * loading and the main screen through the running game to game over. The skill popup and its cards
 * are entered here, not with the other popups in AddMenuTypes.
 */
#include "app/game_types.h"
#include "ui/game_ui_manager.h"
#include "ui/screens/popup_skill_select.h"
#include "ui/screens/stage_process_manager.h"
#include "ui/screens/ui_button_buff.h"
#include "ui/screens/ui_card_skill.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_in_game.h"
#include "ui/screens/ui_info.h"
#include "ui/screens/ui_load_game.h"
#include "ui/screens/ui_main_screen.h"
#include "ui/screens/ui_perfect_toast.h"
#include "ui/screens/ui_score.h"

void AddScreenTypes(engine::ComponentTypes& types) {
  types.Add<GameUIManager, UILoadGame, UIMainScreen, StageProcessManager, StageProcessItem>();
  types.Add<UIInGame, UIInfo, UIButtonBuff, UIPerfectToast, UIScore>();
  types.Add<PopupSkillSelect, UICardSkill, UIGameOver>();
}
