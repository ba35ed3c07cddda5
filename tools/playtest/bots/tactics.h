#pragma once

#include "playtest/bots/battle_sight.h"

// Which way to push the joystick, or zero to stand. It weighs the errand of the moment against what lies in wait a few
// steps along each way, and leans towards the `present` heading so that it does not dither.
Vec3 ChooseHeading(const BattleSight& sight, Vec3 present);

// Whether the fight is hard enough to be worth a boost.
bool IsHardPressed(const BattleSight& sight);
