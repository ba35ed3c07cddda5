#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/content_node.h"
#include "engine/content/event.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Where references in content are looked up from: the object that holds the field, or nothing in a catalog.
struct ReadScope {
  SceneObject* object = nullptr;
};

// The originals of a copy in progress, by instance id, and what stands for each in the copy.
using CopyMap = std::unordered_map<int, Tracked*>;

// How a value of type `T` is read from content. A specialization may add `Relink`, which points the references
// of a fresh copy into that copy, and `Write`, which gives its JSON text. See field_kinds.h.
template <class T>
struct FieldKind;

// The one list of what content may set on a component or record, and of the actions that content may bind.
//   void Describe(engine::Fields& fields) override {
//     fields("hinge", hinge).Required();
//     fields.Action("Open", &Door::Open);
//   }
// The list must not depend on the values.
class Fields {
 public:
  struct Operations {
    void (*read)(void* value, const ContentNode&, const ReadScope&);
    void (*copy)(void* value, const void* original);
    void (*relink)(void* value, const CopyMap&);
    std::string (*write)(void* value);
  };

  struct Field {
    std::string_view name;
    void* value;
    const Operations* operations;
    bool isRequired = false;

    // Content must give the field, and not as null.
    void Required() { isRequired = true; }
  };

  struct NamedAction {
    std::string_view name;
    // The kind of argument it takes, as an `ActionArgument` of that kind.
    ActionArgument parameter;
    BoundAction::Call call;
  };

  template <class T>
  Field& operator()(std::string_view name, T& value) {
    return fields.emplace_back(Field{name, &value, &OperationsOf<T>()});
  }

  // Offers a method without parameters, or a static function, to events.
  template <class Class>
  void Action(std::string_view name, void (Class::*method)()) {
    if (!wantsActions) return;
    actions.push_back(
        {name, {}, [method](Tracked& self, const ActionArgument&) { (static_cast<Class&>(self).*method)(); }});
  }
  void Action(std::string_view name, void (*function)());

  // Offers a method that takes one bool, number or string.
  template <class Class, class Parameter>
  void ActionWith(std::string_view name, void (Class::*method)(Parameter)) {
    if (!wantsActions) return;
    using Value = std::decay_t<Parameter>;
    actions.push_back({name, detail::ToArgument(Value{}), [method](Tracked& self, const ActionArgument& argument) {
                         if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
                           (static_cast<Class&>(self).*method)(static_cast<Value>(std::get<double>(argument)));
                         } else {
                           (static_cast<Class&>(self).*method)(std::get<Value>(argument));
                         }
                       }});
  }

  template <class T>
  static Fields Of(T& record) {
    Fields list;
    record.Describe(list);
    return list;
  }
  static std::vector<NamedAction> ActionsOf(Component& component);

  // Sets the fields that `record` names. An unknown member or a missing required one is a `ContentError`.
  void Read(const ContentNode& record, const ReadScope& scope) const;
  // `original` is the list of another instance of the same class.
  void CopyFrom(const Fields& original) const;
  void Relink(const CopyMap& copies) const;
  std::string Write() const;

 private:
  template <class T>
  static const Operations& OperationsOf();

  std::vector<Field> fields;
  std::vector<NamedAction> actions;
  bool wantsActions = false;
};

// A plain struct or class with a `Describe(Fields&)`. In content: a JSON object.
template <class T>
concept Record = requires(T& record, Fields& fields) {
  record.Describe(fields);
};

// Reads a value of any field type from JSON text. `source` is the name that errors give.
template <class T>
T FromJson(std::string_view json, const std::string& source) {
  T value{};
  FieldKind<T>::Read(value, ContentNode::Parse(json, source), {});
  return value;
}

// The JSON text of a value of any field type. References and assets are written as null.
template <class T>
std::string ToJson(T& value) {
  if constexpr (requires { FieldKind<T>::Write(value); }) return FieldKind<T>::Write(value);
  return "null";
}

// The same JSON with line breaks and indentation.
std::string IndentJson(std::string_view json);

template <class T>
void RelinkCopy(T& value, const CopyMap& copies) {
  if constexpr (requires { FieldKind<T>::Relink(value, copies); }) FieldKind<T>::Relink(value, copies);
}

template <class T>
const Fields::Operations& Fields::OperationsOf() {
  static constexpr Operations operations{
      [](void* value, const ContentNode& node, const ReadScope& scope) {
        FieldKind<T>::Read(*static_cast<T*>(value), node, scope);
      },
      [](void* value, const void* original) { *static_cast<T*>(value) = *static_cast<const T*>(original); },
      [](void* value, const CopyMap& copies) { RelinkCopy(*static_cast<T*>(value), copies); },
      [](void* value) { return ToJson(*static_cast<T*>(value)); }};
  return operations;
}

template <class T>
Asset<T> Content::Load(const std::string& path) {
  return std::static_pointer_cast<T>(LoadShared(path, typeid(T), [&]([[maybe_unused]] const auto& file) {
    if constexpr (FileAsset<T>) {
      return std::shared_ptr<void>(T::Load(file));
    } else {
      auto record = std::make_shared<T>();
      FieldKind<T>::Read(*record, ContentNode::Read(path), {});
      return std::shared_ptr<void>(record);
    }
  }));
}

}  // namespace engine
