/*
 * Keeps a label in step with its key: enabling the label or changing the key asks
 * `LocalizedManager` for an update, and `SetText` applies the letter case.
 */
#include "data/ui_localized_text.h"

#include "data/localized_manager.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"

using namespace engine;

void UILocalizedText::SetKey(const std::string& newKey) {
  if (newKey == key) return;
  key = newKey;
  LocalizedManager::UpdateText(*this);
}

void UILocalizedText::SetText(const std::string& text) {
  // Empty until `OnCreate` has run, or when the object has no `Text`.
  if (!uiText) return;
  switch (textStyle) {
    case ::TextStyle::Normal:
      return uiText->SetText(text);
    case ::TextStyle::ToLower:
      return uiText->SetText(ToLower(text));
    case ::TextStyle::ToUpper:
      return uiText->SetText(ToUpper(text));
  }
}

void UILocalizedText::Describe(Fields& fields) {
  fields("key", key);
  fields("textStyle", textStyle);
  fields.ActionWith("SetKey", &UILocalizedText::SetKey);
}

void UILocalizedText::OnCreate() { uiText = GetComponent<Text>(); }

void UILocalizedText::OnEnable() {
  // Only a registration that returns true is followed by an update.
  if (LocalizedManager::Register(*this)) LocalizedManager::UpdateText(*this);
}
