#include <algorithm>
#include <bit>

#include "engine/nrbf/nrbf.h"
#include "engine/nrbf/records.h"

namespace engine::nrbf {
namespace {

constexpr std::size_t kSmallestListCapacity = 4;

}  // namespace

const Value* Object::Find(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &found->value;
}

void Object::Add(std::string name, Value value) { members.push_back({std::move(name), std::move(value)}); }

Value Value::Text(std::optional<std::string> text) {
  if (text) return std::move(*text);
  return Null{{kStringType, ""}};
}

TypeName ListType(const TypeName& elementType) {
  const std::string library = elementType.library.empty() ? "" : ", " + elementType.library;
  return {"System.Collections.Generic.List`1[[" + elementType.name + library + "]]", ""};
}

Object MakeList(const TypeName& elementType, std::vector<Value> items) {
  const auto count = static_cast<std::int32_t>(items.size());
  // Capacity and change counter are those of a list that was filled one item at a time.
  if (count > 0) items.resize(std::max(kSmallestListCapacity, std::bit_ceil(items.size())));
  Object list{ListType(elementType), {}};
  list.Add("_items", Array{elementType, std::move(items)});
  list.Add("_size", count);
  list.Add("_version", count);
  return list;
}

std::vector<Value> ListItems(const Value& list) {
  if (list.IsNull()) return {};
  const Value* slots = list.As<Object>().Find("_items");
  const Value* size = list.As<Object>().Find("_size");
  if (!slots || !size) throw FormatError("an object is not a list");
  const std::vector<Value>& items = slots->As<Array>().items;
  const std::int32_t count = size->As<std::int32_t>();
  if (count < 0 || count > std::ssize(items)) throw FormatError("a list's size does not fit its slots");
  // A list clears the slots that it no longer uses, so an item past its size means that the size is damaged.
  if (!std::all_of(items.begin() + count, items.end(), [](const Value& item) { return item.IsNull(); }))
    throw FormatError("a list holds items past its size");
  return {items.begin(), items.begin() + count};
}

}  // namespace engine::nrbf
