/*
 * Adds the coin, data and localization classes, with the localized text component, to the caller's
 * table.
 */
#include "app/game_types.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "data/localized_manager.h"
#include "data/ui_localized_text.h"

void AddDataTypes(engine::ComponentTypes& types) {
  types.Add<CoinManager, DataManager, LocalizedManager, UILocalizedText>();
}
