/*
 * Passes a component's requests on to the world and its scheduler, and makes type names readable.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {

std::string ReadableName(const std::type_info& type) {
  // The demangler allocates with malloc, so the result must go to free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return ReplaceAll(ReplaceAll(name.get(), "engine::", ""), "(anonymous namespace)::", "");
}

const std::string& Component::Name() const { return object->name; }
const std::string& Component::TypeName() const { return type->name; }

void Component::SetEnabled(bool enabled) {
  // Before creation just the flag changes; afterwards a real change also makes the world refresh
  // this component.
  if (std::exchange(isEnabled, enabled) != enabled && isCreated) World::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (object->IsActiveInHierarchy()) return World::Get().scheduler.Start(*this, std::move(routine));
  Log::Error("A routine cannot start on the inactive object '{}'", Name());
  return {};
}

void Component::Invoke(float delay, Action action) { World::Get().scheduler.Invoke(*this, delay, std::move(action)); }

void Component::Destroy() {
  // The transform is a member of its object and cannot be removed on its own.
  if (this != transform) World::Get().DestroyLater(*this);
}

}  // namespace engine
