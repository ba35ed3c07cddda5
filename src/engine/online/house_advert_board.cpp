/*
 * Hangs posters in two frames: a banner that moves on to the next poster after a time, and a page
 * animated from its own age. ShowPage puts the page in its starting state, OnUpdate then ages and
 * animates it, and Close takes it down. Button presses and the end of a countdown leave through
 * the delegates. Both frames use the same posters, but each keeps its own place among them.
 */
#include "engine/online/house_advert_board.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// A full turn takes 360 / 12 = 30 seconds.
constexpr float kRayDegreesPerSecond = 12;
// How far and how fast the page's picture swells and shrinks.
constexpr float kPulseDepth = 0.02f;
constexpr float kPulseRate = 2.5f;

}  // namespace

void HouseAdvertBoard::ShowBanner(bool isShown) {
  if (isShown) banner.HangNext(posters);
  banner.root->SetActive(isShown);
}

void HouseAdvertBoard::ShowPage(bool isVideo) {
  page.HangNext(posters);
  page.root->SetActive(true);
  likeButton->Object().SetActive(true);
  thanks->SetActive(false);
  countdown->SetActive(isVideo);
  rewardEarned->SetActive(false);
  // HangNext has set the age to 0, so this puts the rays, the picture and the countdown back to
  // their start before the first update.
  AnimatePage();
  // The back key must not work the screens that the page hides.
  Input::WithholdKeys(true);
  Input::CancelPointers();
}

bool HouseAdvertBoard::IsPageShown() const { return page.root->IsActive(); }

void HouseAdvertBoard::OnCreate() {
  closeButton->onClick.Add(this, &HouseAdvertBoard::Close);
  likeButton->onClick.Add(this, &HouseAdvertBoard::Like);
}

void HouseAdvertBoard::OnUpdate() {
  banner.age += Time::RealDelta();
  // The age also grows while the banner is hidden, which does no harm because ShowBanner hangs a
  // new poster and so resets it.
  if (banner.root->IsActive() && banner.age >= bannerSeconds) banner.HangNext(posters);
  if (!IsPageShown()) return;
  page.age += Time::RealDelta();
  AnimatePage();
}

void HouseAdvertBoard::AnimatePage() {
  rays->localRotation = AngleAxis(page.age * kRayDegreesPerSecond, kForward);
  page.picture->GetTransform().localScale = Vec3(1 + kPulseDepth * std::sin(page.age * kPulseRate));
  if (countdown->IsActive()) RunCountdown();
}

void HouseAdvertBoard::RunCountdown() {
  // Rounds up, so a video of 5 seconds shows 5 at the start and still shows 1 at 4.2 seconds.
  secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(videoSeconds - page.age))));
  progress->fillAmount = 1 - page.age / videoSeconds;
  if (page.age < videoSeconds) return;
  // Hiding the countdown keeps AnimatePage from coming back here, so `onWatched` is called once
  // for a video. A page closed early never gets this far.
  countdown->SetActive(false);
  rewardEarned->SetActive(true);
  onWatched();
}

// The button goes away with the first press, so one page yields at most one click.
void HouseAdvertBoard::Like() {
  likeButton->Object().SetActive(false);
  thanks->SetActive(true);
  onClicked();
}

void HouseAdvertBoard::Close() {
  // The page is down and the keys are released before listeners hear of it, so they can put up
  // another page at once.
  page.root->SetActive(false);
  Input::WithholdKeys(false);
  onClosed();
}

void HouseAdvertBoard::Frame::HangNext(const std::vector<Poster>& posters) {
  // Goes round the list: with three posters, a count of 3 gives the first one again.
  const Poster& poster = posters[nextPoster++ % posters.size()];
  background->color = poster.color;
  picture->picture = poster.picture;
  title->SetText(poster.title);
  onSlogan(poster.sloganKey);
  age = 0;
}

void HouseAdvertBoard::Poster::Describe(Fields& fields) {
  fields("picture", picture).Required();
  fields("color", color);
  fields("title", title);
  fields("sloganKey", sloganKey);
}

void HouseAdvertBoard::Frame::Describe(Fields& fields) {
  fields("root", root).Required();
  fields("background", background).Required();
  fields("picture", picture).Required();
  fields("title", title).Required();
  fields("onSlogan", onSlogan);
}

void HouseAdvertBoard::Describe(Fields& fields) {
  fields("posters", posters).Required();
  fields("banner", banner).Required();
  fields("page", page).Required();
  fields("bannerSeconds", bannerSeconds);
  fields("videoSeconds", videoSeconds);
  fields("rays", rays).Required();
  fields("closeButton", closeButton).Required();
  fields("likeButton", likeButton).Required();
  fields("thanks", thanks).Required();
  fields("countdown", countdown).Required();
  fields("rewardEarned", rewardEarned).Required();
  fields("secondsLeft", secondsLeft).Required();
  fields("progress", progress).Required();
}

// HangNext takes a remainder by the number of posters and RunCountdown divides by `videoSeconds`,
// so neither may be 0.
void HouseAdvertBoard::Validate() const {
  if (posters.empty()) throw std::invalid_argument("there must be a poster");
  if (videoSeconds <= 0) throw std::invalid_argument("videoSeconds must be above 0");
}

}  // namespace engine
