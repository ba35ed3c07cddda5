/*
 * Shows one upgrade's level and price, and raises it on a press. `eventId` both selects the field
 * of the record, through `LevelOf`, and is the event posted after a raise. `Upgrade` pays in coins
 * or passes on to the advert, and both paths meet in `OnSucess`, which raises, announces, redraws
 * and saves.
 */
#include "ui/shops/ui_upgrade_btn.h"

#include "audio_fx/sound_manager.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/rewarded_claim.h"

using namespace engine;

namespace {

// Where the record keeps an upgrade's level.
struct UpgradeLevel {
  // Member function pointers, so that one code path serves all four upgrades; the record is
  // fetched anew on each call and never held.
  int (UserData::*get)() const;
  void (UserData::*set)(int);

  int Get() const { return (DataManager::UserData()->*get)(); }
  void Raise() const { (DataManager::UserData()->*set)(SaturatingAdd(Get(), 1)); }
};

UpgradeLevel LevelOf(EventID upgrade) {
  switch (upgrade) {
    case EventID::OnUIUpgradeSquad:
      return {&UserData::UpgradeSquad, &UserData::SetUpgradeSquad};
    case EventID::OnUIUpgradeDamage:
      return {&UserData::UpgradeDamage, &UserData::SetUpgradeDamage};
    case EventID::OnUIUpgradeIncome:
      return {&UserData::UpgradeIncome, &UserData::SetUpgradeIncome};
    case EventID::OnUIUpgradeHealth:
      return {&UserData::UpgradeHealth, &UserData::SetUpgradeHealth};
    default:
      throw std::invalid_argument(fmt::format("UIUpgradeBtn with eventID '{}' is not valid!", NameOf(upgrade)));
  }
}

bool CanUpgradeByAdvert() { return DataManager::GameConfig().canUpdateByAds == 1; }

}  // namespace

void UIUpgradeBtn::OnEnable() {
  subscriptions.Listen(EventID::OnUIUpdate, this, &UIUpgradeBtn::OnUIUpdateHandle);
  if (DataManager::IsLoaded) FillData();
}

void UIUpgradeBtn::FillData() {
  // With `unlockAtStage` 5, a level of 3 is locked (4 < 5) and a level of 4 is open. The
  // saturating sum cannot wrap at the largest int.
  if (SaturatingAdd(DataManager::UserData()->level, 1) < unlockAtStage) return ShowLocked();

  const int price = CoinManager::GetUpgradePrice(eventId);
  const int level = LevelOf(eventId).Get();
  const bool isAffordable = CoinManager::TotalCoin() >= price;
  // With 50 coins, a price of 80 and level 3 the advert panel replaces the price, if the config
  // allows adverts; at level 1 the price stays.
  const bool offersAdvert = !isAffordable && CanUpgradeByAdvert() && level > 1;
  button->interactable = true;
  SetShown(unlockStatus, false);
  SetShown(adPanel, offersAdvert);
  SetShown(pricePanel, !offersAdvert);
  SetShown(notice, isAffordable);
  SetLabel(txtLevel, fmt::format("LVL.{0}", level));
  SetLabel(txtPrice, std::to_string(price));
}

void UIUpgradeBtn::ShowLocked() {
  button->interactable = false;
  for (const Ref<SceneObject>& panel : {pricePanel, adPanel, notice}) SetShown(panel, false);
  SetShown(unlockStatus, true);
  SetLabel(unlockStatus, fmt::format("UNLOCK AT\nSTAGE {}", unlockAtStage));
}

void UIUpgradeBtn::Upgrade() {
  if (!GameStateManager::IsIn(GameState::Idle)) return;
  const int price = CoinManager::GetUpgradePrice(eventId);
  SoundManager::Play("ReloadAkm");
  if (CoinManager::TotalCoin() < price) return UpgradeByAdvert();
  CoinManager::Add(-price);
  OnSucess();
}

void UIUpgradeBtn::UpgradeByAdvert() {
  if (!CanUpgradeByAdvert()) return UIToast::ShowNotice("Not enought money!");
  // No coins are taken on this path; the level rises only when the claim calls back.
  if (CheckConnection()) ClaimByAdvert(this, "Main", std::string(NameOf(eventId)), nullptr, [this] { OnSucess(); });
}

void UIUpgradeBtn::OnSucess() {
  LevelOf(eventId).Raise();
  PostEvent(eventId);
  PostEvent(EventID::OnUIUpdate);
  // `OnUIUpdate` reaches this button only while it is enabled, so it is also redrawn directly.
  FillData();
  DataManager::Save(true);
}

void UIUpgradeBtn::Describe(Fields& fields) {
  fields("eventId", eventId).Required();
  fields("unlockAtStage", unlockAtStage);
  fields("button", button).Required();
  fields("unlockStatus", unlockStatus);
  fields("txtLevel", txtLevel);
  fields("txtPrice", txtPrice);
  fields("pricePanel", pricePanel);
  fields("adPanel", adPanel);
  fields("notice", notice);
  fields.Action("Upgrade", &UIUpgradeBtn::Upgrade);
}

// The lookup is made for its throw alone: an `eventId` outside the four upgrades fails here.
void UIUpgradeBtn::Validate() const { LevelOf(eventId); }
