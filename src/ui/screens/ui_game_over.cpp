#include "ui/screens/ui_game_over.h"

#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "match/game_statistics_manager.h"
#include "services/ads_manager.h"
#include "ui/optional_views.h"
#include "ui/popups/popup_rating.h"
#include "ui/screens/ui_card_skill.h"

using namespace engine;

namespace {

constexpr int kLeastCoinsForWin = 50;
constexpr int kLeastCoinsForLoss = 10;
constexpr int kMostAdvertSteps = 3;
constexpr float kDealSpacing = 0.5f;

// Each rewarded advert watched makes the next one worth less.
int ScaleCoinValue() {
  const GameConfig& config = DataManager::GameConfig();
  const int steps = std::clamp(config.CoinScaleByAds() - AdsManager::VideoRewardedCount, 1, kMostAdvertSteps);
  return Saturate(static_cast<double>(steps) * config.CoinScale());
}

Asset<InteractData> CoinItem(int coins, std::string description, UnlockType useType) {
  auto item = std::make_shared<InteractData>();
  item->interactType = InteractType::Cash;
  item->value = coins;
  item->name = std::to_string(coins) + "$";
  item->description = std::move(description);
  item->useType = useType;
  item->count = 1;
  return item;
}

Asset<InteractData> FirstLockedItem(StageReward reward) {
  if (reward != StageReward::Interact && reward != StageReward::Weapon) return nullptr;
  const InteractType kind = reward == StageReward::Interact ? InteractType::Buff : InteractType::Weapon;
  for (const Asset<InteractData>& item : DataManager::InteractsAsset->list) {
    if (item->interactType == kind && !item->isUnlocked) return item;
  }
  return nullptr;
}

}  // namespace

void UIGameOver::OnEnable() { subscriptions.Listen(EventID::OnUISkillSelect, this, &UIGameOver::OnClaim); }

void UIGameOver::Show(GameState gameState, const StateData&) {
  Status = UIAnimStatus::IsAnimationShow;
  AdsManager::TotalTimePlay = AdsManager::TotalTimePlay + GameStatisticsManager::TimePlayInGameEnd();
  if (gameState == GameState::Complete || gameState == GameState::GameOver) {
    ShowResult(gameState == GameState::Complete);
  }
}

void UIGameOver::OnResultCounted() {
  areCardsDealt = false;
  collected = paid = 0;
  unlocked = newUnlock && playedStage ? FirstLockedItem(playedStage->reward) : nullptr;
  if (!unlocked) return;
  unlocked->isUnlocked = true;
  unlocked->count = UICardSkill::kNeverClaimed;
}

void UIGameOver::InitResultData() {
  for (Ref<Button> button : {backButton, restartButton, nextButton}) SetShown(button, false);
}

void UIGameOver::OnShowResult(bool won) {
  Status = UIAnimStatus::IsShow;
  // What the card reads is paid, and saved, as it is dealt.
  PayPromised();
  DealCoinCards(paid);
  // A winner stays until a card is claimed, so as not to miss the new item.
  const bool hasUnlocked = DealUnlockCard();
  DataManager::Save();
  if (!hasUnlocked || !won) ShowButton();
}

int UIGameOver::Earned(bool won) const { return std::max(collected, won ? kLeastCoinsForWin : kLeastCoinsForLoss); }

void UIGameOver::DealCoinCards(int coins) {
  areCardsDealt = true;
  if (coinNormal) {
    coinNormal->FillData(CoinItem(coins, "COLLECTED", UnlockType::None), 0);
    coinNormal->SetPaid();
  }
  if (!coinScale) return;
  const int factor = ScaleCoinValue();
  const int multiplied = Saturate(static_cast<double>(coins) * factor);
  coinScale->FillData(CoinItem(multiplied, fmt::format("x{}", factor), UnlockType::Ads), kDealSpacing);
}

bool UIGameOver::DealUnlockCard() {
  if (!unlocked) {
    SetShown(newUnlock, false);
    return false;
  }
  newUnlock->FillData(unlocked, 2 * kDealSpacing);
  return true;
}

// The card that will read "COLLECTED" is paid from the moment that the run's end is counted, and again as more coins
// arrive until it is dealt, so that it reads what was paid.
bool UIGameOver::PayPromised() {
  if (areCardsDealt) return false;
  // Taken out of the run's tally, so that a run that a revive takes back does not pay them again.
  collected = SaturatingAdd(collected, std::exchange(GameStatisticsManager::coinEarn.Get(), 0));
  if (!coinNormal) return false;
  const int owed = Earned(isWin) - paid;
  if (owed <= 0) return false;
  paid += owed;
  CoinManager::Add(owed);
  return true;
}

void UIGameOver::ShowButton() {
  const bool isWin = GameStateManager::IsIn(GameState::Complete);
  if (isWin) {
    nextButton->onClick.Set(this, [this] {
      Next();
      PopupRating::Show();
    });
  }
  SetShown(isWin ? nextButton : restartButton, true);
  SetShown(backButton, true);
}

void UIGameOver::Describe(Fields& fields) {
  UIGameOverBase::Describe(fields);
  fields("coinNormal", coinNormal);
  fields("coinScale", coinScale);
  fields("newUnlock", newUnlock);
}
