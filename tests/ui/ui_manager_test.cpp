/*
 * Checks UIManager in a scene of two objects: one holds the component, and Other is there for its
 * lists to name. Load splices a test's fields into the component's JSON, and the tests then run
 * frames before they read what came of it. Effects outside the scene are read from the log, the
 * opened links and the files on disk.
 */
#include "ui/ui_manager.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "support/game_test.h"

using namespace engine;

namespace {

class Registry : public GameTest {
 protected:
  void Load(const std::string& fields = "") {
    LoadObjects(R"([{"name": "Registry", "components": {"UIManager": {)" + fields + R"(}}}, {"name": "Other"}])");
  }
};

TEST_F(Registry, ScalesByTheShapeOfItsRectangleAndAnnouncesItOnce) {
  // The scale does not simply follow the height: at width 1080 it is 1 for 1920, 0.96 for 2160 and
  // 1 again for 2340.
  const std::pair<const char*, float> cases[] = {
      {"1080, 1920", 1}, {"1080, 2340", 1}, {"1080, 2160", 0.96f}, {"1536, 2048", 1.12f}, {"900, 900", 1.22f}};
  for (const auto& [size, scale] : cases) {
    Restart();
    Load(fmt::format(R"("uiRect": [0, 0, {}], "scaleRatioTransform": ["Other"])", size));
    int announced = 0;
    UIManager::OnSizeChanged.Add(&Named("Other"), [&] { ++announced; });
    RunFrames(5);
    EXPECT_EQ(Named("Other").GetTransform().localScale, Vec3(scale)) << size;
    EXPECT_EQ(announced, 1);
    // Equal counts mean that no orientation change was logged other than the one from Unknown to
    // Portrait.
    EXPECT_EQ(Logged("OnOrientationChanged: Unknown Portrait"), Logged("OnOrientationChanged"));
    EXPECT_EQ(UIManager::currentOrientation.Get(), UIManager::Orientation::Portrait);
  }
}

TEST_F(Registry, FollowsThePlatform) {
  Device::Info().platform = Platform::Android;
  Load(R"("androidList": ["Other"], "appIdDROI": "a.b")");
  RunFrames();
  EXPECT_FALSE(Named("Other").IsActive());
  EXPECT_EQ(UIManager::shareUrl.Value(), "market://details?id=a.b");
}

TEST_F(Registry, FeedbackCannotAddFieldsToTheMail) {
  Load(R"("email": "to@x.example", "emailCC": "cc@x.example")");
  UIManager::Feedback("1+1 &bcc=é");
  const std::string& link = Device::OpenedUrls().at(0);
  EXPECT_THAT(link, testing::StartsWith("mailto:to@x.example?cc=cc@x.example&subject=Feedback%20from%20Torvane&body="));
  // A bare & would begin a new field of the link. The é becomes two escapes because it is two
  // bytes in UTF-8.
  EXPECT_THAT(link, testing::HasSubstr("1%2b1%20%26bcc%3d%c3%a9"));
}

TEST_F(Registry, SavesSharesAndDeletesAScreenshot) {
  Load();
  UIManager::instance->TakeScreenshotAndShare();
  RunFrames(5);
  EXPECT_EQ(Picture::Load(options.dataDir / "torvane.png")->Size(), Display::Size());
  EXPECT_EQ(Logged("No sharing set up for this platform."), 1);
  UIManager::DelScreenShot();
  RunFrames();
  EXPECT_FALSE(exists(UIManager::screenshotPath()));

  // A folder with something in it now stands where the file should go, so the save has to fail.
  create_directories(UIManager::screenshotPath() / "in the way");
  // Stays empty until the callback runs, which tells a reported failure from no report at all.
  std::optional<bool> isSaved;
  UIManager::TakeScreenShot(
      0, true, [&](bool saved) { isSaved = saved; }, true);
  RunFrames(5);
  EXPECT_EQ(isSaved, false);
}

TEST_F(Registry, ReadsItsScreenshotBackFromAFolderOfAnyName) {
  Quit();
  // In a link, # would cut the path short and %20 would turn into a space, so this name is only
  // found if the path is escaped or never treated as a link.
  options.dataDir /= "my games #1 %20";
  create_directories(options.dataDir);
  Start();
  Load();
  ReplaceFile(UIManager::screenshotPath(), Bitmap(3, 2).EncodePng());
  std::optional<Asset<Picture>> sprite;
  UIManager::GetScreenShot([&](Asset<Picture> loaded) { sprite = loaded; });
  ASSERT_TRUE(RunUntil([&] { return sprite.has_value(); }, 10));
  EXPECT_TRUE(*sprite && (*sprite)->Size() == Vec2(3, 2));
}

}  // namespace
