#pragma once

#include <string>

#include "quillkit/ui/flourishes.h"

// A label that counts from one number to another with a ticking sound.
class UITextNumber final : public engine::Component {
 public:
  void SetText(std::string text);
  // As `TextExtend::DOText`.
  void DOAnimation(int startValue, int endValue, float timeAnimation, float delayTime, std::string fomat = "{0}",
                   Action onDone = {});

  void Describe(engine::Fields& fields) override;

 private:
  Ref<engine::Text> Label() const;

  Ref<engine::Text> uiText;
  std::string soundCount = Pelvar::UI::Flourishes::kCountSound;
  std::string soundCompleted = Pelvar::UI::Flourishes::kCountCompletedSound;
};
