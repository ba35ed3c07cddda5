/*
 * Changes the player's coin balance, animates the display when there is one, and prices upgrades.
 * The static calls work on the loaded user data, and the instance only supplies the number, the
 * particles and their target. Setting or spending coins needs loaded data, while the display is
 * optional.
 */
#include "data/coin_manager.h"

#include "audio_fx/particle_lock_at.h"
#include "data/data_manager.h"
#include "data/item_extend.h"
#include "engine/content/fields.h"
#include "services/ads_manager.h"
#include "ui/widgets/ui_text_number.h"

using namespace engine;

namespace {

constexpr int kMostFlyingCoins = 20;
constexpr float kCountTimeWithoutCoins = 0.5f;

// An upgrade's level, weighted by how dear that upgrade is.
double PriceTerm(const UserData& user, EventID upgrade) {
  switch (upgrade) {
    case EventID::OnUIUpgradeSquad:
      return user.UpgradeSquad();
    case EventID::OnUIUpgradeDamage:
      return user.UpgradeDamage() * 2.0;
    case EventID::OnUIUpgradeIncome:
      return user.UpgradeIncome() * 5.0;
    case EventID::OnUIUpgradeHealth:
      return user.UpgradeHealth() * 3.0;
    default:
      throw std::invalid_argument(fmt::format("UIUpgradeBtn with eventID '{}' is not valid!", NameOf(upgrade)));
  }
}

// Fails at once when no user data is loaded, so callers may use the reference unchecked.
UserData& LoadedUser() {
  UserData* user = DataManager::UserData();
  if (!user) ThrowNullReference();
  return *user;
}

}  // namespace

Ref<UITextNumber> CoinManager::Number() { return instance ? instance->number : nullptr; }
Ref<ParticleLockAt> CoinManager::Particle() { return instance ? instance->particle : nullptr; }

int CoinManager::TotalCoin() { return ItemExtend::TotalCoin(); }
void CoinManager::SetTotalCoin(int value) { LoadedUser().SetTotalCoin(value); }

// The old balance is read first because the display counts up from it. The sum stops at the
// integer limits instead of wrapping, and a spend is shown at once, without counting.
void CoinManager::Add(int numb, Ref<Transform> from, Ref<Transform> to) {
  const int oldBalance = TotalCoin();
  SetTotalCoin(SaturatingAdd(oldBalance, numb));
  if (!Number()) return;
  if (numb > 0) {
    instance->ShowGain(numb, oldBalance, from, to);
  } else {
    instance->Count(oldBalance, 0);
  }
}

void CoinManager::ShowGain(int numb, int oldBalance, Ref<Transform> from, Ref<Transform> to) {
  // A gain of 1 emits 2 coins, and a gain of 19 or more emits 20.
  if (from && particle) particle->Emit(std::min(numb, kMostFlyingCoins - 1) + 1, from, to ? to : defaultTarget);
  // Counting takes half a coin's lifetime, or a fixed time when there are no particles.
  Count(oldBalance, particle ? particle->StartLifetime() / 2 : kCountTimeWithoutCoins);
}

void CoinManager::Count(int oldBalance, float duration) {
  if (number) number->DOAnimation(oldBalance, TotalCoin(), duration, 0, "{0}");
}

int CoinManager::CoinByAds() { return DataManager::GameConfig().CoinByAds(); }

std::string CoinManager::CoinByAdsFormat(int fontSize) {
  return fmt::format("<size={}>+</size>{}", fontSize, CoinByAds());
}

void CoinManager::GetByAds(Ref<Transform> place, const std::string& placement, std::function<void(AdEvent)> status) {
  const auto pay = [place, status = std::move(status)](AdEvent result) {
    // Only a completed video pays, but the notice and the caller's callback follow every result.
    if (result == AdEvent::Success) Add(CoinByAds(), place);
    AdsManager::ShowNotice(result);
    CallIfSet(status, result);
  };
  AdsManager::ShowVideoReward(pay, placement, "Coin");
}

// With a base of 100, a scale of 0.5 and income at level 4, the term is 20 and the price 1000,
// then held to the configured maximum. At level 0 the product is 0, so the base price applies.
int CoinManager::GetUpgradePrice(EventID eventId) {
  const GameConfig& config = DataManager::GameConfig();
  const int base = config.CoinUpgradeBase();
  const auto term = static_cast<float>(PriceTerm(LoadedUser(), eventId));
  const int price = Saturate(config.CoinUpgradeScale() * term * static_cast<float>(base));
  return price < base ? base : std::min(price, config.CoinUpgradeMax());
}

void CoinManager::Describe(Fields& fields) {
  fields("number", number);
  fields("particle", particle);
  fields("defaultTarget", defaultTarget);
  fields.Action("Ins_GetByAds", &CoinManager::GetByAdsHere);
  fields.ActionWith("Test", &CoinManager::Test);
}

void CoinManager::OnCreate() {
  instance = this;
  // Once a load finishes, the display jumps to the loaded balance, as the duration is zero.
  DataManager::OnLoaded.Add(this, [this](GameData&) { Count(0, 0); });
}
