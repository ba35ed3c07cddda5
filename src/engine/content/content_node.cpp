/*
 * Turns JSON text into a tree of `ContentNode`s and gives checked access to it. `Read` loads a
 * file and hands its text to `Parse`, which drives a `NodeParser` through the library's SAX
 * events. The parser keeps a stack of the open lists and records and stamps each node with its key
 * and path. The accessors check the kind through `Expect`, whose errors carry that path.
 */
#include "engine/content/content_node.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/content/assets.h"
#include "engine/core/files.h"
#include "engine/core/math.h"

namespace engine {

// Builds nodes straight from the parser's events, which keeps the file's order and shows repeated keys.
class NodeParser final : public nlohmann::json::json_sax_t {
 public:
  using Kind = ContentNode::Kind;

  explicit NodeParser(std::string file) : file(std::move(file)) {}

  bool null() override { return Add(Kind::Null); }
  bool boolean(bool value) override { return Add(Kind::Bool, value); }
  bool number_integer(number_integer_t value) override { return Add(Kind::Number, static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(Kind::Number, static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Add(Kind::Number, value); }
  bool string(string_t& value) override { return Add(Kind::String, 0, value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Add(Kind::Record); }
  bool start_array(std::size_t) override { return Add(Kind::List); }
  bool end_object() override { return Leave(); }
  bool end_array() override { return Leave(); }

  // The name waits in `nextKey` until the event of its value reaches `Add`. The record on top of
  // the stack holds the members finished so far, which is enough to notice a repeated one.
  bool key(string_t& name) override {
    if (open.back()->Find(name)) open.back()->Fail("'" + name + "' is given twice");
    nextKey = name;
    return true;
  }

  // The innermost open list or record gives the place; outside the root there is only the file to
  // name.
  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw ContentError((open.empty() ? file : open.back()->where) + ": " + error.what());
  }

  ContentNode root;

 private:
  static constexpr std::size_t kDeepest = 100;

  // The pointers in `open` survive the growth of `items`: only the last item of a parent can be
  // open, and the parent gets its next item after that one has been closed.
  bool Add(Kind kind, double number = 0, std::string text = {}) {
    ContentNode* parent = open.empty() ? nullptr : open.back();
    ContentNode& node = parent ? parent->items.emplace_back() : root;
    node.kind = kind;
    node.number = number;
    node.text = std::move(text);
    if (parent) node.key = parent->Is(Kind::Record) ? nextKey : std::to_string(parent->items.size() - 1);
    // In `a.json`, the member `objects` of the root gets `a.json: /objects`, and its second item
    // `a.json: /objects/1`.
    node.where = !parent ? file : parent->where + (parent == &root ? ": /" : "/") + node.key;
    if (kind == Kind::List || kind == Kind::Record) open.push_back(&node);
    // The root counts too, so 100 nested lists and records pass and the next one fails.
    if (open.size() > kDeepest) node.Fail("nested too deeply");
    return true;
  }

  bool Leave() {
    open.pop_back();
    return true;
  }

  std::string file;
  std::string nextKey;
  std::vector<ContentNode*> open;
};

ContentNode ContentNode::Parse(std::string_view json, const std::string& file) {
  NodeParser parser(file);
  nlohmann::json::sax_parse(json, &parser);
  return std::move(parser.root);
}

ContentNode ContentNode::Read(const std::string& path) {
  try {
    return Parse(ReadFile(Content::Folder() / path), path);
  } catch (const std::system_error& error) {
    // Callers then have one type of error to catch, whether a file is unreadable or malformed.
    throw ContentError(path + ": " + error.code().message());
  }
}

bool ContentNode::AsBool() const {
  Expect(Kind::Bool);
  return number != 0;
}

double ContentNode::AsNumber() const {
  Expect(Kind::Number);
  return number;
}

int ContentNode::AsInt() const {
  const int whole = Saturate(AsNumber());
  // Comparing with the stored number refuses whatever the conversion had to change: neither 2.5
  // nor 3000000000 equals any `int`.
  if (whole != number) Fail("expected a whole number");
  return whole;
}

const std::string& ContentNode::AsString() const {
  Expect(Kind::String);
  return text;
}

const std::vector<ContentNode>& ContentNode::AsList() const {
  Expect(Kind::List);
  return items;
}

const std::vector<ContentNode>& ContentNode::AsRecord() const {
  Expect(Kind::Record);
  return items;
}

const ContentNode* ContentNode::Find(std::string_view member) const {
  // On a node that is not a record `AsRecord` throws, so a null result can only mean a missing
  // member.
  const auto found = std::ranges::find(AsRecord(), member, &ContentNode::key);
  return found == items.end() ? nullptr : &*found;
}

const ContentNode& ContentNode::At(std::string_view member) const {
  const ContentNode* found = Find(member);
  if (!found) Fail("'" + std::string(member) + "' is missing");
  return *found;
}

void ContentNode::Fail(std::string_view problem) const { throw ContentError(where + ": " + std::string(problem)); }

void ContentNode::Expect(Kind wanted) const {
  // Indexed by `Kind`, so the order must match the enum's.
  static constexpr const char* kNames[] = {"null", "true or false", "a number", "a string", "a list", "an object"};
  if (kind != wanted) Fail(std::string("expected ") + kNames[static_cast<int>(wanted)]);
}

// `ordered_json` keeps the members in their order, where plain `json` would sort them by name.
std::string IndentJson(std::string_view json) { return nlohmann::ordered_json::parse(json).dump(2); }

}  // namespace engine
