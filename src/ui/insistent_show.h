#pragma once

#include "engine/prelude.h"

class UIAnimation;

// Shows a panel that the game cannot go on without. A plain `Show` is dropped while another panel of its kind animates
// in, and never calls back for a panel that is shown already; here `onShown` runs in both cases. It never runs
// within this call, so it may ask for another game state without cutting into the broadcast of the present one.
void ShowInsistently(Ref<UIAnimation> panel, Action onStart, Action onShown, bool playback = false);
