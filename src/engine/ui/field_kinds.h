#pragma once

// How content writes the interface's own value types.

#include "engine/content/fields.h"
#include "engine/ui/rect_transform.h"

namespace engine {

template <>
struct FieldKind<Anchor> {
  static void Read(Anchor& anchor, const ContentNode& node, const ReadScope&);
};

template <>
struct FieldKind<Alignment> {
  static void Read(Alignment& alignment, const ContentNode& node, const ReadScope&);
};

template <>
struct FieldKind<Insets> {
  static void Read(Insets& insets, const ContentNode& node, const ReadScope&);
};

}  // namespace engine
