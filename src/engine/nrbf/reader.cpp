/*
 * Turns a stream into a tree of values in two passes. The first stores each record under its id,
 * with slots that hold either a plain value or the id of another record; the second starts at the
 * root and copies records into nested values. Names and strings stay views into the input until
 * that second pass copies them. Both passes draw on one memory budget and keep to the same depth
 * limit, so neither small inputs that unfold hugely nor cycles can run on without end.
 */
#include <map>

#include <fmt/core.h>

#include "engine/nrbf/byte_reader.h"
#include "engine/nrbf/nrbf.h"

namespace engine::nrbf {
namespace {

// Both passes recurse, so this also bounds the use of the stack.
constexpr int kDeepest = 64;
// For the records and the tree together. Runs of nulls and shared references let few bytes stand for very many.
constexpr std::size_t kMemoryBudget = 32 << 20;

struct DeclaredType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive{};
  std::string_view name{};
  std::string_view library{};
};

struct ClassLayout {
  DeclaredType type;
  // `names` and `types` run in parallel, one entry to a member.
  std::vector<std::string_view> names;
  std::vector<DeclaredType> types;
};

// A member or an item: null, a primitive, or the id of a record that may come later.
struct Slot {
  // Starts as null, which is why a run of nulls needs no writing.
  Value value;
  std::optional<std::int32_t> reference;
};

// A string, an object or an array as the stream has it.
struct Record {
  std::optional<std::string_view> text;
  // Points into the reader's map of layouts, whose entries stay where they are as others are
  // added. Null for strings and arrays.
  const ClassLayout* layout = nullptr;
  DeclaredType elementType;
  std::vector<Slot> slots;
};

// Reads all records first, since references point both ways, and then unfolds the tree from the root.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : in(bytes) {}

