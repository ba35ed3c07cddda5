/*
 * Drives the skin and weapon shops and the four upgrade buttons of the main screen, starting from
 * a purse set by OpenMainScreen. A purchase shows in the coins it takes and in what DataManager or
 * the user's data then holds, and a relaunch has to find the same again. Other tests press buttons
 * at awkward moments, while a screen fades in or out or the connection is off, and expect no
 * effect.
 */
#include "engine/ui/control.h"
#include "journeys/menus_journey.h"

using namespace engine;

namespace {

class Shops : public MenusJourney {
 protected:
  void Leave() {
    Tap("ShopBack");
    AwaitControl("PlayButton");
    // The shop needs this moment to finish hiding; one test expects its object to be inactive
    // right after the call.
    Wait(0.5);
  }
};

TEST_F(Shops, WhatIsBoughtIsEquippedAndKept) {
  OpenMainScreen(900);
  Tap("SkinShopButton");
  Tap("Champion/Buy");
  AwaitText("Not enough money!");
  Tap("Ranger/Buy");
  EXPECT_EQ(Coins(), 900 - DataManager::CurrentSkin()->unlockPrice);
  Leave();

  Tap("WeaponShopButton");
  Tap("Uzi/Buy");
  EXPECT_EQ(DataManager::CurrentWeapon()->id, "Uzi");
  // Buying has put the Uzi in hand, and Equip goes back to the Pistol. The relaunch can then tell
  // owning from holding: Pistol current, Uzi still unlocked.
  Tap("Equip");
  Leave();
  const int left = Coins();

  Relaunch();
  EXPECT_EQ(Coins(), left);
  EXPECT_EQ(DataManager::CurrentSkin()->id, "Ranger");
  EXPECT_FALSE(DataManager::SkinsAsset->GetById("Champion")->isUnlocked);
  EXPECT_EQ(DataManager::CurrentWeapon()->id, "Pistol");
  EXPECT_TRUE(DataManager::WeaponsAsset->GetById("Uzi")->isUnlocked);
}

TEST_F(Shops, APreviewNeverOutlastsTheShop) {
  OpenMainScreen();
  std::string inHand;
  // The listener writes to a local of this test, so the game is quit at the end, while inHand
  // still exists.
  WeaponsAsset::OnChanged.Add(&Named("Canvas"),
                              [&](const Asset<WeaponData>& weapon, const auto&) { inHand = weapon->id; });
  Tap("WeaponShopButton");
  Tap("Mortar");
  EXPECT_EQ(inHand, "Mortar");
  EXPECT_TRUE(Reads("MORTAR"));

  Tap("ShopBack");
  Do("tap Sniper");
  EXPECT_EQ(inHand, "Pistol");
  EXPECT_TRUE(DataManager::CurrentWeapon()->isSelected);
  Quit();
}

TEST_F(Shops, AWeaponWonMeanwhileCanBeEquipped) {
  OpenMainScreen();
  DataManager::WeaponsAsset->GetById("Rifle")->isUnlocked = true;
  Tap("WeaponShopButton");
  Tap("Equip");
  EXPECT_EQ(DataManager::CurrentWeapon()->id, "Rifle");
}

TEST_F(Shops, BackActsOnlyOnceTheShopIsFullyShown) {
  OpenMainScreen();
  Tap("SkinShopButton");
  Wait(0.1);
  Do("tap ShopBack");
  Wait(1);
  EXPECT_EQ(State(), "InShop");
  Leave();
  EXPECT_FALSE(Named("SkinShop").IsActive());
}

TEST_F(Shops, TheMenuIsDeafWhileItFadesOutAfterPlay) {
  OpenMainScreen(1000);
  Tap("PlayButton");
  for (const char* name : {"SkinShopButton", "WeaponShopButton", "SettingsButton", "SquadUpgrade"}) {
    // Calls the handler directly, past any check on the pointer, so what lies behind the click has
    // to refuse.
    Named<Button>(name).onClick();
  }
  Until("Play");
  EXPECT_EQ(Coins(), 1000);
  for (const char* name : {"SkinShop", "WeaponShop", "Settings"}) EXPECT_FALSE(Named(name).IsActive()) << name;
}

TEST_F(Shops, AVideoPaysCoinsOnlyOnline) {
  OpenMainScreen();
  Tap("SkinShopButton");
  Do("online off");
  Tap("ShopCoins");
  AwaitText("Connection Error");
  Tap("ConfirmButton");
  Do("online on");
  Tap("ShopCoins");
  WatchAdvert();
  // The purse began empty, so this also shows that the offline tap paid nothing.
  EXPECT_EQ(Coins(), CoinManager::CoinByAds());
}

using Upgrades = MenusJourney;

TEST_F(Upgrades, EachCostsItsPriceAndIsKept) {
  const struct {
    const char* button;
    EventID id;
    int (UserData::*level)() const;
  } upgrades[] = {{"SquadUpgrade", EventID::OnUIUpgradeSquad, &UserData::UpgradeSquad},
                  {"DamageUpgrade", EventID::OnUIUpgradeDamage, &UserData::UpgradeDamage},
                  {"HealthUpgrade", EventID::OnUIUpgradeHealth, &UserData::UpgradeHealth},
                  {"IncomeUpgrade", EventID::OnUIUpgradeIncome, &UserData::UpgradeIncome}};
  OpenMainScreen(2000, 2);
  const int allies = seen["allies"];
  for (const auto& upgrade : upgrades) {
    // The price is taken before the tap, while it is still that of the level about to be bought.
    const int left = Coins() - CoinManager::GetUpgradePrice(upgrade.id);
    Tap(upgrade.button);
    EXPECT_EQ(Coins(), left) << upgrade.button;
    EXPECT_EQ((User().*upgrade.level)(), 2) << upgrade.button;
  }
  Wait(1);
  EXPECT_EQ(seen["allies"], allies + 1);
  EXPECT_FALSE(Reads("LVL.1"));

  Relaunch();
  for (const auto& upgrade : upgrades) EXPECT_EQ((User().*upgrade.level)(), 2) << upgrade.button;
}

TEST_F(Upgrades, WithoutCoinsOnlyAWatchedVideoRaisesALevel) {
  OpenMainScreen(0, 1);
  EXPECT_FALSE(CanPress("IncomeUpgrade"));
  EXPECT_TRUE(Reads("UNLOCK AT\nSTAGE 3"));

  // At 0 a lack of coins is simply refused; at 1 the same tap turns to a video, which needs the
  // connection.
  DataManager::GameConfig().canUpdateByAds = 0;
  Tap("DamageUpgrade");
  AwaitText("Not enought money!");
  DataManager::GameConfig().canUpdateByAds = 1;
  Do("online off");
  Tap("DamageUpgrade");
  AwaitText("No Internet Connection!");
  EXPECT_EQ(User().UpgradeDamage(), 1);

  Do("online on");
  Tap("DamageUpgrade");
  WatchAdvert();
  EXPECT_EQ(User().UpgradeDamage(), 2);
  EXPECT_TRUE(Reads("FREE"));
}

}  // namespace
