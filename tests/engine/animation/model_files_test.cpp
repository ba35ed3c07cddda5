// Our loader forgives much that other glTF 2.0 programs do not, and an artist must be able to open every model.

#include <cstring>
#include <map>
#include <numeric>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Json = nlohmann::json;
using Rows = std::vector<std::vector<double>>;

// The codes that glTF uses for an accessor's `componentType`.
constexpr int kUnsignedByte = 5121, kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
constexpr double kTolerance = 5e-4;

void Require(bool holds, const std::string& rule) {
  if (!holds) throw std::runtime_error(rule);
}

template <class T>
T NumberAt(std::string_view bytes, std::size_t offset) {
  // Checked before the copy, so a short or cut file ends in a broken rule and not in a read past
  // its end. The copy goes through `memcpy` because the bytes needn't be aligned for `T`.
  Require(offset + sizeof(T) <= bytes.size(), "data lies within its view");
  T number;
  std::memcpy(&number, bytes.data() + offset, sizeof number);
  return number;
}

bool IsUnit(const std::vector<double>& v) {
  return std::abs(std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0)) - 1) < kTolerance;
}

// A binary glTF file, read without the loader's library. Each check throws the first rule that is broken.
struct Glb {
  // The header takes 12 bytes, then come the JSON chunk's length at 12, its type at 16 and its
  // text at 20. The second chunk has the same form: with 100 bytes of JSON it starts at 120 and
  // its data at 128.
  explicit Glb(std::string_view file) {
    const auto word = [&](std::size_t offset) -> std::size_t { return NumberAt<std::uint32_t>(file, offset); };
    Require(file.starts_with("glTF") && word(4) == 2 && word(8) == file.size(), "the header fits the file");
    const std::size_t binAt = 20 + word(12);
    Require(file.substr(16, 4) == "JSON" && file.substr(binAt + 4, 3) == "BIN", "the chunks are JSON and BIN");
    Require(binAt % 4 == 0 && file.size() % 4 == 0 && binAt + 8 + word(binAt) == file.size(), "chunks are aligned");
    json = Json::parse(file.substr(20, word(12)));
    bin = file.substr(binAt + 8);
  }

  // Goes from the file as a whole to its parts. `Read` repeats the alignment and size checks
  // wherever an accessor is used, so the later checks can index the rows they get.
  void Check() const {
    Require(json.at("asset").at("version") == "2.0", "the version is 2.0");
    const std::size_t length = json.at("buffers").at(0).at("byteLength");
    // The chunk is padded to a multiple of 4, so it may be up to 3 bytes longer than the buffer.
    Require(length <= bin.size() && bin.size() < length + 4, "the buffer fills its chunk");
    CheckNoListIsEmpty(json);
    for (const Json& view : All("bufferViews")) {
      Require(view.value("byteOffset", 0u) + view.value("byteLength", 0u) <= length, "views lie within the buffer");
    }
    for (const Json& accessor : All("accessors")) CheckBounds(accessor);
    for (const Json& node : All("nodes")) CheckNode(node);
    for (const Json& animation : All("animations")) CheckAnimation(animation);
  }

  // A list that is absent reads as an empty one, so files without animations, for example, pass.
  Json All(const char* list) const { return json.value(list, Json::array()); }
  const Json& Item(const char* list, const Json& index) const { return json.at(list).at(index.get<std::size_t>()); }
  const Json& ViewOf(const Json& accessor) const { return Item("bufferViews", accessor.at("bufferView")); }

