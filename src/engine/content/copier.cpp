/*
 * Clones a tree of objects in two passes. `CopyObject` creates the objects and components, copies
 * the field values and notes in `copies` what stands for each original; `Relink` then redirects
 * the references. Both forms of `Instantiate` refresh the activation last, when the copy is
 * complete.
 */
#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace engine {

// Copies an object and its descendants through the components' field lists.
class Copier {
 public:
  // The copy stays dormant.
  static SceneObject& Copy(const SceneObject& original, Transform* parent) {
    Copier copier;
    // Made as a root first, in case `parent` lies inside the original.
    SceneObject& copy = copier.CopyObject(original, nullptr);
    // Waits for the full map, since a field may refer to something copied after it. A reference to
    // anything outside the original is not in the map and keeps its target.
    for (const Fields& fields : copier.copiedFields) fields.Relink(copier.copies);
    copy.name += "(Clone)";
    if (parent) World::Get().Relink(copy.transform, parent, World::Get().ActiveScene());
    return copy;
  }

 private:
  SceneObject& CopyObject(const SceneObject& original, Transform* parent) {
    World& world = World::Get();
    SceneObject& copy = world.NewObject(original.name, parent, world.ActiveScene());
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.isActive = original.isActive;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localRotation = original.transform.localRotation;
    copy.transform.localScale = original.transform.localScale;
    copies[original.InstanceId()] = &copy;
    copies[original.transform.InstanceId()] = &copy.transform;

    for (const auto& component : original.components) {
      Component& twin = copy.Attach(*component->type);
      twin.isEnabled = component->isEnabled;
      // The kept list points into the fields of `twin`, so that the second pass can reach them
      // without calling `Describe` again.
      copiedFields.emplace_back(Fields::Of(twin)).CopyFrom(Fields::Of(*component));
      copies[component->InstanceId()] = &twin;
    }
    for (int i = 0; i < original.transform.ChildCount(); ++i)
      CopyObject(original.transform.Child(i).Object(), &copy.transform);
    return copy;
  }

  CopyMap copies;
  std::vector<Fields> copiedFields;
};

SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent) {
  SceneObject& copy = Copier::Copy(original, parent.Get());
  World::Get().RefreshActivation({&copy});
  return copy;
}

SceneObject& Instantiate(const SceneObject& original, Ref<Transform> parent, const Pose& worldPose) {
  SceneObject& copy = Copier::Copy(original, parent.Get());
  // Comes after `Copy` has linked the parent, because a world pose is relative to nothing but has
  // to be stored as a local one.
  copy.GetTransform().SetPosition(worldPose.position);
  copy.GetTransform().SetRotation(worldPose.rotation);
  World::Get().RefreshActivation({&copy});
  return copy;
}

}  // namespace engine
