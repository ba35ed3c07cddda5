#include "engine/render/picture.h"

#include <chrono>
#include <optional>

#include <gmock/gmock.h>

#include "engine/content/fields.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PictureTest : public EngineTest {
 protected:
  Asset<Picture> LoadSvg(const std::string& text) {
    ReplaceFile(app->DataFolder() / "picture.svg", text);
    return Picture::Load(app->DataFolder() / "picture.svg");
  }
};

TEST_F(PictureTest, AnSvgGivesItsSizeBorderAndPixels) {
  const Asset<Picture> picture = LoadSvg(R"(<svg stroke-width="3" width="20" height="10" data-border="1 2 3 4">
      <rect width="20" height="5" fill="#ff0000"/></svg>)");

  EXPECT_EQ(picture->Size(), Vec2(20, 10));
  EXPECT_EQ(picture->GetBorder(), (Border{1, 2, 3, 4}));
  EXPECT_EQ(picture->Pixels().At(10, 2), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture->Pixels().At(10, 8).a, 0);
}

TEST_F(PictureTest, APngSurvivesEncodingAndDecoding) {
  Bitmap bitmap(3, 2, {10, 20, 30, 255});
  bitmap.At(2, 0) = {200, 100, 50, 128};
  const Asset<Picture> picture = Picture::FromBytes(bitmap.EncodePng());

  EXPECT_EQ(picture->Size(), Vec2(3, 2));
  EXPECT_EQ(picture->Pixels().pixels, bitmap.pixels);
}

// Where the root gives no width or height in pixels, the decoder takes the viewBox's.
TEST_F(PictureTest, AnSvgSizeIsReadFromItsRootAndOnePastTheLimitIsRefusedBeforeDecoding) {
  // No size for one that is refused.
  const std::pair<const char*, std::optional<Vec2>> cases[] = {
      {R"(width="20" height="10" viewBox="0 0 30000 30000")", Vec2(20, 10)},
      {R"(width="20px" height="10px")", Vec2(20, 10)},
      {R"(viewBox="0 0 20 10")", Vec2(20, 10)},
      {R"(width="100%" height="100%" viewBox="5,5,20,10")", Vec2(20, 10)},
      {"\n\twidth = '30000' height=\"30000\"", std::nullopt},
      {R"(width="3e4px" height="10")", std::nullopt},
      {R"(viewBox="0 0 30000 10")", std::nullopt},
      {R"(width="100%" height="10" viewBox="0 0 9000 10")", std::nullopt},
      {R"(width="20cm" height="10")", std::nullopt},
      {R"(width="20")", std::nullopt},
  };
  for (const auto& [root, size] : cases) {
    SCOPED_TRACE(root);
    const std::string svg = fmt::format(R"(<svg {}><rect width="20" height="10" fill="#ff0000"/></svg>)", root);
    if (!size) {
      const auto start = std::chrono::steady_clock::now();
      EXPECT_THROW(LoadSvg(svg), std::runtime_error);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
      continue;
    }
    const Asset<Picture> picture = LoadSvg(svg);
    EXPECT_EQ(picture->Size(), *size);
    EXPECT_EQ(Vec2(picture->Pixels().width, picture->Pixels().height), *size);
  }
  // A JPEG's frame header, height first, follows its tables.
  const std::string jpeg =
      std::string("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\x00\x0a\x23\x28", 17) + std::string(12, '\0');
  EXPECT_THAT([&] { Picture::FromBytes(jpeg); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("9000 x 10 pixels")));
}

TEST_F(PictureTest, WhatIsNoPictureIsRefused) {
  for (const std::string& bytes : {std::string(), std::string("hello"), Bitmap(9, 9).EncodePng().substr(0, 40)}) {
    EXPECT_THROW(Picture::FromBytes(bytes), std::runtime_error);
  }
  EXPECT_THROW(LoadSvg("hello"), std::runtime_error);
  EXPECT_THROW(LoadSvg(R"(<svg width="4" height="4" data-border="1 2"/>)"), std::runtime_error);
}

}  // namespace
}  // namespace engine
