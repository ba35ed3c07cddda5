#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

// Triangles in the model's space. Seen from outside, a triangle's corners run clockwise.
struct Mesh {
  std::string name;
  // One of each for every vertex. The colours are sRGB.
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  // Indices into `Model::bones` and their shares, the heaviest first. Empty unless the mesh is skinned.
  std::vector<std::array<std::uint8_t, 4>> joints;
  std::vector<Vec4> weights;
  std::vector<std::uint32_t> indices;
  // Around the vertices at rest.
  Vec3 boundsMin = kZero;
  Vec3 boundsMax = kZero;

  bool IsSkinned() const { return !joints.empty(); }
};

struct Bone {
  std::string name;
  // Lower than the bone's own index; -1 for a root.
  int parent = -1;
  LocalPose rest;
  // From the model's space to the bone's, in the pose that the meshes were made in.
  Mat4 inverseBind{1};
};

// A binary glTF file, converted to the engine's left-handed space.
struct Model {
  static constexpr const char* kExtensions[] = {".glb"};
  static constexpr int kMostBones = 64;

  static std::shared_ptr<Model> Load(const std::filesystem::path& file);

  // Null, or -1, when there is none of that name.
  const Mesh* FindMesh(std::string_view meshName) const;
  const Clip* FindClip(std::string_view clipName) const;
  int FindBone(std::string_view boneName) const;

  // The file's name without its extension.
  std::string name;
  std::vector<Mesh> meshes;
  std::vector<Bone> bones;
  std::vector<Clip> clips;
};

}  // namespace engine
