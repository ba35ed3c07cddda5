// Turns the references and bound actions written in content into objects and calls.

#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine::detail {
namespace {

using Objects = std::vector<SceneObject*>;

// The shallowest object at or below `level` that `path` starts from, or rather the one it leads to.
SceneObject* SearchDown(Objects level, const std::string& path, const ContentNode& node) {
  // For `Weapon/Muzzle`, `first` is `Weapon` and `FindChild` gets `Muzzle`; without a slash
  // `first` is the whole path.
  const std::size_t slash = path.find('/');
  const std::string_view first = std::string_view(path).substr(0, slash);
  while (!level.empty()) {
    SceneObject* found = nullptr;
    Objects next;
    for (SceneObject* object : level) {
      const Transform& transform = object->GetTransform();
      for (int i = 0; i < transform.ChildCount(); ++i) next.push_back(&transform.Child(i).Object());
      if (object->name != first) continue;
      // An object with the right name but without the rest of the path is no match, so the search
      // goes on past it.
      SceneObject* match = slash == path.npos ? object : object->FindChild(path.substr(slash + 1)).Get();
      // Only matches on the same level compete, since a deeper level is not looked at once one is
      // found.
      if (match && found) node.Fail("'" + path + "' could mean several objects; give more of its path");
      if (match) found = match;
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

SceneObject& FindObject(const std::string& path, const ContentNode& node, const ReadScope& scope) {
  SceneObject* found = nullptr;
  if (path.starts_with('@')) {
    // Tested before the scope, because a template can be named even where no object holds the
    // field.
    LoadAt(node, [&] { found = &Content::Template(path.substr(1)); });
  } else if (!scope.object) {
    node.Fail("only a template can be named here");
  } else if (path == ".") {
    found = scope.object;
  } else if (path == "..") {
    if (const Transform* parent = scope.object->GetTransform().Parent()) found = &parent->Object();
  } else {
    // Each search includes `from` itself, so an ancestor can be found by its own name.
    for (Transform* from = &scope.object->GetTransform(); from && !found; from = from->Parent()) {
      found = SearchDown({&from->Object()}, path, node);
    }
    // The climb ends at the own root; other trees of the scene are reached only from here. All
    // roots form one level, so equal names among them are ambiguous.
    if (!found) found = SearchDown(World::Get().SceneOf(*scope.object).roots, path, node);
  }
  if (!found) node.Fail("there is no object '" + path + "'");
  return *found;
}

// `key` is a type's name, with "#2" for the second of that type.
Component* FindByKey(SceneObject& object, const std::string& key) {
  // With two `Door` components, `Door` gives the first and `Door#2` the second. `Door#1` matches
  // neither.
  const std::string type = key.substr(0, key.find('#'));
  int count = 0;
  for (const auto& component : object.Components()) {
    if (component->TypeName() != type) continue;
    if (key == (++count == 1 ? type : type + "#" + std::to_string(count))) return component.get();
  }
  return nullptr;
}

ActionArgument ReadArgument(const ContentNode& node) {
  if (node.Is(ContentNode::Kind::Bool)) return node.AsBool();
  if (node.Is(ContentNode::Kind::Number)) return node.AsNumber();
  return node.AsString();
}

// `call` is "SetActive", for the object itself, or "<component key>.<action>".
std::pair<Tracked*, Fields::NamedAction> FindAction(SceneObject& object, const ContentNode& call) {
  const std::string& name = call.AsString();
  if (name == "SetActive") {
    const auto setActive = [](Tracked& self, const ActionArgument& active) {
      static_cast<SceneObject&>(self).SetActive(std::get<bool>(active));
    };
    // The `false` is no default; it only marks that the action takes a bool.
    return {&object, {"SetActive", false, setActive}};
  }
  // Splits at the last dot: `Door#2.Open` is the action `Open` on the component with the key
  // `Door#2`.
  const std::size_t dot = name.rfind('.');
  Component* component = dot == name.npos ? nullptr : FindByKey(object, name.substr(0, dot));
  if (!component) call.Fail("'" + object.name + "' has no component for '" + name + "'");
  for (Fields::NamedAction& action : Fields::ActionsOf(*component)) {
    if (action.name == name.substr(dot + 1)) return {component, std::move(action)};
  }
  call.Fail("'" + name + "' is not an action");
}

}  // namespace

Tracked* ReadReference(const ContentNode& node, const ReadScope& scope, const std::type_info& wanted,
                       bool (*fits)(Tracked&)) {
  if (node.Is(ContentNode::Kind::Null)) return nullptr;
  const std::string& text = node.AsString();
  // Only the first `#` separates the object from the component, so `.#SphereCollider#2` gives the
  // path `.` and the key `SphereCollider#2`.
  const std::size_t hash = text.find('#');
  SceneObject& object = FindObject(text.substr(0, hash), node, scope);

  std::vector<Tracked*> candidates;
  if (hash != text.npos) {
    candidates.push_back(FindByKey(object, text.substr(hash + 1)));
  } else {
    // The order decides when several fit: the object, its transform, then the components in their
    // own order.
    candidates = {&object, &object.GetTransform()};
    for (const auto& component : object.Components()) candidates.push_back(component.get());
  }
  for (Tracked* candidate : candidates) {
    if (candidate && fits(*candidate)) return candidate;
  }
  node.Fail("'" + text + "' has no " + ReadableName(wanted));
}

std::vector<BoundAction> ReadBoundActions(const ContentNode& node, const ReadScope& scope,
                                          const ActionArgument& eventArgument) {
  std::vector<BoundAction> actions;
  for (const ContentNode& entry : node.AsList()) {
    for (const ContentNode& member : entry.AsRecord()) {
      if (member.Key() != "target" && member.Key() != "call" && member.Key() != "with") member.Fail("unknown field");
    }
    const ContentNode* path = entry.Find("target");
    // Without a target there is no node for it, so errors are reported at the entry.
    SceneObject& object = FindObject(path ? path->AsString() : ".", path ? *path : entry, scope);
    auto [target, action] = FindAction(object, entry.At("call"));

    const ContentNode* with = entry.Find("with");
    const ActionArgument argument = with ? ReadArgument(*with) : ActionArgument{};
    // Index 0 is `std::monostate`, which stands for no argument.
    const bool takesArgument = action.parameter.index() != 0;
    // Compares kinds, not values. An action that takes a number fits an event that hands over an
    // `int`, as both are doubles here, but not `"with": false`. An action without a parameter fits
    // any event, yet refuses a `with`. The `std::get` in the calls relies on this check and would
    // throw on another kind.
    if ((with || takesArgument) && action.parameter.index() != (with ? argument : eventArgument).index()) {
      entry.Fail("the argument does not fit the action");
    }
    // The call sits behind a shared pointer, so copies of the event share it and differ only in
    // their targets.
    actions.push_back({target, std::make_shared<const BoundAction::Call>(std::move(action.call)), argument});
  }
  return actions;
}

void CallBoundActions(std::vector<BoundAction> actions, const ActionArgument& argument) {
  // `actions` is a copy, so an action may change or clear the event's own list during the loop.
  for (const BoundAction& action : actions) {
    // The target is tested right before its call, so one that an earlier action has made null is
    // skipped.
    if (action.target) (*action.call)(*action.target, action.argument.index() != 0 ? action.argument : argument);
  }
}

}  // namespace engine::detail