  Value ReadStream() {
    if (in.Read<RecordType>() != RecordType::StreamHeader) throw FormatError("the stream has no header");
    const std::int32_t rootId = in.Int();
    in.Int();  // The id of the call headers, which only remote calls have.
    if (in.Int() != kMajorVersion || in.Int() != kMinorVersion) throw FormatError("the stream's version is unknown");
    for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType()) {
      ReadRecord(type, 0);
    }
    // Only now are all ids known, as a reference may stand before its record. This also catches
    // dangling ones that the root never leads to.
    for (const std::int32_t id : references) Lookup(records, id);
    return Unfold(rootId, 0);
  }

 private:
  template <class T>
  static const T& Lookup(const std::map<std::int32_t, T>& table, std::int32_t id) {
    const auto found = table.find(id);
    if (found == table.end()) throw FormatError(fmt::format("nothing has the id {}", id));
    return found->second;
  }

  template <class T>
  T& Define(std::map<std::int32_t, T>& table, std::int32_t id) {
    // Charged before the entry is made, and doubled because a map node takes more than the value
    // it holds.
    Spend(2 * sizeof(T));
    const auto [entry, isNew] = table.try_emplace(id);
    if (!isNew) throw FormatError(fmt::format("the id {} is used twice", id));
    // The reference stays valid while the map grows. `ReadRecord` relies on this, since nested
    // records join the same map while it still fills its own.
    return entry->second;
  }

  void Spend(std::size_t size, std::size_t count = 1) {
    // Dividing avoids an overflow of `size * count`. With a budget of 100 and a size of 40, a
    // count of 2 passes and 3 throws, so the budget cannot drop below zero.
    if (size > 0 && count > budget / size) throw FormatError("the stream holds too much");
    budget -= size * count;
  }

  // Libraries may stand before any record.
  RecordType NextRecordType() {
    for (;;) {
      const auto type = in.Read<RecordType>();
      if (type != RecordType::Library) return type;
      std::string_view& library = Define(libraries, in.Int());
      library = in.String();
    }
  }

  // Returns the record's id.
  std::int32_t ReadRecord(RecordType type, int depth) {
    if (depth > kDeepest) throw FormatError("the records nest too deeply");
    const std::int32_t id = in.Int();
    Record& record = Define(records, id);
    switch (type) {
      case RecordType::String:
        record.text = in.String();
        break;
      case RecordType::ClassWithId:
        // Borrows the layout of an earlier class record, named by that record's id. Unlike a
        // reference, it must already have been read.
        ReadMembers(record, Lookup(layouts, in.Int()), depth);
        break;
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        ReadMembers(record, ReadLayout(id, type == RecordType::ClassWithMembersAndTypes), depth);
        break;
      case RecordType::Array: {
        // Read in a statement of its own, because the order in which arguments are evaluated is
        // unspecified and both reads take bytes from the stream.
        const std::size_t length = ReadArrayShape();
        ReadItems(record, ReadType(in.Read<BinaryType>()), length, depth);
        break;
      }
      case RecordType::PrimitiveArray: {
        const std::size_t length = in.Count();
        ReadItems(record, ReadType(BinaryType::Primitive), length, depth);
        break;
      }
      case RecordType::ObjectArray:
        ReadItems(record, ReadType(BinaryType::Object), in.Count(), depth);
        break;
      case RecordType::StringArray:
        ReadItems(record, ReadType(BinaryType::String), in.Count(), depth);
        break;
      default:
        throw FormatError(fmt::format("a record of type {} cannot stand here", static_cast<int>(type)));
    }
    return id;
  }

  DeclaredType ReadType(BinaryType kind) {
    DeclaredType type{kind};
    // Checked before anything else is read, since the kind decides which details follow it.
    if (kind > BinaryType::PrimitiveArray) throw FormatError("a member type is unknown");
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray) type.primitive = in.Read<PrimitiveType>();
    if (kind == BinaryType::String) type.name = kStringType;
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.name = in.String();
    if (kind == BinaryType::Class) type.library = Lookup(libraries, in.Int());
    return type;
  }

  const ClassLayout& ReadLayout(std::int32_t id, bool hasLibrary) {
    ClassLayout& layout = Define(layouts, id);
    layout.type.name = in.String();
    const std::size_t count = in.Count();
    // `count` comes from the stream, so it is paid for before the vectors grow by it.
    Spend(sizeof(std::string_view) + sizeof(DeclaredType), count);
    for (std::size_t i = 0; i < count; ++i) layout.names.push_back(in.String());
    layout.types.resize(count);
    // The stream lists the kinds of all members first and only then their details, hence two
    // loops.
    for (DeclaredType& type : layout.types) type.kind = in.Read<BinaryType>();
    for (DeclaredType& type : layout.types) type = ReadType(type.kind);
    if (hasLibrary) layout.type.library = Lookup(libraries, in.Int());
    return layout;
  }

  // Returns the number of items. An array of several dimensions is read as one flat row.
  std::size_t ReadArrayShape() {
    const auto shape = in.Read<ArrayShape>();
    const std::size_t rank = in.Count();
    if (shape > ArrayShape::RectangularOffset || rank == 0) throw FormatError("an array's shape is unknown");
    std::size_t length = 1;
    // The dimensions 3 and 4 give 12. Capping after each step keeps the product from overflowing
    // 64 bits, and a length at the cap is refused later, when `ReadItems` pays for its slots.
    for (std::size_t i = 0; i < rank; ++i) length = std::min(length * in.Count(), kMemoryBudget);
    // Shapes with offsets carry a lower bound for each dimension, which must be read past to reach
    // the item type.
    for (std::size_t i = 0; shape >= ArrayShape::SingleOffset && i < rank; ++i) in.Int();
    return length;
  }

  void ReadMembers(Record& record, const ClassLayout& layout, int depth) {
    record.layout = &layout;
    Spend(sizeof(Slot), layout.types.size());
    record.slots.resize(layout.types.size());
    // `ReadSlots` tells how far to go on, as one run of nulls may fill several members.
    for (std::size_t i = 0; i < record.slots.size();) i += ReadSlots(record.slots, i, layout.types[i], depth);
  }

  void ReadItems(Record& record, const DeclaredType& elementType, std::size_t length, int depth) {
    record.elementType = elementType;
    Spend(sizeof(Slot), length);
    record.slots.resize(length);
    for (std::size_t i = 0; i < length;) i += ReadSlots(record.slots, i, elementType, depth);
  }

  // Reads the slot at `index`, or a run of nulls from there. Returns how many slots that made.
  std::size_t ReadSlots(std::vector<Slot>& slots, std::size_t index, const DeclaredType& declared, int depth) {
    Slot& slot = slots[index];
    // A member declared primitive has no record type before it; its bytes follow directly.
    if (declared.kind == BinaryType::Primitive) {
      slot.value = in.Primitive(declared.primitive);
      return 1;
    }
    const RecordType type = NextRecordType();
    if (type == RecordType::FewNulls || type == RecordType::ManyNulls) {
      const std::size_t run = type == RecordType::FewNulls ? in.Read<std::uint8_t>() : in.Count();
      // At index 2 of 5 slots a run of 3 fits and one of 4 does not. A run of 0 would leave the
      // caller's loop standing still.
      if (run == 0 || run > slots.size() - index) throw FormatError("a run of nulls does not fit");
      return run;
    }
    if (type == RecordType::TypedPrimitive) {
      slot.value = in.Primitive(in.Read<PrimitiveType>());
    } else if (type == RecordType::Reference) {
      slot.reference = references.emplace_back(in.Int());
    } else if (type != RecordType::Null) {
      // A record written in place is stored like any other, and the slot keeps just its id.
      slot.reference = ReadRecord(type, depth + 1);
    }
    return 1;
  }

  std::string Copy(std::string_view text) {
    Spend(text.size());
    return std::string(text);
  }

  TypeName NameOf(const DeclaredType& type) { return {Copy(type.name), Copy(type.library)}; }

  Value Unfold(const Slot& slot, const DeclaredType& declared, int depth) {
    // Paid for each place in the tree, so a record that is referred to twice is unfolded and
    // charged twice.
    Spend(sizeof(Member));
    if (slot.reference) return Unfold(*slot.reference, depth + 1);
    // A null has only its declaration to tell its type, so that is kept with it.
    if (slot.value.IsNull()) return Null{NameOf(declared)};
    if (const auto* text = std::get_if<std::string>(&slot.value)) return Copy(*text);
    return slot.value;
  }

  Value Unfold(std::int32_t id, int depth) {
    if (depth > kDeepest) throw FormatError("the objects nest too deeply or form a cycle");
    const Record& record = Lookup(records, id);
    if (record.text) return Copy(*record.text);
    if (const ClassLayout* layout = record.layout) {
      Object object{NameOf(layout->type), {}};
      for (std::size_t i = 0; i < record.slots.size(); ++i) {
        // The depth stays the same here and grows when a slot leads on to another record.
        object.Add(Copy(layout->names[i]), Unfold(record.slots[i], layout->types[i], depth));
      }
      return object;
    }
    Array array{NameOf(record.elementType), {}};
    // Items get no declaration of their own; `elementType` on the array speaks for them, nulls
    // included.
    for (const Slot& slot : record.slots) array.items.push_back(Unfold(slot, {}, depth));
    return array;
  }

  ByteReader in;
  std::size_t budget = kMemoryBudget;
  std::map<std::int32_t, std::string_view> libraries;
  std::map<std::int32_t, ClassLayout> layouts;
  std::map<std::int32_t, Record> records;
  std::vector<std::int32_t> references;
};

}  // namespace

// The value holds copies only, so `bytes` need not outlive this call.
Value Read(std::string_view bytes) { return Reader(bytes).ReadStream(); }

}  // namespace engine::nrbf
