#include "engine/render/picture_decoder.h"

#include <climits>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/picture.h"

namespace engine {
namespace {

// Decodings that hold their thread until let go, known by the order in which they began.
class HeldDecodings {
 public:
  ~HeldDecodings() { LetGoAll(); }

  // `name` is what `Begun` tells of it.
  std::shared_ptr<const PictureDecoder::Decoding> Make(std::string name = "") {
    return std::make_shared<const PictureDecoder::Decoding>(
        std::async(std::launch::deferred, [this, name] { return Hold(name); }));
  }

  // Whether `count` have begun, or ended, within `seconds`; for what must not happen, whether it did.
  bool AwaitBegun(std::size_t count, double seconds = 10) { return Await(begun, count, seconds); }
  bool AwaitEnded(std::size_t count, double seconds = 10) { return Await(ended, count, seconds); }
  void LetGo(std::size_t order) {
    const std::lock_guard lock(mutex);
    letGo.insert(order);
    changed.notify_all();
  }
  void LetGoAll() {
    const std::lock_guard lock(mutex);
    isAllLetGo = true;
    changed.notify_all();
  }
  std::multiset<std::string> Begun() {
    const std::lock_guard lock(mutex);
    return {begun.begin(), begun.end()};
  }

 private:
  Bitmap Hold(const std::string& name) {
    std::unique_lock lock(mutex);
    const std::size_t order = begun.size();
    begun.push_back(name);
    changed.notify_all();
    changed.wait(lock, [&] { return isAllLetGo || letGo.contains(order); });
    ended.push_back(name);
    changed.notify_all();
    return Bitmap(1, 1);
  }

  bool Await(const std::vector<std::string>& names, std::size_t count, double seconds) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return names.size() >= count; });
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> begun, ended;
  bool isAllLetGo = false;
  std::set<std::size_t> letGo;
};

// A thread that ignored being asked to stop would begin the next within this.
constexpr double kLongestStopping = 0.5;

TEST(PictureDecoderTest, QuittingWhilePicturesDecodeWaitsForNoneAndBeginsNoOther) {
  HeldDecodings decodings;
  std::vector<std::shared_ptr<const PictureDecoder::Decoding>> waiting;
  // So many pixels that one thread alone takes them, one at a time.
  const Asset<Picture> large = Picture::FromBitmap(Bitmap(512, 512));
  std::optional<PictureDecoder> decoder(std::in_place);
  for (int i = 0; i < 12; ++i) {
    waiting.push_back(decodings.Make());
    decoder->Add(large, waiting.back());
  }
  decoder->Start();
  ASSERT_TRUE(decodings.AwaitBegun(1));

  // The decoding in progress is still held.
  std::future<void> quitting = std::async(std::launch::async, [&] { decoder.reset(); });
  EXPECT_EQ(quitting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  decodings.LetGo(0);
  EXPECT_TRUE(decodings.AwaitEnded(1));
  EXPECT_FALSE(decodings.AwaitBegun(2, kLongestStopping));
}

TEST(PictureDecoderTest, PicturesOfAQuarterOfAMillionPixelsAreDecodedOneAtATimeAndSmallerOnesBesideThem) {
  if (std::thread::hardware_concurrency() < 4) GTEST_SKIP() << "one thread decodes everything here";
  HeldDecodings decodings;
  const std::pair<Asset<Picture>, std::string> pictures[] = {{Picture::FromBitmap(Bitmap(512, 512)), "many"},
                                                             {Picture::FromBitmap(Bitmap(600, 800)), "many"},
                                                             {Picture::FromBitmap(Bitmap(511, 512)), "fewer"}};
  std::vector<std::shared_ptr<const PictureDecoder::Decoding>> waiting;
  PictureDecoder decoder;
  for (const auto& [picture, name] : pictures) {
    waiting.push_back(decodings.Make(name));
    decoder.Add(picture, waiting.back());
  }
  decoder.Start();
  // A thread that took anything would take the second of many pixels before the one of fewer.
  ASSERT_TRUE(decodings.AwaitBegun(2));
  EXPECT_FALSE(decodings.AwaitBegun(3, kLongestStopping));
  EXPECT_EQ(decodings.Begun(), (std::multiset<std::string>{"many", "fewer"}));

  decodings.LetGoAll();
  EXPECT_TRUE(decodings.AwaitEnded(3));
}

}  // namespace
}  // namespace engine
