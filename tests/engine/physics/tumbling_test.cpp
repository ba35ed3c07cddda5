/*
 * Lets a coin and a jointed ragdoll fall under physics and checks that they move smoothly, come to
 * rest and can be used again. A ragdoll part follows its bone while it sleeps and is driven by its
 * Rigidbody while limp; SetLimp switches all parts at once. The joints' pivots are noted when the
 * doll is built, so the gap between linked parts can be measured at any later time. The bones
 * count how often they are asked for a pose.
 */
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Bone final : Component, Mount {
  Pose pose;
  // Mutable because the count goes up in a const method.
  mutable int timesAsked = 0;

  Pose MountPose() const override {
    ++timesAsked;
    return pose;
  }
};

// Eleven sleeping parts, each on a bone and hanging from an earlier one.
struct Ragdoll {
  explicit Ragdoll(Vec3 position) : root(SceneObject::Create("Unit").GetTransform()) {
    root.localPosition = position;
    root.localRotation = AngleAxis(70, kUp);
    root.localScale = kOne * 1.2f;
    Add({0, 0.7f, 0}, 0, 0.2f, -1);
    Add({0, 0.9f, 0}, 0, 0.2f, 0);
    Add({0, 1.3f, 0}, 0, 0.25f, 1);
    for (const float side : {-1.f, 1.f}) {
      // The inner Add runs first and its index becomes the outer part's parent. The two sides thus
      // make parts 3 to 6 and 7 to 10, with 3 and 7 hanging from part 0, and 5 and 9 from part 1.
      Add({side * 0.3f, 0.35f, 0}, 180, 0.07f, Add({side * 0.3f, 0.7f, 0}, 180, 0.08f, 0));
      Add({side * 0.65f, 1.2f, 0}, side * -90, 0.05f, Add({side * 0.3f, 1.2f, 0}, side * -90, 0.06f, 1));
    }
  }

  // Returns the new part's index for use as a later parent; -1 makes a part without a joint.
  int Add(Vec3 pivot, float roll, float radius, int parent) {
    SceneObject& part = SceneObject::Create("Part", root);
    part.layer = Layer::Named("Ragdoll");
    Bone& bone = part.AddComponent<Bone>();
    bone.pose = {pivot, Euler({0, 0, roll})};
    part.GetTransform().SetMount(&bone);
    parts.push_back(&part.AddComponent<Rigidbody>());
    auto& capsule = part.AddComponent<CapsuleCollider>();
    // Half the height along the part's own y, so the capsule starts at the pivot and a roll of 180
    // makes it hang down.
    capsule.center = {0, 0.175f, 0};
    capsule.height = 0.35f;
    capsule.radius = radius;
    if (parent >= 0) {
      part.AddComponent<CharacterJoint>().connectedBody = parts[parent];
      // Stores where the joint sits in the parent's space. This needs the mount set above, as the
      // part's position comes from its bone.
      pivotsInParent.push_back(parts[parent]->GetTransform().InverseTransformPoint(part.GetTransform().Position()));
    }
    SetLimp(false);
    return static_cast<int>(parts.size()) - 1;
  }

  // Clearing the local offsets puts each part back on its bone, so a tumble starts from the bones'
  // pose and leaves nothing behind for the next.
  void SetLimp(bool limp) {
    for (Rigidbody* part : parts) {
      part->GetComponent<Collider>()->SetEnabled(limp);
      part->SetKinematic(!limp);
      part->GetTransform().localPosition = kZero;
      part->GetTransform().localRotation = kNoRotation;
    }
  }

  float WidestJointGap() const {
    float widest = 0;
    // Part 0 has no joint, so the pivot of part i is stored at i - 1.
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const Transform& parent = parts[i]->GetComponent<CharacterJoint>()->connectedBody->GetTransform();
      const Vec3 pivot = parent.TransformPoint(pivotsInParent[i - 1]);
      widest = std::max(widest, Distance(pivot, parts[i]->GetTransform().Position()));
    }
    return widest;
  }

  Transform& root;
  std::vector<Rigidbody*> parts;
  std::vector<Vec3> pivotsInParent;
};

