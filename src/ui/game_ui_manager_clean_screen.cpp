/*
 * Reads the clean-screen switch and shows or hides the listed objects to match.
 */
#include "engine/ui/control.h"
#include "ui/game_ui_manager.h"

bool GameUIManager::IsHideObjectInGame() {
  return instance && instance->hideObjectInGameToggle && instance->hideObjectInGameToggle->IsOn();
}

void GameUIManager::CheckHideObject(bool isOn) {
  for (Ref<SceneObject> object : hideObjectInGame) {
    // Empty entries in the list are skipped.
    if (object) object->SetActive(!isOn);
  }
}
