/*
 * Collects pointer and key input and hands it out frame by frame. What is put in fills `pending`,
 * and BeginFrame moves that batch to `current`, which the queries about this frame read. `held`
 * follows `pending` rather than `current`, so it tells at once which pointers can still move, lift
 * or be cancelled.
 */
#include "engine/input/input.h"

#include <map>
#include <utility>

#include "engine/core/service.h"
#include "engine/render/display.h"

namespace engine {
namespace {

using Phase = PointerEvent::Phase;

struct InputState {
  struct Batch {
    std::vector<PointerEvent> pointerEvents;
    std::vector<Key> keys;
  };

  Batch pending;
  Batch current;
  // The pointers that are down once everything pending has happened.
  std::map<int, Vec2> held;
  Vec2 lastPosition{0, 0};
  bool withholdsKeys = false;
};

InputState& State() { return Service<InputState>(); }

// Queues an event of a pointer that is down.
void Continue(Phase phase, int pointer, Vec2 position) {
  InputState& state = State();
  const auto held = state.held.find(pointer);
  // Dropping events of pointers that are not held keeps each Move, Up or Cancel behind a Down of
  // the same pointer.
  if (held == state.held.end()) return;
  state.pending.pointerEvents.push_back({phase, pointer, position});
  // CancelPointers ends the touch at this position.
  held->second = position;
  if (phase != Phase::Move) state.held.erase(held);
}

}  // namespace

void Input::PointerDown(Vec2 position, int pointer) {
  // A touch whose end was lost must not hold its control for good.
  Continue(Phase::Cancel, pointer, position);
  State().held[pointer] = position;
  State().pending.pointerEvents.push_back({Phase::Down, pointer, position});
}

void Input::PointerMove(Vec2 position, int pointer) { Continue(Phase::Move, pointer, position); }

void Input::PointerUp(Vec2 position, int pointer) { Continue(Phase::Up, pointer, position); }

bool Input::IsPointerDown(int pointer) { return State().held.contains(pointer); }

void Input::CancelPointers() {
  // A copy, since Continue erases from `held` during the loop.
  const std::map<int, Vec2> held = State().held;
  for (const auto& [pointer, position] : held) Continue(Phase::Cancel, pointer, position);
}

void Input::PressKey(Key key) {
  // A withheld key is dropped, not kept for later.
  if (!State().withholdsKeys) State().pending.keys.push_back(key);
}

void Input::WithholdKeys(bool withhold) { State().withholdsKeys = withhold; }

void Input::BeginFrame() {
  InputState& state = State();
  // The exchange leaves `pending` empty, so an event shows in one frame and is gone in the next.
  state.current = std::exchange(state.pending, {});
  // A frame without pointer events keeps the last position.
  if (!state.current.pointerEvents.empty()) state.lastPosition = state.current.pointerEvents.back().position;
}

bool Input::KeyWentDown(Key key) { return std::ranges::count(State().current.keys, key) > 0; }

bool Input::ButtonWentDown(std::string_view name) { return name == "Jump" && KeyWentDown(Key::Space); }

bool Input::PointerWentDown() { return std::ranges::count(PointerEvents(), Phase::Down, &PointerEvent::phase) > 0; }

Vec2 Input::PointerPosition() { return State().lastPosition; }

const std::vector<PointerEvent>& Input::PointerEvents() { return State().current.pointerEvents; }

// On a display of 1080 by 1920 this is 21.6 pixels.
float Input::DragThreshold() { return 0.02f * static_cast<float>(std::min(Display::Width(), Display::Height())); }

}  // namespace engine
