#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/render/frame_painter.h"

namespace engine {

class Picture;

// The service behind `Display`: the window, its graphics context and all that lives in that context.
class Screen {
 public:
  Screen();
  ~Screen();

  // Throws when there is no usable display.
  void Open(const std::string& title, bool isHidden);
  // Shows the picture just drawn in the window, which appears with the first one whose pictures are all decoded, or
  // else half a second after the first.
  void Present();
  // Opens a hidden window if there is none.
  FramePainter& Painter();

  bool IsOpen() const { return painter != nullptr; }
  SDL_Window* ShownWindow() const { return isShown ? window : nullptr; }

  glm::ivec2 size;
  Fineness fineness;
  // Until then the samples suit the renderer.
  bool hasChosenSamples = false;
  // The window's icon, until it is decoded and shown.
  std::shared_ptr<const Picture> icon;

 private:
  void Close();
  [[noreturn]] void Fail();

  bool hasVideo = false;
  // Whether the window is for the player to see.
  bool isShown = false;
  bool isPresenting = false;
  std::optional<std::chrono::steady_clock::time_point> firstPresent;
  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<FramePainter> painter;
};

}  // namespace engine
