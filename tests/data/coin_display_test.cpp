/*
 * Runs the real data manager and a coin label through frames and reads the number off the label: a
 * loaded balance appears, a gain counts up over time, a loss lands at once. A second case asks for
 * a video's coins where no advert is available.
 */
#include "data/coin_manager.h"
#include "data/data_test.h"
#include "engine/ui/text.h"
#include "services/ads_manager.h"

using namespace engine;

namespace {

using CoinDisplay = DataTest;

TEST_F(CoinDisplay, ShowsTheLoadedBalanceCountsGainsUpAndDropsAtOnce) {
  Start();
  ReplaceFile(SavePath(), Sample("veteran"));
  LoadObjects(R"([{"template": "managers/data"}, {"name": "Coins", "components": {
    "RectTransform": {}, "Text": {}, "UITextNumber": {}, "CoinManager": {"number": "."}}}])");
  const auto shown = [&] { return std::stoi(Named<Text>("Coins").GetText()); };
  RunFrames(2);
  EXPECT_EQ(shown(), 8215);

  CoinManager::Add(1000);
  RunSeconds(0.2);
  // At 0.2 s the count must be under way, at 0.6 s done.
  EXPECT_THAT(shown(), testing::AllOf(testing::Gt(8215), testing::Lt(9215)));
  RunSeconds(0.4);
  EXPECT_EQ(shown(), 9215);

  CoinManager::Add(-9000);
  RunFrames(2);
  EXPECT_EQ(shown(), 215);
}

TEST_F(CoinDisplay, AVideoThatFailsPaysNothing) {
  Launch();
  std::vector<AdEvent> results;
  CoinManager::GetByAds(nullptr, "Shop", [&](AdEvent result) { results.push_back(result); });
  EXPECT_THAT(results, testing::ElementsAre(AdEvent::NotAvailable));
  EXPECT_EQ(CoinManager::TotalCoin(), 0);
}

}  // namespace
