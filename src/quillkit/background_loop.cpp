/*
 * The offset is worked out afresh from the clock at each update, not added up frame by frame, and
 * written to a material that other renderers may share. The value found at creation is therefore
 * kept and restored on disabling.
 */
#include "quillkit/background_loop.h"

#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

void BackgroundLoop::SetOffset(Vec2 value) {
  if (Near(value, offset)) return;
  offset = value;
  meshRenderer->SharedMaterial().textureOffset = offset;
}

void BackgroundLoop::Describe(Fields& fields) {
  fields("scrollXSpeed", scrollXSpeed);
  fields("scrollYSpeed", scrollYSpeed);
}

void BackgroundLoop::OnCreate() {
  meshRenderer = GetComponent<MeshRenderer>();
  organicOffset = meshRenderer->SharedMaterial().textureOffset;
}

void BackgroundLoop::OnUpdate() {
  // A speed of 0.1 gives an offset of 2.5 after 25 seconds.
  if (scrollXSpeed > 0 || scrollYSpeed > 0)
    SetOffset(Vec2(scrollXSpeed, scrollYSpeed) * static_cast<float>(Time::Now()));
}

void BackgroundLoop::OnDisable() {
  if (meshRenderer) meshRenderer->SharedMaterial().textureOffset = organicOffset;
}
