#pragma once

#include "engine/core/enum_names.h"

// What a card or a pickup grants.
NAMED_ENUM(InteractType, Cash, Weapon, Buff);
