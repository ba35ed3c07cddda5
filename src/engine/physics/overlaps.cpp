/*
 * Finds which colliders begin and cease to touch, and reports it to both objects. Refresh gives a
 * collider's proxy a leaf in its layer's tree once something searches that layer. Step searches on
 * behalf of the triggers that are not flying, while Flights brings in a flying body's colliders
 * through Sweep. Either way Search only collects entries and exits, and handlers run afterwards,
 * from ReportExits and ReportEntry. A handle pairs a slot with a serial, so it goes stale once its
 * collider leaves.
 */
#include "engine/physics/overlaps.h"

#include <bit>

#include <glm/common.hpp>

#include "engine/core/prefetch.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// How far a collider may stray before its leaf is moved.
constexpr float kLeafMargin = 0.3f;
// Keeps what only just touches within the bounds of a search.
constexpr float kBoundsMargin = 0.01f;

btDbvtVolume BoundsOf(const Shape& shape, Vec3 move = kZero) {
  const Vec3 extents = shape.Extents() + glm::abs(move) * 0.5f + kBoundsMargin;
  // Covers the whole move: extents of 1 and a move of 4 give a centre 2 further on and extents of
  // 3.01.
  return btDbvtVolume::FromCE(ToBullet(shape.center + move * 0.5f), ToBullet(extents));
}

}  // namespace

void Overlaps::Add(Collider& collider) {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<int>(proxies.size()));
    proxies.emplace_back();
  }
  collider.slot = freeSlots.back();
  freeSlots.pop_back();
  Proxy& proxy = proxies[collider.slot];
  proxy.collider = &collider;
  proxy.object = &collider.Object();
  // Unlike the slot it is not used again, so old handles to the slot stop matching. A lower serial
  // also means an earlier registration.
  proxy.serial = ++lastSerial;
  proxy.isTrigger = collider.isTrigger;
}

void Overlaps::Remove(Collider& collider) {
  Proxy& proxy = proxies[collider.slot];
  Uproot(proxy);
  proxy.collider = nullptr;
  proxy.serial = 0;
  // Forgotten without exits. Proxies that touched this one drop their stale handles at their next
  // Search.
  proxy.touching.clear();
  freeSlots.push_back(std::exchange(collider.slot, -1));
}

void Overlaps::Uproot(Proxy& proxy) {
  if (proxy.leaf) trees[proxy.layer.index].remove(std::exchange(proxy.leaf, nullptr));
}

void Overlaps::RefreshAll() {
  // A trigger may ask for a layer whose colliders the pass has already gone by.
  LayerMask before;
  // Passes repeat until one adds no layer. They only ever add to `searchedLayers`, so this ends.
  do {
    before = searchedLayers;
    for (int slot = 0; slot < std::ssize(proxies); ++slot) {
      if (const std::size_t ahead = slot + kFetchAhead; ahead < proxies.size() && proxies[ahead].collider) {
        Prefetch(proxies[ahead].collider);
        Prefetch(proxies[ahead].object);
        Prefetch(proxies[ahead].leaf);
      }
      if (proxies[slot].collider) Refresh(slot);
    }
  } while (searchedLayers.bits != before.bits);
  for (btDbvt& tree : trees) tree.optimizeIncremental(1 + tree.m_leaves / 128);
}

void Overlaps::Refresh(int slot) {
  Proxy& proxy = proxies[slot];
  const Rigidbody* body = proxy.isTrigger ? proxy.collider->Body() : nullptr;
  proxy.isFlying = body && body->CurrentMotion() == Rigidbody::Motion::Flying;
  // Has to come before the layer is updated, since Uproot looks for the leaf in the old layer's
  // tree.
  if (proxy.isFlying || proxy.layer != proxy.object->layer) Uproot(proxy);
  proxy.layer = proxy.object->layer;
  if (proxy.isFlying) return;

  if (proxy.isTrigger) searchedLayers.bits |= LayerMask::Meeting(proxy.layer).bits;
  const bool isSearched = searchedLayers.Has(proxy.layer);
  // Step tests a trigger's own shape even when nothing searches its layer, so the shape is kept
  // fresh without a leaf.
  if (isSearched || proxy.isTrigger) proxy.shape = proxy.collider->WorldShape();
  if (!isSearched) return;

  btDbvt& tree = trees[proxy.layer.index];
  btDbvtVolume bounds = BoundsOf(proxy.shape);
  if (proxy.leaf) {
    tree.update(proxy.leaf, bounds, kLeafMargin);
  } else {
    proxy.leaf = tree.insert(bounds, nullptr);
    proxy.leaf->dataAsInt = slot;
  }
}

