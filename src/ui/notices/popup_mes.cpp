/*
 * Runs one shared message box. `Show` fills in the texts and gives each button its action; a press
 * stores that action and starts the hiding, and the action runs when the hiding is done. The back
 * key hides the box without storing an action, so neither answer runs.
 */
#include "ui/notices/popup_mes.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

using namespace engine;

void PopupMes::Describe(Fields& fields) {
  fields("anim", anim).Required();
  fields("title", title).Required();
  fields("message", message).Required();
  fields("confirmButton", confirmButton).Required();
  fields("confirmButtonContent", confirmButtonContent).Required();
  fields("cancelButton", cancelButton).Required();
  fields("cancelButtonContent", cancelButtonContent).Required();
  fields.Action("Hide", &PopupMes::Hide);
}

// Without an instance the box counts as hidden, so a routine that waits for it to close does not
// wait forever.
UIAnimStatus PopupMes::Status() { return instance && instance->anim ? instance->anim->Status() : UIAnimStatus::IsHide; }

bool PopupMes::IsAnimation() { return instance && instance->anim && instance->anim->IsAnimation(); }

void PopupMes::Show(const std::string& title, const std::string& message, const std::string& confirmButton,
                    Action onConfirm, const std::string& cancelButton, Action onCancel, bool canHideOnHardwareButton) {
  if (!instance) return Log::Error("PopupMes NULL");
  if (IsAnimation()) return;

  PopupMes& box = *instance;
  CanHideOnHardwareButtonClick = canHideOnHardwareButton;
  // Left over from the previous message, a true value would make both buttons ignore every press.
  box.isAnswered = false;
  box.title->SetText(title);
  box.message->SetText(message);
  box.Offer(*box.confirmButton, *box.confirmButtonContent, confirmButton, std::move(onConfirm));
  box.Offer(*box.cancelButton, *box.cancelButtonContent, cancelButton, std::move(onCancel));
  box.cancelButton->Object().SetActive(!cancelButton.empty());
  box.anim->Show();
}

void PopupMes::Offer(Button& button, Text& label, const std::string& text, Action action) {
  label.SetText(text);
  button.onClick.Set(this, [this, action = std::move(action)] {
    // The first answer counts. A second would wait its turn, and then close the next message unread.
    if (Status() == UIAnimStatus::IsAnimationHide || std::exchange(isAnswered, true)) return;
    actionOnHide = action;
    Hide();
  });
}

void PopupMes::Hide() {
  // The slot is emptied before the action runs. The action can therefore open another message
  // without having its answer wiped, and a later hide by the back key does not repeat an old
  // action.
  if (instance) instance->anim->Hide([] { CallIfSet(std::exchange(actionOnHide.Value(), {})); });
}

void PopupMes::OnLateUpdate() {
  // The key counts only while the box is fully shown, not while it animates in or out.
  if (Input::KeyWentDown(Key::Back) && Status() == UIAnimStatus::IsShow && CanHideOnHardwareButtonClick) Hide();
}
