/*
 * When the label reports a dirty layout, a routine switches the fitter off, lets a frame pass and
 * switches it on again; a flag records that the fitter is off in the meantime.
 */
#include "ui/widgets/content_size_helper.h"

#include "engine/content/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

using namespace engine;

void ContentSizeHelper::Describe(Fields& fields) {
  fields("contentSizeFitter", contentSizeFitter);
  fields("contentText", contentText);
}

void ContentSizeHelper::OnStart() {
  if (contentText) contentText->OnLayoutDirty.Add(this, &ContentSizeHelper::OnLayoutDirty);
}

// Deactivating ends the routine, which must not leave the fitter off.
void ContentSizeHelper::OnDisable() {
  // The flag limits this to a fitter that Refit switched off; one disabled elsewhere stays
  // disabled.
  if (std::exchange(isFitterHeld, false) && contentSizeFitter) contentSizeFitter->SetEnabled(true);
}

void ContentSizeHelper::OnLayoutDirty() {
  if (IsActiveAndEnabled() && contentSizeFitter) StartRoutine(Refit());
}

Routine ContentSizeHelper::Refit() {
  co_await EndOfFrame();
  isFitterHeld = true;
  contentSizeFitter->SetEnabled(false);
  co_await NextFrame();
  co_await EndOfFrame();
  isFitterHeld = false;
  contentSizeFitter->SetEnabled(true);
}