  // As stored: whole numbers are not normalized.
  Rows Read(const Json& accessor, bool isAttribute = false) const {
    static const std::map<std::string, std::size_t> kWidths{
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    static const std::map<int, std::size_t> kSizes{
        {kUnsignedByte, 1}, {kUnsignedShort, 2}, {kUnsignedInt, 4}, {kFloat, 4}};
    const int type = accessor.at("componentType");
    const std::size_t width = kWidths.at(accessor.at("type")), size = kSizes.at(type);
    const Json& view = ViewOf(accessor);
    const std::size_t viewStart = view.value("byteOffset", 0u), start = accessor.value("byteOffset", 0u);
    // Without a stride the elements lie end to end. Vertex attributes must keep to multiples of 4
    // as well: three 16-bit numbers take 6 bytes, so as an attribute they need a stride of 8.
    const std::size_t stride = view.value("byteStride", width * size), grain = isAttribute ? 4 : size;
    Require(viewStart % size == 0 && start % grain == 0 && stride % grain == 0, "data is aligned");

    // Cut to the view, so that an accessor running past its own view is caught even where the
    // buffer goes on.
    const std::string_view bytes = std::string_view(bin).substr(viewStart, view.at("byteLength"));
    Rows rows(accessor.at("count").get<std::size_t>(), std::vector<double>(width));
    Require(!rows.empty(), "an accessor holds something");
    for (std::size_t i = 0; i < rows.size() * width; ++i) {
      // `i` counts numbers, not rows. With three floats a row, a stride of 16 and a start of 0,
      // number 4 is row 1, column 1, at byte 16 + 4 = 20.
      const std::size_t at = start + i / width * stride + i % width * size;
      double& number = rows[i / width][i % width];
      if (type == kUnsignedByte) number = NumberAt<std::uint8_t>(bytes, at);
      if (type == kUnsignedShort) number = NumberAt<std::uint16_t>(bytes, at);
      if (type == kUnsignedInt) number = NumberAt<std::uint32_t>(bytes, at);
      if (type == kFloat) number = NumberAt<float>(bytes, at);
    }
    return rows;
  }

  // The stored number that stands for 1.
  static double FullScale(const Json& accessor) {
    if (accessor.at("componentType") == kFloat) return 1;
    Require(accessor.value("normalized", false), "whole numbers that stand for shares are normalized");
    return accessor.at("componentType") == kUnsignedByte ? 255 : 65535;
  }

  // Walks the whole document, objects and arrays alike; plain values end the recursion.
  static void CheckNoListIsEmpty(const Json& value) {
    if (!value.is_structured()) return;
    Require(!value.is_array() || !value.empty(), "no list is empty");
    for (const Json& item : value) CheckNoListIsEmpty(item);
  }

  void CheckBounds(const Json& accessor) const {
    // Read before the early return, so that accessors without bounds still have their alignment,
    // size and extent checked.
    const Rows rows = Read(accessor);
    if (!accessor.contains("min")) return;
    for (std::size_t axis = 0; axis < rows[0].size(); ++axis) {
      const auto [low, high] = std::ranges::minmax_element(rows, {}, [axis](const auto& row) { return row[axis]; });
      // The JSON number is rounded to a float first, as the data was. Compared as a double, a
      // decimal such as 0.1 would differ from its stored float.
      Require(accessor.at("min").at(axis).get<float>() == (*low)[axis] &&
                  accessor.at("max").at(axis).get<float>() == (*high)[axis],
              "min and max are those of the data");
    }
  }

  void CheckNode(const Json& node) const {
    if (node.contains("rotation")) Require(IsUnit(node.at("rotation")), "rotations have length 1");
    if (!node.contains("mesh")) return;
    for (const Json& primitive : Item("meshes", node.at("mesh")).at("primitives")) {
      CheckPrimitive(primitive);
      const Json& attributes = primitive.at("attributes");
      // Wrong both ways: joints without a skin, and a skin on a mesh without joints.
      Require(attributes.contains("JOINTS_0") == node.contains("skin"), "joints and a skin go together");
      if (node.contains("skin")) CheckSkinning(attributes, Item("skins", node.at("skin")));
    }
  }

  void CheckPrimitive(const Json& primitive) const {
    const Json& positions = Item("accessors", primitive.at("attributes").at("POSITION"));
    Require(positions.contains("min"), "positions have min and max");
    const std::size_t count = positions.at("count");
    for (const auto& [name, index] : primitive.at("attributes").items()) {
      const Json& accessor = Item("accessors", index);
      // Reading as an attribute turns on the 4-byte alignment rule, which `CheckBounds` doesn't
      // apply.
      const Rows rows = Read(accessor, true);
      // All attributes are held to the number of positions, which is also the limit for the
      // indices below.
      Require(rows.size() == count, "attributes are equally long");
      if (name == "NORMAL") Require(std::ranges::all_of(rows, IsUnit), "normals have length 1");
      if (name != "COLOR_0") continue;
      // Colours are compared as stored, so the upper end is 1, 255 or 65535. For whole numbers the
      // work is done by `FullScale`, which throws if they aren't marked as normalized.
      const auto isShare = [full = FullScale(accessor)](double channel) { return channel >= 0 && channel <= full; };
      for (const auto& color : rows) Require(std::ranges::all_of(color, isShare), "colours are from 0 to 1");
    }
    if (!primitive.contains("indices")) return;
    const Json& indices = Item("accessors", primitive.at("indices"));
    // A type's highest number restarts a strip, and is no index.
    const double restart = indices.at("componentType") == kUnsignedByte    ? 255
                           : indices.at("componentType") == kUnsignedShort ? 65535
                                                                           : HUGE_VAL;
    // With byte indices the highest one allowed is 254, even if the mesh has more vertices. For
    // 32-bit indices only the vertex count limits them.
    for (const auto& index : Read(indices)) Require(index[0] < count && index[0] < restart, "indices are in range");
  }

  void CheckSkinning(const Json& attributes, const Json& skin) const {
    const std::size_t bones = skin.at("joints").size();
    for (const auto& joints : Read(Item("accessors", attributes.at("JOINTS_0")))) {
      Require(std::ranges::max(joints) < bones, "joints are in range");
    }
    const Json& weights = Item("accessors", attributes.at("WEIGHTS_0"));
    const double full = FullScale(weights);
    for (const auto& shares : Read(weights)) {
      // The sum is taken in stored units. Bytes must add up to exactly 255, such as 128 + 127, as
      // the tolerance is far below 1; floats may be off by a rounding error.
      Require(std::abs(std::reduce(shares.begin(), shares.end()) - full) < kTolerance, "weights add up to 1");
    }
    if (!skin.contains("inverseBindMatrices")) return;
    for (const auto& m : Read(Item("accessors", skin.at("inverseBindMatrices")))) {
      // Matrices are stored column by column, so these four numbers are the bottom row, which must
      // be 0, 0, 0, 1.
      Require(m.at(3) == 0 && m.at(7) == 0 && m.at(11) == 0 && m.at(15) == 1, "bind matrices are affine");
    }
  }

  void CheckAnimation(const Json& animation) const {
    std::vector<Json> targets;
    for (const Json& channel : animation.at("channels")) {
      // The whole target is compared, node and path together: a clip may turn and move the same
      // node, but not turn it twice.
      Require(std::ranges::count(targets, channel.at("target")) == 0, "a clip moves nothing twice");
      targets.push_back(channel.at("target"));
      const Json& sampler = animation.at("samplers").at(channel.at("sampler").get<std::size_t>());
      const Json& input = Item("accessors", sampler.at("input"));
      const Rows times = Read(input), values = Read(Item("accessors", sampler.at("output")));
      Require(input.contains("min"), "key times have min and max");
      // The search looks for a time that isn't below the next one, so two equal times are refused
      // as well. The first row exists, since `Read` refuses an empty accessor.
      Require(times[0][0] >= 0 && std::ranges::adjacent_find(times, std::greater_equal()) == times.end(),
              "key times rise");
      // This leaves out cubic splines, which store three values for each key.
      Require(values.size() == times.size(), "each key has one value");
      if (targets.back().at("path") == "rotation")
        Require(std::ranges::all_of(values, IsUnit), "rotations have length 1");
    }
  }

  Json json;
  std::string bin;
};

using ModelFiles = EngineTest;

TEST_F(ModelFiles, AreValidForAnyProgram) {
  const std::vector<std::string> names = Content::List("models", ".glb");
  // With no models found, the loop would check nothing and pass.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    // The file is also opened inside the expectation, so a broken header is reported with the
    // model's name and the loop goes on.
    EXPECT_NO_THROW(Glb(ReadFile(Content::Folder() / "models" / (name + ".glb"))).Check()) << name;
  }
}

TEST_F(ModelFiles, DamageThatTheLoaderForgivesIsNoticed) {
  const Glb sound(ReadFile(Content::Folder() / "models/units/toys/normal_0.glb"));
  const Json& attributes = sound.json["meshes"][0]["primitives"][0]["attributes"];
  const std::string positions = "/accessors/" + attributes["POSITION"].dump();
  const std::tuple<std::string, Json, const char*> cases[] = {
      {positions + "/byteOffset", 2, "aligned"},
      {positions + "/max/1", 99, "min and max"},
      {"/meshes/0/primitives/0/attributes/NORMAL", attributes["POSITION"], "normals"},
      {"/nodes/0/rotation", {0, 0, 0, 2}, "rotations"},
      {"/skins/0/joints", Json::array({0}), "joints"},
  };
  for (const auto& [place, value, rule] : cases) {
    // A new copy for each case, so that the damages don't add up.
    Glb damaged = sound;
    damaged.json[Json::json_pointer(place)] = value;
    // The message must name the expected rule; failing for some other reason isn't enough.
    EXPECT_THAT([&] { damaged.Check(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(rule)))
        << place;
  }
}

}  // namespace
