/*
 * Works through the list that a `Describe` fills, in which each field pairs a pointer to the live
 * value with the functions for its type. A list must therefore not outlive the object it
 * describes.
 */
#include "engine/content/field_list.h"

#include <algorithm>

#include "engine/content/field_kinds.h"

namespace engine {

void Fields::Action(std::string_view name, void (*function)()) {
  if (wantsActions) actions.push_back({name, {}, [function](Tracked&, const ActionArgument&) { function(); }});
}

std::vector<Fields::NamedAction> Fields::ActionsOf(Component& component) {
  Fields list;
  // Has to precede `Describe`, because `Action` and `ActionWith` do nothing without it. Lists made
  // for fields thus skip the actions.
  list.wantsActions = true;
  component.Describe(list);
  list.ActionWith("SetEnabled", &Component::SetEnabled);
  return std::move(list.actions);
}

void Fields::Read(const ContentNode& record, const ReadScope& scope) const {
  for (const ContentNode& member : record.AsRecord()) {
    const auto field = std::ranges::find(fields, member.Key(), &Field::name);
    if (field == fields.end()) {
      std::string known;
      for (const Field& other : fields) known.append(known.empty() ? "; the fields are " : ", ").append(other.name);
      member.Fail("unknown field" + known);
    }
    field->operations->read(field->value, member, scope);
  }
  // `At` throws for an absent field, so this covers both a missing and a null one.
  for (const Field& field : fields) {
    if (field.isRequired && record.At(field.name).Is(ContentNode::Kind::Null))
      record.At(field.name).Fail("must be set");
  }
}

void Fields::CopyFrom(const Fields& original) const {
  // Fields are paired by position, which holds only if both lists come from the same `Describe`.
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].operations->copy(fields[i].value, original.fields[i].value);
}

void Fields::Relink(const CopyMap& copies) const {
  for (const Field& field : fields) field.operations->relink(field.value, copies);
}

std::string Fields::Write() const {
  std::string json;
  for (const Field& field : fields) {
    json += (json.empty() ? "" : ",") + detail::WritePlain(std::string(field.name)) + ":" +
            field.operations->write(field.value);
  }
  return "{" + json + "}";
}

}  // namespace engine
