#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Button;
}

// Tells the player when there is no connection.
bool CheckConnection();

// Shows a rewarded advert. `onEarned` runs when it is watched to its end and `owner` still exists; any other outcome
// becomes a notice. A given `button` does not react in the meantime.
void ClaimByAdvert(Ref<engine::Component> owner, const std::string& placement, const std::string& item,
                   Ref<engine::Button> button, Action onEarned);
