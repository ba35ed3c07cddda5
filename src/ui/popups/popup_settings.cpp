/*
 * Hands the name label to a static reference at creation, so with several popups the last one
 * created supplies it, and ignores requests to open outside `Idle`.
 */
#include "ui/popups/popup_settings.h"

#include "data/localized_manager.h"
#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "quillkit/game_state_manager.h"

void PopupSettings::OnCreate() { LocalizedManager::currentName = languageName; }

void PopupSettings::Show() {
  if (GameStateManager::IsIn(GameState::Idle)) anim->Show();
}

void PopupSettings::Describe(engine::Fields& fields) {
  fields("anim", anim).Required();
  fields("languageName", languageName);
  fields.Action("Show", &PopupSettings::Show);
}
