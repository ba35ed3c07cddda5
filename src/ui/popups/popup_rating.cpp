/*
 * Decides when to ask for a rating and in which form. Show tests whether an offer is due, and
 * Ins_Show then picks the popup or the in-app review by a stored flag. Putting the popup off or
 * rating low sets that flag, so later offers take the in-app way. A high rating goes to the store
 * page through DORate, which also serves the in-app review, and every answer stores a time before
 * which no new offer is due.
 */
#include "ui/popups/popup_rating.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/online/online.h"
#include "engine/online/review_client.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween.h"
#include "quillkit/game_state_manager.h"
#include "services/analytics_manager.h"
#include "ui/insistent_show.h"
#include "ui/notices/ui_toast.h"
#include "ui/optional_views.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

constexpr const char* kNextOfferKey = "lastTimePromtRate";
constexpr const char* kIsAutoKey = "isAutoPromtRate";
constexpr int kDaysAfterLater = 1;
constexpr int kDaysAfterLowRating = 3;
constexpr int kDaysAfterStore = 7;
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr float kLaterButtonDelay = 1.5f;
constexpr float kThanksDelay = 0.5f;

// Stores the end of the rest, not its start: 3 days put it 259200 seconds from now.
void RestFor(int days) { PopupRating::SetLastTimePromtRate(DateTime::Now().AddSeconds(days * kSecondsPerDay)); }

void Thank() { UIToast::ShowNotice("Thanks for your rating!"); }

void Decline(const std::string& eventName, int days, Action onHidden) {
  AnalyticsManager::LogEvent(eventName);
  // The flag and the rest are saved before the popup starts to hide, so they hold even if the game
  // is closed during the animation.
  PopupRating::SetIsAutoPromtRate(true);
  RestFor(days);
  PopupRating::Hide(std::move(onHidden));
}

void RateHigh() {
  AnalyticsManager::LogEvent("Rate_High");
  // Waits until the popup has hidden, then runs on UIManager, so the routine does not depend on
  // the popup staying active.
  PopupRating::Hide([] { UIManager::DoStartCoroutine(PopupRating::DORate(false)); });
}

// The pointer is taken by value, so the coroutine's own copy keeps the operation alive across the
// frames of waiting.
Routine Await(std::shared_ptr<const ReviewOperation> step, const char* name) {
  while (!step->isDone) co_await NextFrame();
  Log::Info("{}: {} IsSuccessful: {} IsDone: {}", name, NameOf(step->error), step->IsSuccessful(), step->isDone);
}

Routine ReviewInApp() {
  const auto request = Online::Get<ReviewClient>().RequestReviewFlow();
  co_await Await(request, "RequestReviewFlow");
  // The launch needs the ticket of a successful request. If either step fails, control falls
  // through to the store page.
  if (request->IsSuccessful()) {
    Log::Info("RequestReviewFlow: GetResult: {}", request->ticket);
    const auto launch = Online::Get<ReviewClient>().LaunchReviewFlow(request->ticket);
    co_await Await(launch, "LaunchReviewFlow");
    if (launch->IsSuccessful()) co_return;
  }
  UIManager::OpenStorePage();
}

}  // namespace

void PopupRating::OnStart() {
  if (!title) Log::Warning("title NULL");
  if (!message) Log::Warning("message NULL");
  SetLabel(message, messagesString);
  laterButton->onClick.Set(this, [] { Decline("Rate_Close", kDaysAfterLater, {}); });
  for (const Ref<Button>& button : lowButtons) {
    // The button's name completes the event name, so renaming a button in content changes what is
    // logged.
    button->onClick.Set(this, [button] { Decline("Rate_Low_" + button->Name(), kDaysAfterLowRating, Thank); });
  }
  for (const Ref<Button>& button : highButtons) button->onClick.Set(this, RateHigh);
}

bool PopupRating::IsTimeToPromtRate() {
  if (!GameStateManager::IsIn(GameState::Complete)) return false;
  const std::int64_t period = DataManager::GameConfig().promtRateAtWin;
  // A period below 1 turns the offer off, and is tested first to avoid dividing by zero. With a
  // period of 3 the offer is due at play counts 2, 5, 8 and so on.
  if (period < 1 || DataManager::UserData()->TotalPlay() % period != period - 1) return false;
  return DateTime::Now() > LastTimePromtRate();
}

void PopupRating::Show() {
  if (!instance) return Log::Error("PopupRating NULL");
  if (IsTimeToPromtRate()) instance->Ins_Show();
}

void PopupRating::Ins_Show() {
  // A call during the popup's animation is dropped before it can log a second offer.
  if (anim->IsAnimation()) return;
  AnalyticsManager::LogEvent("Rate_Offer");
  if (IsAutoPromtRate()) return AutoPromtRate();
  Rate();
}

void PopupRating::Rate() {
  // The popup starts without this button. It comes back 1.5 seconds after offerLater runs, in real
  // time, so a slowed or paused game does not hold it back.
  SetShown(laterButton, false);
  const auto offerLater = [button = laterButton] {
    Tween::DelayedCall(kLaterButtonDelay, [button] { SetShown(button, true); }).SetId(button).InRealTime();
  };
  ShowInsistently(anim, {}, offerLater, /*playback=*/true);
}

void PopupRating::AutoPromtRate() { UIManager::DoStartCoroutine(DORate(true)); }

void PopupRating::Hide(Action onHide) {
  if (instance) instance->anim->Hide(std::move(onHide));
}

Routine PopupRating::DORate(bool inappReview) {
  if (inappReview) {
    co_await ReviewInApp();
  } else {
    UIManager::OpenStorePage();
  }
  // The rest is stored before the delay and the thanks, whatever the player did in the review or
  // the store.
  RestFor(kDaysAfterStore);
  co_await Seconds(kThanksDelay);
  Thank();
}

DateTime PopupRating::LastTimePromtRate() {
  // With nothing stored, the date in 1999 lies in the past and does not hold back the first offer.
  return DateTime::Parse(Preferences::GetString(kNextOfferKey, DateTime(1999, 1, 1).ToString())).value_or(DateTime());
}

void PopupRating::SetLastTimePromtRate(DateTime time) {
  Preferences::SetString(kNextOfferKey, time.ToString());
  Preferences::Save();
}

bool PopupRating::IsAutoPromtRate() { return Preferences::GetInt(kIsAutoKey) == 1; }

void PopupRating::SetIsAutoPromtRate(bool isAuto) {
  Preferences::SetInt(kIsAutoKey, isAuto);
  Preferences::Save();
}

void PopupRating::Describe(Fields& fields) {
  fields("anim", anim).Required();
  fields("title", title);
  fields("message", message);
  fields("messagesString", messagesString);
  fields("lowButtons", lowButtons);
  fields("highButtons", highButtons);
  fields("laterButton", laterButton).Required();
  fields.Action("Ins_Show", &PopupRating::Ins_Show);
}
