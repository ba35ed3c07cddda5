/*
 * Checks how game states are requested, broadcast and handled. GameStateManager stores a requested
 * state and then tells its subscribers, and GameManagerBase turns those broadcasts into calls of
 * its handlers. Subscribe and Handlers write down what reaches them, so the tests compare order as
 * well as content. Requests need a live manager, whereas slow motion works without one.
 */
#include <gmock/gmock.h>

#include "quillkit/game_manager_base.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Missing data counts as 0, and data of a type other than int makes any_cast throw.
int NumberIn(const StateData& data) { return data.has_value() ? std::any_cast<int>(data) : 0; }

class GameStates : public EngineTest {
 protected:
  // Notes each broadcast as "<who> <last>><current> <data>".
  void Subscribe(const std::string& who) {
    // The callback gets the new state first, but the note puts the old one first.
    GameStateManager::OnStateChanged.Add(nullptr, [this, who](GameState now, GameState last, const StateData& data) {
      heard.push_back(fmt::format("{} {}>{} {}", who, NameOf(last), NameOf(now), NumberIn(data)));
    });
  }

  std::vector<std::string> heard;
};

TEST_F(GameStates, RequestsAreIgnoredWithoutALiveManager) {
  Subscribe("a");
  GameStateManager::Play();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);

  SceneObject& manager = Make<GameStateManager>().Object();
  GameStateManager::Play();
  manager.DestroyImmediate();
  GameStateManager::Pause();
  // With its manager gone the state reads None, although Play was the last one reached.
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
  EXPECT_THAT(heard, ElementsAre("a None>Play 0"));
}

TEST_F(GameStates, ARepeatedRequestIsSilentUnlessItIsAForcedIdle) {
  Make<GameStateManager>();
  Subscribe("a");
  GameStateManager::Idle(1);
  GameStateManager::Idle(2);
  // Even the silent request has moved the current state into the last one, which was None before.
  EXPECT_EQ(GameStateManager::LastState(), GameState::Idle);
  GameStateManager::Idle(3, true);
  // A forced Idle goes by way of None, so that subscribers hear a change. The None broadcast
  // carries the 2, so the silent request had stored its data too.
  EXPECT_THAT(heard, ElementsAre("a None>Idle 1", "a Idle>None 2", "a None>Idle 3"));
}

TEST_F(GameStates, ANestedRequestIsHeardFirstAndTheOuterOneKeepsItsValues) {
  Make<GameStateManager>();
  Subscribe("a");
  GameStateManager::OnStateChanged.Add(nullptr, [](GameState now, GameState, const StateData&) {
    // The check on the new state keeps the nested broadcast from making the request again.
    if (now == GameState::Ready) GameStateManager::Play(2);
  });
  Subscribe("b");
  GameStateManager::Ready(1);
  // The nested broadcast runs to its end before the outer one goes on to "b" with its own values.
  // The last thing "b" hears is therefore Ready, although the state is already Play.
  EXPECT_THAT(heard, ElementsAre("a None>Ready 1", "a Ready>Play 2", "b Ready>Play 2", "b None>Ready 1"));
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

TEST_F(GameStates, AFailingSubscriberEndsTheBroadcastButTheStateStands) {
  Make<GameStateManager>();
  GameStateManager::OnStateChanged.Add(nullptr,
                                       [](GameState, GameState, const StateData&) { throw std::runtime_error("no"); });
  Subscribe("a");
  // The state is stored before the broadcast, and the exception passes through to the caller,
  // skipping the later subscribers.
  EXPECT_THROW(GameStateManager::Play(), std::runtime_error);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

class Handlers final : public GameManagerBase<Handlers> {
 public:
  std::string called;

 private:
  void IdleGame(const StateData&) override { called += "idle "; }
  void LoadGame(const StateData&) override { called += "load "; }
  void InitGame(const StateData&) override { called += "init "; }
  void PlayGame(const StateData& data) override { called += fmt::format("play{} ", NumberIn(data)); }
  void PauseGame(const StateData&) override { called += "pause "; }
  void ResumeGame(const StateData& data) override { called += fmt::format("resume{} ", NumberIn(data)); }
  void RestartGame(const StateData&) override { called += "restart "; }
  void NextGame(const StateData&) override { called += "next "; }
  void WaitingGameOver(const StateData&) override { called += "losing "; }
  void WaitingGameComplete(const StateData&) override { called += "winning "; }
  void RebornContinueGame(const StateData&) override { called += "continue "; }
  void RebornCheckPointGame(const StateData&) override { called += "checkpoint "; }
  void GameOver(const StateData&) override { called += "lost "; }
  void CompleteGame(const StateData&) override { called += "won "; }
  void ReadyGame(const StateData&) override { called += "ready "; }
};

TEST_F(GameStates, HandlersTellAResumeFromAPlayAndMissWhatCameBeforeTheirStart) {
  Make<GameStateManager>();
  Handlers& handlers = Make<Handlers>();
  GameStateManager::Idle();
  // The handlers begin to listen when they start, in the first frame, so the Idle requested before
  // it is missed.
  RunFrames();
  GameStateManager::Ready();
  GameStateManager::Play(1);
  GameStateManager::Pause();
  // A Play that follows Pause directly counts as a resume. The one after InitWave is a plain play
  // again, and neither InitWave nor None adds a call.
  GameStateManager::Play(2);
  GameStateManager::InitWave();
  GameStateManager::Play(3);
  GameStateManager::None();
  EXPECT_EQ(handlers.called, "ready play1 pause resume2 play3 ");
}

TEST_F(GameStates, SlowMotionRunsOnRealTimeAndSoComesBackFromAStandstill) {
  Handlers& handlers = Make<Handlers>();
  int done = 0;
  handlers.DOSlowMotion(0, 0.5f, [&] { ++done; });
  RunSeconds(0.25);
  // Half way through, the scale is 0.5 cubed, or 0.125, so the slowing is strongest at the
  // beginning.
  EXPECT_NEAR(Time::Scale(), 0.125f, 0.03f);
  RunSeconds(0.3);
  // Waits 1 second and then takes 0.25 to return, so the scale is still 0 after 0.9 seconds and
  // back at 1 after 1.3. A wait in game time would not end at a scale of 0.
  handlers.DOStopSlowMotion(0.25f, 1, [&] { ++done; });
  RunSeconds(0.9);
  EXPECT_EQ(Time::Scale(), 0);
  RunSeconds(0.4);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(done, 2);
}

}  // namespace
