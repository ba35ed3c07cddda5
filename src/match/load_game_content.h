#pragma once

#include "data/stage_data.h"
#include "engine/prelude.h"
#include "quillkit/file_extend.h"

// Swaps the stage behind the loading screen: tears the last battle down, loads the next scene beside the first one,
// and sets its battle up.
class LoadGameContent final : public engine::Component {
 public:
  static inline Static<Ref<LoadGameContent>> instance;

  // Returns at once. `onDone` runs after a load that succeeded; one that fails says so and requests `Idle`.
  static void PrepairDataToPlay(Asset<StageData> stage, Action onDone);
  static void ShowError(FileStatus status);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }

 private:
  engine::Routine DoPrepairDataToPlay(Asset<StageData> stage, Action onDone);
  // Throws when the scene is missing or broken.
  static engine::Routine SwapStage(Asset<StageData> stage);
  void ShowTip() const;
  const std::string& RandomTip() const { return engine::Random::Pick(tips); }

  std::vector<std::string> tips{"[TIP] Update your damage and heath to stronger!!!", "[TIP] Be careful, hit and run!!!",
                                "[TIP] Enemis is coming!!!"};
};
