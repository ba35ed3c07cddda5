#include "engine/render/picture.h"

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

TEST_F(PictureTest, WhatIsNoPictureIsRefused) {
  for (const std::string& bytes : {std::string(), std::string("hello"), Bitmap(9, 9).EncodePng().substr(0, 40)}) {
    EXPECT_THROW(Picture::FromBytes(bytes), std::runtime_error);
  }
  EXPECT_THROW(LoadSvg("hello"), std::runtime_error);
  EXPECT_THROW(LoadSvg(R"(<svg width="4" height="4" data-border="1 2"/>)"), std::runtime_error);
}

}  // namespace
}  // namespace engine
