#include "engine/render/picture_decoder.h"

#include <climits>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/picture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Decodings that hold their thread until let go, known by the order in which they began. Those that begin at or past
// `held` end at once.
class HeldDecodings {
 public:
  ~HeldDecodings() { LetGoAll(); }

  // `name` is what `Begun` tells of it.
  std::shared_ptr<const PictureDecoder::Decoding> Make(std::string name = "") {
    return std::make_shared<const PictureDecoder::Decoding>(
        std::async(std::launch::deferred, [this, name] { return Hold(name); }));
  }

  // Holds only those that have begun, and tells how many that is.
  int HoldOnlyThoseBegun() {
    const std::lock_guard lock(mutex);
    return held = static_cast<int>(begun.size());
  }
  void LetGo(int order) {
    const std::lock_guard lock(mutex);
    letGo.insert(order);
    changed.notify_all();
  }
  void LetGoAll() {
    const std::lock_guard lock(mutex);
    held = 0;
    changed.notify_all();
  }
  std::multiset<std::string> Begun() {
    const std::lock_guard lock(mutex);
    return {begun.begin(), begun.end()};
  }

 private:
  Bitmap Hold(const std::string& name) {
    std::unique_lock lock(mutex);
    const int order = static_cast<int>(begun.size());
    begun.push_back(name);
    changed.wait(lock, [&] { return order >= held || letGo.contains(order); });
    return Bitmap(1, 1);
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> begun;
  int held = INT_MAX;
  std::set<int> letGo;
};

// Long enough for every idle thread to take what it may.
void LetThreadsSettle() { std::this_thread::sleep_for(200ms); }

TEST(PictureDecoderTest, QuittingWhilePicturesDecodeWaitsForThoseInProgressAndBeginsNoOther) {
  HeldDecodings decodings;
  std::vector<std::shared_ptr<const PictureDecoder::Decoding>> waiting;
  std::optional<PictureDecoder> decoder(std::in_place);
  for (int i = 0; i < 12; ++i) {
    waiting.push_back(decodings.Make());
    decoder->Add({}, waiting.back());
  }
  decoder->Start();
  LetThreadsSettle();
  const int inProgress = decodings.HoldOnlyThoseBegun();

  std::jthread quitting([&] { decoder.reset(); });
  LetThreadsSettle();
  // The last to begin first: a thread that has not been asked to stop when its decoding ends would begin another.
  for (int order = inProgress - 1; order >= 0; --order) {
    decodings.LetGo(order);
    std::this_thread::sleep_for(100ms);
  }
  quitting.join();

  EXPECT_EQ(decodings.Begun().size(), inProgress);
}

TEST(PictureDecoderTest, LargePicturesAreDecodedOneAtATimeAndSmallOnesBesideThem) {
  if (std::thread::hardware_concurrency() < 4) GTEST_SKIP() << "one thread decodes everything here";
  HeldDecodings decodings;
  const std::pair<Asset<Picture>, std::string> pictures[] = {{Picture::FromBitmap(Bitmap(512, 512)), "large"},
                                                             {Picture::FromBitmap(Bitmap(600, 800)), "large"},
                                                             {Picture::FromBitmap(Bitmap(511, 512)), "small"}};
  std::vector<std::shared_ptr<const PictureDecoder::Decoding>> waiting;
  PictureDecoder decoder;
  for (const auto& [picture, name] : pictures) {
    waiting.push_back(decodings.Make(name));
    decoder.Add(picture, waiting.back());
  }
  decoder.Start();
  LetThreadsSettle();

  EXPECT_EQ(decodings.Begun(), (std::multiset<std::string>{"large", "small"}));
  decodings.LetGoAll();
}

}  // namespace
}  // namespace engine
