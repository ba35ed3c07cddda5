/*
 * Holds the tools of the content rules: a fault list that outlives a failing check, paths that
 * tell where an object is, and a walk over raw JSON values.
 */
#include "app/content_rules/inspection.h"

#include "engine/content/assets.h"

using namespace engine;

namespace {

// Visits a value before what it holds, so a visitor sees a record whole and then its fields one by
// one.
void Walk(const ContentNode& node, const std::function<void(const ContentNode&)>& visit) {
  visit(node);
  const bool isList = node.Is(ContentNode::Kind::List);
  if (!isList && !node.Is(ContentNode::Kind::Record)) return;
  for (const ContentNode& inner : isList ? node.AsList() : node.AsRecord()) Walk(inner, visit);
}

}  // namespace

void Problems::Try(const std::function<void()>& check) {
  try {
    check();
  } catch (const std::exception& error) {
    // Faults that the check added before it threw stay in the list.
    lines.emplace_back(error.what());
  }
}

InspectedScene::InspectedScene(const std::string& name)
    : file("scenes/" + name + ".json"), roots(Content::InspectScene(name)) {}

std::string InspectedScene::Where(const Transform& transform) const {
  // Climbs to the root, which puts the file in front.
  const Transform* parent = transform.Parent();
  return (parent ? Where(*parent) + "/" : file + ": ") + transform.Object().name;
}

void ForEachValue(std::initializer_list<const char*> folders, const std::function<void(const ContentNode&)>& visit) {
  for (const char* folder : folders) {
    for (const std::string& name : Content::List(folder, ".json")) {
      Walk(ContentNode::Read(fmt::format("{}/{}.json", folder, name)), visit);
    }
  }
}
