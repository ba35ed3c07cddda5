#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class Text;
}

NAMED_ENUM(TextStyle, Normal, ToLower, ToUpper);

// Shows the text of a key, in the current language, on its object's `Text`.
class UILocalizedText final : public engine::Component {
 public:
  TextStyle textStyle = TextStyle::Normal;

  const std::string& Key() const { return key; }
  void SetKey(const std::string& newKey);

  // Shows `text` in this label's style.
  void SetText(const std::string& text);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<engine::Text> uiText;
  std::string key;
};
