/*
 * Turns the text of an enum's member list into a table of names and numbers, which the lookups
 * search in order of declaration.
 */
#include "engine/core/enum_names.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {

EnumNames::EnumNames(std::string_view declaration) {
  int next = 0;
  for (const std::string& entry : Split(declaration, ',')) {
    const std::vector<std::string> sides = Split(entry, '=');
    // Later members count on from a given number: "Clear, Rain, Unknown = 99, Other" gives 0, 1,
    // 99 and 100.
    if (sides.size() > 1) next = std::stoi(sides[1]);
    if (std::string name = Trim(sides[0]); !name.empty()) members.push_back({std::move(name), next++});
  }
}

std::string EnumNames::NameOf(int value) const {
  const auto member = std::ranges::find(members, value, &Member::value);
  return member == members.end() ? std::to_string(value) : member->name;
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  const auto member = std::ranges::find(members, name, &Member::name);
  return member == members.end() ? std::nullopt : std::optional(member->value);
}

}  // namespace engine
