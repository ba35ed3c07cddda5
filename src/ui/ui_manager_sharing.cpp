// Links, the feedback mail and screenshots.

#include <cctype>

#include "engine/content/settings.h"
#include "engine/core/dispatcher.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "match/debug_mode.h"
#include "quillkit/file_extend.h"
#include "ui/ui_manager.h"

using namespace engine;

namespace {

void OpenLink(const std::string& url) {
  try {
    Device::OpenUrl(url);
  } catch (const std::exception& error) {
    Log::Error("Unable to open URL: {}", error.what());
  }
}

std::string DescribeDevice() {
  const DeviceInfo& device = Device::Info();
  const GraphicsInfo graphics = Display::Info();
  return fmt::format(
      "\nDevice Model: {}\nSystem Memory: {}\nGraphics Memory: {}"
      "\nGraphics Name: {}\nGraphics Vendor: {}\nGraphics Version: {}",
      device.model, device.systemMemoryMb, device.graphicsMemoryMb, graphics.name, graphics.vendor, graphics.version);
}

bool WriteScreenshot(const Bitmap& pixels) {
  try {
    ReplaceFile(UIManager::screenshotPath(), pixels.EncodePng());
    return true;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return false;
  }
}

bool HasScreenshotFile() {
  std::error_code ignored;
  return std::filesystem::exists(UIManager::screenshotPath(), ignored);
}

void ShareScreenshotFile(const std::string& subject, const std::string& description) {
  UIManager::Share("Screenshot", subject, description, UIManager::screenshotPath().string(), "image/png", "");
}

Routine DOTakeScreenShot(float delayTime, bool save, UIManager::Report onDone, bool destroyOnDone) {
  co_await Seconds(delayTime);
  co_await EndOfFrame();
  UIManager::screenshotTexture = Picture::FromBitmap(Display::Capture());
  if (save) UIManager::SaveScreenShot(onDone, destroyOnDone);
}

Routine DOSaveScreenShot(Asset<Picture> screenshot, UIManager::Report onDone, bool destroyOnDone) {
  co_await EndOfFrame();
  const bool isSaved = WriteScreenshot(screenshot->Pixels());
  if (isSaved) DebugMode::Log("DOSaveScreenShot: " + UIManager::screenshotPath().string());
  if (isSaved && destroyOnDone) UIManager::screenshotTexture = nullptr;
  CallIfSet(onDone, isSaved);
}

Routine DOTakeAndShare(std::string subject, std::string description) {
  co_await EndOfFrame();
  if (WriteScreenshot(Display::Capture())) ShareScreenshotFile(subject, description);
}

}  // namespace

void UIManager::OpenUrl(const std::string& url) { OpenLink(url); }

void UIManager::OpenStorePage() {
  if (!shareUrl.empty()) OpenLink(shareUrl);
}

std::string UIManager::escapeURL(std::string_view url) {
  std::string escaped;
  for (const char letter : url) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || Contains("-_.~", {&letter, 1});
    escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02x}", byte);
  }
  return escaped;
}

void UIManager::Feedback(const std::string& data) {
  const std::string subject = "Feedback from " + Settings::Get().productName;
  const std::string body = "Please enter your message here\n\n\n\n\n" + data + "!!! Please DO NOT modify this: \n" +
                           appVerstionDetail() + DescribeDevice();
  const std::string copy = instance->emailCC.empty() ? "" : "cc=" + instance->emailCC + "&";
  OpenLink(fmt::format("mailto:{}?{}subject={}&body={}", instance->email, copy, escapeURL(subject), escapeURL(body)));
}

void UIManager::Share(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&) {
  DebugMode::Log("No sharing set up for this platform.");
}

std::string UIManager::screenshotFileName() {
  return ToLower(ReplaceAll(Settings::Get().productName, " ", "_")) + ".png";
}

std::filesystem::path UIManager::screenshotPath() { return Application::Current().DataFolder() / screenshotFileName(); }

void UIManager::TakeScreenShot(float delayTime, bool save, Report onDone, bool destroyOnDone) {
  DoStartCoroutine(DOTakeScreenShot(delayTime, save, std::move(onDone), destroyOnDone));
}

void UIManager::SaveScreenShot(Report onDone, bool destroyOnDone) {
  if (screenshotTexture) DoStartCoroutine(DOSaveScreenShot(screenshotTexture, std::move(onDone), destroyOnDone));
}

void UIManager::TakeScreenshotAndShare() {
  const auto share = [](bool) { ShareScreenshotInGame("Screenshot", ""); };
  TakeScreenShot(0, true, share, false);
}

void UIManager::ShareScreenshotInGame(const std::string& subject, const std::string& shareDescription) {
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
  MainThread::Enqueue([] {
    screenshotTexture = nullptr;
    FileExtend::Delete(screenshotPath());
  });
}
