#include "engine/render/mesh_painter.h"

#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

// With more skinned models than this in view, those that look small use their "Crowd" mesh; with more than the
// second, those that look smaller still use "Tiny". Sizes are shares of the screen's height.
constexpr int kCrowdSize = 48;
constexpr float kSmallOnScreen = 0.15f;
constexpr int kHugeCrowdSize = 160;
constexpr float kTinyOnScreen = 0.1f;
// How far a pose may reach from the model at rest, in multiples of its radius. A stopped animator leaves the bones to
// a ragdoll, which may be flung far.
constexpr float kPoseReach = 1.25f;
constexpr float kRagdollReach = 3;
constexpr int kIdleFramesKept = 600;
constexpr int kBoneTextureUnit = 1;
// A software renderer sets triangles up on the calling thread and fills them on others, but only after a flush.
// Flushing this often lets the two overlap, which takes a third off a full frame.
constexpr int kTrianglesPerFlush = 24000;

// The one place that weighs how many skinned models are in view against how big a model looks.
Detail DetailFor(std::ptrdiff_t skinnedInView, float apparentSize) {
  if (skinnedInView > kHugeCrowdSize && apparentSize < kTinyOnScreen) return Detail::Tiny;
  if (skinnedInView > kCrowdSize && apparentSize < kSmallOnScreen) return Detail::Crowd;
  return Detail::Full;
}

float ReachOf(const Animator* animator) {
  if (!animator) return 1;
  return animator->IsEnabled() ? kPoseReach : kRagdollReach;
}

MeshInstance Painted(const Mat4& toWorld, const Material& material) {
  // Multiplying alone would turn a blue soldier black when dyed red, so a vivid dye also shines through.
  constexpr float kDyeGlow = 0.62f;
  const Color dye = material.diffuseColor;
  const float vividness = std::max({dye.r, dye.g, dye.b}) - std::min({dye.r, dye.g, dye.b});
  const bool isOpaque = material.blend == BlendMode::Opaque;
  Color tint = material.color * dye;
  if (isOpaque) tint.a = 1;
  return {AffineRows(toWorld), gl::ToBytes(gl::Premultiplied(tint, material.blend == BlendMode::Additive)),
          gl::ToBytes((dye * (vividness * kDyeGlow * tint.a)).WithAlpha(isOpaque ? 0 : 1))};
}

}  // namespace

MeshPainter::MeshPainter(Atlas& atlas, FrameStatistics& statistics)
    : atlas(atlas), statistics(statistics), isSoftware(gl::RendersInSoftware()) {
  glActiveTexture(GL_TEXTURE0 + kBoneTextureUnit);
  glBindTexture(GL_TEXTURE_2D, boneTexture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glActiveTexture(GL_TEXTURE0);
}

void MeshPainter::Gather(const View& view) {
  sightings.clear();
  batches.clear();
  bones.clear();
  flushedTriangles = statistics.triangles;
  for (SkinnedMeshRenderer* renderer : Roster<SkinnedMeshRenderer>::All()) {
    const Animator* animator = view.SeesLayerOf(*renderer) ? renderer->GetAnimator() : nullptr;
    if (!animator || !animator->model) continue;
    Consider(view, {Uploaded(animator->model), "", &renderer->DrawnMaterial(), animator,
                    renderer->GetTransform().LocalToWorld()});
  }
  const std::ptrdiff_t skinnedInView = std::ssize(sightings);
  for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
    if (!renderer->model || !view.SeesLayerOf(*renderer)) continue;
    Consider(view, {Uploaded(renderer->model), renderer->mesh, &renderer->DrawnMaterial(), nullptr,
                    renderer->GetTransform().LocalToWorld()});
  }
  for (const Sighting& sighting : sightings) AddInstances(sighting, DetailFor(skinnedInView, sighting.apparentSize));
  UploadBones();
}

void MeshPainter::Trim() {
  for (auto& [source, model] : models) ++model.idleFrames;
  std::erase_if(models, [](const auto& entry) { return entry.second.idleFrames > kIdleFramesKept; });
}

