/*
 * Checks what images draw, first as the area of the mesh they build, then as pixels of a captured
 * frame. The mesh test calls Build directly with its own rectangle, so it needs no new frame after
 * changing the image. The screen test goes through the whole canvas, where order, clipping and
 * tint come together.
 */
#include "engine/render/display.h"
#include "engine/ui/image.h"
#include "interface_test.h"

using namespace engine;

namespace {

using Painting = InterfaceTest;

// Half the cross product of a quad's diagonals is its area, if the corners go round in order: for
// 40 by 20 that is 1600 / 2 = 800. Overlapping quads count twice, so a share above 1 reveals them.
float AreaOf(const UiMesh& mesh) {
  float twice = 0;
  for (const UiQuad& quad : mesh) {
    const Vec2 a = quad.corners[2].position - quad.corners[0].position;
    const Vec2 b = quad.corners[3].position - quad.corners[1].position;
    twice += std::abs(a.x * b.y - a.y * b.x);
  }
  return twice / 2;
}

}  // namespace

TEST_F(Painting, ImagesCoverTheirShareOfTheRectangle) {
  LoadCanvas(R"([{"name": "Panel", "components": {"Image": {"picture": "pictures/ui/panel.svg"}}}])");
  Image& image = Named<Image>("Panel");
  const auto covered = [&](Vec2 size) {
    UiMesh mesh;
    image.Build({{-7, 3}, size}, 1, mesh);
    return AreaOf(mesh) / (size.x * size.y);
  };
  EXPECT_NEAR(covered({40, 20}), 1, 1e-3) << "borders larger than the rectangle must not overlap";
  for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
    // An amount of 2 has to fill the rectangle once, like 1.
    for (const float amount : {0.0f, 0.375f, 2.0f}) {
      image.fill = fill;
      image.fillAmount = amount;
      EXPECT_NEAR(covered({800, 400}), std::min(amount, 1.0f), 1e-3);
    }
  }
  image.fill = Image::Fill::None;
  image.preserveAspect = true;
  // The picture is square, so it covers 400 by 400 of 800 by 400.
  EXPECT_NEAR(covered({800, 400}), 0.5, 1e-3);
}

TEST_F(Painting, TheScreenShowsOrderClippingGreyAndOutlinedLetters) {
  LoadCanvas(R"([
    {"name": "Top", "components": {"RectTransform": {}, "Canvas": {"sortOrder": 1}, "Image": {"color": "#00ff00"}}},
    {"name": "Back", "components": {"Image": {"color": "#0000ff"}}},
    {"name": "Mask", "position": [0, 300], "components": {"RectTransform": {}, "RectMask": {}}, "children": [
      {"name": "Wide", "components": {"RectTransform": {"size": 300}, "Image": {"color": "#ff0000"}}}]},
    {"name": "Locked", "position": [0, -300], "components": {"RectTransform": {"size": 200},
      "Image": {"picture": "pictures/ui/button_green.svg"}, "Button": {"interactable": false}}},
    {"name": "Letter", "position": [0, 700], "components": {"RectTransform": {"size": 400},
      "Text": {"text": "I", "fontSize": 200, "outline": 20, "outlineColor": "#000000"}}}])");
  const Bitmap screen = Display::Capture();
  const auto pixel = [&](float x, float y) {
    // Canvas heights grow upwards and bitmap rows downwards, hence the subtraction.
    const Pixel found = screen.At(static_cast<int>(At(x, y).x), screen.height - static_cast<int>(At(x, y).y));
    return std::array<int, 3>{found.r, found.g, found.b};
  };
  // Top is the first sibling, and only its own canvas with a higher sort order puts it over Back.
  EXPECT_EQ(pixel(0, 0), (std::array{0, 255, 0}));
  EXPECT_EQ(pixel(40, 300), (std::array{255, 0, 0}));
  // The mask ends at 50, so Wide shows at 40 and Back at 60.
  EXPECT_EQ(pixel(60, 300), (std::array{0, 0, 255}));
  // Equal red and green mean that the green picture was drawn grey.
  EXPECT_EQ(pixel(0, -300)[0], pixel(0, -300)[1]);
  EXPECT_GT(pixel(0, -300)[0], 80);
  EXPECT_EQ(pixel(0, 700), (std::array{255, 255, 255}));
  for (const Vec2 offset : {Vec2(-28, 0), Vec2(28, 0), Vec2(0, -82), Vec2(0, 82)}) {
    EXPECT_EQ(pixel(offset.x, 700 + offset.y), (std::array{0, 0, 0}));
  }
}
