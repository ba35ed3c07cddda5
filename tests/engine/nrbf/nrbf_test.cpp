/*
 * Checks the reader and writer of the binary format against saved files and against handmade
 * streams. Each save is read into a tree of values, flattened into lines of path and text,
 * compared with the .txt beside it, and written back to the same bytes. Small helpers assemble
 * single records so that a test can state a malformed stream in one line. Bad input must end in a
 * FormatError, whatever its shape.
 */
#include "engine/nrbf/nrbf.h"

#include <map>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

using namespace engine;
using namespace engine::nrbf;

namespace {

using Listing = std::map<std::string, std::string>;

// Lists a value's leaves the way the .txt file beside each save does.
void List(const Value& value, const std::string& path, Listing& lines) {
  // An object with an _items member becomes one Count line and one line per item, such as a.Count
  // and a[0]. This must be tested before the plain object branch, which would list the members
  // themselves.
  if (const auto* object = std::get_if<Object>(&value); object && object->Find("_items")) {
    const std::vector<Value> items = ListItems(value);
    lines[path + ".Count"] = std::to_string(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) List(items[i], fmt::format("{}[{}]", path, i), lines);
  } else if (object) {
    for (const Member& member : object->members) {
      // Only the part of a member name after its last '+' is kept, so Base+hp is listed as hp. An
      // empty path marks the root and gets no leading dot.
      List(member.value, path + (path.empty() ? "" : ".") + Split(member.name, '+').back(), lines);
    }
  } else {
    const auto text = []<class T>(const T& leaf) -> std::string {
      // A bool is arithmetic too, so it has to be caught before the number branch, which would not
      // print it as True or False.
      if constexpr (std::is_same_v<T, bool>) return leaf ? "True" : "False";
      if constexpr (std::is_same_v<T, std::string>) return '"' + leaf + '"';
      if constexpr (std::is_arithmetic_v<T>) return fmt::format("{}", leaf);
      return "null";
    };
    lines[path] = std::visit(text, static_cast<const Value::variant&>(value));
  }
}

// Copies the number's bytes as they lie in memory, which gives the format's byte order on
// little-endian machines.
std::string Int(std::int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
// The header names object 1 as the root, so the records passed in have to define that id.
std::string Stream(const std::string& records) { return '\0' + Int(1) + Int(-1) + Int(1) + Int(0) + records + '\x0b'; }
std::string ObjectArray(int id, int length) { return '\x10' + Int(id) + Int(length); }
std::string Reference(int id) { return '\x09' + Int(id); }

class Nrbf : public EngineTest {
 protected:
  // Left empty so that the base fixture's own set-up does not run; these tests need only files and
  // bytes.
  void SetUp() override {}
  static std::string Save(const std::string& name) { return ReadFile(SourceFolder() / "tests/saves" / name); }
};

TEST_F(Nrbf, ReadsAnotherSerializersFilesAndWritesThemBackByteForByte) {
  for (const std::string name : {"fresh", "veteran", "no-user", "other-class"}) {
    SCOPED_TRACE(name);
    Listing expected;
    for (const std::string& line : Split(Trim(Save(name + ".txt")), '\n')) {
      // Cuts at the first " = ", so a value may contain the same text again.
      expected[line.substr(0, line.find(" = "))] = Trim(line.substr(line.find(" = ") + 3));
    }
    const Value root = Read(Save(name + ".gd"));
    Listing actual;
    List(root, "", actual);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(Write(root.As<Object>()), Save(name + ".gd"));
  }
}

TEST_F(Nrbf, ListsMadeAnewMatchThoseOfAnotherSerializer) {
  for (const std::string name : {"fresh.gd", "veteran.gd"}) {
    Object root = Read(Save(name)).As<Object>();
    Value& interacts = root.members.back().value;
    // Rebuilds the root's last member from nothing but its element type and items. Equal bytes
    // then show that MakeList fills in the remaining list fields as the saves have them.
    interacts = MakeList(interacts.As<Object>().Find("_items")->As<Array>().elementType, ListItems(interacts));
    EXPECT_EQ(Write(root), Save(name)) << name;
  }
}

TEST_F(Nrbf, LongTextsAndLongRunsOfUnusedSlotsSurvive) {
  // A length of 20'000 exceeds 16'383, the most that two 7-bit groups hold, so its prefix takes
  // three bytes. In a capacity grown by doubling, 600 items leave 424 of 1024 slots unused, more
  // than a one-byte run count can tell.
  const std::string text(20'000, 'x');
  Object root{{"Root", "Library"}, {}};
  root.Add("list", MakeList({"System.String", ""}, std::vector<Value>(600, text)));
  const std::vector<Value> items = ListItems(*Read(Write(root)).As<Object>().Find("list"));
  ASSERT_EQ(items.size(), 600u);
  EXPECT_EQ(items.back().As<std::string>(), text);
}

TEST_F(Nrbf, RefusesHostileStreams) {
  std::string nested, doubling, sharedText = ObjectArray(1, 1000) + '\x06' + Int(2) + "\x80\x80\x04";
  for (int id = 1; id < 100'000; ++id) nested += ObjectArray(id, 1);
  // Each array refers twice to the next, so 49 short records would unfold into 2^49 copies of the
  // last one.
  for (int id = 1; id < 50; ++id) doubling += ObjectArray(id, 2) + Reference(id + 1) + Reference(id + 1);
  sharedText += std::string(1 << 16, 'x');
  // One text of 65'536 characters is referred to 999 more times, so a stream of some 70 KB would
  // grow to about 62 MB if every reference were copied.
  for (int i = 1; i < 1000; ++i) sharedText += Reference(2);

  // Each stream is paired with a part of the message it must cause. For example, a run of 3 nulls
  // does not fit an array of 2, and record byte 0x15 is reported as type 21.
  const std::pair<std::string, const char*> cases[] = {
      {ObjectArray(1, 1) + Reference(1), "cycle"},
      {nested, "nest too deeply"},
      {doubling + ObjectArray(50, 0), "too much"},
      {sharedText, "too much"},
      {ObjectArray(1, 2'000'000'000) + '\x0e' + Int(2'000'000'000), "too much"},
      {'\x04' + Int(1) + "\1A" + Int(2'000'000'000), "too much"},
      {ObjectArray(1, -1), "negative"},
      {ObjectArray(1, 2) + "\x0d\x03", "does not fit"},
      {ObjectArray(1, 0) + ObjectArray(2, 1) + Reference(7), "id 7"},
      {ObjectArray(1, 0) + ObjectArray(1, 0), "twice"},
      {'\x01' + Int(1) + Int(9), "id 9"},
      {'\x06' + Int(1) + "\xff\xff\xff\xff\x07", "ends too early"},
      {'\x15' + Int(1), "type 21"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { Read(Stream(hostile.first)); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr(hostile.second)));
  }
}

TEST_F(Nrbf, EveryCutIsRefusedAndNoDamagedByteDoesWorse) {
  const std::string save = Save("no-user.gd");
  for (std::size_t i = 0; i < save.size(); ++i) {
    // Even a save that lacks just its last byte must be refused.
    EXPECT_THROW(Read(save.substr(0, i)), FormatError) << i;
    std::string damaged = save;
    damaged[i] ^= 0x45;
    // A changed byte may still give a readable save, so both outcomes pass. Any exception other
    // than FormatError escapes and fails the test.
    try {
      Listing lines;
      List(Read(damaged), "", lines);
    } catch (const FormatError&) {
    }
  }
}

}  // namespace