class Tumbling : public EngineTest {
 protected:
  void SetUp() override {
    Start();
    LoadObjects(R"([
      {"name": "Ground", "layer": "Ground", "components": {"BoxCollider": {"center": [0, -1, 0], "size": [200, 2, 200]}}},
      {"name": "Coin", "layer": "Coin", "position": [0, 3, 0], "components": {
        "BoxCollider": {"size": [0.4, 0.1, 0.4]}, "Rigidbody": {"bounciness": 0.5},
        "SphereCollider": {"radius": 1, "isTrigger": true}}}])");
  }
};

TEST_F(Tumbling, ACoinMovesSmoothlyBouncesRestsAndCanBeTeleported) {
  auto& coin = Named<Rigidbody>("Coin");
  Transform& place = coin.GetTransform();
  place.SetPosition({5, 3, 0});
  coin.velocity = {3, 0, 0};
  // The coin was just moved and pushed; the even steps are checked only after these frames.
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = place.Position().x;
    RunFrames();
    // Every single frame must advance 0.05, so a skipped or doubled step would show.
    EXPECT_NEAR(place.Position().x - before, 3.0f / 60, 1e-3f);
  }
  EXPECT_TRUE(RunUntil([&] { return coin.velocity.y > 1; }, 1));
  RunSeconds(8);
  EXPECT_LT(Length(coin.velocity), 0.01f);
  // The ground's top is at 0 and the coin's box is 0.1 thick. Its trigger sphere of radius 1 must
  // not carry it, or it would rest near 1.
  EXPECT_NEAR(place.Position().y, 0.12f, 0.1f);

  place.SetPosition({-20, 5, 0});
  RunSeconds(0.5);
  EXPECT_NEAR(place.Position().x, -20, 0.01f);
  // Half a second of free fall takes about 1.2 off the height of 5, which also shows that the
  // resting body woke up when moved.
  EXPECT_NEAR(place.Position().y, 3.8f, 0.2f);

  coin.SetKinematic(true);
  const Vec3 frozen = place.Position();
  RunSeconds(0.5);
  EXPECT_EQ(place.Position(), frozen);
}

TEST_F(Tumbling, ABodyAtRestFallsWhenTheGroundGoes) {
  // Long enough for the coin to settle, so the test concerns a body at rest.
  RunSeconds(8);
  Named("Ground").Destroy();
  RunSeconds(1);
  EXPECT_LT(Named("Coin").GetTransform().Position().y, -3);
}

TEST_F(Tumbling, AStruckRagdollHoldsTogetherAndLiesDownEachTimeItIsUsed) {
  Ragdoll doll(kZero);
  for (const int struck : {0, 2, 5, 8}) {
    SCOPED_TRACE(struck);
    const Vec3 start{10 * struck, 0, 5};
    doll.root.SetPosition(start);
    // Must follow the move of the root, so that the parts start tumbling from the new place.
    doll.SetLimp(true);
    doll.parts[struck]->AddForce({0, 30, 40}, ForceMode::VelocityChange);
    float widestGap = 0;
    for (int frame = 0; frame < 240; ++frame) {
      RunFrames();
      widestGap = std::max(widestGap, doll.WidestJointGap());
    }
    EXPECT_LT(widestGap, 0.15f);
    // The push along z must carry the doll on, but by no more than 9.
    EXPECT_NEAR(doll.parts[0]->GetTransform().Position().z - start.z, 5, 4);
    for (const Rigidbody* part : doll.parts) {
      // Upright, pivots sit as high as 1.3 before scaling; a limit of 0.8 holds only when the doll
      // has lain down.
      EXPECT_NEAR(part->GetTransform().Position().y, 0.35f, 0.45f);
      EXPECT_LT(Length(part->velocity), 0.5f);
    }
    doll.SetLimp(false);
  }
}

TEST_F(Tumbling, BonesAreNotAskedWhileTheirPartsSleepOrTumble) {
  Ragdoll doll(kZero);
  int& timesAsked = doll.parts[3]->GetComponent<Bone>()->timesAsked;
  for (const bool limp : {false, true}) {
    doll.SetLimp(limp);
    // The change of state may itself ask the bones, so these frames pass before counting starts.
    RunFrames(2);
    timesAsked = 0;
    RunFrames(10);
    EXPECT_EQ(timesAsked, 0);
  }
  // Parts 0, 2, 5 and 9 are joined to this one and still limp, so the simulation must get by with
  // joints that lost a partner.
  doll.parts[1]->Object().Destroy();
  RunFrames(10);
}

}  // namespace
