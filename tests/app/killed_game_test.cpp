#include <functional>

#include <gmock/gmock.h>

#include "data/game_data.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "support/engine_test.h"
#include "support/played_process.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The game in a process of its own, ended by a real SIGKILL at the moments that a player sees something become theirs.
// The next start must find it, and count nothing twice.
class KilledGame : public EngineTest {
 protected:
  void SetUp() override {}

  // A folder of its own, for a new player who stands at the raid of STAGE 3-2: too much for a squad without upgrades,
  // so that standing still loses it.
  fs::path NewPlayer(const std::string& name) const {
    const fs::path folder = options.dataDir / name;
    fs::create_directories(folder);
    ReplaceFile(folder / "preferences.json", R"({"currentStageGroup": "STAGE_3", "currentStage": "stage_3_2"})");
    return folder;
  }

  // A veteran with coins to spend, a squad that lasts, and a full idle case, who has never reached an endless
  // checkpoint.
  fs::path Veteran(const std::string& name) const {
    const fs::path folder = options.dataDir / name;
    fs::create_directories(folder);
    GameData veteran = GameData::FromBytes(ReadFile(SourceFolder() / "tests/saves/veteran.gd"));
    veteran.user->endlessCheckpoint = 0;
    ReplaceFile(folder / "GameData.gd", veteran.ToBytes());
    return folder;
  }

  static GameData Saved(const fs::path& folder) { return GameData::FromBytes(ReadFile(folder / "GameData.gd")); }

  // Whether the item of that id is saved with that flag set.
  static bool Is(bool SaveData::*flag, const std::vector<SaveData>& items, const std::string& id) {
    const auto found = std::ranges::find(items, id, &SaveData::id);
    return found != items.end() && *found.*flag;
  }

  static std::unique_ptr<PlayedProcess> Start(const fs::path& folder) {
    auto game = std::make_unique<PlayedProcess>(folder, folder.string() + ".log");
    game->Do("wait 0");
    return game;
  }

  // Takes no card.
  static void Play(Player& game) {
    game.Await("a fight", [&] {
      for (const char* button : {"PlayButton", "SkipButton"}) {
        if (game.CanPress(button)) game.Do(fmt::format("tap {}", button));
      }
      return game.State() == "Play";
    });
  }

  // Up to the moment that the run's end is counted, before anything of its result shows.
  static void End(Player& game, bool isWin) {
    Play(game);
    if (isWin) {
      game.Do("key =");
      EXPECT_EQ(game.State(), "WaitComplete");
      return;
    }
    game.Await(
        "the loss",
        [&] {
          if (game.CanPress("SkipButton")) game.Do("tap SkipButton");
          return game.State() == "WaitGameOver";
        },
        120);
  }

  static void ShowResult(Player& game) {
    game.AwaitText("COLLECTED");
    game.Wait(1.5);
  }

  // The unlock card, where there is one, keeps the ways on hidden until it is taken.
  static void TakeTheUnlock(Player& game) {
    ShowResult(game);
    if (game.CanPress("UnlockCard/Claim")) game.Tap("UnlockCard/Claim");
    game.Wait(1);
  }

  static void GoOn(Player& game, bool isWin) {
    TakeTheUnlock(game);
    game.Tap(isWin ? "NextButton" : "RestartButton");
    game.Wait(3);
  }

  static void WatchTheAdvert(Player& game) {
    ShowResult(game);
    game.Do("online on");
    game.Tap("Watch");
    game.AwaitText("Watch for your reward");
  }

  struct Seen {
    std::string stage;
    int level;
    int coins;
  };

  // What the next start shows on the main screen.
  static Seen NextStart(const fs::path& folder) {
    const auto game = Start(folder);
    game->AwaitControl("PlayButton", 30);
    return {game->Stage(), game->seen["level"], game->Coins()};
  }

  void KillAtEveryMoment(bool isWin) {
    struct Moment {
      const char* name;
      std::function<void(Player&)> reach;
      // The least that the purse then holds: the free card's coins, and the advert's where it was watched.
      int leastCoins;
      // Quit in order rather than killed.
      bool isQuit = false;
    };
    const int collected = isWin ? 50 : 10;
    const std::vector<Moment> moments = {
        {"between the run's end and the result", [](Player&) {}, collected},
        {"between the run's end and the result, quit", [](Player&) {}, collected, true},
        {"the result showing", ShowResult, collected},
        {"after TAKE",
         [](Player& game) {
           ShowResult(game);
           game.Tap("CoinCard/Claim");
         },
         collected},
        {"after HOME",
         [](Player& game) {
           TakeTheUnlock(game);
           game.Tap("HomeButton");
         },
         collected},
        {"the main screen after NEXT or RETRY", [isWin](Player& game) { GoOn(game, isWin); }, collected},
        {"the next fight",
         [isWin](Player& game) {
           GoOn(game, isWin);
           Play(game);
           game.Wait(2);
         },
         collected},
        {"an advert's reward earned",
         [](Player& game) {
           WatchTheAdvert(game);
           game.WatchAdvert();
         },
         4 * collected},
        {"in the background during an advert",
         [](Player& game) {
           WatchTheAdvert(game);
           game.Do("background");
         },
         collected},
    };
    for (const Moment& moment : moments) {
      SCOPED_TRACE(moment.name);
      const fs::path folder = NewPlayer(fmt::format("{}-{}", isWin ? "win" : "loss", moment.name));
      int shownCoins = 0;
      {
        const auto game = Start(folder);
        End(*game, isWin);
        moment.reach(*game);
        shownCoins = game->Coins();
        if (moment.isQuit) {
          EXPECT_EQ(game->Quit(), 0);
        } else {
          game->Kill();
        }
      }
      const Seen next = NextStart(folder);
      EXPECT_EQ(next.stage, isWin ? "STAGE 3-3" : "STAGE 3-2");
      EXPECT_EQ(next.level, isWin ? 1 : 0);
      EXPECT_EQ(next.coins, shownCoins);
      EXPECT_GE(next.coins, moment.leastCoins);
    }
  }
};

