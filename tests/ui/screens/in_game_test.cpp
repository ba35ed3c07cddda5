/*
 * Checks the in-game screen: enemy counts, the play timer, pause and boosts, quitting and the
 * short announcements. Many tests enter a state straight through GameStateManager and post the
 * battle's events themselves, so no real fight is needed. PostDeath() stands in for a kill, and
 * Counts() joins the two counter labels with a bar, so "|" alone means that both are empty.
 */
#include "battle/messages.h"
#include "engine/ui/text.h"
#include "quillkit/event_dispatcher.h"
#include "ui/screens/screens_test.h"
#include "ui/screens/ui_perfect_toast.h"

using namespace engine;

class InGame : public ScreensTest {
 protected:
  void PostDeath(std::string_view tag) {
    SceneObject& victim = SceneObject::Create("Victim");
    victim.tag = tag;
    PostEvent(EventID::OnDeath, MessageAttack{.victim = victim});
  }

  // The stage's count and the wave's, as written.
  std::string Counts() {
    const auto label = [&](const char* counter) {
      return Named(counter).FindChild("Label")->GetComponent<Text>()->GetText();
    };
    return label("Enemies") + "|" + label("WaveEnemies");
  }
};

TEST_F(InGame, TheLastCountedEnemyWinsTheStage) {
  GoToMainScreen();
  GameStateManager::Ready(MessageGSReady{.totalEnemy = 2});
  RunSeconds(0.3);
  PostDeath(kEnemyTag);
  // A victim without the enemy tag must not count, or this would already be the second of two and
  // win the stage.
  PostDeath("");
  EXPECT_TRUE(Reads("1/2"));
  EXPECT_EQ(State(), GameState::Ready);
  // The event is handled within the call: the state has changed before another frame runs.
  PostDeath(kEnemyTag);
  EXPECT_EQ(State(), GameState::WaitComplete);
  EXPECT_TRUE(Reaches(GameState::Complete, 2));
}

TEST_F(InGame, ARunBeginsWithEmptyCountsThatTheFirstDeathAndWaveFill) {
  GoToMainScreen();
  GameStateManager::Ready(MessageGSReady{.totalEnemy = 281});
  WaitFor("StartButton");
  EXPECT_EQ(Counts(), "|");
  ASSERT_TRUE(Reaches(GameState::Play, 1));
  EXPECT_TRUE(Reads("STAGE 1-1"));
  EXPECT_EQ(Counts(), "|");
  PostDeath(kEnemyTag);
  EXPECT_TRUE(Reads("1/281"));
  // Once a wave starts, its own count is shown and the stage's can no longer be read.
  PostEvent(EventID::OnWaveStart, WaveInfo{.index = 0, .totalCreeps = 30});
  EXPECT_TRUE(Reads("0/30"));
  EXPECT_FALSE(Reads("1/281"));
}

TEST_F(InGame, TheTimerRunsOnlyInPlayAndWinsWhenItIsUp) {
  GoToMainScreen();
  // No enemy dies, so the 99 cannot be reached and the timer alone can win.
  GameStateManager::Ready(MessageGSReady{.totalEnemy = 99, .totalTime = 2});
  RunSeconds(0.3);
  EXPECT_TRUE(Reads("00.00"));
  int framesInPlay = 0;
  const auto isWon = [&] {
    // A card pick halts play and would hold the timer for good, so it is skipped from inside the
    // condition. Tap() runs frames of its own, which this count does not see.
    if (State() == GameState::WaveInit) Tap("SkipButton");
    framesInPlay += State() == GameState::Play;
    return State() == GameState::WaitComplete;
  };
  ASSERT_TRUE(RunUntil(isWon, 10));
  // Two seconds at 60 frames a second make 120 frames, with a little room for the frames at each
  // change of state.
  EXPECT_NEAR(framesInPlay, 120, 3);
}

TEST_F(InGame, PauseAndBoostsActOnlyInPlay) {
  GoToBattle();
  const Asset<InteractData> damage = Buff(EventID::OnUIDamageX2);
  // An unlocked boost with a count of 1 is free to use, so one that slipped through would change
  // the count checked at the end.
  damage->isUnlocked = true;
  damage->count = 1;
  const auto pressBoth = [this] {
    const GameState before = State();
    // The handlers are called directly, because a panel on top could stop a finger and hide a
    // missing check of the state.
    for (const char* button : {"PauseButton", "DamageBoost"}) Named<Button>(button).onClick();
    EXPECT_EQ(State(), before);
  };
  Tap("PauseButton");
  pressBoth();
  Tap("ResumeButton");
  GameStateManager::Ready(MessageGSReady{});
  pressBoth();
  GameStateManager::WaitGameOver();
  pressBoth();
  GameStateManager::WaitComplete();
  pressBoth();
  EXPECT_EQ(damage->count, 1);
}

TEST_F(InGame, ABoostIsLockedThenFreeThenCostsAnAdvert) {
  GoToBattle();
  const Asset<InteractData> shield = Buff(EventID::OnUIShield);
  const auto pressReads = [this](const std::string& notice) {
    Tap("ShieldBoost");
    return RunUntil([&] { return Reads(notice); }, 1);
  };
  EXPECT_TRUE(pressReads("Complete STAGE 1-3 to unlock"));
  shield->isUnlocked = true;
  // At a count of 2 the boost needs an advert, which the offline fixture cannot provide. At 1 it
  // is free, and using it raises the count to 2. It then cannot be pressed, while the other boost
  // still can.
  shield->count = 2;
  EXPECT_TRUE(pressReads("No Internet Connection!"));
  shield->count = 1;
  EXPECT_TRUE(pressReads("Shield Up!!!"));
  EXPECT_EQ(shield->count, 2);
  EXPECT_FALSE(CanPress("ShieldBoost"));
  EXPECT_TRUE(CanPress("JoinBoost"));
}

TEST_F(InGame, QuittingFromPauseLeavesNoPauseMenuForTheNextRun) {
  GoToBattle();
  Tap("PauseButton");
  Tap("QuitButton");
  Tap("CancelButton");
  GoToMainScreen();
  Tap("PlayButton");
  RunSeconds(0.3);
  EXPECT_FALSE(CanPress("ResumeButton") || CanPress("QuitButton"));
}

TEST_F(InGame, AnAnnouncementThatCutsAnotherShortStaysItsOwnTime) {
  GoToBattle();
  RunSeconds(2);
  // "LONG" replaces "SHORT" almost at once and must outlive its 0.4 seconds. "DROPPED" comes while
  // "LONG" is up and must neither replace it nor extend it: after two seconds in all, its own 1.5
  // have passed.
  UIPerfectToast::ShowUI("SHORT", 0.4f);
  RunFrames();
  UIPerfectToast::instance->Show("LONG", 1.5f, true);
  RunSeconds(1);
  UIPerfectToast::ShowUI("DROPPED");
  RunFrames(2);
  EXPECT_TRUE(Reads("LONG"));
  RunSeconds(1);
  EXPECT_FALSE(Reads("LONG"));
}
