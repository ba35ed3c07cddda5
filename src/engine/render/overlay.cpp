/*
 * Keeps each overlay in its type's roster from OnEnable until OnDisable.
 */
#include "engine/render/overlay.h"

#include "engine/render/roster.h"

namespace engine {

void Overlay::OnEnable() { Roster<Overlay>::Join(*this); }
void Overlay::OnDisable() { Roster<Overlay>::Leave(*this); }

}  // namespace engine
