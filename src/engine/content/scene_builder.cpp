/*
 * Turns descriptions into objects in two passes. Build opens an inert scene, expands each
 * description through TemplateMerger, and has MakeObject create the object tree and attach the
 * components, whose descriptions queue up in unread. ReadFields then fills the components and
 * validates them last. Fields are read late so that every object of the scene exists by then.
 */
#include "engine/content/scene_builder.h"

#include "engine/content/component_types.h"
#include "engine/content/fields.h"
#include "engine/content/settings.h"
#include "engine/content/template_merger.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string ReadTag(const ContentNode& node) {
  const std::string& tag = node.AsString();
  // An empty tag is accepted without being listed in the settings.
  if (!tag.empty() && std::ranges::count(Settings::Get().tags, tag) == 0) node.Fail("there is no tag '" + tag + "'");
  return tag;
}

Vec3 ReadVec3(const ContentNode& node) {
  Vec3 value;
  detail::ReadPlain(value, node);
  return value;
}

}  // namespace

Scene& SceneBuilder::BuildScene(const std::string& name) {
  return BuildScene(name, ContentNode::Read("scenes/" + name + ".json"));
}

Scene& SceneBuilder::BuildScene(const std::string& name, const ContentNode& file) {
  for (const ContentNode& member : file.AsRecord()) {
    // A misspelt member fails here instead of being silently ignored.
    if (member.Key() != "objects") member.Fail("unknown field");
  }
  return Build(name, file.At("objects").AsList(), [](SceneObject&) {});
}

Scene& SceneBuilder::BuildTemplate(const std::string& name, const std::function<void(SceneObject&)>& onMade) {
  return Build(name, {ContentNode::Read("templates/" + name + ".json")}, onMade);
}

Scene& SceneBuilder::Build(const std::string& name, const std::vector<ContentNode>& objects,
                           const std::function<void(SceneObject&)>& onMade) {
  SceneBuilder builder(World::Get().NewInertScene(name));
  try {
    for (const ContentNode& object : objects) onMade(builder.MakeObject(TemplateMerger().Expand(object), nullptr));
    builder.ReadFields();
  } catch (...) {
    // Closes the half-built scene before the error goes on to the caller.
    World::Get().Close(builder.scene);
    throw;
  }
  return builder.scene;
}

SceneObject& SceneBuilder::MakeObject(const ContentNode& description, Transform* parent) {
  SceneObject& object = World::Get().NewObject(description.At("name").AsString(), parent, scene);
  // A child is on its parent's layer unless it names another.
  if (parent) object.layer = parent->Object().layer;
  for (const ContentNode& member : description.AsRecord()) {
    const std::string& key = member.Key();
    if (key == "tag") {
      object.tag = ReadTag(member);
    } else if (key == "layer") {
      detail::ReadPlain(object.layer, member);
    } else if (key == "active") {
      object.isActive = member.AsBool();
    } else if (key == "position") {
      object.transform.localPosition = ReadVec3(member);
    } else if (key == "rotation") {
      object.transform.localRotation = Euler(ReadVec3(member));
    } else if (key == "scale") {
      object.transform.localScale = ReadVec3(member);
    } else if (key == "components") {
      for (const ContentNode& component : member.AsRecord()) MakeComponent(object, component);
    } else if (key != "name" && key != "children") {
      member.Fail("unknown field");
    }
  }
  // Children wait until the loop is done, because each copies its parent's layer when it is made.
  // A "layer" that follows "children" in the file would otherwise come too late.
  if (const ContentNode* children = description.Find("children")) {
    for (const ContentNode& child : children->AsList()) MakeObject(child, &object.transform);
  }
  return object;
}

void SceneBuilder::MakeComponent(SceneObject& object, const ContentNode& description) {
  // A null survives the merge as a value, so a component that an overlay removed is skipped here.
  if (description.Is(ContentNode::Kind::Null)) return;
  const std::string& key = description.Key();
  // The part from # on only keeps keys distinct: "Collider#2" looks up "Collider". Without a #,
  // find gives npos and substr takes the whole key.
  const ComponentType* type = Service<ComponentTypes>().Find(key.substr(0, key.find('#')));
  if (!type) description.Fail("unknown component");
  // The description is copied, since the expanded tree is a temporary that is gone before
  // ReadFields runs.
  unread.push_back({&object.Attach(*type), description});
}

void SceneBuilder::ReadFields() {
  for (const auto& [component, description] : unread) {
    Fields fields = Fields::Of(*component);
    fields("enabled", component->isEnabled);
    fields.Read(description, {component->object});
  }
  // Validation has its own loop so that a component can rely on the fields of the others having
  // been read.
  for (const Unread& entry : unread) detail::LoadAt(entry.fields, [&] { entry.component->Validate(); });
}

}  // namespace engine
