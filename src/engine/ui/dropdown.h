#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

class Text;

// One choice out of a list that opens on top of its canvas. The rows look like its own image and caption.
class Dropdown final : public Pressable {
 public:
  Ref<Text> caption;
  Event<int> onValueChanged;

  int Value() const { return value; }
  // Clamps the index, and tells the listeners when it changes.
  void SetValue(int index);

  void Describe(Fields& fields) override;
  void OnEnable() override { ShowValue(); }
  void OnDisable() override;

 private:
  void Click() override { Open(); }
  void Open();
  void AddRow(Transform& parent, int index);
  void Close();
  void ShowValue();

  std::vector<std::string> options;
  int value = 0;
  Ref<SceneObject> list;
};

}  // namespace engine
