#pragma once

#include <string>

#include "ui/ui_animation.h"

namespace engine {
class Text;
}
class UIPerfectToast;

// Shows the score and the combo of the run statistics.
class UIScore final : public engine::Component {
 public:
  static inline Static<Ref<UIScore>> instance;

  void OnScoreChanged(int value);
  void OnPerfectChanged(int perfect);
  // A `currentCombo` of 0 or less hides the combo.
  void SetComboScaleAnimation(int currentCombo, float delay);
  void SetComboZoomAnimation(int currentCombo, float delay);
  void ShowToastPerfect(const std::string& rank, float timeAutoHide, bool waitAnimation);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void ShowCombo(int currentCombo, const std::string& textForNone);

  Ref<engine::Text> scoreTxt;
  Ref<Transform> scoreTxtTransform;
  Ref<engine::Text> comboTxt;
  Ref<Transform> comboTxtTransform;
  Ref<UIPerfectToast> perfectToast;
  UIAnimType type = UIAnimType::Scale;
  int combo = 0;
};
