/*
 * Puts a connection check and a rewarded advert in front of a reward, whose outcome arrives
 * through a callback.
 */
#include "ui/rewarded_claim.h"

#include "engine/ui/control.h"
#include "services/ads_manager.h"
#include "ui/notices/ui_toast.h"

using namespace engine;

bool CheckConnection() {
  if (AdsManager::IsConnected()) return true;
  UIToast::ShowNotice("No Internet Connection!");
  return false;
}

void ClaimByAdvert(Ref<Component> owner, const std::string& placement, const std::string& item, Ref<Button> button,
                   Action onEarned) {
  if (button) button->interactable = false;
  // Captured by copy, because the outcome may come after this function has returned. Owner and
  // button are tested again then.
  const auto onOutcome = [owner, button, onEarned](AdEvent outcome) {
    if (button) button->interactable = true;
    if (outcome != AdEvent::Success) return AdsManager::ShowNotice(outcome);
    if (owner) onEarned();
  };
  AdsManager::ShowVideoReward(onOutcome, placement, item);
}
