#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

// No object ever has this generation, and no `Ref` either.
constexpr std::uint32_t kVacant = ~0u;

std::uint32_t nullSlot = kVacant;

// Outlives every application, so that a `Ref` kept from an earlier one stays null.
struct SlotTable {
  std::vector<std::uint32_t> generations{kVacant};
  std::vector<std::uint32_t> vacant;
  std::uint32_t lastGeneration = 0;
};

SlotTable& Slots() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

std::uint32_t* Tracked::generations = &nullSlot;

Tracked::Tracked() {
  SlotTable& table = Slots();
  if (table.vacant.empty()) {
    table.vacant.push_back(static_cast<std::uint32_t>(table.generations.size()));
    table.generations.push_back(kVacant);
    generations = table.generations.data();
  }
  slot = table.vacant.back();
  table.vacant.pop_back();
  generation = generations[slot] = ++table.lastGeneration;
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() {
  if (!IsAlive()) return;
  generations[slot] = kVacant;
  Slots().vacant.push_back(slot);
}

void ThrowNullReference() { throw NullReference("a reference is null or its target has been destroyed"); }

}  // namespace engine
