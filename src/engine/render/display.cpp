/*
 * Keeps no state of its own: size, fineness and icon live in the shared Screen service, where the
 * setters put them. The next Draw, DrawHidden or Capture reads them when it paints. Draw needs a
 * window, while the other two share PaintHidden and do without one.
 */
#include "engine/render/display.h"

#include <SDL.h>

#include "engine/core/service.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr float kLowestResolutionScale = 0.25f;

const RenderTarget& PaintHidden() {
  Screen& screen = Service<Screen>();
  return screen.Painter().PaintHidden(screen.size, screen.fineness);
}

// The open check comes first because glGetString needs a current context.
std::string DriverText(GLenum which) {
  const GLubyte* text = Service<Screen>().IsOpen() ? glGetString(which) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "None";
}

void ShowIcon(SDL_Window* window, const Bitmap& icon) {
  // The surface borrows the icon's pixels, so they must outlive it; SDL copies them when the icon
  // is set.
  SDL_Surface* view =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, view);
  SDL_FreeSurface(view);
}

}  // namespace

void Display::OpenWindow(const std::string& title) { Service<Screen>().Open(title, false); }
SDL_Window* Display::Window() { return Service<Screen>().ShownWindow(); }

void Display::SetIcon(std::shared_ptr<const Picture> icon) { Service<Screen>().icon = std::move(icon); }

int Display::Width() { return Service<Screen>().size.x; }
int Display::Height() { return Service<Screen>().size.y; }
// Neither side falls below one pixel: 0 x 720 becomes 1 x 720.
void Display::SetSize(int width, int height) { Service<Screen>().size = glm::max(glm::ivec2(width, height), 1); }

void Display::Draw() {
  if (!Window()) return;
  Screen& screen = Service<Screen>();
  // The exchange empties the slot, so an icon is set once, and the pointer it returns holds the
  // picture until the call ends.
  if (screen.icon && screen.icon->IsDecoded()) ShowIcon(Window(), std::exchange(screen.icon, nullptr)->Pixels());
  screen.Painter().Paint({0, screen.size}, screen.fineness);
  // A save begun in this frame is written while it is drawn, and ends before anything that it holds is shown.
  Preferences::AwaitSaved();
  screen.Present();
}

void Display::DrawHidden() {
  PaintHidden();
  glFinish();
}

Bitmap Display::Capture() { return PaintHidden().Read(); }

float Display::ResolutionScale() { return Service<Screen>().fineness.resolutionScale; }
void Display::SetResolutionScale(float scale) {
  // 0.1 becomes 0.25 and 1.5 becomes 1.
  Service<Screen>().fineness.resolutionScale = std::max(Clamp01(scale), kLowestResolutionScale);
}

int Display::AntiAliasing() { return Service<Screen>().fineness.samples; }
void Display::SetAntiAliasing(int samples) {
  Screen& screen = Service<Screen>();
  screen.fineness.samples = std::max(samples, 1);
  // Marks the count as chosen, even when it equals the default.
  screen.hasChosenSamples = true;
}

GraphicsInfo Display::Info() { return {DriverText(GL_RENDERER), DriverText(GL_VENDOR), DriverText(GL_VERSION)}; }

FrameStatistics Display::Statistics() {
  Screen& screen = Service<Screen>();
  return screen.IsOpen() ? screen.Painter().Statistics() : FrameStatistics{};
}

}  // namespace engine
