/*
 * Two components turn a camera's view into a PNG through the shared `SaveToDesktop`. The first can
 * swap in a transparent background for the shot. The second runs a routine over a list, showing
 * one object at a time, letting it settle and then capturing it.
 */
#include "quillkit/camera_take_screen_shot.h"

#include <cstdlib>

#include "engine/content/fields.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"

using namespace engine;

namespace {

std::filesystem::path DesktopFolder() {
  // Without a home folder in the environment, the path is relative to the working directory.
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / "Desktop";
}

void SaveToDesktop(const Bitmap& image, const std::string& fileName) {
  const std::string name = fileName.empty() ? "SS-" + DateTime::Now().ToString("yyyy.MM.dd.HH.mm.ss") : fileName;
  std::filesystem::create_directories(DesktopFolder());
  ReplaceFile(DesktopFolder() / (name + ".png"), image.EncodePng());
}

}  // namespace

Bitmap CameraTakeScreenShot::Screenshot() {
  // The clear mode is changed only for the capture, so it is remembered here and put back before
  // returning.
  const Camera::Clear usualClear = cameraMain->clear;
  if (AlphaBackground) {
    cameraMain->clear = Camera::Clear::SolidColor;
    cameraMain->backgroundColor = kClear;
  }
  Bitmap image = cameraMain->Capture(UpScale);
  cameraMain->clear = usualClear;
  return image;
}

void CameraTakeScreenShot::SaveScreenshot() { SaveToDesktop(Screenshot(), ""); }

void CameraTakeScreenShot::Describe(Fields& fields) {
  fields("UpScale", UpScale);
  fields("AlphaBackground", AlphaBackground);
  fields("cameraMain", cameraMain).Required();
  fields.Action("SaveScreenshot", &CameraTakeScreenShot::SaveScreenshot);
}

namespace Pelvar::Tool {

Bitmap CameraTakeScreenShot::Screenshot() const { return cameraMain->Capture(UpScale); }

void CameraTakeScreenShot::SaveScreenshot(const std::string& fileName, bool isTrans) const {
  SaveToDesktop(isTrans ? Screenshot() : Display::Capture(), fileName);
  Log::Info("CaptureScreenshot save to {}", DesktopFolder().string());
}

Routine CameraTakeScreenShot::DOTakeAllScreenshot() {
  // Null matches no object in the list, so this hides them all before the first one is shown.
  ShowAlone(nullptr);
  for (const Ref<SceneObject> subject : gameObjects) {
    ShowAlone(subject);
    co_await Seconds(waitToTake);
    // The capture waits for the end of a frame, after the settling time.
    co_await EndOfFrame();
    // An empty entry still takes its wait but saves nothing.
    if (subject) SaveScreenshot(subject->name, true);
    co_await EndOfFrame();
  }
}

void CameraTakeScreenShot::ShowAlone(Ref<SceneObject> subject) {
  // Empty entries are skipped, and an object listed twice is shown for both of its turns.
  for (const Ref<SceneObject>& object : gameObjects) {
    if (object) object->SetActive(object == subject);
  }
}

void CameraTakeScreenShot::Describe(Fields& fields) {
  fields("UpScale", UpScale);
  fields("cameraMain", cameraMain).Required();
  fields("waitToTake", waitToTake);
  fields("gameObjects", gameObjects);
  fields.Action("SaveAllScreenshot", &CameraTakeScreenShot::SaveAllScreenshot);
}

}  // namespace Pelvar::Tool
