/*
 * Keeps one header of a strip selected. Header clicks and the FillData action both end in
 * TabSelected, which stores the index, brings the marker to the header's local x and dims the
 * other headers.
 */
#include "ui/widgets/ui_tab_view.h"

#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

using namespace engine;

namespace {
constexpr float kUnselectedAlpha = 0.5f;
}

void UITabView::Describe(Fields& fields) {
  fields("tabButtonHeaders", tabButtonHeaders).Required();
  fields("imgSlider", imgSlider).Required();
  fields("animTime", animTime);
  fields("tabSelectedIndex", tabSelectedIndex);
  fields.Action("FillData", &UITabView::FillData);
}

void UITabView::OnCreate() {
  for (int i = 0; const Ref<Button>& header : tabButtonHeaders) {
    // The index is captured by value, because `i` is gone when a click comes; the first header
    // gets 0.
    header->onClick.Add(this, [this, index = i++] { TabSelected(index, true); });
  }
}

void UITabView::TabSelected(int index, bool anim) {
  // `at` throws for an index outside the headers, before any state has changed.
  const Ref<Button> selected = tabButtonHeaders.at(static_cast<std::size_t>(index));
  if (index != tabSelectedIndex) OnTabSelected(index);
  tabSelectedIndex = index;

  const float x = selected->GetTransform().localPosition.x;
  // A glide still under way would go on pulling the marker toward the earlier header.
  Tween::Kill(imgSlider);
  if (anim) {
    Tween::LocalMoveX(imgSlider, x, animTime);
  } else {
    imgSlider->localPosition.x = x;
  }
  for (const Ref<Button>& header : tabButtonHeaders) {
    header->Object().GetOrAddComponent<CanvasGroup>().alpha = header == selected ? 1 : kUnselectedAlpha;
  }
}
