#include "engine/render/picture_decoder.h"

#include <climits>
#include <optional>
#include <set>

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Decodings that hold their thread until let go, known by the order in which they began. Those that begin at or past
// `held` end at once.
class HeldDecodings {
 public:
  std::shared_ptr<const PictureDecoder::Decoding> Make() {
    return std::make_shared<const PictureDecoder::Decoding>(
        std::async(std::launch::deferred, [this] { return Hold(); }));
  }

  // Holds only those that have begun, and tells how many that is.
  int HoldOnlyThoseBegun() {
    const std::lock_guard lock(mutex);
    return held = began;
  }
  void LetGo(int order) {
    const std::lock_guard lock(mutex);
    letGo.insert(order);
    changed.notify_all();
  }
  int Began() {
    const std::lock_guard lock(mutex);
    return began;
  }

 private:
  Bitmap Hold() {
    std::unique_lock lock(mutex);
    const int order = began++;
    changed.wait(lock, [&] { return order >= held || letGo.contains(order); });
    return Bitmap(1, 1);
  }

  std::mutex mutex;
  std::condition_variable changed;
  int began = 0;
  int held = INT_MAX;
  std::set<int> letGo;
};

TEST(PictureDecoderTest, QuittingWhilePicturesDecodeWaitsForThoseInProgressAndBeginsNoOther) {
  HeldDecodings decodings;
  std::vector<std::shared_ptr<const PictureDecoder::Decoding>> waiting;
  std::optional<PictureDecoder> decoder(std::in_place);
  for (int i = 0; i < 12; ++i) {
    waiting.push_back(decodings.Make());
    decoder->Add({}, waiting.back());
  }
  decoder->Start();
  while (decodings.Began() == 0) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(200ms);
  const int inProgress = decodings.HoldOnlyThoseBegun();

  std::jthread quitting([&] { decoder.reset(); });
  std::this_thread::sleep_for(200ms);
  // The last to begin first: a thread that has not been asked to stop when its decoding ends would begin another.
  for (int order = inProgress - 1; order >= 0; --order) {
    decodings.LetGo(order);
    std::this_thread::sleep_for(100ms);
  }
  quitting.join();

  EXPECT_EQ(decodings.Began(), inProgress);
}

}  // namespace
}  // namespace engine
