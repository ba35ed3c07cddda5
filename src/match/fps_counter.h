#pragma once

#include <vector>

#include "engine/prelude.h"

namespace engine {
class TextMesh;
}

// Frame rates over the last `frameRange` frames. Frames not yet run count as 0.
class FPSCounter final : public engine::Component {
 public:
  int AverageFPS = 0;
  int HighestFPS = 0;
  int LowestFPS = 0;
  // From the frames of the last half second.
  int CurentFPS = 0;

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  int frameRange = 60;
  std::vector<int> ring;
  std::size_t nextSlot = 0;
  double periodStart = 0;
  int framesInPeriod = 0;
};

struct FPSColor {
  Color color;
  int minimumFPS = 0;

  void Describe(engine::Fields& fields);
};

// Shows the rates of the `FPSCounter` on its object, in two digits each.
class FPSDisplay final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void Show(Ref<engine::TextMesh> label, int fps) const;

  Ref<engine::TextMesh> highestFPSLabel, averageFPSLabel, lowestFPSLabel, currentFPSLabel;
  // From the highest minimum down.
  std::vector<FPSColor> coloring;
  bool updateColor = false;
};
