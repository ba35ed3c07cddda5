#pragma once

// The types that a field may have.

#include "engine/content/field_list.h"
#include "engine/core/keyframes.h"

namespace engine {

namespace detail {

// Scalars. Vectors are lists of numbers, or one number for every axis; a `Rect` is [x, y, width, height].
void ReadPlain(bool&, const ContentNode&);
void ReadPlain(int&, const ContentNode&);
void ReadPlain(std::int64_t&, const ContentNode&);
void ReadPlain(float&, const ContentNode&);
void ReadPlain(double&, const ContentNode&);
void ReadPlain(std::string&, const ContentNode&);
void ReadPlain(Vec2&, const ContentNode&);
void ReadPlain(Vec3&, const ContentNode&);
void ReadPlain(Vec4&, const ContentNode&);
void ReadPlain(Rect&, const ContentNode&);
void ReadPlain(Color&, const ContentNode&);
void ReadPlain(Layer&, const ContentNode&);
void ReadPlain(LayerMask&, const ContentNode&);

std::string WritePlain(bool);
std::string WritePlain(int);
std::string WritePlain(std::int64_t);
std::string WritePlain(float);
std::string WritePlain(double);
std::string WritePlain(const std::string&);

int ReadEnum(const EnumNames& names, const ContentNode& node);
Tracked* ReadReference(const ContentNode&, const ReadScope&, const std::type_info& wanted, bool (*fits)(Tracked&));
std::vector<BoundAction> ReadBoundActions(const ContentNode&, const ReadScope&, const ActionArgument& eventArgument);

// Runs `load`, and reports its failure at `node`.
void LoadAt(const ContentNode& node, const std::function<void()>& load);

}  // namespace detail

template <class T>
struct FieldKind {
  static void Read(T& value, const ContentNode& node, const ReadScope&) { detail::ReadPlain(value, node); }
  static std::string Write(const T& value) requires requires { detail::WritePlain(value); }
  { return detail::WritePlain(value); }
};

// A member's name.
template <NamedEnum T>
struct FieldKind<T> {
  static void Read(T& value, const ContentNode& node, const ReadScope&) {
    value = static_cast<T>(detail::ReadEnum(MemberNames(value), node));
  }
  static std::string Write(T value) { return detail::WritePlain(NameOf(value)); }
};

template <Record T>
struct FieldKind<T> {
  static void Read(T& value, const ContentNode& node, const ReadScope& scope) { Fields::Of(value).Read(node, scope); }
  static void Relink(T& value, const CopyMap& copies) { Fields::Of(value).Relink(copies); }
  static std::string Write(T& value) { return Fields::Of(value).Write(); }
};

template <class T>
struct FieldKind<std::vector<T>> {
  static void Read(std::vector<T>& list, const ContentNode& node, const ReadScope& scope) {
    list.clear();
    list.reserve(node.AsList().size());
    for (const ContentNode& item : node.AsList()) FieldKind<T>::Read(list.emplace_back(), item, scope);
  }
  static void Relink(std::vector<T>& list, const CopyMap& copies) {
    for (T& item : list) RelinkCopy(item, copies);
  }
  static std::string Write(std::vector<T>& list) {
    std::string json;
    for (T& item : list) json += (json.empty() ? "" : ",") + ToJson(item);
    return "[" + json + "]";
  }
};

template <class T>
struct FieldKind<std::optional<T>> {
  static void Read(std::optional<T>& value, const ContentNode& node, const ReadScope& scope) {
    value.reset();
    if (!node.Is(ContentNode::Kind::Null)) FieldKind<T>::Read(value.emplace(), node, scope);
  }
  static void Relink(std::optional<T>& value, const CopyMap& copies) {
    if (value) RelinkCopy(*value, copies);
  }
  static std::string Write(std::optional<T>& value) { return value ? ToJson(*value) : "null"; }
};

template <class T>
struct FieldKind<Keyframes<T>> {
  static void Read(Keyframes<T>& curve, const ContentNode& node, const ReadScope&) {
    curve.keys.clear();
    if (!node.Is(ContentNode::Kind::List)) return detail::ReadPlain(curve.keys.emplace_back().value, node);
    for (const ContentNode& pair : node.AsList()) {
      if (pair.AsList().size() != 2) pair.Fail("expected [time, value]");
      auto& key = curve.keys.emplace_back();
      detail::ReadPlain(key.time, pair.AsList()[0]);
      detail::ReadPlain(key.value, pair.AsList()[1]);
    }
  }
};

// A file's path, a record written in place, or null. Copies share it.
template <class T>
struct FieldKind<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& asset, const ContentNode& node, [[maybe_unused]] const ReadScope& scope) {
    asset = nullptr;
    if (node.Is(ContentNode::Kind::Null)) return;
    if constexpr (Record<T>) {
      if (node.Is(ContentNode::Kind::Record)) return FieldKind<T>::Read(*(asset = std::make_shared<T>()), node, scope);
    }
    const std::string& path = node.AsString();
    detail::LoadAt(node, [&] { asset = Content::Load<T>(path); });
  }
};

// An object, or a component on it, or null:
//   "."  and  ".."         the own object and its parent
//   "Weapon/Muzzle"        the nearest object named Weapon, then its child. Nearest means among the own object's
//                          descendants, else its parent's, and so on up to the whole file
//   ".#SphereCollider#2"   one of several fitting components, by its key in "components"
//   "@props/door"          the root of a template
template <class T>
struct FieldKind<Ref<T>> {
  static void Read(Ref<T>& ref, const ContentNode& node, const ReadScope& scope) {
    const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    ref = static_cast<T*>(detail::ReadReference(node, scope, typeid(T), fits));
  }
  static void Relink(Ref<T>& ref, const CopyMap& copies) {
    if (const auto copy = copies.find(ref.Id()); copy != copies.end()) ref = static_cast<T*>(copy->second);
  }
};

template <class... Args>
struct FieldKind<Event<Args...>> {
  static void Read(Event<Args...>& event, const ContentNode& node, const ReadScope& scope) {
    event.boundActions = detail::ReadBoundActions(node, scope, detail::ToArgument(std::decay_t<Args>{}...));
  }
  static void Relink(Event<Args...>& event, const CopyMap& copies) {
    event.Delegate<Args...>::Clear();
    for (BoundAction& action : event.boundActions) RelinkCopy(action.target, copies);
  }
};

}  // namespace engine
