/*
 * Builds the table of component classes by passing one new object through nine registration
 * functions in turn.
 */
#include "app/game_types.h"

engine::ComponentTypes GameTypes() {
  engine::ComponentTypes types;
  AddQuillkitTypes(types);
  AddDataTypes(types);
  AddAudioFxTypes(types);
  AddBattleTypes(types);
  AddMatchTypes(types);
  AddWidgetTypes(types);
  AddScreenTypes(types);
  AddMenuTypes(types);
  AddServiceTypes(types);
  return types;
}
