/*
 * Turns a tree of values into one string of bytes: a header, the root object, whatever the queue
 * then yields, and an end mark. WriteObject and WriteArray hand their contents to WriteValue,
 * which writes numbers and new strings in place, but for an object or array writes only a
 * reference and queues the value for the loop in WriteStream. Objects, arrays, strings and
 * libraries draw their ids from one counter, `lastId`. A Writer serves a single stream, as its
 * tables are not reset and its buffer is moved out at the end.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "engine/nrbf/nrbf.h"
#include "engine/nrbf/records.h"

namespace engine::nrbf {
namespace {

// An empty result sends WriteValue on to strings, objects and arrays, so a number type that Value
// can hold has to be listed here to be written in place.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value) {
  if (std::holds_alternative<bool>(value)) return PrimitiveType::Boolean;
  if (std::holds_alternative<std::int32_t>(value)) return PrimitiveType::Int32;
  if (std::holds_alternative<std::int64_t>(value)) return PrimitiveType::Int64;
  if (std::holds_alternative<float>(value)) return PrimitiveType::Single;
  if (std::holds_alternative<double>(value)) return PrimitiveType::Double;
  return std::nullopt;
}

// The type that a member holding `value` is declared with.
struct Declaration {
  // Leaves `primitive` empty, so the elements of an array are never declared as Primitive. That is
  // why WriteArray marks each number with its own type.
  explicit Declaration(TypeName name) : type(std::move(name)) {}
  explicit Declaration(const Value& value) : primitive(PrimitiveTypeOf(value)) {
    if (std::holds_alternative<std::string>(value)) type.name = kStringType;
    // A null keeps the type it was declared with, so a missing text is declared as a string just
    // like a present one, and both objects can share a layout.
    if (const auto* null = std::get_if<Null>(&value)) type = null->declaredType;
    if (const auto* object = std::get_if<Object>(&value)) type = object->type;
    if (const auto* array = std::get_if<Array>(&value)) {
      type = {array->elementType.name + "[]", array->elementType.library};
    }
  }

  BinaryType Kind() const {
    // This test comes first because a primitive has no type name either, and would otherwise pass
    // for Object.
    if (primitive) return BinaryType::Primitive;
    if (type.name.empty()) return BinaryType::Object;
    if (type.name == kStringType) return BinaryType::String;
    return type.library.empty() ? BinaryType::SystemClass : BinaryType::Class;
  }

  bool operator==(const Declaration&) const = default;

  std::optional<PrimitiveType> primitive;
  TypeName type;
};

// What two objects must have in common to share one description in the stream. Declarations come
// from the values held, so objects of one class get separate layouts if a member is an Int32 in
// one and an Int64 in the other.
struct ClassLayout {
  explicit ClassLayout(const Object& object) : type(object.type) {
    for (const Member& member : object.members) {
      names.push_back(member.name);
      declarations.emplace_back(member.value);
    }
  }

  bool operator==(const ClassLayout&) const = default;

  TypeName type;
  std::vector<std::string> names;
  std::vector<Declaration> declarations;
};

// Writes breadth first: strings stand where they are first used, objects and arrays follow their holder.
class Writer {
 public:
  std::string WriteStream(const Object& root) {
    constexpr std::int32_t kNoCallHeaders = -1;
    const std::int32_t rootId = ++lastId;
    Put(RecordType::StreamHeader, rootId, kNoCallHeaders, kMajorVersion, kMinorVersion);
    WriteObject(rootId, root);
    // Writing an entry can add more behind it, so the loop ends only when nothing new has been
    // mentioned. A mention thus comes before the record that it refers to.
    for (; !pending.empty(); pending.pop_front()) {
      const auto [id, value] = pending.front();
      if (const auto* object = std::get_if<Object>(value)) {
        WriteObject(id, *object);
      } else {
        WriteArray(id, value->As<Array>());
      }
    }
    Put(RecordType::MessageEnd);
    return std::move(out);
  }

 private:
  // Appends the arguments from left to right, each as wide as its type: a record type and an id
  // make 1 + 4 = 5 bytes. A changed argument type changes the stream, hence the casts at the
  // calls.
  template <class... Numbers>
  void Put(Numbers... numbers) {
    (out.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
  }

  // The length counts bytes and goes out seven bits at a time, lowest first, with the high bit set
  // while more follow. For 300 bytes that is 0xAC, then 0x02; up to 127 bytes take a single length
  // byte.
  void PutString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
    Put(static_cast<std::uint8_t>(length));
    out += text;
  }

  void PutPrimitive(const Value& value) {
    std::visit(
        [this]<class T>(const T& number) {
          if constexpr (std::is_arithmetic_v<T>) Put(number);
        },
        static_cast<const Value::variant&>(value));
  }

  // String and Object have no details and add nothing. The library of a Class must have been
  // through Introduce, or `at` throws.
  void PutTypeDetails(const Declaration& declared) {
    const BinaryType kind = declared.Kind();
    if (kind == BinaryType::Primitive) Put(*declared.primitive);
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) PutString(declared.type.name);
    if (kind == BinaryType::Class) Put(libraryIds.at(declared.type.library));
  }

  // Writes a record of its own, so it has to run before the record that names the library is
  // begun, not in the middle of it. An empty name stands for a system type, which needs no
  // library.
  void Introduce(const std::string& library) {
    if (library.empty() || libraryIds.contains(library)) return;
    libraryIds[library] = ++lastId;
    Put(RecordType::Library, lastId);
    PutString(library);
  }

  void WriteLayout(std::int32_t id, const ClassLayout& layout) {
    Introduce(layout.type.library);
    for (const Declaration& declared : layout.declarations) Introduce(declared.type.library);
    const bool isSystem = layout.type.library.empty();
    Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
    PutString(layout.type.name);
    Put(static_cast<std::int32_t>(layout.names.size()));
    for (const std::string& name : layout.names) PutString(name);
    // The kinds of all members come first and their details after them, so the two loops cannot be
    // merged.
    for (const Declaration& declared : layout.declarations) Put(declared.Kind());
    for (const Declaration& declared : layout.declarations) PutTypeDetails(declared);
    if (!isSystem) Put(libraryIds.at(layout.type.library));
  }

  void WriteObject(std::int32_t id, const Object& object) {
    ClassLayout layout(object);
    const auto known = std::ranges::find(layouts, layout, &decltype(layouts)::value_type::first);
    // The first object with a layout spells it out, and later ones name that object's id in its
    // place. The member values follow in either case, in the order of the layout.
    if (known != layouts.end()) {
      Put(RecordType::ClassWithId, id, known->second);
    } else {
      WriteLayout(id, layout);
      layouts.emplace_back(std::move(layout), id);
    }
    for (const Member& member : object.members) WriteValue(member.value);
  }

  void WriteArray(std::int32_t id, const Array& array) {
    constexpr std::int32_t kRank = 1;
    const Declaration element(array.elementType);
    Introduce(element.type.library);
    Put(RecordType::Array, id, ArrayShape::Single, kRank, static_cast<std::int32_t>(array.items.size()),
        element.Kind());
    PutTypeDetails(element);
    std::int32_t nulls = 0;
    for (const Value& item : array.items) {
      if (item.IsNull()) {
        ++nulls;
        continue;
      }
      WriteNulls(std::exchange(nulls, 0));
      if (const auto primitive = PrimitiveTypeOf(item)) Put(RecordType::TypedPrimitive, *primitive);
      WriteValue(item);
    }
    // Writes the run that reaches the end of the array. A list of five items has eight slots, so
    // its last three nulls become one FewNulls record with a count of 3.
    WriteNulls(nulls);
  }

  // Takes the shortest record for a run: nothing for 0, Null for 1, FewNulls with a one-byte count
  // for 2 to 255, and ManyNulls with a four-byte count from 256.
  void WriteNulls(std::int32_t count) {
    if (count > 0xff) {
      Put(RecordType::ManyNulls, count);
    } else if (count > 1) {
      Put(RecordType::FewNulls, static_cast<std::uint8_t>(count));
    } else if (count == 1) {
      Put(RecordType::Null);
    }
  }

  // Equal strings are one record, and so are the empty arrays of one type. Every mention uses up an id.
  void WriteValue(const Value& value) {
    if (value.IsNull()) return WriteNulls(1);
    // A member's number goes out bare, as the layout has already declared its type.
    if (PrimitiveTypeOf(value)) return PutPrimitive(value);
    std::int32_t id = ++lastId;
    if (const auto* text = std::get_if<std::string>(&value)) {
      const auto [first, isNew] = stringIds.try_emplace(*text, id);
      Put(isNew ? RecordType::String : RecordType::Reference, first->second);
      if (isNew) PutString(*text);
      return;
    }
    if (const auto* array = std::get_if<Array>(&value); array && array->items.empty()) {
      id = emptyArrayIds.try_emplace({array->elementType.name, array->elementType.library}, id).first->second;
    }
    // A repeated empty array has taken over the id of the first one, which is below `lastId`, so
    // it is only referred to and not queued again.
    if (id == lastId) pending.emplace_back(id, &value);
    Put(RecordType::Reference, id);
  }

  std::string out;
  std::int32_t lastId = 0;
  // Points into the caller's tree, as the keys of `stringIds` do, so the tree must stay unchanged
  // until WriteStream returns.
  std::deque<std::pair<std::int32_t, const Value*>> pending;
  std::vector<std::pair<ClassLayout, std::int32_t>> layouts;
  std::map<std::string, std::int32_t> libraryIds;
  std::map<std::string_view, std::int32_t> stringIds;
  std::map<std::pair<std::string, std::string>, std::int32_t> emptyArrayIds;
};

}  // namespace

std::string Write(const Object& root) { return Writer().WriteStream(root); }

}  // namespace engine::nrbf
