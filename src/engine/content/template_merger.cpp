/*
 * Flattens a description and the templates it names into one tree. Expand starts from a copy of
 * the expanded template, or from an empty record, and MergeObject lays the description on top.
 * Children without a counterpart go back through Expand, so nested templates are resolved too.
 * Finished templates are shared by name in expandedTemplates, while open belongs to one merger and
 * holds the chain in progress.
 */
#include "engine/content/template_merger.h"

#include <algorithm>
#include <map>

#include "engine/content/fields.h"
#include "engine/core/static.h"
#include "engine/core/text.h"

namespace engine {
namespace {

using Kind = ContentNode::Kind;

Static<std::map<std::string, ContentNode>> expandedTemplates;

}  // namespace

ContentNode TemplateMerger::Expand(const ContentNode& object) {
  const ContentNode* name = object.Find("template");
  ContentNode merged = name ? ExpandTemplate(*name) : ContentNode();
  merged.kind = Kind::Record;
  MergeObject(merged, object);
  return merged;
}

ContentNode TemplateMerger::ExpandTemplate(const ContentNode& node) {
  const std::string& name = node.AsString();
  // If A holds B and B holds A, open is [A, B] when A comes up again. The cache cannot catch this,
  // as a template enters it only after its expansion is complete.
  if (std::ranges::count(open, name) > 0) node.Fail("the template '" + name + "' contains itself");
  if (!expandedTemplates.contains(name)) {
    open.push_back(name);
    detail::LoadAt(node,
                   [&] { expandedTemplates.emplace(name, Expand(ContentNode::Read("templates/" + name + ".json"))); });
    open.pop_back();
  }
  return expandedTemplates.at(name);
}

void TemplateMerger::MergeObject(ContentNode& base, const ContentNode& overlay) {
  base.where = overlay.where;
  for (const ContentNode& member : overlay.AsRecord()) {
    if (member.key == "template") continue;
    ContentNode& merged = MemberFor(base, member);
    if (member.key != "children") {
      MergeValue(merged, member);
      continue;
    }
    merged.kind = Kind::List;
    // Only what the template brought can be overridden: two new children may share a name.
    std::vector<ContentNode> added;
    for (const ContentNode& child : member.AsList()) {
      const ContentNode* name = child.Find("name");
      // A name with a slash must lead to an existing child, or MergeChild fails. A plain name that
      // the base does not have makes a new child.
      if (name && (Contains(name->AsString(), "/") || FindChild(base, name->AsString()))) {
        MergeChild(base, child);
      } else {
        added.push_back(Expand(child));
      }
    }
    std::ranges::move(added, std::back_inserter(merged.items));
  }
}

void TemplateMerger::MergeChild(ContentNode& parent, const ContentNode& overlay) {
  const ContentNode& path = overlay.At("name");
  const std::vector<std::string> steps = Split(path.AsString(), '/');
  ContentNode* child = &parent;
  for (const std::string& step : steps) {
    child = FindChild(*child, step);
    if (!child) path.Fail("the template has no child '" + path.AsString() + "'");
  }
  // A child that names a template of its own replaces the inherited one whole; none of the old
  // members are kept.
  if (overlay.Find("template")) {
    *child = Expand(overlay);
  } else {
    MergeObject(*child, overlay);
  }
  // The merge wrote the whole path as the name. For "Body/Weapon" this puts back "Weapon".
  MemberFor(*child, path).text = steps.back();
}

void TemplateMerger::MergeValue(ContentNode& base, const ContentNode& overlay) {
  // Laying {mass: 3} over {mass: 1, drag: 2} gives {mass: 3, drag: 2}. If either side is not a
  // record, such as a list or null, the overlay replaces the base outright.
  if (!base.Is(Kind::Record) || !overlay.Is(Kind::Record)) {
    base = overlay;
    return;
  }
  base.where = overlay.where;
  for (const ContentNode& member : overlay.items) MergeValue(MemberFor(base, member), member);
}

// The reference points into record.items, so adding another member may invalidate it.
ContentNode& TemplateMerger::MemberFor(ContentNode& record, const ContentNode& overlay) {
  const auto found = std::ranges::find(record.items, overlay.key, &ContentNode::key);
  if (found != record.items.end()) return *found;
  ContentNode& added = record.items.emplace_back();
  added.key = overlay.key;
  added.where = overlay.where;
  return added;
}

ContentNode* TemplateMerger::FindChild(ContentNode& object, const std::string& name) {
  const auto children = std::ranges::find(object.items, "children", &ContentNode::key);
  if (children == object.items.end()) return nullptr;
  for (ContentNode& child : children->items) {
    const ContentNode* childName = child.Find("name");
    if (childName && childName->AsString() == name) return &child;
  }
  return nullptr;
}

}  // namespace engine
