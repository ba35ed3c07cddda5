/*
 * Copies a model's meshes into the driver's buffers and picks which of them to draw. GpuMesh
 * records its vertex and instance layout once, so that Draw only refills the instance buffer.
 * GpuModel holds the asset that its meshes refer back to, and gives the bounds for culling.
 */
#include "engine/render/gpu_model.h"

namespace engine {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Pixel color;
  Vec2 uv;
  std::array<std::uint8_t, 4> joints;
  Vec4 weights;
};

// One vertex shared between bones, such as 0.5 and 0.5, makes the whole mesh use 4.
int BonesPerVertex(const Mesh& mesh) {
  if (!mesh.IsSkinned()) return 0;
  return std::ranges::all_of(mesh.weights, [](const Vec4& shares) { return shares.x > 0.999f; }) ? 1 : 4;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : source(mesh), bonesPerVertex(BonesPerVertex(mesh)) {
  std::vector<Vertex> vertices;
  // Normals, colours and uvs, and joints and weights when skinned, must be as many as the
  // positions.
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    vertices.push_back({mesh.positions[i], mesh.normals[i], gl::ToBytes(mesh.colors[i]), mesh.uvs[i], {}, {}});
    if (!mesh.IsSkinned()) continue;
    vertices.back().joints = mesh.joints[i];
    vertices.back().weights = mesh.weights[i];
  }
  // Bound first, because the vertex array records the index buffer and the attributes that follow.
  glBindVertexArray(layout);
  gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, mesh.indices, GL_STATIC_DRAW);
  gl::Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STATIC_DRAW);
  gl::SetAttributes({{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                     {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
                     {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                     {3, 2, GL_FLOAT, offsetof(Vertex, uv)},
                     {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, joints)},
                     {5, 4, GL_FLOAT, offsetof(Vertex, weights)}},
                    sizeof(Vertex));
  // The buffer is still empty here: the layout keeps its name, and Draw gives it data later.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  gl::SetAttributes({{6, 4, GL_FLOAT, offsetof(MeshInstance, toWorld)},
                     {7, 4, GL_FLOAT, offsetof(MeshInstance, toWorld) + sizeof(Vec4)},
                     {8, 4, GL_FLOAT, offsetof(MeshInstance, toWorld) + 2 * sizeof(Vec4)},
                     {9, 4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, tint)},
                     {10, 4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, glow)},
                     {11, 1, GL_FLOAT, offsetof(MeshInstance, firstBone)}},
                    sizeof(MeshInstance), true);
}

void GpuMesh::Draw(std::span<const MeshInstance> instances) const {
  glBindVertexArray(layout);
  gl::Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(source.indices.size()), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(instances.size()));
}

GpuModel::GpuModel(Asset<Model> model) : source(std::move(model)) {
  if (source->meshes.empty()) return;
  Vec3 low = source->meshes[0].boundsMin, high = source->meshes[0].boundsMax;
  for (const Mesh& mesh : source->meshes) {
    meshes.emplace_back(mesh);
    low = glm::min(low, mesh.boundsMin);
    high = glm::max(high, mesh.boundsMax);
  }
  // The sphere encloses the joint box: corners (0, 0, 0) and (2, 4, 4) give centre (1, 2, 2) and
  // radius 3.
  centre = (low + high) / 2.0f;
  radius = Distance(low, high) / 2;
}

// The span points into `meshes`, so it lasts no longer than they do.
std::span<const GpuMesh> GpuModel::Select(std::string_view name, Detail detail) const {
  const auto named = [this](std::string_view wanted) -> std::span<const GpuMesh> {
    for (const GpuMesh& mesh : meshes) {
      if (mesh.source.name == wanted) return {&mesh, 1};
    }
    return {};
  };
  // An unknown name gives an empty span, with no fall back to other meshes.
  if (!name.empty()) return named(name);
  // In the order of Detail's values, which index it.
  constexpr std::array<std::string_view, 3> kMeshOf{"Body", "Crowd", "Tiny"};
  // Tiny on a model with only "Body" and "Crowd" misses at level 2 and returns "Crowd" at level 1.
  for (int level = static_cast<int>(detail); level >= 0; --level) {
    if (const auto mesh = named(kMeshOf[level]); !mesh.empty()) return mesh;
  }
  return meshes;
}

}  // namespace engine
