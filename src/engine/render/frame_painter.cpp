#include "engine/render/frame_painter.h"

#include <chrono>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/lighting.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_painter.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kTakingInPerFrame{3};
// About half a millisecond of framing and uploading in software, which is how far a frame may overrun the time above.
// The first part of a picture also pays for its texture's storage: a few milliseconds for a whole screen's worth.
constexpr std::int64_t kTexelsAtATime = 1 << 15;

void ClearTo(Color color) {
  color = gl::Premultiplied(color);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
  }
}

}  // namespace

FramePainter::FramePainter() : shadowSpot(Picture::FromBitmap(BlobShadow::MakeSpot())) {
  glFrontFace(GL_CW);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

void FramePainter::Paint(const Viewport& output, Fineness fineness) {
  BeginFrame();
  const std::vector<Camera*> cameras = Roster<Camera>::Sorted(&Camera::DrawOrder);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(output.size) * fineness.resolutionScale)), 1);
  const bool hasOwnTarget = fineness.samples > 1 || size != output.size;
  const auto direct = hasOwnTarget ? std::ranges::find_if(cameras, &Camera::orthographic) : cameras.begin();
  const auto paintAll = [&](auto from, auto to) {
    for (auto camera = from; camera != to; ++camera) PaintCamera(**camera, camera == cameras.begin());
  };

  if (direct != cameras.begin()) {
    Viewport drawn = world.Prepare(size, fineness.samples);
    drawn.Bind();
    paintAll(cameras.begin(), direct);
    if (fineness.samples > 1) {
      const Viewport resolved = resolvedWorld.Prepare(size);
      std::exchange(drawn, resolved).CopyTo(resolved);
    }
    drawn.CopyTo(output);
  }
  output.Bind();
  if (cameras.empty()) ClearTo(kBlack);
  paintAll(direct, cameras.end());
}

const RenderTarget& FramePainter::PaintHidden(glm::ivec2 size, Fineness fineness) {
  Paint(hidden.Prepare(size), fineness);
  return hidden;
}

Bitmap FramePainter::Capture(const Camera& camera, glm::ivec2 size) {
  BeginFrame();
  RenderTarget target(GL_RGBA8);
  target.Prepare(size).Bind();
  ClearTo(kClear);
  PaintCamera(camera, false);
  Bitmap bitmap = target.Read();
  std::ranges::for_each(bitmap.pixels, Unpremultiply);
  return bitmap;
}

FrameStatistics FramePainter::Statistics() const {
  FrameStatistics frame = statistics;
  frame.uploadedTexels = atlas.UploadedTexels();
  frame.waitingPictures = atlas.WaitingPictures();
  return frame;
}

void FramePainter::BeginFrame() {
  statistics = {};
  atlas.Trim();
  meshes.Trim();
  const std::vector<std::shared_ptr<const Picture>> loaded = Service<PictureDecoder>().TakeAdded();
  for (const std::shared_ptr<const Picture>& picture : loaded) atlas.MakeRoomFor(*picture);
  if (!loaded.empty()) atlas.KeepRoomAhead();
  TakeInDecodedPictures();
}

// Framing and uploading pictures takes longer than a frame in software when many show at once, or one is large, which
// the first frame that showed them would otherwise pay. A few milliseconds a frame, a part of a picture at a time, so
// that neither the frames in which many are decoded nor those that meet a very large one stall instead.
void FramePainter::TakeInDecodedPictures() {
  // Pictures with pages of their own first: a small one that shows before it is in costs a millisecond or less.
  for (std::shared_ptr<const Picture>& picture : Service<PictureDecoder>().TakeDecoded()) {
    (Atlas::HasOwnPage(*picture) ? decodedWithOwnPage : decodedSharing).push_back(std::move(picture));
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto* decoded : {&decodedWithOwnPage, &decodedSharing}) {
    while (!decoded->empty() && std::chrono::steady_clock::now() - start < kTakingInPerFrame) {
      if (atlas.TakeIn(*decoded->front(), kTexelsAtATime)) decoded->pop_front();
    }
  }
}

void FramePainter::PaintCamera(const Camera& camera, bool isFirst) {
  const View view(camera);
  const Daylight light = Lighting::Current();
  meshes.Gather(view);
  if (camera.clear == Camera::Clear::DepthOnly && !isFirst) {
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    ClearTo(camera.clear == Camera::Clear::Background ? light.background : camera.backgroundColor);
  }

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  meshes.DrawOpaque(view, light);

  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  PaintGroundMarks(view);
  glEnable(GL_CULL_FACE);
  meshes.DrawTranslucent(view, light);
  glDepthMask(GL_TRUE);

  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  PaintOverlaysAndFlyingParticles(view);
  quads.Draw(view);
}

void FramePainter::PaintGroundMarks(const View& view) {
  for (const BlobShadow* shadow : Roster<BlobShadow>::All()) {
    if (view.SeesLayerOf(*shadow)) shadow->Paint(quads, *shadowSpot);
  }
  for (const SpriteRenderer* sprite : Roster<SpriteRenderer>::Sorted(&SpriteRenderer::InstanceId)) {
    if (view.SeesLayerOf(*sprite)) sprite->Paint(quads);
  }
  PaintParticles(quads, view, ParticlePass::Ground);
  quads.Draw(view);
}

void FramePainter::PaintOverlaysAndFlyingParticles(const View& view) {
  std::vector<Overlay*> overlays;
  for (Overlay* overlay : Roster<Overlay>::Sorted(&Overlay::DrawOrder)) {
    if (view.SeesLayerOf(*overlay)) overlays.push_back(overlay);
  }
  // A system inside an overlay, such as the coins that fly across the interface, is painted in that overlay's turn,
  // so that whatever lies above the overlay also covers it. The others fly over every overlay.
  std::unordered_map<const Overlay*, std::vector<const ParticleSystem*>> held;
  std::vector<const ParticleSystem*> free;
  for (const ParticleSystem* system : SeenParticleSystems(view)) {
    const Overlay* holder = system->HoldingOverlay();
    const bool isPainted = holder && std::ranges::find(overlays, holder) != overlays.end();
    (isPainted ? held[holder] : free).push_back(system);
  }

  for (Overlay* overlay : overlays) {
    Guarded(overlay->Name(), [&] { overlay->Paint(quads, view.camera); });
    quads.clip.reset();
    if (const auto found = held.find(overlay); found != held.end()) {
      PaintParticles(quads, view, ParticlePass::Flying, found->second);
    }
  }
  PaintParticles(quads, view, ParticlePass::Flying, free);
}

}  // namespace engine
