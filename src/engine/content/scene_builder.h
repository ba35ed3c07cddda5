#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace engine {

// Makes the objects that a file describes, in an inert scene of their own. A broken file throws `ContentError` and
// leaves nothing behind.
class SceneBuilder {
 public:
  static Scene& BuildScene(const std::string& name);
  static Scene& BuildScene(const std::string& name, const ContentNode& file);

  // `onMade` gets the root before any field is read, so that templates can refer to each other.
  static Scene& BuildTemplate(const std::string& name, const std::function<void(SceneObject&)>& onMade);

 private:
  struct Unread {
    Component* component;
    ContentNode fields;
  };

  explicit SceneBuilder(Scene& scene) : scene(scene) {}

  static Scene& Build(const std::string& name, const std::vector<ContentNode>& objects,
                      const std::function<void(SceneObject&)>& onMade);
  SceneObject& MakeObject(const ContentNode& description, Transform* parent);
  void MakeComponent(SceneObject& object, const ContentNode& description);
  void ReadFields();

  Scene& scene;
  std::vector<Unread> unread;
};

}  // namespace engine
