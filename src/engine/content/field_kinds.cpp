/*
 * Converts between JSON nodes and the plain field types. The `ReadPlain` overloads rest on the
 * node's checked accessors, so a value of the wrong kind fails with its path, and the compound
 * types are put together from the simpler overloads. `WritePlain` goes the other way and gives
 * JSON text.
 */
#include <nlohmann/json.hpp>

#include "engine/content/fields.h"
#include "engine/core/text.h"

namespace engine::detail {
namespace {

// Reads `fewest` to all axes of `vector`; those left out are 0.
template <class Vector>
void ReadVector(Vector& vector, const ContentNode& node, int fewest = Vector::length()) {
  // For a `Vec3`, where `fewest` is 2, `[1, 2]` gives (1, 2, 0), a plain `4` gives (4, 4, 4), and
  // `[1]` fails.
  vector = Vector(0);
  if (node.Is(ContentNode::Kind::Number)) {
    vector = Vector(static_cast<float>(node.AsNumber()));
    return;
  }
  const int count = static_cast<int>(node.AsList().size());
  if (count < fewest || count > Vector::length())
    node.Fail("expected " + std::to_string(Vector::length()) + " numbers");
  for (int axis = 0; axis < count; ++axis) ReadPlain(vector[axis], node.AsList()[static_cast<std::size_t>(axis)]);
}

}  // namespace

void ReadPlain(bool& value, const ContentNode& node) { value = node.AsBool(); }
void ReadPlain(int& value, const ContentNode& node) { value = node.AsInt(); }
// The node holds a double, so whole numbers are exact only up to 2 to the power of 53.
void ReadPlain(std::int64_t& value, const ContentNode& node) { value = Saturate<std::int64_t>(node.AsNumber()); }
void ReadPlain(float& value, const ContentNode& node) { value = static_cast<float>(node.AsNumber()); }
void ReadPlain(double& value, const ContentNode& node) { value = node.AsNumber(); }
void ReadPlain(std::string& value, const ContentNode& node) { value = node.AsString(); }
void ReadPlain(Vec2& value, const ContentNode& node) { ReadVector(value, node); }
void ReadPlain(Vec3& value, const ContentNode& node) { ReadVector(value, node, 2); }
void ReadPlain(Vec4& value, const ContentNode& node) { ReadVector(value, node); }

void ReadPlain(Rect& value, const ContentNode& node) {
  // Going through a `Vec4` demands all four numbers, but also lets a single number fill them all.
  Vec4 numbers;
  ReadVector(numbers, node);
  value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ReadPlain(Color& value, const ContentNode& node) {
  const std::optional<Color> color = Color::Parse(node.AsString());
  if (!color) node.Fail("expected a colour as #rrggbb or #rrggbbaa");
  value = *color;
}

void ReadPlain(Layer& value, const ContentNode& node) {
  const std::string& name = node.AsString();
  LoadAt(node, [&] { value = Layer::Named(name); });
}

void ReadPlain(LayerMask& value, const ContentNode& node) {
  // Starts from an empty mask, so the list replaces the default instead of adding to it. A name
  // given twice changes nothing.
  value = {};
  for (const ContentNode& name : node.AsList()) {
    Layer layer;
    ReadPlain(layer, name);
    value.bits |= LayerMask::Of(layer).bits;
  }
}

std::string WritePlain(bool value) { return value ? "true" : "false"; }
std::string WritePlain(int value) { return std::to_string(value); }
std::string WritePlain(std::int64_t value) { return std::to_string(value); }
std::string WritePlain(float value) { return WritePlain(static_cast<double>(value)); }
// JSON has no notation for infinity or NaN.
std::string WritePlain(double value) { return std::isfinite(value) ? FormatNumber(value, "") : "null"; }
std::string WritePlain(const std::string& value) {
  // The `replace` handler puts a substitute character for invalid UTF-8, where the default one
  // would throw.
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int ReadEnum(const EnumNames& names, const ContentNode& node) {
  if (const std::optional<int> value = names.ValueOf(node.AsString())) return *value;
  std::string known;
  for (const EnumNames::Member& member : names.Members()) known += (known.empty() ? "" : ", ") + member.name;
  node.Fail("'" + node.AsString() + "' is none of " + known);
}

void LoadAt(const ContentNode& node, const std::function<void()>& load) {
  try {
    load();
  } catch (const std::exception& error) {
    // An error from a nested file keeps its own path within the message, as in `a.json: /mesh:
    // b.json: /size: expected a number`.
    node.Fail(error.what());
  }
}

}  // namespace engine::detail
