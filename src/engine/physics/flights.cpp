/*
 * Moves flying bodies by a frame's time, sweeping their colliders along straight chords and
 * reporting what they meet at the place where they meet it. Handlers run in the middle of a chord,
 * so FlyStraight keeps checking that the body is still as it left it. If not, the rest of that
 * body's frame is given up.
 */
#include "engine/physics/flights.h"

#include "engine/core/prefetch.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {

void Flights::Advance(float seconds) {
  if (seconds <= 0) return;
  // A curve is swept as chords no longer than a step.
  const int chords = static_cast<int>(std::ceil(seconds / Time::kFixedDelta));
  // A frame of 2.5 steps gives 3 equal chords.
  const float span = seconds / static_cast<float>(chords);
  const std::span<Rigidbody* const> bodies = Roster<Rigidbody>::All();
  departing.assign(bodies.begin(), bodies.end());
  for (std::size_t i = 0; i < departing.size(); ++i) {
    Prefetch(PeekAt(departing, i + kFetchAhead).Get());
    if (const Rigidbody* soon = PeekAt(departing, i + kFetchAhead / 2).Get()) {
      Prefetch(&soon->Object());
      Prefetch(soon->colliders.data());
    }
    const Ref<Rigidbody>& body = departing[i];
    if (!body || body->motion != Rigidbody::Motion::Flying) continue;
    body->velocity += std::exchange(body->pendingPush, kZero);
    for (int chord = 0; chord < chords; ++chord) {
      const Vec3 gain = body->Acceleration() * span;
      // Half the gain makes the move exact under constant acceleration: from rest, 10 over a span
      // of 0.1 gives a gain of 1 and a move of 0.05.
      const Vec3 move = (body->velocity + gain * 0.5f) * span;
      // Set before the flight, so handlers see the chord's final velocity and isUntouched compares
      // against it.
      body->velocity += gain;
      if (!FlyStraight(*body, move)) break;
    }
  }
}

bool Flights::FlyStraight(Rigidbody& body, Vec3 move) {
  Overlaps& overlaps = Service<Overlaps>();
  entries.clear();
  for (const Ref<Collider>& collider : body.colliders) {
    if (collider) overlaps.Sweep(*collider, move, entries);
  }
  // Nearest first; serials settle ties, so the order does not hang on how the trees were walked.
  std::ranges::sort(entries, {}, [](const auto& c) { return std::tuple(c.fraction, c.other.serial, c.seeker.serial); });

  Transform& transform = body.GetTransform();
  const Vec3 start = transform.Position(), velocity = body.velocity;
  Vec3 placed = transform.localPosition;
  const auto isUntouched = [&] {
    return body.motion == Rigidbody::Motion::Flying && body.velocity == velocity && transform.localPosition == placed;
  };
  overlaps.ReportExits();
  for (const Overlaps::Contact& entry : entries) {
    if (!isUntouched()) return false;
    transform.SetPosition(start + move * entry.fraction);
    placed = transform.localPosition;
    overlaps.ReportEntry(entry);
  }
  if (!isUntouched()) return false;
  if (move != kZero) transform.SetPosition(start + move);
  return true;
}

}  // namespace engine
