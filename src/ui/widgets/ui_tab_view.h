#pragma once

#include <vector>

#include "engine/prelude.h"

namespace engine {
class Button;
}

// A strip of tab headers, with a marker that glides to the selected one.
class UITabView final : public engine::Component {
 public:
  // Raised before the selection changes.
  Delegate<int> OnTabSelected;

  int SelectedIndex() const { return tabSelectedIndex; }
  void FillData() { TabSelected(tabSelectedIndex, false); }
  void TabSelected(int index, bool anim);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  std::vector<Ref<engine::Button>> tabButtonHeaders;
  Ref<Transform> imgSlider;
  float animTime = 0.5f;
  int tabSelectedIndex = 0;
};
