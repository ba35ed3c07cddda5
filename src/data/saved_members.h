#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/nrbf/nrbf.h"

// Carries a record's members into a saved object or out of one, so that one list fixes their names, order and types.
// An empty string is saved as null.
class SavedMembers {
 public:
  // A member that `source` lacks, unless the list says that it may, or one of another type, is damage and throws
  // `nrbf::FormatError`. Members that the list does not name, from a newer build, are read past.
  static SavedMembers Reading(const engine::nrbf::Object& source) { return {&source, nullptr}; }
  static SavedMembers Writing(engine::nrbf::Object& target) { return {nullptr, &target}; }

  template <class Number>
  requires std::is_arithmetic_v<Number>
  void operator()(std::string_view name, Number& value) {
    if (target) return target->Add(std::string(name), value);
    value = Saved(name).As<Number>();
  }

  void operator()(std::string_view name, std::string& text) {
    using engine::nrbf::Value;
    if (target) return target->Add(std::string(name), Value::Text(text.empty() ? std::nullopt : std::optional(text)));
    const Value& saved = Saved(name);
    text = saved.IsNull() ? "" : saved.As<std::string>();
  }

  // A member that saves from before it was added lack. They read it as `whenLacking`.
  template <class T>
  void MayLack(std::string_view name, T& value, T whenLacking) {
    if (source && !source->Find(name)) {
      value = std::move(whenLacking);
    } else {
      (*this)(name, value);
    }
  }

  // The member of `object` of that name. Throws `nrbf::FormatError` when it lacks one.
  static const engine::nrbf::Value& Member(const engine::nrbf::Object& object, std::string_view name) {
    if (const engine::nrbf::Value* value = object.Find(name)) return *value;
    throw engine::nrbf::FormatError(std::string(object.type.name) + " has no member " + std::string(name));
  }

 private:
  SavedMembers(const engine::nrbf::Object* source, engine::nrbf::Object* target) : source(source), target(target) {}

  const engine::nrbf::Value& Saved(std::string_view name) const { return Member(*source, name); }

  const engine::nrbf::Object* source;
  engine::nrbf::Object* target;
};
