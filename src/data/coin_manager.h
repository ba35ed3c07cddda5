#pragma once

#include <functional>
#include <string>

#include "battle/event_id.h"
#include "engine/prelude.h"

class ParticleLockAt;
class UITextNumber;
enum class AdEvent;

// The player's purse, and the display that counts along with it. The balance changes with or without a display.
class CoinManager final : public engine::Component {
 public:
  static inline Static<Ref<CoinManager>> instance;

  // Where flying coins go when no target is named.
  Ref<Transform> defaultTarget;

  // Null without an instance.
  static Ref<UITextNumber> Number();
  static Ref<ParticleLockAt> Particle();

  static int TotalCoin();
  static void SetTotalCoin(int value);
  // A negative `numb` spends. A gain that comes `from` somewhere sends coins flying.
  static void Add(int numb, Ref<Transform> from = nullptr, Ref<Transform> to = nullptr);

  // What a rewarded video pays, and the same as a button's label.
  static int CoinByAds();
  static std::string CoinByAdsFormat(int fontSize);
  static void GetByAds(Ref<Transform> place, const std::string& placement, std::function<void(AdEvent)> status = {});
  void Ins_GetByAds(Ref<Transform> place) { GetByAds(place, Name()); }

  // The price of the next level. Throws for an event that is not one of the four upgrades.
  static int GetUpgradePrice(EventID eventId);

  void Test(int numb) { Add(numb); }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void ShowGain(int numb, int oldBalance, Ref<Transform> from, Ref<Transform> to);
  void Count(int oldBalance, float duration);
  void GetByAdsHere() { Ins_GetByAds(&GetTransform()); }

  Ref<UITextNumber> number;
  Ref<ParticleLockAt> particle;
};
