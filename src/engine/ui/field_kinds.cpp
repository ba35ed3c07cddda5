/*
 * Reads anchors, alignments and insets from content. Anchors and alignments share ReadAnchor,
 * which takes a preset name or numbers, and the numbers go through ReadFour, as those of insets
 * do. Bad input ends in Fail on the node that caused it.
 */
#include "engine/ui/field_kinds.h"

namespace engine {
namespace {

struct Preset {
  std::string_view name;
  Anchor anchor;
};

// Each anchor is its minimum corner and then its maximum, as fractions with y upwards. Equal
// corners make a point, and corners that differ on an axis stretch along it.
const Preset kPresets[] = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"middle-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"center-stretch", {{0.5f, 0}, {0.5f, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
};

Anchor ReadPreset(const ContentNode& node) {
  for (const Preset& preset : kPresets) {
    if (preset.name == node.AsString()) return preset.anchor;
  }
  std::string names;
  for (const Preset& preset : kPresets) names += (names.empty() ? "" : ", ") + std::string(preset.name);
  // Nothing is returned after this, so the function relies on Fail not coming back.
  node.Fail("expected one of " + names);
}

// Two numbers stand for four, repeated, and so does one.
Vec4 ReadFour(const ContentNode& node) {
  if (node.Is(ContentNode::Kind::Number)) return Vec4(static_cast<float>(node.AsNumber()));
  const std::vector<ContentNode>& list = node.AsList();
  if (list.size() != 2 && list.size() != 4) node.Fail("expected 2 or 4 numbers");
  Vec4 numbers;
  // The remainder repeats a short list: [0.5, 1] becomes 0.5, 1, 0.5, 1, which ReadAnchor takes as
  // a point. An empty list has failed above, before it could divide by zero.
  for (int i = 0; i < 4; ++i) numbers[i] = static_cast<float>(list[i % list.size()].AsNumber());
  return numbers;
}

Anchor ReadAnchor(const ContentNode& node) {
  if (node.Is(ContentNode::Kind::String)) return ReadPreset(node);
  const Vec4 numbers = ReadFour(node);
  if (numbers.x > numbers.z || numbers.y > numbers.w) node.Fail("the minimum lies beyond the maximum");
  return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

}  // namespace

void FieldKind<Anchor>::Read(Anchor& anchor, const ContentNode& node, const ReadScope&) { anchor = ReadAnchor(node); }

void FieldKind<Alignment>::Read(Alignment& alignment, const ContentNode& node, const ReadScope&) {
  const Anchor anchor = ReadAnchor(node);
  // Exact comparison is enough, because a point's two corners come from the same numbers.
  // "top-left" and [0, 1] both give (0, 1), while "top-stretch" fails.
  if (anchor.min != anchor.max) node.Fail("expected a point, which cannot stretch");
  alignment = {anchor.min.x, anchor.min.y};
}

void FieldKind<Insets>::Read(Insets& insets, const ContentNode& node, const ReadScope&) {
  const Vec4 numbers = ReadFour(node);
  insets = {numbers.x, numbers.y, numbers.z, numbers.w};
}

}  // namespace engine
