/*
 * Tells the orientation from the display's size, and hands rotation and screen saver settings to
 * SDL when there is a window.
 */
#include <SDL.h>

#include "engine/platform/device.h"
#include "engine/render/display.h"

namespace engine {

DeviceOrientation Device::Orientation() {
  // A square display counts as landscape.
  return Display::Height() > Display::Width() ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void Device::SetAutoRotation(bool toLandscapeLeft, bool toLandscapeRight) {
  // Portrait stays allowed whatever the arguments say.
  std::string allowed = "Portrait";
  if (toLandscapeLeft) allowed += " LandscapeLeft";
  if (toLandscapeRight) allowed += " LandscapeRight";
  if (Display::Window()) SDL_SetHint(SDL_HINT_ORIENTATIONS, allowed.c_str());
}

void Device::SetNeverSleep(bool neverSleep) {
  if (Display::Window()) (neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace engine
