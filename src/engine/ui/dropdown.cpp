/*
 * Builds a dropdown's list when it is clicked and tears it down when a row is chosen, the veil is
 * clicked or the control is disabled. The list is made afresh on opening, under the root canvas,
 * and the reference to it doubles as the open flag. A row's click goes through Close and then
 * SetValue, which refreshes the caption and raises the event.
 */
#include "engine/ui/dropdown.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kVeil{0, 0, 0, 0.45f};
constexpr Color kUnchosenTint{0.8f, 0.8f, 0.8f, 1};
constexpr float kLabelMargin = 16;

RectTransform& AddRect(std::string name, Transform& parent, Vec2 size) {
  SceneObject& object = SceneObject::Create(std::move(name), parent);
  object.layer = parent.Object().layer;
  RectTransform& rect = object.AddComponent<RectTransform>();
  rect.size = size;
  return rect;
}

}  // namespace

void Dropdown::SetValue(int index) {
  // The order of the clamps matters when there are no options: the upper bound is then -1, and the
  // outer max still brings the index back to 0. ShowValue checks the range again and shows an
  // empty caption.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  const bool changes = index != value;
  value = index;
  ShowValue();
  if (changes) onValueChanged(index);
}

void Dropdown::Describe(Fields& fields) {
  Pressable::Describe(fields);
  fields("caption", caption);
  fields("options", options);
  fields("value", value);
  fields("onValueChanged", onValueChanged);
}

void Dropdown::OnDisable() {
  Pressable::OnDisable();
  // The list hangs under the root canvas and not under this object, so it would stay open if it
  // were not closed here.
  Close();
}

void Dropdown::Open() {
  if (options.empty() || list) return;
  const Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>();
  Transform& root = canvas->Root().GetTransform();
  list = SceneObject::Create(Name() + "List", root);
  list->AddComponent<Canvas>().sortOrder = canvas->sortOrder;
  list->AddComponent<Image>().color = kVeil;
  Button& dismiss = list->AddComponent<Button>();
  dismiss.bounce = false;
  dismiss.onClick.Add(this, &Dropdown::Close);

  // It hangs below the control, and moves up as far as it must to stay on the screen.
  const Rect screen = RectTransform::Of(root), own = RectTransform::Of(GetTransform());
  // As wide as the control and one control height for each option, up to the screen's height. With
  // 40 units a row and a screen of 720, 5 options take 200, while 30 would take 1200 and get 720,
  // and the rest is reached by scrolling.
  const Vec2 size(own.size.x, std::min(own.size.y * static_cast<float>(options.size()), screen.size.y));
  const Vec2 below(root.InverseTransformPoint(GetTransform().TransformPoint(Vec3(own.position, 0))));
  RectTransform& window = AddRect(Name() + "Window", list->GetTransform(), size);
  // If the control's lower edge is at 150 and the screen's at 0, a window 200 high would start at
  // -50, so it starts at 0 and covers the control.
  window.PlaceCornerAt({below.x, std::max(below.y - size.y, screen.position.y)});

  RectTransform& rows = AddRect("Rows", window.GetTransform(), size);
  // Pinned by the top edge, so that the rows grow downwards from the first one when the fitter
  // sets their height.
  rows.anchor.min.y = rows.anchor.max.y = rows.pivot.y = 1;
  rows.Object().AddComponent<RowLayout>().vertical = true;
  rows.Object().AddComponent<ContentSizeFitter>().vertical = true;
  window.Object().AddComponent<ScrollView>().content = rows;
  for (int index = 0; index < static_cast<int>(options.size()); ++index) AddRow(rows.GetTransform(), index);
}

void Dropdown::AddRow(Transform& parent, int index) {
  SceneObject& row = AddRect(options[index], parent, RectTransform::Of(GetTransform()).size).Object();
  Image& back = row.AddComponent<Image>();
  if (const Ref<Image> model = GetComponent<Image>()) {
    back.picture = model->picture;
    back.borderScale = model->borderScale;
    back.color = model->color;
  }
  if (index != value) back.color = back.color * kUnchosenTint;
  row.AddComponent<Button>().onClick.Add(this, [this, index] {
    // Closes first, so that listeners run with the list already gone. Choosing the current row
    // just closes it, as SetValue sees no change.
    Close();
    SetValue(index);
  });

  RectTransform& labelRect = AddRect("Label", row.GetTransform(), {});
  labelRect.anchor = Anchor::Stretch();
  labelRect.margin = {kLabelMargin, 0, kLabelMargin, 0};
  Text& label = labelRect.Object().AddComponent<Text>();
  label.color = caption ? caption->color : kBlack;
  // Copies only the style part of the caption, not its words. The alignment is set after this, so
  // it holds whatever the style brings.
  if (caption) static_cast<TextStyle&>(label) = *caption;
  label.align = {};
  label.SetText(options[index]);
}

void Dropdown::Close() {
  if (!list) return;
  list->Destroy();
  list = nullptr;
}

void Dropdown::ShowValue() {
  if (caption) caption->SetText(value >= 0 && value < static_cast<int>(options.size()) ? options[value] : "");
}

}  // namespace engine
