/*
 * Serves rewarded videos, interstitials and banners from a single board, and turns what happens on
 * it into the reports of AdvertClient. Initialize creates the board and starts a check of
 * availability that renews itself every frame. Show records in `showing` whose page is up, which
 * decides where clicks, rewards and closings are reported. Answers to requests wait for the next
 * frame in `deferred`.
 */
#include "engine/online/advert_client.h"
#include "engine/online/deferred_calls.h"
#include "engine/online/house_advert_board.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

constexpr const char* kBoardTemplate = "adverts/house_adverts";
constexpr const char* kUnavailable = "No advert is available";

// Serves the adverts of the board's template. Like a real network, it has none to offer offline.
class HouseAdverts final : public AdvertClient {
 public:
  void Initialize(const std::string&, const std::vector<std::string>&) override {
    // A second call would otherwise add another board and a second availability check.
    if (board) return;
    SceneObject& object = Instantiate(Content::Template(kBoardTemplate));
    object.KeepAcrossLoads();
    board = object.GetComponent<HouseAdvertBoard>();
    board->onClicked.Add(this, &HouseAdverts::OnClicked);
    board->onWatched.Add(this, &HouseAdverts::OnWatched);
    board->onClosed.Add(this, &HouseAdverts::OnClosed);
    deferred.NextFrame([this] { WatchAvailability(false); });
  }

  ~HouseAdverts() override {
    // The board is kept across loads and its delegates point to this client, so it has to go when
    // the client does.
    if (board) board->Object().DestroyImmediate();
  }

  bool IsRewardedAvailable() const override { return CanServe(); }
  void ShowRewarded(const std::string&) override { Show(rewarded, IsRewardedAvailable()); }

  bool IsInterstitialReady() const override { return isInterstitialLoaded && CanServe(); }
  void LoadInterstitial() override {
    deferred.NextFrame([this] {
      isInterstitialLoaded = CanServe();
      ReportLoad(interstitial);
    });
  }
  void ShowInterstitial(const std::string&) override {
    Show(interstitial, IsInterstitialReady());
    // Any attempt uses up the loaded advert, even one that fails, so LoadInterstitial has to be
    // called again before the next.
    isInterstitialLoaded = false;
  }

  void LoadBanner(const std::string&) override {
    isBannerWanted = true;
    deferred.NextFrame([this] {
      // A DestroyBanner in the meantime calls the load off, with no report of either outcome.
      if (!isBannerWanted) return;
      if (CanServe()) board->ShowBanner(true);
      ReportLoad(banner);
    });
  }
  void DestroyBanner() override {
    isBannerWanted = false;
    if (board) board->ShowBanner(false);
  }

 private:
  bool CanServe() const { return board && Device::IsOnline(); }

  // Each run hands its answer to the next, and only a change is reported. Starting from false, the
  // answers true, true, false make two reports, at the first and the third.
  void WatchAvailability(bool wasAvailable) {
    const bool isAvailable = IsRewardedAvailable();
    deferred.NextFrame([this, isAvailable] { WatchAvailability(isAvailable); });
    if (isAvailable != wasAvailable) rewarded.onReady();
  }

  void ReportLoad(const Reports& kind) const {
    if (CanServe()) {
      kind.onReady();
    } else {
      kind.onLoadFailed(kUnavailable);
    }
  }

  void Show(const Reports& kind, bool isReady) {
    // The page that is up answers a second request for its kind.
    if (showing == &kind) return;
    if (!isReady || showing) return deferred.NextFrame([&kind] { kind.onShowFailed(kUnavailable); });
    showing = &kind;
    // Only a rewarded page has a countdown, so OnWatched comes for no other kind.
    board->ShowPage(showing == &rewarded);
    deferred.NextFrame([&kind] { kind.onShown(); });
  }

  void OnClicked() { showing->onClicked(); }
  void OnWatched() { showing->onRewarded(); }
  // Clears `showing` before the report, so a listener may ask for the next advert from inside it;
  // Show would otherwise still see a page up.
  void OnClosed() { std::exchange(showing, nullptr)->onClosed(); }

  Ref<HouseAdvertBoard> board;
  // The kind whose page is up.
  const Reports* showing = nullptr;
  bool isInterstitialLoaded = false;
  bool isBannerWanted = false;
  // The waiting calls hold `this` and references to the Reports, which works because they are
  // dropped when this member ends with the client.
  DeferredCalls deferred;
};

}  // namespace

std::unique_ptr<AdvertClient> AdvertClient::Embedded() { return std::make_unique<HouseAdverts>(); }

}  // namespace engine
