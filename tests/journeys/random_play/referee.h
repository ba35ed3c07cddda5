#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "battle/messages.h"
#include "quillkit/subscriptions.h"

// Watches a game for what no way of playing may bring about, and notes where the player has been.
class Referee final : public engine::Component {
 public:
  // The first; empty while there is none.
  std::string foul;
  std::deque<std::string> lastStates;
  // The states, the screens, and the kinds of stage and of advert.
  std::set<std::string> reached;
  // Result screens that followed a run which had really begun.
  int finishedRuns = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions.Clear(); }
  void OnLateUpdate() override;

 private:
  void OnStateChanged(GameState current, GameState last, const StateData&);
  void OnCardTaken(const MessageInteractItem& item);
  void WatchTime(bool isAdvertUp);
  void Foul(const std::string& what);

  Subscriptions subscriptions;
  std::vector<std::pair<std::string, Ref<SceneObject>>> screens;
  // Since the stage was loaded.
  bool hasPlayed = false;
  int wins = 0;
  int results = 0;
  // Since the cards were dealt.
  std::vector<Ref<SceneObject>> takenCards;
  int framesAtWrongSpeed = 0;
};
