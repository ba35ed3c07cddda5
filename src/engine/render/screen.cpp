#include "engine/render/screen.h"

#include <stdexcept>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/service.h"
#include "engine/platform/application.h"
#include "engine/render/picture_decoder.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kLongestHeldFirstFrame{500};

// A software renderer frees and takes back many megabytes each frame. Handing them to the system in between triples
// the frame's time.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// With no display to talk to, SDL quietly falls back on a driver whose windows nobody can see.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Screen::Screen() {
  const Options& options = Application::Current().GetOptions();
  size = glm::max(glm::ivec2(options.width, options.height), 1);
}

Screen::~Screen() { Close(); }

void Screen::Open(const std::string& title, bool isHidden) {
  Close();
  KeepFreedMemory();
  // Signals are the application's to handle.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (isHidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (isHidden) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!isHidden && (!hasVideo || FellBackToNoDisplay())) {
    SDL_SetError("no display is available");
    Fail();
  }
  if (!hasVideo) Fail();

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Even a window for the player stays hidden until its first picture is ready: until then it would show whatever
  // happened to lie under it.
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | (isHidden ? 0 : SDL_WINDOW_RESIZABLE));
  if (!window) Fail();
  context = SDL_GL_CreateContext(window);
  if (!context) Fail();
  SDL_GL_SetSwapInterval(0);
  isShown = !isHidden;
  if (isShown) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  // Without a graphics card, multisampling doubles the cost of a frame.
  if (!hasChosenSamples && gl::RendersInSoftware()) fineness.samples = 1;
  painter = std::make_unique<FramePainter>();
  Service<PictureDecoder>().Start();
}

void Screen::Present() {
  if (!isShown) return;
  // The first frame is what the player sees first, such as a splash, which waits for its pictures; but no picture
  // holds the window for long.
  if (!isPresenting) {
    const auto now = std::chrono::steady_clock::now();
    if (!firstPresent) firstPresent = now;
    if (painter->Statistics().waitingPictures > 0 && now - *firstPresent < kLongestHeldFirstFrame) return;
  }
  if (!std::exchange(isPresenting, true)) SDL_ShowWindow(window);
  SDL_GL_SwapWindow(window);
}

FramePainter& Screen::Painter() {
  if (!painter) Open("", true);
  return *painter;
}

void Screen::Close() {
  painter = nullptr;
  isShown = isPresenting = false;
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  if (std::exchange(hasVideo, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Screen::Fail() {
  const std::string reason = SDL_GetError();
  Close();
  throw std::runtime_error("cannot open a window with OpenGL ES 3: " + reason);
}

}  // namespace engine
