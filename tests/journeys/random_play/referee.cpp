/*
 * Follows state changes, card pickups and every late update, and records the first breach of the
 * game's rules in `foul`, which the journey reads after each command. Counts of wins and results
 * last from one LoadGame to the next, and taken cards from one deal to the next. The same
 * callbacks collect the places reached and the latest states for the journey's reports.
 */
#include "journeys/random_play/referee.h"

#include "battle/event_id.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/scene/world.h"
#include "services/ads_manager.h"

using namespace engine;

namespace {

constexpr const char* kAdvert = "AdPage";
constexpr const char* kScreens[] = {"SkinShop",     "WeaponShop",  "Settings",   "IncomePopup", "CardPick",
                                    "RatingPrompt", "DebugWindow", "MessageBox", kAdvert};
constexpr std::size_t kStatesKept = 8;
// An advert's reports take a few frames to arrive, and a squad's fall is slowed down for about a second.
constexpr int kMostFramesAtWrongSpeed = 120;

}  // namespace

void Referee::OnCreate() {
  AdsManager::OnStateChanged.Add(this, [this](AdType type, AdEvent event, const std::string&, const std::string&) {
    if (event == AdEvent::Success) reached.insert(NameOf(type));
  });
}

void Referee::OnEnable() {
  subscriptions.ListenToStates(this, &Referee::OnStateChanged);
  subscriptions.Listen(EventID::OnUISkillSelect, this, &Referee::OnCardTaken);
}

void Referee::OnStateChanged(GameState current, GameState, const StateData&) {
  reached.insert(NameOf(current));
  lastStates.push_back(NameOf(current));
  if (lastStates.size() > kStatesKept) lastStates.pop_front();
  switch (current) {
    case GameState::LoadGame:
      hasPlayed = false;
      wins = results = 0;
      return;
    case GameState::Play:
      hasPlayed = true;
      reached.insert(NameOf(DataManager::CurrentStage()->mode) + "Stage");
      // Only LoadGame clears these counts, so Play after a win or a result means that the stage
      // was not loaded again.
      if (wins + results > 0) Foul("a run went on after its end");
      return;
    case GameState::WaveInit:
      return takenCards.clear();
    case GameState::WaitComplete:
      if (++wins > 1) Foul("a stage was won twice");
      return;
    case GameState::Complete:
    case GameState::GameOver:
      takenCards.clear();
      // Adds 0 for a result that came without Play, so a win by shortcut from the menu does not
      // count as a finished run.
      finishedRuns += hasPlayed;
      if (++results > 1) Foul("a run had two results");
      return;
    default:
      return;
  }
}

void Referee::OnCardTaken(const MessageInteractItem& item) {
  if (std::ranges::count(takenCards, item.source) > 0) Foul(item.source->name + " paid twice");
  takenCards.push_back(item.source);
}

void Referee::OnLateUpdate() {
  if (!DataManager::UserData() || GameStateManager::IsIn(GameState::None)) return;
  // The search through all objects is done once it has found something, and the list is kept from
  // then on.
  if (screens.empty()) {
    World::Get().ForEachObject([this](SceneObject& object) {
      if (std::ranges::count(kScreens, object.name) > 0) screens.emplace_back(object.name, object);
    });
  }
  bool isAdvertUp = false;
  for (const auto& [name, screen] : screens) {
    if (!screen || !screen->IsActiveInHierarchy()) continue;
    reached.insert(name);
    isAdvertUp |= name == kAdvert;
  }
  WatchTime(isAdvertUp);
  if (CoinManager::TotalCoin() < 0) Foul("the purse is in debt");
}

void Referee::WatchTime(bool isAdvertUp) {
  const bool shouldStand = isAdvertUp || GameStateManager::IsIn(GameState::Pause);
  // Slow motion, say 0.5, is wrong too, but one right frame sets the count back to 0.
  framesAtWrongSpeed = Time::Scale() == (shouldStand ? 0 : 1) ? 0 : framesAtWrongSpeed + 1;
  if (framesAtWrongSpeed == kMostFramesAtWrongSpeed)
    Foul(shouldStand ? "time ran while it should stand" : "time stood");
}

void Referee::Foul(const std::string& what) {
  // Later fouls may merely follow from the first, so they do not replace it.
  if (foul.empty()) foul = what;
}