const GpuModel* MeshPainter::Uploaded(const Asset<Model>& model) {
  GpuModel& uploaded = models.try_emplace(model.get(), model).first->second;
  uploaded.idleFrames = 0;
  return &uploaded;
}

void MeshPainter::Consider(const View& view, Sighting sighting) {
  const Mat4& toWorld = sighting.toWorld;
  const Vec3 centre(toWorld * Vec4(sighting.model->centre, 1));
  const float scale = std::max({Length(Vec3(toWorld[0])), Length(Vec3(toWorld[1])), Length(Vec3(toWorld[2]))});
  const float radius = sighting.model->radius * scale;
  if (!view.Reaches(centre, radius * ReachOf(sighting.animator))) return;
  sighting.apparentSize = view.ApparentSize(centre, radius);
  sightings.push_back(sighting);
}

void MeshPainter::AddInstances(const Sighting& sighting, Detail detail) {
  const Material& material = *sighting.material;
  MeshInstance instance = Painted(sighting.toWorld, material);
  instance.firstBone = static_cast<float>(bones.size());
  const std::span<const Mat4> pose = sighting.animator ? sighting.animator->SkinMatrices() : std::span<const Mat4>();
  for (const Mat4& skin : pose) bones.emplace_back(sighting.toWorld * skin);
  const GLuint texture = material.texture ? atlas.Repeating(*material.texture) : 0;
  for (const GpuMesh& mesh : sighting.model->Select(sighting.mesh, detail)) {
    const MeshShader shader{pose.empty() ? 0 : mesh.bonesPerVertex, !material.unlit, texture != 0};
    const Look look{&mesh, shader, texture, material.textureOffset, material.blend != BlendMode::Opaque};
    auto batch = std::ranges::find(batches, look, &Batch::look);
    if (batch == batches.end()) batch = batches.insert(batch, {look, {}});
    batch->instances.push_back(instance);
  }
}

void MeshPainter::UploadBones() {
  if (bones.empty()) return;
  const int rows = (static_cast<int>(bones.size()) + kBonesPerRow - 1) / kBonesPerRow;
  bones.resize(rows * kBonesPerRow, bones.back());
  glActiveTexture(GL_TEXTURE0 + kBoneTextureUnit);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kBonesPerRow * 3, rows, 0, GL_RGBA, GL_FLOAT, bones.data());
  glActiveTexture(GL_TEXTURE0);
}

void MeshPainter::Draw(const View& view, const Daylight& light, bool translucent) {
  const gl::Program* inUse = nullptr;
  for (const auto& [look, instances] : batches) {
    if (look.isTranslucent != translucent) continue;
    auto known = programs.find(look.shader);
    if (known == programs.end()) {
      known = programs.try_emplace(look.shader, look.shader.VertexSource(), look.shader.FragmentSource()).first;
    }
    const gl::Program& program = known->second;
    if (std::exchange(inUse, &program) != &program) {
      program.Use();
      program.Set("worldToClip", view.worldToClip);
      program.Set("bones", kBoneTextureUnit);
      program.Set("toSun", -Normalized(light.direction));
      program.Set("toEye", -view.forward);
      program.Set("sun", light.sun);
      program.Set("ambient", light.ambient);
    }
    if (look.texture) {
      glBindTexture(GL_TEXTURE_2D, look.texture);
      program.Set("textureOffset", look.textureOffset);
    }
    Submit(*look.mesh, instances);
  }
}

void MeshPainter::Submit(const GpuMesh& mesh, std::span<const MeshInstance> instances) {
  const int triangles = std::max(static_cast<int>(mesh.source.indices.size() / 3), 1);
  const std::size_t mostAtOnce = isSoftware ? kTrianglesPerFlush / triangles + 1 : instances.size();
  while (!instances.empty()) {
    const int count = static_cast<int>(std::min(mostAtOnce, instances.size()));
    mesh.Draw(instances.first(count));
    instances = instances.subspan(count);
    ++statistics.drawCalls;
    statistics.instances += count;
    statistics.triangles += count * triangles;
    if (isSoftware && statistics.triangles - flushedTriangles >= kTrianglesPerFlush) {
      glFlush();
      flushedTriangles = statistics.triangles;
    }
  }
}

}  // namespace engine
