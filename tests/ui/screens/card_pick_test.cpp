/*
 * Checks the card pick that interrupts a battle when a wave starts: which cards it offers, how
 * claims, purchases and skipping close it, and when it must stay away. A test first sets the
 * catalog with Own(), then calls Open(), which posts the wave event and waits for the cards.
 * Return to the Play state is the sign that the pick has closed.
 */
#include "battle/messages.h"
#include "data/coin_manager.h"
#include "quillkit/event_dispatcher.h"
#include "ui/notices/popup_mes.h"
#include "ui/screens/screens_test.h"
#include "ui/screens/ui_card_skill.h"

using namespace engine;

class CardPick : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    GoToBattle();
  }

  // Unlocks the first cards of the catalog, taken so many times each, and locks the others.
  static void Own(const std::vector<int>& counts) {
    std::size_t i = 0;
    for (const Asset<InteractData>& item : DataManager::InteractsAsset->list) {
      // Cash items are passed over without using up a count, so the counts match the remaining
      // items in catalog order. An empty list locks all of those.
      if (item->interactType == InteractType::Cash) continue;
      item->isUnlocked = i < counts.size();
      item->count = item->isUnlocked ? counts[i++] : -1;
      item->useType = UnlockType::Cash;
      item->useCost = 40;
    }
  }

  void Open() {
    PostEvent(EventID::OnWaveStart, WaveInfo{.index = -1});
    RunSeconds(2.5);
  }
};

TEST_F(CardPick, OffersTheLeastTakenFirstAndClosesAtTheThirdClaim) {
  // Seven cards are unlocked for six places, so the most taken one, with 9, is left out and the
  // rest come sorted.
  Own({9, 5, 0, 7, 2, -1, 3});
  CoinManager::SetTotalCoin(50);
  Open();
  std::vector<int> counts;
  for (int i = 1; i <= 6; ++i) counts.push_back(Named<UICardSkill>(fmt::format("Card{}", i)).interactData->count);
  EXPECT_THAT(counts, testing::ElementsAre(-1, 0, 2, 3, 5, 7));

  // Each purchase costs 40. The first leaves 10 of the 50 coins, so the second changes nothing and
  // does not count as a pick; cards 3, 1 and 2 make up the three.
  Tap("Card3/Face/Buy");
  Tap("Card4/Face/Buy");
  EXPECT_EQ(CoinManager::TotalCoin(), 10);
  Tap("Card1/Face/Claim");
  EXPECT_FALSE(Reaches(GameState::Play, 1));
  Tap("Card2/Face/Claim");
  EXPECT_FALSE(CanPress("Card5/Face/Buy")) << "a fourth card, while the pick fades";
  EXPECT_TRUE(Reaches(GameState::Play, 1));
}

TEST_F(CardPick, ClosesWhenNoCardIsLeft) {
  // Two unlocked cards fill two places, and claiming both closes the pick without a third claim.
  Own({0, 0});
  Open();
  EXPECT_FALSE(Named("Card3").IsActive());
  Tap("Card1/Face/Claim");
  Tap("Card2/Face/Claim");
  EXPECT_TRUE(Reaches(GameState::Play, 1));

  Own({});
  GameStateManager::InitWave();
  EXPECT_TRUE(Reaches(GameState::Play, 1));
}

TEST_F(CardPick, IsAskedForAgainWhileAnotherPopupOpensAndCanBeSkipped) {
  Own({1, 1, 1});
  // The box is already up when the wave starts, so the pick has to wait. "SkipButton" becoming
  // pressable after the box is confirmed shows that the request was not lost.
  PopupMes::Show("Title", "Message", "Ok");
  Open();
  Tap("ConfirmButton");
  Tap("SkipButton");
  EXPECT_TRUE(Reaches(GameState::Play, 1));
}

TEST_F(CardPick, NeitherOpensOnNorUndoesTheEndOfARun) {
  Open();
  // The run is lost while the pick is open, and another wave start follows before the GameOver
  // state. Neither may return the game to play.
  GameStateManager::WaitGameOver();
  PostEvent(EventID::OnWaveStart, WaveInfo{.index = 1});
  ASSERT_TRUE(Reaches(GameState::GameOver, 3));
  RunSeconds(2);
  EXPECT_EQ(State(), GameState::GameOver);
  EXPECT_FALSE(Named("CardPick").IsActive());
}
