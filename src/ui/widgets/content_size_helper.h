#pragma once

#include "engine/prelude.h"

namespace engine {
class ContentSizeFitter;
class Text;
}  // namespace engine

// Makes a fitter measure afresh after its label has changed.
class ContentSizeHelper final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnLayoutDirty();
  engine::Routine Refit();

  Ref<engine::ContentSizeFitter> contentSizeFitter;
  Ref<engine::Text> contentText;
  bool isFitterHeld = false;
};
