#include "playtest/bots/career_bot.h"

#include <algorithm>

#include "battle/event_id.h"
#include "data/coin_manager.h"
#include "data/data_manager.h"
#include "engine/input/input.h"
#include "quillkit/game_state_manager.h"

using namespace engine;

namespace {

constexpr double kSecondsBetweenIncomeVisits = 600;
// A screen gets this long to lay out all that it offers.
constexpr int kLooksToSettle = 2;

struct Upgrade {
  std::string_view button;
  EventID id;
  // How much it likes a level of this, against the others.
  float worth;

  int Price() const { return CoinManager::GetUpgradePrice(id); }
  float Dearness() const { return static_cast<float>(Price()) / worth; }
};

constexpr Upgrade kUpgrades[] = {{"SquadUpgrade", EventID::OnUIUpgradeSquad, 1.5f},
                                 {"DamageUpgrade", EventID::OnUIUpgradeDamage, 1.2f},
                                 {"HealthUpgrade", EventID::OnUIUpgradeHealth, 1},
                                 {"IncomeUpgrade", EventID::OnUIUpgradeIncome, 0.3f}};
// It saves up rather than buy something this much dearer than the best bargain.
constexpr float kWorstBargain = 1.6f;

bool HasWonTheCampaign() {
  std::ptrdiff_t stages = 0;
  for (const Asset<StageGroup>& group : DataManager::StageGroupAsset->list) stages += std::ssize(group->stages);
  return DataManager::UserData()->level >= stages;
}

}  // namespace

bool CareerBot::UseButtons(const Buttons& buttons) {
  if (BattleBot::UseButtons(buttons) || CloseMessageBox(buttons)) return true;
  if (const PressableControl* claim = buttons.Find({"ClaimIncome"}); claim && !std::exchange(hasClaimedIncome, true))
    return Press(claim);
  if (Press(buttons.Find(
          {"CameraModeList", "CloseDebug", "RateLater", "Close", "ShopBack", "NoThanksButton", "ResumeButton"})))
    return true;
  settledLooks = buttons.Find({"PlayButton", "HomeButton"}) ? settledLooks + 1 : 0;
  return LeaveResult(buttons) || UseMainScreen(buttons);
}

// The back key answers no question, so it neither quits a run nor leaves for the store.
bool CareerBot::CloseMessageBox(const Buttons& buttons) {
  if (!buttons.Find({"ConfirmButton"})) return false;
  Input::PressKey(Key::Back);
  return true;
}

bool CareerBot::LeaveResult(const Buttons& buttons) {
  if (!GameStateManager::IsIn(GameState::Complete, GameState::GameOver)) return false;
  if (Press(buttons.Find({"Claim"}))) return true;
  if (settledLooks <= kLooksToSettle) return false;
  // Trying again may skip the main screen, where the endless stage begins.
  return Press(HasWonTheCampaign() ? buttons.Find({"HomeButton"}) : buttons.Find({"NextButton", "RestartButton"}));
}

bool CareerBot::UseMainScreen(const Buttons& buttons) {
  if (!buttons.Find({"PlayButton"}) || settledLooks <= kLooksToSettle) return false;
  if (!incomeVisited || std::abs(DateTime::Now() - *incomeVisited) >= kSecondsBetweenIncomeVisits) {
    incomeVisited = DateTime::Now();
    hasClaimedIncome = false;
    return Press(buttons.Find({"IncomeButton"}));
  }
  return BuyUpgrade(buttons) || Press(buttons.Find({HasWonTheCampaign() ? "EndlessButton" : "PlayButton"}));
}

bool CareerBot::BuyUpgrade(const Buttons& buttons) {
  std::vector<Upgrade> offered;
  std::ranges::copy_if(kUpgrades, std::back_inserter(offered),
                       [&](const Upgrade& upgrade) { return buttons.Find({upgrade.button}) != nullptr; });
  std::ranges::stable_sort(offered, {}, &Upgrade::Dearness);
  for (const Upgrade& upgrade : offered) {
    if (upgrade.Dearness() > kWorstBargain * offered.front().Dearness()) break;
    if (upgrade.Price() <= CoinManager::TotalCoin()) return Press(buttons.Find({upgrade.button}));
  }
  return false;
}
