#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Back, Equals, Space };

// What a finger or the mouse did. Screen pixels have their origin bottom left.
struct PointerEvent {
  // A cancelled touch ends like a lifted one, but is no tap and clicks nothing.
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase;
  int pointer;
  Vec2 position;
};

// Pointers and keys. What is put in shows in the next frame, in order, however short the press was.
class Input {
 public:
  // `pointer` tells fingers apart. Moving or lifting one that is not down does nothing.
  static void PointerDown(Vec2 position, int pointer = 0);
  static void PointerMove(Vec2 position, int pointer = 0);
  static void PointerUp(Vec2 position, int pointer = 0);
  // Ends every touch, as when the window loses the focus.
  static void CancelPointers();
  static void PressKey(Key key);
  // While something covers the whole game, key presses do not reach it.
  static void WithholdKeys(bool withhold);

  // Takes over what was put in since the last frame.
  static void BeginFrame();

  static bool KeyWentDown(Key key);
  // A key by its role: "Jump" is the space bar.
  static bool ButtonWentDown(std::string_view name);
  static bool PointerWentDown();
  // Counts what was put in since the last frame too.
  static bool IsPointerDown(int pointer);
  // Where a pointer last was.
  static Vec2 PointerPosition();
  static const std::vector<PointerEvent>& PointerEvents();

  // How many pixels a finger may stray and still count as staying in place.
  static float DragThreshold();
};

}  // namespace engine
