#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Broken content. The message names the file and the JSON path.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A JSON value that knows the file and the path it came from, also after templates have been merged.
// The accessors throw `ContentError` for a value of another kind.
class ContentNode {
 public:
  enum class Kind { Null, Bool, Number, String, List, Record };

  // `file` is only the name that errors give.
  static ContentNode Parse(std::string_view json, const std::string& file);
  // `path` is relative to the content folder.
  static ContentNode Read(const std::string& path);

  bool Is(Kind wanted) const { return kind == wanted; }
  bool AsBool() const;
  double AsNumber() const;
  int AsInt() const;
  const std::string& AsString() const;
  const std::vector<ContentNode>& AsList() const;
  // The members in file order; each has its `Key`.
  const std::vector<ContentNode>& AsRecord() const;

  const std::string& Key() const { return key; }
  // Null when the record has no such member.
  const ContentNode* Find(std::string_view member) const;
  const ContentNode& At(std::string_view member) const;

  // "file: /json/path"
  const std::string& Where() const { return where; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class NodeParser;
  friend class TemplateMerger;

  void Expect(Kind wanted) const;

  Kind kind = Kind::Null;
  double number = 0;
  std::string text;
  std::vector<ContentNode> items;
  std::string key;
  std::string where;
};

}  // namespace engine
