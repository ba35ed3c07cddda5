#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/nrbf/nrbf.h"

// Carries a record's members into a saved object or out of one, so that one list fixes their names, order and types.
// An empty string is saved as null.
class SavedMembers {
 public:
  // Members that `source` lacks keep their defaults. One of another type throws `nrbf::FormatError`.
  static SavedMembers Reading(const engine::nrbf::Object& source) { return {&source, nullptr}; }
  static SavedMembers Writing(engine::nrbf::Object& target) { return {nullptr, &target}; }

  template <class Number>
  requires std::is_arithmetic_v<Number>
  void operator()(std::string_view name, Number& value) {
    if (target) return target->Add(std::string(name), value);
    if (const engine::nrbf::Value* saved = source->Find(name)) value = saved->As<Number>();
  }

  void operator()(std::string_view name, std::string& text) {
    using engine::nrbf::Value;
    if (target) return target->Add(std::string(name), Value::Text(text.empty() ? std::nullopt : std::optional(text)));
    if (const Value* saved = source->Find(name)) text = saved->IsNull() ? "" : saved->As<std::string>();
  }

 private:
  SavedMembers(const engine::nrbf::Object* source, engine::nrbf::Object* target) : source(source), target(target) {}

  const engine::nrbf::Object* source;
  engine::nrbf::Object* target;
};
