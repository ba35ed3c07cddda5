#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace engine {

class Picture;

struct GraphicsInfo {
  std::string name;
  std::string vendor;
  std::string version;
};

// What the last frame or capture drew.
struct FrameStatistics {
  int drawCalls = 0;
  int triangles = 0;
  // Meshes that passed culling.
  int instances = 0;
  // Of pictures drawn for the first time, and of those taken in ahead as soon as they were decoded.
  std::int64_t uploadedTexels = 0;
  // Those that were to be drawn but are not decoded yet, and so were left out.
  int waitingPictures = 0;
};

// The screen and its graphics context. Without a window it has the size that the options give, and a hidden context
// is made when something first needs one. Both end with the application.
class Display {
 public:
  // Starts SDL's video and opens a resizable window. Throws `std::runtime_error` when there is no usable display.
  static void OpenWindow(const std::string& title);
  // Null when headless.
  static SDL_Window* Window();
  // The window's icon, set once the picture is decoded: the main thread never waits for it.
  static void SetIcon(std::shared_ptr<const Picture> icon);

  // In pixels.
  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(Width(), Height()); }
  // Tells the display that the window now has this many pixels.
  static void SetSize(int width, int height);

  // Draws every camera into the window and shows the result, without waiting for vertical sync. Nothing when headless.
  static void Draw();
  // Draws the same off screen and waits until it is done, for measuring.
  static void DrawHidden();
  // Draws the same off screen and reads it back.
  static Bitmap Capture();

  // The share of the screen's resolution at which the world is drawn. The interface always has all of it.
  static float ResolutionScale();
  static void SetResolutionScale(float scale);
  // Samples per pixel of the world; 1 is off. Unless set, it is 4 on a graphics card and 1 without.
  static int AntiAliasing();
  static void SetAntiAliasing(int samples);

  // "None" throughout while there is no context.
  static GraphicsInfo Info();
  static FrameStatistics Statistics();
};

}  // namespace engine
