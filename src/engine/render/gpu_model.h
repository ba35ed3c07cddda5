#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/animation/model.h"
#include "engine/content/assets.h"
#include "engine/render/gl.h"

namespace engine {

// The top three rows of a matrix that keeps straight lines parallel.
struct AffineRows {
  explicit AffineRows(const Mat4& m)
      : rows{{{m[0].x, m[1].x, m[2].x, m[3].x}, {m[0].y, m[1].y, m[2].y, m[3].y}, {m[0].z, m[1].z, m[2].z, m[3].z}}} {}

  std::array<Vec4, 3> rows;
};

// What differs between the copies of a mesh in one draw.
struct MeshInstance {
  // Unused when posed: the bones are already in world space.
  AffineRows toWorld;
  // Multiplies the vertex colours; premultiplied.
  Pixel tint;
  // Added to them.
  Pixel glow;
  float firstBone = 0;
};

// A mesh in the driver's memory.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh);

  void Draw(std::span<const MeshInstance> instances) const;

  const Mesh& source;
  // The most that move any one vertex: 0 without a skin, 1 or 4.
  const int bonesPerVertex;

 private:
  gl::VertexArray layout;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;
  gl::Buffer instanceBuffer;
};

// How much of a model's shape is worth drawing, from all of it down to the least that reads at a glance.
enum class Detail { Full, Crowd, Tiny };

struct GpuModel {
  explicit GpuModel(Asset<Model> model);

  // The one mesh of that name. Without a name, the mesh for that detail: "Tiny", "Crowd" or "Body", the first of
  // those at or above it that the model has; or else all.
  std::span<const GpuMesh> Select(std::string_view name, Detail detail) const;

  Asset<Model> source;
  std::vector<GpuMesh> meshes;
  // A sphere round the model at rest.
  Vec3 centre = kZero;
  float radius = 0;
  int idleFrames = 0;
};

}  // namespace engine
