#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Trees of plain values in the [MS-NRBF] binary format. No class is ever looked up by the name that a stream gives.
namespace engine::nrbf {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TypeName {
  std::string name;
  // Empty for a system class.
  std::string library;

  bool operator==(const TypeName&) const = default;
};

class Value;
struct Member;

// The format tells a member's declared type even when it holds nothing.
struct Null {
  TypeName declaredType;
};

struct Object {
  // Null when there is no such member.
  const Value* Find(std::string_view name) const;
  void Add(std::string name, Value value);

  TypeName type;
  std::vector<Member> members;
};

struct Array {
  TypeName elementType;
  std::vector<Value> items;
};

// The format's other whole numbers and its dates are read as the nearest of these; letters and decimals as text.
class Value : public std::variant<Null, bool, std::int32_t, std::int64_t, float, double, std::string, Object, Array> {
 public:
  using variant::variant;

  // A string, or a null that is declared as one.
  static Value Text(std::optional<std::string> text);

  bool IsNull() const { return std::holds_alternative<Null>(*this); }

  // Throws `FormatError` when the value is of another type.
  template <class T>
  const T& As() const {
    if (const T* value = std::get_if<T>(this)) return *value;
    throw FormatError("a value has an unexpected type");
  }
};

struct Member {
  std::string name;
  Value value;
};

// The system's generic list of `elementType`.
TypeName ListType(const TypeName& elementType);
Object MakeList(const TypeName& elementType, std::vector<Value> items);
// The used slots of such a list, which may be null; none when the list is null. Throws `FormatError`, also when an
// unused slot holds an item.
std::vector<Value> ListItems(const Value& list);

// The root of a stream. Safe on any bytes: throws `FormatError` when they are malformed, hold a cycle, or would
// unfold too deeply or into too much memory.
Value Read(std::string_view bytes);

// Arrays may hold objects, strings and nulls.
std::string Write(const Object& root);

}  // namespace engine::nrbf
