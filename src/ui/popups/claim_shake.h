#pragma once

#include "engine/tween/tween.h"

// How a case or a gift rattles before it opens.
inline constexpr engine::Shake kClaimShake{.strength = 10, .snapping = true};
