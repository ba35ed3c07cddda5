/*
 * Mirrors one buff on its button. The handlers share the buff events with other buffs and act only
 * on messages whose id matches `activeByEventId`. Progress locks the button, while a start, an end
 * or a return to `Idle` or `Ready` releases it through the same `ShowRunning`.
 */
#include "ui/screens/ui_button_buff.h"

#include "engine/content/fields.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "quillkit/event_dispatcher.h"

using namespace engine;

void UIButtonBuff::OnCreate() {
  // The start shares its handler with the end and only resets the button; the lock comes with the
  // first progress message.
  RegisterListener(EventID::OnBuffActive, {this, &UIButtonBuff::OnBuffSwitched});
  RegisterListener(EventID::OnBuffUpdate, {this, &UIButtonBuff::OnBuffUpdate});
  RegisterListener(EventID::OnBuffDeActive, {this, &UIButtonBuff::OnBuffSwitched});
  GameStateManager::OnStateChanged.Add(this, &UIButtonBuff::OnGameStateChanged);
}

void UIButtonBuff::ChangeSprite(Asset<Picture> sprite) {
  if (sprite) iconImage->picture = std::move(sprite);
}

void UIButtonBuff::OnBuffSwitched(const MessageBuff& buff) {
  if (buff.eventID == activeByEventId) ShowRunning(false);
}

void UIButtonBuff::OnBuffUpdate(const MessageBuff& buff) {
  // `process` is the share that has run: 0.25 leaves the overlay 0.75 full.
  if (buff.eventID == activeByEventId) ShowRunning(true, 1 - buff.process);
}

// A buff that ends with its stage says nothing, and a restart may reach `Ready` without passing `Idle`.
void UIButtonBuff::OnGameStateChanged(GameState current, GameState, const StateData&) {
  if (current == GameState::Idle || current == GameState::Ready) ShowRunning(false);
}

void UIButtonBuff::ShowRunning(bool isRunning, float shareLeft) {
  btn->interactable = !isRunning;
  processObject->SetActive(isRunning);
  processImage->fillAmount = shareLeft;
}

void UIButtonBuff::Describe(Fields& fields) {
  fields("activeByEventId", activeByEventId).Required();
  fields("btn", btn).Required();
  fields("processObject", processObject).Required();
  fields("processImage", processImage).Required();
  fields("iconImage", iconImage);
}
