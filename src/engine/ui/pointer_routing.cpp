#include <map>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/surfaces.h"

namespace engine {
namespace {

// One finger's dealings with the interface.
struct Press {
  PointerData data;
  Ref<Control> pressed;
  Ref<Control> dragged;
  // Whether it has ever been further than the drag threshold from where it went down. Such a finger has dragged,
  // whether or not anything takes the drag, and clicks nothing when it lifts.
  bool hasStrayed = false;
  bool isDragging = false;

  void Send(Ref<Control> control, void (Control::*event)(const PointerData&)) const {
    if (control && control->IsActiveAndEnabled()) Guarded(control->Name(), [&] { ((*control).*event)(data); });
  }
};

class PointerRouter {
 public:
  void Route(const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::Down) return Begin(event);
    const auto found = presses.find(event.pointer);
    if (found == presses.end()) return;
    Press& press = found->second;
    press.data.position = event.position;
    if (!press.hasStrayed && glm::distance(press.data.position, press.data.pressPosition) > Input::DragThreshold()) {
      Stray(press);
    }
    if (event.phase == PointerEvent::Phase::Move) return Move(press);
    End(press, event.phase == PointerEvent::Phase::Up);
    presses.erase(found);
  }

 private:
  void Begin(const PointerEvent& event) {
    const SceneObject* hit = SurfaceStack().ObjectAt(event.position);
    Press press{{event.position, event.position}, IfFree(PressTarget(hit)), IfFree(DragTarget(hit))};
    presses[event.pointer] = press;
    press.Send(press.pressed, &Control::OnPointerDown);
  }

  // What it pressed springs back at once, unless that also takes the drag, as a slider does.
  static void Stray(Press& press) {
    press.hasStrayed = true;
    if (press.pressed != press.dragged) press.Send(std::exchange(press.pressed, nullptr), &Control::OnPointerUp);
  }

  static void Move(Press& press) {
    if (!press.hasStrayed || !press.dragged || !press.dragged->CanInteract()) return;
    if (!std::exchange(press.isDragging, true)) press.Send(press.dragged, &Control::OnBeginDrag);
    press.Send(press.dragged, &Control::OnDrag);
  }

  static void End(const Press& press, bool mayClick) {
    const bool clicks = mayClick && !press.hasStrayed && press.pressed && press.pressed->CanInteract() &&
                        PressTarget(SurfaceStack().ObjectAt(press.data.position)) == press.pressed.Get();
    press.Send(press.pressed, &Control::OnPointerUp);
    if (clicks) press.Send(press.pressed, &Control::OnPointerClick);
    if (press.isDragging) press.Send(press.dragged, &Control::OnEndDrag);
  }

  // A control serves one finger at a time.
  Control* IfFree(Control* control) const {
    if (!control || !control->CanInteract()) return nullptr;
    for (const auto& [pointer, press] : presses) {
      if (press.pressed.Get() == control || press.dragged.Get() == control) return nullptr;
    }
    return control;
  }

  std::map<int, Press> presses;
};

}  // namespace

void RoutePointers() {
  for (const PointerEvent& event : Input::PointerEvents()) Service<PointerRouter>().Route(event);
}

}  // namespace engine