// Compares what the seeker touched before with what it touches now. With A and B in `touching` and
// B and C found, B is marked as still touched, C goes to `entries` and A to `exits`. C joins
// `touching` only in ReportEntry.
template <class Test>
void Overlaps::Search(int slot, const btDbvtVolume& bounds, Test firstTouch, std::vector<Contact>& entries) {
  Proxy& seeker = proxies[slot];
  const Handle self{slot, seeker.serial};
  // Two new numbers per search spare clearing the marks: older ones match neither.
  const std::uint64_t touchedBefore = ++lastMark, touchedStill = ++lastMark;
  for (const Handle other : seeker.touching) {
    if (IsCurrent(other)) proxies[other.slot].mark = touchedBefore;
  }

  // Drops the lowest bit each round: binary 0110 visits layers 1 and 2.
  for (std::uint32_t layers = LayerMask::Meeting(seeker.object->layer).bits; layers; layers &= layers - 1) {
    if (const btDbvtNode* root = trees[std::countr_zero(layers)].m_root) stack.push_back(root);
  }
  while (!stack.empty()) {
    const btDbvtNode* node = stack.back();
    stack.pop_back();
    while (node->isinternal() && Intersect(node->volume, bounds)) {
      stack.push_back(node->childs[1]);
      node = node->childs[0];
    }
    if (node->isinternal() || !Intersect(node->volume, bounds)) continue;
    Proxy& other = proxies[node->dataAsInt];
    const std::optional<float> fraction = other.object != seeker.object ? firstTouch(other) : std::nullopt;
    if (!fraction) continue;
    if (other.mark == touchedBefore) {
      other.mark = touchedStill;
    } else {
      entries.push_back({self, {node->dataAsInt, other.serial}, *fraction});
    }
  }

  std::erase_if(seeker.touching, [&](Handle other) {
    if (!IsCurrent(other)) return true;
    if (proxies[other.slot].mark == touchedStill) return false;
    exits.push_back({self, other});
    return true;
  });
}

void Overlaps::Step() {
  RefreshAll();
  stepEntries.clear();
  for (int slot = 0; slot < std::ssize(proxies); ++slot) {
    const Proxy& seeker = proxies[slot];
    if (!seeker.collider || !seeker.isTrigger || seeker.isFlying) continue;
    const auto touches = [&](const Proxy& other) {
      // Of two triggers, the older keeps the pair.
      const bool isOurs = !other.isTrigger || seeker.serial < other.serial;
      return isOurs && Overlap(seeker.shape, other.shape) ? std::optional(0.0f) : std::nullopt;
    };
    Search(slot, BoundsOf(seeker.shape), touches, stepEntries);
  }
  std::ranges::sort(stepEntries, {}, [](const Contact& c) { return std::pair(c.seeker.serial, c.other.serial); });
  // Waits for the searches to end, as a handler may add proxies and so move those that a search
  // refers to.
  ReportExits();
  for (const Contact& entry : stepEntries) ReportEntry(entry);
}

void Overlaps::Sweep(const Collider& collider, Vec3 move, std::vector<Contact>& entries) {
  if (collider.slot < 0) return;
  // Layers that nothing has searched have no leaves yet, so these are built first: meeting 0110
  // with 0010 searched leaves 0100 fresh.
  if (const std::uint32_t fresh = LayerMask::Meeting(collider.Object().layer).bits & ~searchedLayers.bits) {
    searchedLayers.bits |= fresh;
    RefreshAll();
  }
  const Shape shape = collider.WorldShape();
  const auto firstTouch = [&](const Proxy& other) { return FirstTouch(shape, move, other.shape); };
  Search(collider.slot, BoundsOf(shape, move), firstTouch, entries);
}

void Overlaps::ReportExits() {
  for (const Contact& exit : exits) {
    if (IsCurrent(exit.seeker) && IsCurrent(exit.other)) Tell(exit, &Component::OnTriggerExit);
  }
  exits.clear();
}

void Overlaps::ReportEntry(const Contact& contact) {
  // An earlier handler of the same batch may have disabled a collider or, as the next check
  // covers, changed a layer.
  if (!IsCurrent(contact.seeker) || !IsCurrent(contact.other)) return;
  Proxy& seeker = proxies[contact.seeker.slot];
  if (!LayerMask::Meeting(seeker.object->layer).Has(proxies[contact.other.slot].object->layer)) return;
  // Comes before the handlers: they may add proxies, which could leave `seeker` dangling.
  seeker.touching.push_back(contact.other);
  Tell(contact, &Component::OnTriggerEnter);
}

void Overlaps::Tell(const Contact& contact, void (Component::*hook)(Collider&)) {
  // The first handler may add proxies, or take either collider away.
  Collider& seeker = *proxies[contact.seeker.slot].collider;
  Collider& other = *proxies[contact.other.slot].collider;
  seeker.Object().Notify(hook, other);
  if (seeker.IsAlive() && IsCurrent(contact.other)) other.Object().Notify(hook, seeker);
}

}  // namespace engine
