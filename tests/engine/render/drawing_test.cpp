/*
 * Draws small scenes and judges them by single pixels and by the counts of draws, instances and
 * uploaded texels. The fixture starts the engine at 200 x 200 pixels with one camera; a test
 * places objects, calls Shoot to render into a bitmap, and reads that bitmap with At, which takes
 * world coordinates. The statistics are read after a Shoot and tell of its frame. Pictures loaded
 * from files are decoded in the background, so their tests keep shooting until the texels arrive
 * or a deadline passes.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/files.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/flat_quad.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/pictures_at_the_limit.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kDark{0, 0, 0, 255};

// An overlay whose content is a function set by the test. The function must be set before the next
// frame, as calling an empty std::function throws; overlays that paint nothing therefore still get
// an empty lambda.
class Painting final : public Overlay {
 public:
  void Paint(QuadBatch& batch, const Camera&) override { paint(batch); }

  std::function<void(QuadBatch&)> paint;
};

Asset<Picture> Solid(Pixel pixel, int side = 8) { return Picture::FromBitmap(Bitmap(side, side, pixel)); }

// A square of side 2 that faces the camera.
Mesh Square(std::string name, Color color) {
  Mesh mesh;
  mesh.name = std::move(name);
  mesh.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh.normals.assign(4, -kForward);
  mesh.colors.assign(4, color);
  // All four corners share one texture coordinate, so the whole square shows a single texel: in a
  // picture two texels wide, the centre of the left one.
  mesh.uvs.assign(4, {0.25f, 0.5f});
  mesh.indices = {0, 1, 2, 0, 2, 3};
  // Corners 0 and 2 are opposite each other, so they span the bounds, which have no depth.
  mesh.boundsMin = mesh.positions[0];
  mesh.boundsMax = mesh.positions[2];
  return mesh;
}

Asset<Model> ModelOf(std::vector<Mesh> meshes) {
  auto model = std::make_shared<Model>();
  model->meshes = std::move(meshes);
  return model;
}

// A camera that shows 20 x 20 metres round the origin, against black.
class DrawingTest : public EngineTest {
 protected:
  void SetUp() override {
    options.width = options.height = 200;
    Start();
    camera = Make<Camera>();
    camera->GetTransform().localPosition = {0, 0, -10};
    // At 10 metres, half of 90 degrees reaches 10 * tan(45) = 10 metres to each side, so 200
    // pixels cover 20 metres and one metre at z = 0 is 10 pixels. The pixel positions in the tests
    // rest on this.
    camera->fieldOfView = 90;
    camera->clear = Camera::Clear::SolidColor;
  }

  template <class T>
  T& MakeAt(Vec3 position) {
    T& component = Make<T>();
    component.GetTransform().localPosition = position;
    return component;
  }

  MeshRenderer& Place(const Asset<Model>& model, Vec3 position) {
    MeshRenderer& renderer = MakeAt<MeshRenderer>(position);
    renderer.model = model;
    // Without light, a pixel equals the mesh's colour exactly and can be compared with EXPECT_EQ.
    renderer.SharedMaterial().unlit = true;
    return renderer;
  }

  void Shoot() { shot = Display::Capture(); }
  Pixel At(float x, float y, float z = 0) const {
    // The point is projected with the camera as it stands now, so a camera moved since the last
    // Shoot reads the wrong pixel. Screen y counts up from the bottom and bitmap rows count down
    // from the top: (5, 5, 0) is at (150, 150) on screen, which is row 199 - 150 = 49.
    const Vec3 point = camera->WorldToScreenPoint({x, y, z});
    return shot.At(Saturate(point.x), shot.height - 1 - Saturate(point.y));
  }

  Ref<Camera> camera;
  Bitmap shot;
};

TEST_F(DrawingTest, ScreenAndWorldPointsAgreeInBothProjections) {
  Display::SetSize(100, 200);
  // The field of view spans the height: 10 metres up and down, but 5 to each side at half the
  // width. The point is thus the lower right corner, at a depth of 10.
  EXPECT_LT(Distance(camera->WorldToScreenPoint({5, -10, 0}), {100, 0, 10}), 1e-3f);

  camera->GetTransform().localRotation = Euler({30, 20, 0});
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 point{2, -3, 4}, onScreen = camera->WorldToScreenPoint(point);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(onScreen);
    // Walking the distance to the point along the ray must end on the point, which also requires a
    // direction of length one that leads away from the camera.
    EXPECT_LT(Distance(ray.origin + ray.direction * Distance(ray.origin, point), point), 1e-3f);
  }
}

TEST_F(DrawingTest, CopiesShareADrawDespiteOwnColoursAndUnseenOnesAreSkipped) {
  const Asset<Model> model = ModelOf({Square("Tile", {0, 0, 1, 1})});
  MeshRenderer& original = Place(model, {-5, 5, 0});
  const auto copyAt = [&](Vec3 position) -> SceneObject& {
    return Instantiate(original.Object(), nullptr, {position});
  };
  // The colour goes into this copy's own material, so the others keep the shared one and yet all
  // are drawn together.
  copyAt({5, 5, 0}).GetComponent<MeshRenderer>()->OwnMaterial().SetColor(Material::PropertyId("_DiffuseColor"),
                                                                         {1, 0, 0, 1});
  // Its centre is out of view, but its left edge at 9.5 is inside the limit of 10, so it must not
  // be skipped.
  copyAt({10.5f, 0, 0});
  copyAt({30, 0, 0});
  copyAt({0, 0, 0}).layer = Layer::Named("UI");
  copyAt({0, -5, 0}).SetActive(false);
  // The braces stand for a default Layer, not for an empty set: ordinary objects stay visible and
  // the copy on the UI layer does not.
  camera->cullingMask = LayerMask::Of({});
  Shoot();

  EXPECT_EQ(At(-5, 5), kBlue);
  EXPECT_GT(At(5, 5).r, 150) << "a red dye shows on blue";
  EXPECT_EQ(At(9.8f, 0), kBlue);
  EXPECT_EQ(At(0, 0), kDark);
  EXPECT_EQ(Display::Statistics().drawCalls, 1);
  // The original, the red copy and the one at the edge. The copy at 30 metres, the one on the UI
  // layer and the inactive one must not count.
  EXPECT_EQ(Display::Statistics().instances, 3);
}

TEST_F(DrawingTest, TheLightEnabledLastHolds) {
  Place(ModelOf({Square("Tile", kWhite)}), kZero).SharedMaterial().unlit = false;
  camera->clear = Camera::Clear::Background;
  Lighting &front = Make<Lighting>(), &back = Make<Lighting>();
  // The casts assign the light's values alone and leave the rest of the component as it is. The
  // front light shines onto the side that the camera sees and gives red. The back light shines on
  // the far side, so its blue third value is all the tile shows, and its green fourth value fills
  // the background.
  static_cast<Daylight&>(front) = {kForward, {1, 0, 0, 1}, kBlack, kBlack};
  static_cast<Daylight&>(back) = {-kForward, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
  Shoot();
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(5, 5), kGreen);

  // With the later light disabled, the earlier one must take over again without being enabled
  // anew.
  back.SetEnabled(false);
  Shoot();
  EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(DrawingTest, ATextureScrollsByItsOffset) {
  Bitmap stripes(2, 1, kRed);
  stripes.At(1, 0) = kGreen;
  Material& material = Place(ModelOf({Square("Tile", kWhite)}), kZero).SharedMaterial();
  material.texture = Picture::FromBitmap(stripes);
  // The square samples at 0.25, the red texel. An offset of 0.5 moves that to 0.75, the green one,
  // and 3.0 gives 3.25, which wraps round to red.
  for (const auto& [offset, expected] : {std::pair(0.0f, kRed), {0.5f, kGreen}, {3.0f, kRed}}) {
    material.textureOffset.x = offset;
    Shoot();
    EXPECT_EQ(At(0, 0), expected) << offset;
  }
}

TEST_F(DrawingTest, SkinsFollowTheirBonesAndEachCrowdUsesItsLighterMesh) {
  const Asset<Model> model =
      ModelOf({Square("Body", {1, 0, 0, 1}), Square("Crowd", {0, 1, 0, 1}), Square("Tiny", {0, 0, 1, 1})});
  model->bones.resize(2);
  // Bone 1 rests 8 metres up and bone 0 at the origin. The body hangs half on each and rises 4
  // metres, the lighter meshes hang on bone 1 alone and rise 8. The soldiers' scale of 0.5 halves
  // this, so the body shows at y = 2 and the others at y = 4, and a pixel tells which mesh was
  // drawn.
  model->bones[1].rest.position = {0, 8, 0};
  for (Mesh& mesh : model->meshes) mesh.joints.assign(4, {1, 0, 0, 0});
  model->meshes[0].weights.assign(4, {0.5f, 0.5f, 0, 0});
  for (Mesh& mesh : std::span(model->meshes).subspan(1)) mesh.weights.assign(4, {1, 0, 0, 0});
  const auto addSoldier = [&](float x) {
    SkinnedMeshRenderer& skin = MakeAt<SkinnedMeshRenderer>({x, 0, 0});
    skin.SharedMaterial().unlit = true;
    skin.GetTransform().localScale = kOne * 0.5f;
    // The object is inactive until the animator has its model, so that the animator is not enabled
    // without one.
    skin.Object().SetActive(false);
    skin.Object().AddComponent<Animator>().model = model;
    skin.Object().SetActive(true);
  };
  addSoldier(-5);
  Shoot();
  EXPECT_EQ(At(-5, 2), kRed);

  // With 62 soldiers in all, everyone changes to the second mesh, including the first soldier, who
  // was drawn with the body before.
  for (int i = 0; i < 60; ++i) addSoldier(0);
  addSoldier(5);
  Shoot();
  EXPECT_EQ(At(-5, 4), kGreen);
  EXPECT_EQ(At(5, 4), kGreen);
  EXPECT_EQ(Display::Statistics().drawCalls, 1);

  // This makes 202 soldiers, enough for the third mesh, but only from far enough away: at 6 metres
  // the second mesh stays, at 10 the third is used.
  for (int i = 0; i < 140; ++i) addSoldier(0);
  camera->GetTransform().localPosition = {0, 0, -6};
  Shoot();
  EXPECT_EQ(At(-5, 4), kGreen) << "a great crowd near by is too big on screen for its tiny mesh";

  camera->GetTransform().localPosition = {0, 0, -10};
  Shoot();
  EXPECT_EQ(At(-5, 4), kBlue);
  EXPECT_EQ(Display::Statistics().drawCalls, 1);
}

TEST_F(DrawingTest, OverlaysPaintInOrderUprightAndClippedInOneDraw) {
  Bitmap flag(16, 16, kGreen);
  // The first 8 rows are the upper half, so an upright flag is red above and green below.
  std::fill_n(flag.pixels.begin(), 16 * 8, kRed);
  const Asset<Picture> picture = Picture::FromBitmap(flag);
  Painting &top = Make<Painting>(), &bottom = Make<Painting>();
  // The top overlay is made first, so painting in order of creation would put the blue one over
  // it.
  top.sortOrder = 1;
  top.paint = [&](QuadBatch& batch) { batch.Add(FlatQuad(kZero, kRight * 2.0f, kUp * 2.0f, kWhite), picture.get()); };
  bottom.paint = [](QuadBatch& batch) {
    // The clip starts at (0, -5) and measures 5 by 10, leaving x from 0 to 5 and y from -5 to 5 of
    // a larger quad. Each point outside, checked below, lies beyond a different edge. The flag's
    // red pixel at x = -1 also shows that the clip does not carry over to the next overlay.
    batch.clip = Rect{{0, -5}, {5, 10}};
    batch.Add(FlatQuad(kZero, kRight * 8.0f, kUp * 8.0f, {0, 0, 1, 1}), nullptr);
  };
  Shoot();

  EXPECT_EQ(At(-1, 1), kRed);
  EXPECT_EQ(At(1, -1), kGreen);
  EXPECT_EQ(At(4, 4), kBlue);
  for (const Vec2 outside : {Vec2(-4, 4), Vec2(6, 0), Vec2(4, 6), Vec2(4, -6)})
    EXPECT_EQ(At(outside.x, outside.y), kDark);
  EXPECT_EQ(Display::Statistics().drawCalls, 1);
}

TEST_F(DrawingTest, PicturesStayRightWhileTheAtlasFillsAndIsEmptied) {
  const Asset<Picture> lasting = Solid(kRed);
  Asset<Picture> passing;
  // Both pictures are captured by reference, so each frame paints whatever passing holds at that
  // time.
  Make<Painting>().paint = [&](QuadBatch& batch) {
    batch.Add(FlatQuad({-5, 0, 0}, kRight, kUp, kWhite), lasting.get());
    batch.Add(FlatQuad({5, 0, 0}, kRight, kUp, kWhite), passing.get());
  };
  for (std::uint8_t i = 0; i < 60; ++i) {
    // Assigning drops the test's hold on the picture before, so its room may be used again. The
    // green channel differs in each round, which would reveal texels left from an earlier picture,
    // and the larger size from round 20 on fills the atlas faster.
    passing = Solid({0, i, 255, 255}, i < 20 ? 490 : 1100);
    Shoot();
    ASSERT_EQ(At(-5, 0), kRed);
    ASSERT_EQ(At(5, 0), (Pixel{0, i, 255, 255}));
  }
}

// Rows of rooms as tall as the tallest on them would need a second page for these, and the pictures that show
// together would no longer share a draw.
TEST_F(DrawingTest, SharedPicturesOfMixedHeightsFillTheGapsOfOnePage) {
  struct Shape {
    int width, height;
    Pixel colour;
  };
  std::vector<Asset<Picture>> shaped;
  // Heights 640 and 280 add up to 920, so the third picture fits above or below the second beside
  // the first, which is 1016 tall.
  for (const Shape& shape : {Shape{248, 1016, kRed}, {392, 640, kGreen}, {592, 280, kBlue}, {120, 120, kRed}}) {
    shaped.push_back(Picture::FromBitmap(Bitmap(shape.width, shape.height, shape.colour)));
  }
  Make<Painting>().paint = [&](QuadBatch& batch) {
    for (std::size_t i = 0; i < shaped.size(); ++i) {
      batch.Add(FlatQuad({-7.5f + 5.0f * static_cast<float>(i), 0, 0}, kRight, kUp, kWhite), shaped[i].get());
    }
  };
  Shoot();
  EXPECT_EQ(Display::Statistics().drawCalls, 1);
  for (std::size_t i = 0; i < shaped.size(); ++i) {
    EXPECT_EQ(At(-7.5f + 5.0f * static_cast<float>(i), 0), shaped[i]->Pixels().At(0, 0)) << i;
  }
}

// Framing and uploading a large picture takes longer than a frame in software, this one several frames on any machine.
TEST_F(DrawingTest, ALargePictureGoesIntoTheAtlasInPartsWhenDecodedAndIsFinishedWhenItShowsFirst) {
  constexpr int kSide = 2000;
  // With the frame round it that keeps the smallest level apart.
  constexpr std::int64_t kTexels = std::int64_t{kSide + 8} * (kSide + 8);
  const std::filesystem::path file = app->DataFolder() / "large.svg";
  // Red covers the upper half of a green square, so that the pixels checked later show whether
  // both halves arrived.
  ReplaceFile(file, fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="#00ff00"/>)"
                                R"(<rect width="{0}" height="{1}" fill="#ff0000"/></svg>)",
                                kSide, kSide / 2));
  // The first round lets the whole picture go up unseen. The second shows it as soon as a first
  // part is up, when the rest is still to come.
  for (const bool showsEarly : {false, true}) {
    const Asset<Picture> picture = Picture::Load(file);
    bool isShown = false;
    Painting& painting = Make<Painting>();
    painting.paint = [&](QuadBatch& batch) {
      if (isShown) batch.Add(FlatQuad(kZero, kRight * 4.0f, kUp * 4.0f, kWhite), picture.get());
    };
    std::int64_t uploaded = 0;
    int framesUploading = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (uploaded < kTexels && !(showsEarly && uploaded > 0) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Shoot();
      uploaded += Display::Statistics().uploadedTexels;
      framesUploading += Display::Statistics().uploadedTexels > 0;
    }
    ASSERT_GT(uploaded, 0) << "never taken in while it did not show";
    EXPECT_TRUE(showsEarly || framesUploading > 2) << "taken in whole, in " << framesUploading << " frames";

    isShown = true;
    Shoot();
    // The frame that first shows the picture must upload exactly what is left: nothing in the
    // first round, and all remaining texels in the second.
    EXPECT_EQ(Display::Statistics().uploadedTexels, kTexels - uploaded) << showsEarly;
    EXPECT_EQ(At(0, 3), kRed) << showsEarly;
    EXPECT_EQ(At(0, -3), kGreen) << showsEarly;
    // The lambda refers to locals of this round, so the overlay must be gone before they are.
    painting.Object().DestroyImmediate();
  }
}

// A menu's many small pictures would otherwise all go up in the frame that first shows it, and a PNG's in the frame
// that loads it.
TEST_F(DrawingTest, SmallPicturesAndPngsGoIntoTheAtlasAheadOfTheirFirstDrawing) {
  Bitmap halves(40, 40, kGreen);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) halves.At(x, y) = kRed;
  }
  ReplaceFile(app->DataFolder() / "small.png", halves.EncodePng());
  ReplaceFile(app->DataFolder() / "small.svg",
              R"(<svg width="40" height="40"><rect width="40" height="40" )"
              R"(fill="#00ff00"/><rect width="40" height="20" fill="#ff0000"/></svg>)");
  for (const char* name : {"small.png", "small.svg"}) {
    const Asset<Picture> picture = Picture::Load(app->DataFolder() / name);
    // The size must be known right after loading, before any frame has been drawn.
    EXPECT_EQ(picture->Size(), Vec2(40, 40)) << name;
    bool isShown = false;
    Painting& painting = Make<Painting>();
    painting.paint = [&](QuadBatch& batch) {
      if (isShown) batch.Add(FlatQuad(kZero, kRight * 4.0f, kUp * 4.0f, kWhite), picture.get());
    };
    std::int64_t uploaded = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The loop ends with the first upload, and the frame that shows the picture must then add
    // nothing, so a picture this small has to go up whole.
    while (uploaded == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Shoot();
      uploaded += Display::Statistics().uploadedTexels;
    }
    EXPECT_GT(uploaded, 0) << name << " never taken in while it did not show";

    isShown = true;
    Shoot();
    EXPECT_EQ(Display::Statistics().uploadedTexels, 0) << name;
    EXPECT_EQ(At(0, 3), kRed) << name;
    EXPECT_EQ(At(0, -3), kGreen) << name;
    painting.Object().DestroyImmediate();
  }
}

// The decoder makes room for the whole size that a file declares before it reads a pixel, and the atlas frames every
// picture with margins, so one past what both hold is refused from its header as it loads.
TEST_F(DrawingTest, APictureIsDrawnOrRefusedFromItsHeaderWithinSecondsAndOneBrokenDrawsEmpty) {
  using enum PictureAtTheLimit::Outcome;
  for (const PictureAtTheLimit& sample : PicturesAtTheLimit()) {
    SCOPED_TRACE(sample.file);
    const std::filesystem::path file = app->DataFolder() / sample.file;
    ReplaceFile(file, sample.bytes);
    // The clock starts before the file is loaded, so the three seconds cover reading, decoding and
    // drawing, or the refusal.
    const auto start = std::chrono::steady_clock::now();
    if (sample.outcome == Refused) {
      EXPECT_THAT([&] { Picture::Load(file); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("8184 is the most on a side")));
    } else {
      expectedEscapes += sample.outcome == DrawnEmpty;
      const Asset<Picture> picture = Picture::Load(file);
      Painting& painting = Make<Painting>();
      painting.paint = [&](QuadBatch& batch) {
        batch.Add(FlatQuad(kZero, kRight * 4.0f, kUp * 4.0f, kWhite), picture.get());
      };
      // It shows once decoded, which no frame waits for.
      do {
        Shoot();
      } while (!picture->IsDecoded() && std::chrono::steady_clock::now() - start < std::chrono::seconds(3));
      // Decoding may have ended after the last frame was drawn, so one more is needed to be sure
      // that the picture shows.
      Shoot();
      EXPECT_EQ(At(0, 0), sample.outcome == Drawn ? kRed : kDark);
      painting.Object().DestroyImmediate();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
  // Once for the file, however many frames tried to show it.
  EXPECT_EQ(Logged((app->DataFolder() / "cut.png").string() + ": the PNG file is cut short"), 1);
}

TEST_F(DrawingTest, ASpriteTilesOrStretchesToItsSize) {
  Bitmap halves(16, 16);
  for (int i = 0; i < 16 * 16; ++i) halves.pixels[i] = i % 16 < 8 ? kRed : kGreen;
  SpriteRenderer& sprite = Make<SpriteRenderer>();
  sprite.sprite = Picture::FromBitmap(halves);
  // 16 pixels at 4 per unit make the picture 4 metres wide, half the size set below.
  sprite.pixelsPerUnit = 4;
  sprite.size = {8, 4};
  using enum SpriteRenderer::DrawMode;
  // Simple keeps 4 metres and ends at x = 2, so 3 is dark. Sliced stretches the halves over 8
  // metres, making all right of 0 green. Tiled repeats every 4 metres from -4, so red runs from 0
  // to 2 and green from 2 to 4.
  for (const auto& [mode, atOne, atThree] :
       {std::tuple(Simple, kGreen, kDark), {Sliced, kGreen, kGreen}, {Tiled, kRed, kGreen}}) {
    sprite.drawMode = mode;
    Shoot();
    EXPECT_EQ(At(1, 0), atOne) << NameOf(mode);
    EXPECT_EQ(At(3, 0), atThree) << NameOf(mode);
  }
}

TEST_F(DrawingTest, BurstsAppearAfterTheirDelayAndBlendModesShareADraw) {
  ParticleSystem& system = MakeAt<ParticleSystem>({3, 0, 0});
  system.effect = std::make_shared<ParticleEffect>();
  system.effect->picture = Solid(kRed);
  ParticleBurst& glow = system.effect->bursts.emplace_back();
  glow.picture = Solid(kGreen);
  glow.blend = BlendMode::Additive;
  glow.size = {4, 4};
  glow.delay = {0.2f, 0.2f};
  system.Emit(1);
  Shoot();
  EXPECT_EQ(At(3, 0), kRed);

  RunSeconds(0.3);
  Shoot();
  // Green added to the red particle gives yellow. At 4.5 the glow, 4 metres wide round x = 3,
  // reaches past the red one and lies alone on black. Additive and ordinary blending must still go
  // out in one draw.
  EXPECT_EQ(At(3, 0), (Pixel{255, 255, 0, 255}));
  EXPECT_EQ(At(4.5f, 0), kGreen);
  EXPECT_EQ(Display::Statistics().drawCalls, 1);
}

TEST_F(DrawingTest, AParticleInsideAnOverlayIsPaintedInItsTurnAndOthersFlyOverAll) {
  Painting& below = Make<Painting>();
  below.paint = [](QuadBatch&) {};
  Painting& above = Make<Painting>();
  above.sortOrder = 1;
  above.paint = [](QuadBatch& batch) {
    // The quad reaches 6 metres to each side and so lies across both particles.
    batch.Add(FlatQuad({0, 0, 0}, kRight * 6.0f, kUp * 2.0f, {0, 1, 0, 1}), nullptr);
  };
  const auto emitAt = [&](Vec3 position) -> ParticleSystem& {
    ParticleSystem& system = MakeAt<ParticleSystem>(position);
    system.effect = std::make_shared<ParticleEffect>();
    system.effect->picture = Solid(kRed);
    system.effect->size = {2, 2};
    system.Emit(1);
    return system;
  };
  emitAt({-3, 0, 0}).GetTransform().SetParent(below.GetTransform());
  emitAt({3, 0, 0});
  Shoot();

  EXPECT_EQ(At(-3, 0), kGreen) << "an overlay above the one that holds the particle covers it";
  EXPECT_EQ(At(3, 0), kRed) << "a particle in no overlay flies over them all";
  EXPECT_EQ(Display::Statistics().drawCalls, 1);
}

// Painting asks no hierarchy which overlay holds a system: the system keeps it as the hierarchy changes.
TEST_F(DrawingTest, AParticleMovedIntoOrOutOfAnOverlayOrUnderOneThatComesOrGoesIsPaintedInTheRightTurn) {
  Painting& below = Make<Painting>("Below");
  below.paint = [](QuadBatch&) {};
  Painting& above = Make<Painting>("Above");
  above.sortOrder = 1;
  above.paint = [](QuadBatch& batch) { batch.Add(FlatQuad(kZero, kRight * 6.0f, kUp * 2.0f, {0, 1, 0, 1}), nullptr); };
  ParticleSystem& system = Make<ParticleSystem>("Sparks");
  system.effect = std::make_shared<ParticleEffect>();
  system.effect->picture = Solid(kRed);
  system.effect->size = {2, 2};
  // Long enough for the single particle to outlive all the steps.
  system.effect->lifetime = {100, 100};
  system.Emit(1);
  SceneObject& holder = SceneObject::Create("Holder");
  Transform& sparks = system.GetTransform();

  const auto gainOverlay = [&] {
    Painting& over = holder.AddComponent<Painting>();
    over.sortOrder = 2;
    over.paint = [](QuadBatch&) {};
  };
  const std::function<void()> steps[] = {
      [] {},
      [&] { sparks.SetParent(below.GetTransform()); },
      [&] { sparks.SetParent(holder.GetTransform()); },
      [&] { holder.GetTransform().SetParent(below.GetTransform()); },
      gainOverlay,
      [&] { holder.GetComponent<Painting>()->Destroy(); },
      [&] { holder.GetTransform().SetParent(nullptr); },
  };
  // Free, the particle flies over all: red. Under Below it is covered by Above: green. A holder
  // without an overlay frees it, until the holder itself goes under Below. The holder's own
  // overlay, with order 2, then lifts it over Above; once that is destroyed, Below counts again,
  // and without a parent the holder leaves it free.
  const Pixel seen[] = {kRed, kGreen, kRed, kGreen, kRed, kGreen, kRed};
  for (std::size_t step = 0; step < std::size(steps); ++step) {
    steps[step]();
    RunFrames();
    Shoot();
    EXPECT_EQ(At(0, 0), seen[step]) << "after step " << step;
  }
}

TEST_F(DrawingTest, AShadowFallsOnTheGroundButNotOnWhatStandsAboveIt) {
  camera->GetTransform().localPosition = {0, 10, 0};
  camera->GetTransform().localRotation = Euler({90, 0, 0});
  camera->backgroundColor = kWhite;
  MeshRenderer& lid = Place(ModelOf({Square("Lid", {0, 1, 0, 1})}), {0, 1, 0});
  lid.GetTransform().localRotation = Euler({90, 0, 0});
  lid.Object().AddComponent<BlobShadow>().radius = 5;
  Shoot();

  // The lid stands a metre above the ground, inside the shadow's radius, and must keep its pure
  // green. Seen from above it hides the ground to about 1.1 metres, so 2 is shaded ground and 6 is
  // beyond the radius of 5.
  EXPECT_EQ(At(0, 1, 0), kGreen);
  EXPECT_LT(At(2, 0, 0).r, 200);
  EXPECT_EQ(At(6, 0, 0).r, 255);
}

TEST_F(DrawingTest, TheInterfaceCameraDrawsSharplyOverTheWorldAtAnyFineness) {
  Place(ModelOf({Square("Tile", {0, 0, 1, 1})}), {-5, 0, 0});
  camera->cullingMask = LayerMask::Of({});
  Camera& interface = MakeAt<Camera>({0, 0, -10});
  interface.orthographic = true;
  // Clearing depth alone keeps the world that the first camera has drawn.
  interface.clear = Camera::Clear::DepthOnly;
  interface.cullingMask = LayerMask::Of(Layer::Named("UI"));
  Painting& panel = Make<Painting>();
  panel.Object().layer = Layer::Named("UI");
  // The right edge is at 1.1 metres, the line between pixels 110 and 111, which are the two
  // checked below. At half resolution that line would fall inside a pixel, so the panel must be
  // drawn at full size whatever the scale of the world.
  panel.paint = [](QuadBatch& batch) { batch.Add(FlatQuad({0.1f, 0, 0}, kRight, kUp, {1, 0, 0, 1}), nullptr); };

  for (const auto& [scale, samples] : {std::pair(1.0f, 1), {1.0f, 4}, {0.5f, 1}, {0.85f, 4}}) {
    Display::SetResolutionScale(scale);
    Display::SetAntiAliasing(samples);
    Shoot();
    EXPECT_EQ(At(-5, 0), kBlue);
    EXPECT_EQ(At(1.05f, 0), kRed);
    EXPECT_EQ(At(1.15f, 0), kDark);
  }
}

TEST_F(DrawingTest, ACameraCapturesItselfEnlargedOnATransparentBackground) {
  Material& glass = Place(ModelOf({Square("Tile", {1, 0, 0, 1})}), {0, 5, 0}).SharedMaterial();
  glass.blend = BlendMode::Alpha;
  glass.color.a = 0.4f;
  camera->backgroundColor = kClear;
  const Bitmap capture = camera->Capture(4);

  ASSERT_EQ(std::pair(capture.width, capture.height), std::pair(800, 800));
  // The tile's centre is 50 pixels from the top, or 200 when enlarged four times. Alpha is 0.4 *
  // 255 = 102, and red stays 255 because the colour is not multiplied by alpha.
  EXPECT_EQ(capture.At(400, 200), (Pixel{255, 0, 0, 102}));
  EXPECT_EQ(capture.At(400, 600).a, 0);
  // This would be 200,000 pixels on a side.
  EXPECT_THROW(camera->Capture(1000), std::runtime_error);
}

}  // namespace
}  // namespace engine
