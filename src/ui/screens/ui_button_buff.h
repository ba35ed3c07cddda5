#pragma once

#include "battle/messages.h"
#include "quillkit/game_state_manager.h"

namespace engine {
class Button;
class Image;
class Picture;
}  // namespace engine

// Locks a button while its buff runs, under an overlay that shows the time left.
class UIButtonBuff final : public engine::Component {
 public:
  // A missing picture changes nothing.
  void ChangeSprite(Asset<engine::Picture> sprite);

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void OnBuffSwitched(const MessageBuff& buff);
  void OnBuffUpdate(const MessageBuff& buff);
  void OnGameStateChanged(GameState current, GameState, const StateData&);
  void ShowRunning(bool isRunning, float shareLeft = 0);

  EventID activeByEventId = EventID::None;
  Ref<engine::Button> btn;
  Ref<SceneObject> processObject;
  Ref<engine::Image> processImage;
  Ref<engine::Image> iconImage;
};
