#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/render/bitmap.h"

namespace engine {
class Camera;
}

// A developer's tool: saves what a camera sees as a PNG file on the desktop.
class CameraTakeScreenShot final : public engine::Component {
 public:
  // Times the camera's resolution.
  int UpScale = 4;
  bool AlphaBackground = true;
  Ref<engine::Camera> cameraMain;

  engine::Bitmap Screenshot();
  void SaveScreenshot();

  void Describe(engine::Fields& fields) override;
};

namespace Pelvar::Tool {

// The same for a list of objects, each photographed alone into a file with its name.
class CameraTakeScreenShot final : public engine::Component {
 public:
  engine::Bitmap Screenshot() const;
  // `isTrans` takes the camera's own view, otherwise the whole screen. Without a name, the file is named by the time.
  void SaveScreenshot(const std::string& fileName = "", bool isTrans = false) const;
  void SaveAllScreenshot() { StartRoutine(DOTakeAllScreenshot()); }

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine DOTakeAllScreenshot();
  void ShowAlone(Ref<SceneObject> subject);

  int UpScale = 4;
  Ref<engine::Camera> cameraMain;
  // Seconds that each object has to settle.
  float waitToTake = 1;
  std::vector<Ref<SceneObject>> gameObjects;
};

}  // namespace Pelvar::Tool
