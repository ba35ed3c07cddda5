/*
 * Reads the game's managers afresh on each call and caches nothing, while state and bot names it
 * does not recognise go on to PlayedGame.
 */
#include "playtest/torvane_game.h"

#include <nlohmann/json.hpp>

#include "battle/spawning/creeps_manager.h"
#include "battle/squad/allies_manager.h"
#include "data/data_manager.h"
#include "playtest/bots/career_bot.h"
#include "quillkit/game_state_manager.h"

using namespace engine;

void TorvaneGame::Report(Reply& reply) const {
  const Asset<StageData> stage = DataManager::CurrentStage();
  const UserData* user = DataManager::UserData();
  reply["state"] = NameOf(GameStateManager::CurrentState());
  // Stage and user may each be null; the keys are still written, with an empty name or 0.
  reply["stage"] = stage ? stage->name : "";
  reply["coins"] = user ? user->TotalCoin() : 0;
  reply["level"] = user ? user->level : 0;
  reply["allies"] = AlliesManager::AllyCount();
  reply["enemies"] = CreepsManager::CreepsOnScreen();
}

bool TorvaneGame::IsInState(const std::string& name) const {
  const std::optional<GameState> state = ParseEnum<GameState>(name);
  // A name that parses is settled here, even when the answer is false.
  return state ? GameStateManager::IsIn(*state) : PlayedGame::IsInState(name);
}

std::unique_ptr<Bot> TorvaneGame::MakeBot(const std::string& name) const {
  // The match is exact, so "Battle" falls through to the base class.
  if (name == "battle") return std::make_unique<BattleBot>();
  if (name == "career") return std::make_unique<CareerBot>();
  return PlayedGame::MakeBot(name);
}