// Each is killed right after the answer to its last command, and found at the next start: in the save, and on screen.
TEST_F(KilledGame, WhatIsBoughtOrEarnedOutsideAFightIsKeptThroughAKill) {
  using Check = std::function<void(const GameData& saved, Player& next)>;
  const struct {
    const char* name;
    std::vector<std::string> commands;
    Check check;
  } cases[] = {
      {"a skin bought",
       {"SkinShopButton", "Sheriff/Buy"},
       [](const GameData& saved, Player&) {
         EXPECT_TRUE(Is(&SaveData::isUnlocked, saved.skins, "Sheriff"));
         EXPECT_TRUE(Is(&SaveData::isSelected, saved.skins, "Sheriff"));
       }},
      {"a weapon bought",
       {"WeaponShopButton", "Uzi/Buy"},
       [](const GameData& saved, Player&) { EXPECT_TRUE(Is(&SaveData::isUnlocked, saved.weapons, "Uzi")); }},
      {"a skin equipped again",
       {"SkinShopButton", "Equip"},
       [](const GameData& saved, Player&) {
         EXPECT_TRUE(Is(&SaveData::isSelected, saved.skins, "Recruit"));
         EXPECT_FALSE(Is(&SaveData::isSelected, saved.skins, "Ranger"));
       }},
      {"an advert's coins", {"SkinShopButton", "online on", "ShopCoins", "advert"}, {}},
      // Half an hour after a claim, the case holds 450.
      {"the idle case closed",
       {"IncomeButton", "ClaimIncome", "wait 2", "clock 1800", "IncomeButton", "Close", "wait 1"},
       [](const GameData& saved, Player&) { EXPECT_GE(saved.user->RewardIncome(), 449); }},
      {"an endless checkpoint",
       {"EndlessButton", "bot battle", "WAVE 6"},
       [](const GameData& saved, Player&) { EXPECT_EQ(saved.user->endlessCheckpoint, 5); }},
  };
  for (const auto& [name, commands, check] : cases) {
    SCOPED_TRACE(name);
    const fs::path folder = Veteran(name);
    int shownCoins = 0;
    {
      const auto game = Start(folder);
      game->AwaitControl("PlayButton", 30);
      for (const std::string& command : commands) {
        if (command == "advert") {
          game->WatchAdvert();
        } else if (command.starts_with("WAVE")) {
          game->AwaitText(command, 120);
        } else if (command.find(' ') != std::string::npos) {
          game->Do(command);
        } else {
          game->Tap(command);
        }
      }
      shownCoins = game->Coins();
      game->Kill();
    }
    const auto next = Start(folder);
    next->AwaitControl("PlayButton", 30);
    EXPECT_EQ(next->Coins(), shownCoins);
    if (check) check(Saved(folder), *next);
  }
}

// A player wins stage after stage, and the game is killed at a random moment after each win.
TEST_F(KilledGame, ACareerOfWinsEachEndedByAKillCountsEachWinOnce) {
  const fs::path folder = options.dataDir / "career";
  fs::create_directories(folder);
  const std::vector<std::string> stages = {"STAGE 1-1", "STAGE 1-2", "STAGE 1-3",
                                           "STAGE 1-4", "STAGE 1-5", "STAGE 2-1"};
  RandomStream random(7);
  for (std::size_t won = 0; won < stages.size(); ++won) {
    SCOPED_TRACE(won);
    const auto game = Start(folder);
    game->Await("the stage", [&] { return !game->Stage().empty() && game->State() != "LoadMain"; });
    EXPECT_EQ(game->Stage(), stages[won]);
    EXPECT_EQ(game->seen["level"], static_cast<int>(won));
    if (won + 1 == stages.size()) break;
    Play(*game);
    game->Do("key =");
    game->Wait(random.Range(0.0f, 4.0f));
    game->Kill();
  }
}

TEST_F(KilledGame, AWinIsKeptWhereverAKillComesAfterItCounts) { KillAtEveryMoment(true); }

// A bullet still in the air may win the stage for a fallen squad: the loss counted first turns into a win.
TEST_F(KilledGame, ALossThatTurnsIntoAWinIsKeptAsAWin) {
  const fs::path folder = NewPlayer("loss then win");
  int shownCoins = 0;
  {
    const auto game = Start(folder);
    End(*game, false);
    game->Do("key =");
    EXPECT_EQ(game->State(), "WaitComplete");
    ShowResult(*game);
    EXPECT_TRUE(game->Reads("VICTORY!") && game->Reads("50$"));
    shownCoins = game->Coins();
    game->Kill();
  }
  const Seen next = NextStart(folder);
  EXPECT_EQ(next.stage, "STAGE 3-3");
  EXPECT_EQ(next.level, 1);
  EXPECT_EQ(next.coins, shownCoins);
  EXPECT_GE(next.coins, 50);
}

TEST_F(KilledGame, ALossKeepsItsCoinsWhereverAKillComesAfterItCounts) { KillAtEveryMoment(false); }

}  // namespace
