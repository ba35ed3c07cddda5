#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/content/fields.h"
#include "engine/content/settings.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr int kMousePointer = 0;

// From shares of the window's sides, measured from the top left.
Vec2 ToScreen(float x, float y) { return Vec2(x, 1 - y) * Display::Size(); }

Vec2 MouseToScreen(int x, int y) {
  int width = 1, height = 1;
  SDL_GetWindowSize(Display::Window(), &width, &height);
  const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(width, height);
  return ToScreen(share.x, share.y);
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  (event.state == SDL_PRESSED ? Input::PointerDown : Input::PointerUp)(MouseToScreen(event.x, event.y), kMousePointer);
}

void OnMouseMotion(const SDL_MouseMotionEvent& event) {
  if (event.which != SDL_TOUCH_MOUSEID) Input::PointerMove(MouseToScreen(event.x, event.y), kMousePointer);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  // A touch pad moves the mouse; its fingers are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const int pointer = kMousePointer + 1 + static_cast<std::uint16_t>(event.fingerId);
  const Vec2 position = ToScreen(event.x, event.y);
  if (event.type == SDL_FINGERDOWN) Input::PointerDown(position, pointer);
  if (event.type == SDL_FINGERMOTION) Input::PointerMove(position, pointer);
  if (event.type == SDL_FINGERUP) Input::PointerUp(position, pointer);
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
  if (event.repeat) return;
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::PressKey(Key::Back);
  if (key == SDLK_EQUALS || key == SDLK_KP_EQUALS) Input::PressKey(Key::Equals);
  if (key == SDLK_SPACE) Input::PressKey(Key::Space);
}

void OnWindowEvent(const SDL_WindowEvent& event, Application& application) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      int width = 1, height = 1;
      SDL_GL_GetDrawableSize(Display::Window(), &width, &height);
      return Display::SetSize(width, height);
    }
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Input::CancelPointers();
    case SDL_WINDOWEVENT_MINIMIZED:
      return application.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return application.SetPaused(false);
    case SDL_WINDOWEVENT_CLOSE:
      return application.RequestQuit();
  }
}

void OnEvent(const SDL_Event& event, Application& application) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return OnMouseMotion(event.motion);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
      return OnKeyDown(event.key);
    case SDL_WINDOWEVENT:
      return OnWindowEvent(event.window, application);
    case SDL_QUIT:
      return application.RequestQuit();
  }
}

}  // namespace

void OpenProductWindow() {
  const Settings& settings = Settings::Get();
  // The click that brings the window to the front is a touch too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without these there is no Wayland, and its library would complain aloud at being tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  Display::OpenWindow(settings.productName);
  if (!settings.icon.empty()) Display::SetIcon(Content::Load<Picture>(settings.icon));
}

// The library shows its box from a process of its own, and waits for that through any signal. Shown from a child of
// ours, the box ends with a signal, and with this process however it ends.
bool ShowMessage(const std::string& title, const std::string& text) {
  return RunUnlessQuitSignal(
      [&] { return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0; });
}

void PumpWindowEvents(Application& application) {
  for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event, application);
}

}  // namespace engine
