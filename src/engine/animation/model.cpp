/*
 * Looks up a model's parts by name with a linear search, where the first of equal names wins.
 */
#include "engine/animation/model.h"

namespace engine {
namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

const Mesh* Model::FindMesh(std::string_view meshName) const { return FindNamed(meshes, meshName); }

const Clip* Model::FindClip(std::string_view clipName) const { return FindNamed(clips, clipName); }

int Model::FindBone(std::string_view boneName) const {
  const Bone* bone = FindNamed(bones, boneName);
  // `bone` points into `bones`, so its distance from the start is the index.
  return bone ? static_cast<int>(bone - bones.data()) : -1;
}

}  // namespace engine
