// Taking, keeping and sharing the screenshot.

#include "engine/content/settings.h"
#include "engine/core/dispatcher.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "match/debug_mode.h"
#include "quillkit/file_extend.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

// Turns any standard exception from encoding or writing into a logged error and `false`, so the
// routines below can decide what follows instead of being ended by a throw.
bool WriteScreenshot(const Bitmap& pixels) {
  try {
    ReplaceFile(UIManager::screenshotPath(), pixels.EncodePng());
    return true;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return false;
  }
}

// Uses the overload that takes an error code, so a lookup that fails counts as no file rather than
// throwing.
bool HasScreenshotFile() {
  std::error_code ignored;
  return std::filesystem::exists(UIManager::screenshotPath(), ignored);
}

void ShareScreenshotFile(const std::string& subject, const std::string& description) {
  UIManager::Share("Screenshot", subject, description, UIManager::screenshotPath().string(), "image/png", "");
}

Routine DOTakeScreenShot(float delayTime, bool save, UIManager::Report onDone, bool destroyOnDone) {
  co_await Seconds(delayTime);
  // The capture waits for the end of the frame so that it holds a finished picture. The delay
  // alone could end part-way through one.
  co_await EndOfFrame();
  UIManager::screenshotTexture = Picture::FromBitmap(Display::Capture());
  // Saving runs as a second routine, so `onDone` comes later than this one's end.
  if (save) UIManager::SaveScreenShot(onDone, destroyOnDone);
}

// The picture is passed in by value, so the routine keeps hold of it even if `screenshotTexture`
// is replaced or cleared during the wait.
Routine DOSaveScreenShot(Asset<Picture> screenshot, UIManager::Report onDone, bool destroyOnDone) {
  co_await EndOfFrame();
  const bool isSaved = WriteScreenshot(screenshot->Pixels());
  if (isSaved) DebugMode::Log("DOSaveScreenShot: " + UIManager::screenshotPath().string());
  // A failed write leaves the picture in memory, whatever `destroyOnDone` says.
  if (isSaved && destroyOnDone) UIManager::screenshotTexture = nullptr;
  CallIfSet(onDone, isSaved);
}

// The strings are taken by value because a coroutine copies its parameters into its frame.
// References could dangle once the caller has returned at the first wait.
Routine DOTakeAndShare(std::string subject, std::string description) {
  co_await EndOfFrame();
  // Goes straight from capture to file and leaves `screenshotTexture` as it was. If the write
  // fails, nothing is shared.
  if (WriteScreenshot(Display::Capture())) ShareScreenshotFile(subject, description);
}

}  // namespace

std::string UIManager::screenshotFileName() {
  // A product name of "My Game" gives "my_game.png". The name is fixed for a product, so each new
  // screenshot replaces the last one.
  return ToLower(ReplaceAll(Settings::Get().productName, " ", "_")) + ".png";
}

std::filesystem::path UIManager::screenshotPath() { return Application::Current().DataFolder() / screenshotFileName(); }

void UIManager::TakeScreenShot(float delayTime, bool save, Report onDone, bool destroyOnDone) {
  DoStartCoroutine(DOTakeScreenShot(delayTime, save, std::move(onDone), destroyOnDone));
}

void UIManager::SaveScreenShot(Report onDone, bool destroyOnDone) {
  // With no picture held, no routine starts and `onDone` is not called.
  if (screenshotTexture) DoStartCoroutine(DOSaveScreenShot(screenshotTexture, std::move(onDone), destroyOnDone));
}

void UIManager::TakeScreenshotAndShare() {
  // The flag can be ignored here, as ShareScreenshotInGame looks for the file itself.
  const auto share = [](bool) { ShareScreenshotInGame("Screenshot", ""); };
  TakeScreenShot(0, true, share, false);
}

void UIManager::ShareScreenshotInGame(const std::string& subject, const std::string& shareDescription) {
  // An existing file is shared as it is, even if the screen has changed since. A new capture is
  // made only when there is none.
  if (HasScreenshotFile()) {
    ShareScreenshotFile(subject, shareDescription);
  } else {
    TakeAndShareScreenshot(subject, shareDescription);
  }
}

void UIManager::TakeAndShareScreenshot(const std::string& subject, const std::string& description) {
  DoStartCoroutine(DOTakeAndShare(subject, description));
}

void UIManager::GetScreenShot(std::function<void(Asset<Picture>)> sprite) {
  DebugMode::Log(" GetScreenShot");
  DoStartCoroutine(FileExtend::DOLoadSprite(FileUrl(screenshotPath()), std::move(sprite)));
}

void UIManager::DelScreenShot() {
  // Picture and file are both dropped on the main thread, so they may still exist when this call
  // returns.
  MainThread::Enqueue([] {
    screenshotTexture = nullptr;
    FileExtend::Delete(screenshotPath());
  });
}
