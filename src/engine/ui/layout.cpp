/*
 * Runs the layout rules in two passes, sizes first and then positions. Groups measure their active
 * children into a block, align that block within their padded rectangle and set each child's
 * corner. A fitter uses the same measurement to size its own rectangle, so inner sizes must be
 * settled before outer ones are read.
 */
#include "engine/ui/layout.h"

#include "engine/ui/field_kinds.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

int DepthOf(const Transform& transform) { return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0; }

}  // namespace

void LayoutRule::ApplyAll() {
  std::vector<std::pair<int, LayoutRule*>> rules;
  for (LayoutRule* rule : Roster<LayoutRule>::All()) rules.emplace_back(DepthOf(rule->GetTransform()), rule);
  // Negated depth puts depth 3 before depth 1, so a parent measures children that already have
  // their size. Instance ids break ties and keep the order the same from frame to frame.
  std::ranges::sort(rules, {}, [](const auto& entry) { return std::pair(-entry.first, entry.second->InstanceId()); });
  for (const auto& [depth, rule] : rules) rule->Resize();
  for (const auto& [depth, rule] : rules) rule->Place();
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

Rect LayoutGroup::Block() const {
  const Rect area = padding.Shrink(RectTransform::Of(GetTransform()));
  const Vec2 size = BlockSize();
  // With 100 units to spare and an alignment of 0.5, the block starts 50 in. A block larger than
  // the area makes the spare room negative and sticks out by the same shares.
  return {area.position + (area.size - size) * Vec2(align), size};
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (int i = 0; i < GetTransform().ChildCount(); ++i) {
    const SceneObject& child = GetTransform().Child(i).Object();
    if (!child.IsActive()) continue;
    if (const Ref<RectTransform> rect = child.GetComponent<RectTransform>()) items.push_back(rect.Get());
  }
  return items;
}

void RowLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("vertical", vertical);
  fields("spacing", spacing);
}

Vec2 RowLayout::BlockSize() const {
  const int along = vertical ? 1 : 0, across = 1 - along;
  const std::vector<RectTransform*> items = Items();
  Vec2 block(0);
  for (const RectTransform* item : items) {
    const Vec2 size = item->Size();
    // Spacing goes only between items: widths 50 and 30 with spacing 10 make 90.
    block[along] += size[along] + (item == items.front() ? 0 : spacing);
    block[across] = std::max(block[across], size[across]);
  }
  return block;
}

void RowLayout::Place() {
  const Rect block = Block();
  float used = 0;
  for (RectTransform* item : Items()) {
    const Vec2 size = item->Size();
    const Vec2 aligned = block.position + (block.size - size) * Vec2(align);
    // Y points up, so a column starts at the block's top and steps down. With the top at 100,
    // heights 40 and 30 and spacing 10, the lower edges are at 60 and 20.
    item->PlaceCornerAt(vertical ? Vec2(aligned.x, block.Max().y - used - size.y)
                                 : Vec2(block.position.x + used, aligned.y));
    used += (vertical ? size.y : size.x) + spacing;
  }
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cell", cell);
  fields("spacing", spacing);
  fields("columns", columns);
}

int GridLayout::ColumnCount(int items) const {
  const float width = padding.Shrink(RectTransform::Of(GetTransform())).size.x;
  // The last column needs no spacing after it, hence the extra spacing in the width: 320 with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column
  // that fits exactly.
  const int wanted = columns > 0 ? columns : Saturate((width + spacing.x + 0.01f) / (cell.x + spacing.x));
  // At least 1 even without items, since callers divide by it.
  return std::max(1, std::min(wanted, items));
}

Vec2 GridLayout::BlockSize() const {
  const int items = static_cast<int>(Items().size());
  if (items == 0) return Vec2(0);
  const int across = ColumnCount(items);
  // Rows round up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
  return Vec2(across, (items + across - 1) / across) * (cell + spacing) - spacing;
}

void GridLayout::Resize() {
  for (RectTransform* item : Items()) {
    // A stretching anchor would make the rectangle ignore the cell size.
    item->anchor = {};
    item->size = cell;
  }
}

void GridLayout::Place() {
  const std::vector<RectTransform*> items = Items();
  const Rect block = Block();
  const int count = static_cast<int>(items.size()), across = ColumnCount(count);
  const Vec2 first(block.position.x, block.Max().y - cell.y);
  // In 3 columns item 4 is in column 1 of row 1, one step right and one down.
  for (int i = 0; i < count; ++i) items[i]->PlaceCornerAt(first + Vec2(i % across, -(i / across)) * (cell + spacing));
}

void ContentSizeFitter::Describe(Fields& fields) {
  fields("horizontal", horizontal);
  fields("vertical", vertical);
}

void ContentSizeFitter::Resize() {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const Ref<LayoutGroup> group = GetComponent<LayoutGroup>();
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  if (!rect || (!group && !graphic)) return;
  // The group wins when the object has both. The result shows only along axes that the anchor does
  // not stretch.
  const Vec2 preferred = group ? group->PreferredSize() : graphic->PreferredSize(!horizontal);
  if (horizontal) rect->size.x = preferred.x;
  if (vertical) rect->size.y = preferred.y;
}

}  // namespace engine
