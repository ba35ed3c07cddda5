/*
 * Checks swept shapes, trigger events and spatial queries. The fixture gives every collider a
 * Listener that notes entries and exits by name, and tests move, disable or destroy objects, run
 * frames and then read the notes. Layers decide which colliders notice each other. Positions are
 * chosen just on either side of a touch, given that an enemy capsule has a radius of 0.5 unless
 * scaled.
 */
#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Notes "+name" for an entry and "-name" for an exit.
struct Listener final : Component {
  std::vector<std::string> heard;
  std::function<void(Collider&)> onEnter;

  void OnTriggerEnter(Collider& other) override {
    heard.push_back("+" + other.Name());
    CallIfSet(onEnter, other);
  }
  void OnTriggerExit(Collider& other) override { heard.push_back("-" + other.Name()); }
  // Empties the record, so the next call returns only what was heard in between.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

class Triggers : public EngineTest {
 protected:
  // Both partners of a touch get a Listener, so either side can be asked what it heard.
  template <class T>
  T& Put(const std::string& name, const char* layer, Vec3 position) {
    T& collider = Make<T>(name);
    collider.Object().layer = Layer::Named(layer);
    collider.GetTransform().SetPosition(position);
    collider.Object().template AddComponent<Listener>();
    return collider;
  }
  Collider& Enemy(const std::string& name, Vec3 position) { return Put<CapsuleCollider>(name, "Enemy", position); }
  SphereCollider& Sensor(float radius) {
    auto& sensor = Put<SphereCollider>("Sensor", "SeesEnemy", kZero);
    sensor.radius = radius;
    sensor.SetTrigger(true);
    return sensor;
  }
  // A small trigger without gravity, so its path depends only on the velocity given and on forces
  // a test adds.
  Rigidbody& Shot(Vec3 position, Vec3 velocity) {
    auto& tip = Put<SphereCollider>("Shot", "PlayerBullet", position);
    tip.radius = 0.1f;
    tip.SetTrigger(true);
    auto& body = tip.Object().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = velocity;
    return body;
  }
  // Runs frames first, so that changes made just before the call have been turned into events.
  std::vector<std::string> Heard(const std::string& name) {
    RunFrames(2);
    return Named<Listener>(name).Take();
  }
};

TEST(Shapes, FirstTouchIsExactForEveryPairOfKinds) {
  const Quat diamond = AngleAxis(45, kUp);
  const float corner = std::sqrt(2.0f);
  // The box size is half an edge, so a box turned by 45 degrees reaches the root of 2 along x and
  // is met after 10 - 1 - 1.414. In the third case the sphere's centre is 4 above the capsule's
  // upper end and the radii add up to 5, so they touch 3 short of 10.
  const struct {
    Shape moving, fixed;
    std::optional<float> distance;
  } cases[] = {
      {Shape::Sphere(kZero, 1), Shape::Sphere({10, 0, 0}, 2), 7},
      {Shape::Sphere(kZero, 1), Shape::Sphere({-10, 0, 0}, 2), {}},
      {Shape::Sphere({0, 5, 0}, 3), Shape::Capsule({10, 0, 0}, kUp, 2), 7},
      {Shape::Capsule(kZero, kForward, 1), Shape::Capsule({10, 0.5f, 0.5f}, kUp, 1), 8},
      {Shape::Capsule(kZero, kUp, 1), Shape::Capsule({10, 1.5f, 0}, kUp, 1), 8},
      {Shape::Capsule(kZero, kForward * 3.f, 1), Shape::Box({10, 0, 2}, kOne, diamond), 9 - corner},
      {Shape::Box(kZero, kOne, diamond), Shape::Sphere({10, 0, 0}, 1), 9 - corner},
      {Shape::Box(kZero, kOne, kNoRotation), Shape::Box({10, 0, 0}, kOne, diamond), 9 - corner},
      {Shape::Box(kZero, kOne, kNoRotation), Shape::Box(kZero, kOne * 5.f, diamond), 0},
      {Shape::Sphere({0, 1.8f, 1.8f}, 1), Shape::Box({10, 0, 0}, kOne, kNoRotation), {}},
  };
  for (const auto& c : cases) {
    const std::optional<float> fraction = FirstTouch(c.moving, {20, 0, 0}, c.fixed);
    // The result is a fraction of the 20 travelled. No touch is compared as -1, which no real
    // distance can equal. The last case misses although it overlaps the box on each axis: the edge
    // is 1.13 away and the radius is 1.
    EXPECT_NEAR(fraction ? *fraction * 20 : -1, c.distance.value_or(-1), 0.005) << "case " << &c - cases;
  }
}

TEST_F(Triggers, BothSidesHearOfMovingAndOfChangingLayer) {
  // Sensor and enemy touch at 5 + 0.5 = 5.5, so 5.6 is outside and 5.4 inside.
  Collider& enemy = Enemy("A", {5.6f, 0, 0});
  Put<CapsuleCollider>("Friend", "Player", kZero);
  Sensor(5);
  EXPECT_THAT(Heard("Sensor"), IsEmpty());
  enemy.GetTransform().SetPosition({5.4f, 0, 0});
  EXPECT_THAT(Heard("Sensor"), ElementsAre("+A"));
  enemy.Object().layer = Layer::Named("DeadBody");
  EXPECT_THAT(Heard("Sensor"), ElementsAre("-A"));
  enemy.Object().layer = Layer::Named("Enemy");
  EXPECT_THAT(Heard("Sensor"), ElementsAre("+A"));
  // Both coordinates are below 5.5 but the distance is 5.66, so this counts as leaving only if the
  // sensor is treated as round.
  enemy.GetTransform().SetPosition({4, 0, 4});
  EXPECT_THAT(Heard("Sensor"), ElementsAre("-A"));
  // This listener was not emptied before, so it still holds all four events.
  EXPECT_THAT(Heard("A"), ElementsAre("+Sensor", "-Sensor", "+Sensor", "-Sensor"));
}

TEST_F(Triggers, EnablingInOverlapEntersAndDisablingDoesNotExit) {
  Collider& sensor = Sensor(5);
  Collider& enemy = Enemy("A", kZero);
  Enemy("Trigger", kZero).SetTrigger(true);
  EXPECT_THAT(Heard("Sensor"), ElementsAre("+A", "+Trigger"));
  enemy.SetEnabled(false);
  enemy.SetEnabled(true);
  // Off and on again within a frame gives a second entry with no exit between.
  EXPECT_THAT(Heard("Sensor"), ElementsAre("+A"));
  sensor.SetEnabled(false);
  sensor.SetEnabled(true);
  // The enemy was enabled anew after the other one, so it now comes second.
  EXPECT_THAT(Heard("Sensor"), ElementsAre("+Trigger", "+A"));
  enemy.Object().Destroy();
  RunFrames(2);
  EXPECT_THAT(Heard("Sensor"), IsEmpty());
}

TEST_F(Triggers, EventsThatAHandlerMakesVoidAreDropped) {
  Collider& sensor = Sensor(5);
  for (const char* name : {"A", "Destroyed", "Killed", "B", "TooLate"}) Enemy(name, kZero);
  // The first entry destroys one waiting partner, moves another to a layer the sensor ignores, and
  // adds 100 colliders while events are still being handed out. The entry of B then disables the
  // sensor itself, which must also drop TooLate and the spawned ones.
  Named<Listener>("Sensor").onEnter = [&](Collider& other) {
    if (other.Name() == "B") return sensor.SetEnabled(false);
    Named("Destroyed").DestroyImmediate();
    Named("Killed").layer = Layer::Named("DeadBody");
    for (int i = 0; i < 100; ++i) Enemy("Spawned", kZero);
  };
  EXPECT_THAT(Heard("Sensor"), ElementsAre("+A", "+B"));
}

TEST_F(Triggers, AFastShotMeetsTargetsInOrderAndStopsWhereItIsTold) {
  Enemy("Far", {9, 0, 0});
  Enemy("Middle", {6, 0, 0});
  Enemy("Near", {3, 0, 0});
  // At 1000 a second the shot covers over 16 units in a frame, past all three enemies, so they are
  // met only if the whole path is swept.
  Rigidbody& shot = Shot(kZero, {1000, 0, 0});
  Named<Listener>("Shot").onEnter = [&](Collider& other) {
    if (other.Name() == "Middle") shot.velocity = kZero;
  };
  RunFrames(5);
  // Stopping at Middle leaves Near behind, hence its exit, while Middle is still touched and Far
  // is not reached.
  EXPECT_THAT(Heard("Shot"), ElementsAre("+Near", "+Middle", "-Near"));
  // Contact comes at 6 - 0.5 - 0.1 = 5.4, where the shot must stay instead of at the end of its
  // step.
  EXPECT_NEAR(shot.GetTransform().Position().x, 5.4f, 0.01f);
}

TEST_F(Triggers, ALobFollowsItsParabolaEveryFrameDownToTheGround) {
  auto& ground = Put<BoxCollider>("Ground", "GroundTrigger", {0, -0.6f, 0});
  ground.size = {100, 1, 100};
  ground.SetTrigger(true);
  Rigidbody& shell = Shot({0, 0.5f, 0}, {10, 15, 0});
  shell.Object().AddComponent<ConstantForce>().force = {0, -60, 0};
  // The ground's top is at -0.1 and the shell's radius is 0.1, so they touch at height 0. Frame 31
  // still has it at 0.24, and frame 32 would put it at -0.03.
  for (int frame = 1; frame <= 31; ++frame) {
    RunFrames();
    const float t = static_cast<float>(frame) / 60;
    ASSERT_LT(Distance(shell.GetTransform().Position(), {10 * t, 0.5f + 15 * t - 30 * t * t, 0}), 1e-3f) << frame;
  }
  EXPECT_THAT(Named<Listener>("Shot").heard, IsEmpty());
  EXPECT_THAT(Heard("Shot"), ElementsAre("+Ground"));
}

TEST_F(Triggers, QueriesSeeTheWorldAsItIsNow) {
  const LayerMask enemies = LayerMask::Of(Layer::Named("Enemy"));
  Collider& far = Enemy("Far", {9, 0, 0});
  Collider& near = Enemy("Near", {3, 0, 0});
  Enemy("Dead", {2, 0, 0}).Object().layer = Layer::Named("DeadBody");
  Enemy("Off", {1, 0, 0}).SetEnabled(false);
  // No frame runs in this test, so the queries must notice the new scale by themselves. The radius
  // becomes 1 and the near side lies at x = 2, between the two search radii below.
  near.GetTransform().localScale = kOne * 2.f;
  EXPECT_THAT(Physics::OverlapSphere(kZero, 2.1f, enemies), ElementsAre(Ref<Collider>(near)));
  EXPECT_THAT(Physics::OverlapSphere(kZero, 1.9f, enemies), IsEmpty());

  // The direction is 5 long on purpose: distances must not be scaled by its length.
  const std::optional<RaycastHit> hit = Physics::Raycast(kZero, {5, 0, 0}, 1000, enemies);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 2, 0.01f);
  // A ray that starts inside a collider does not hit it and goes on to the next.
  EXPECT_EQ(Physics::Raycast({3, 0, 0}, kRight, 1000, enemies).value().collider.Get(), &far);
  EXPECT_FALSE(Physics::Raycast(kZero, kRight, 1.9f, enemies));
}

}  // namespace
