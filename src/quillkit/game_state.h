#pragma once

#include "engine/core/enum_names.h"

NAMED_ENUM(GameState, None, LoadMain, Idle, LoadGame, Init, Ready, Play, Pause, RebornContinue, RebornCheckPoint,
           WaitGameOver, WaitReborn, GameOver, WaitComplete, Complete, Restart, Next, Tutorial, InShop, WaveInit,
           Voting, Finishing);
