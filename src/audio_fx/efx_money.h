#pragma once

#include <string>

#include "engine/prelude.h"

namespace engine {
class TextMesh;
}

// A pooled label that rises from a cash pickup, lingers and returns to the pool.
class EfxMoney final : public engine::Component {
 public:
  void DoInit(std::string money, Vec3 pos);

  void Describe(engine::Fields& fields) override;
  void OnDisable() override;

 private:
  Ref<engine::TextMesh> txtMoney;
  float height = 3;
  float animTime = 0.5f;
  float autoHide = 1;
};
