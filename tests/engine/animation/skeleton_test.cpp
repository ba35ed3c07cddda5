/*
 * Checks skinned models and the objects socketed to their bones, from loading a .glb to the pose
 * some frames later. The pose tests load one soldier with a running Legs layer and a masked Arms
 * layer that starts at weight 0, step the game by frames and compare joint positions taken from
 * the skin matrices. Frame counts matter here: a joint can only be compared across time when the
 * run is back at the same phase.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr const char* kSoldierModel = "models/units/toys/normal_0.glb";

// Aim has speed 0, so once Arms has full weight the hand holds still apart from what the rest of
// the body does. Layers are numbered in the order written, which makes Arms layer 1.
constexpr const char* kSoldier = R"([{"name": "Soldier", "position": [10, 0, 0],
  "components": {"Animator": {"model": "models/units/toys/normal_0.glb", "graph": {
    "clipFile": "models/clips/humanoid.glb",
    "layers": {"Legs": {"states": {"Run": {"clip": "Run", "loop": true}}},
               "Arms": {"weight": 0, "mask": ["Chest"], "states": {"Aim": {"clip": "Aim", "speed": 0}}}}}}},
  "children": [{"name": "Gun", "components": {"BoneSocket": {"bone": "Grip"}}},
               {"name": "Torso", "components": {"BoneSocket": {"bone": "Chest", "drivesBone": true}}}]}])";

class SkeletonTest : public EngineTest {
 protected:
  Animator& Soldier() {
    LoadObjects(kSoldier);
    return Named<Animator>("Soldier");
  }

  // Where the skin puts the bone's joint.
  static Vec3 Skinned(const Animator& animator, std::string_view name) {
    const int bone = animator.model->FindBone(name);
    // Inverting inverseBind gives the bind matrix, whose column 3 is the joint's rest position in
    // model space. The soldier's own position is not included, so comparisons with world positions
    // add (10, 0, 0).
    return animator.SkinMatrices()[bone] * glm::inverse(animator.model->bones[bone].inverseBind)[3];
  }
};

TEST_F(SkeletonTest, AModelArrivesRightSideOutWithItsRightHandOnTheRight) {
  const Asset<Model> model = Content::Load<Model>(kSoldierModel);
  const Mesh& body = *model->FindMesh("Body");
  float volume = 0, agreement = 0;
  for (std::size_t i = 0; i < body.indices.size(); i += 3) {
    const auto corner = [&](int k) { return body.positions[body.indices[i + k]]; };
    const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // Each term is six times the signed volume between the origin and one face, so the sum over a
    // closed mesh is positive when its faces wind outwards.
    volume += glm::dot(face, corner(0));
    // Averages the cosine between face and vertex normal; 3 / size is one over the number of
    // triangles.
    agreement += glm::dot(Normalized(face), body.normals[body.indices[i]]) * 3 / body.indices.size();
  }
  EXPECT_GT(volume, 0);
  EXPECT_GT(agreement, 0.7);
  for (std::size_t i = 0; i < body.positions.size(); ++i) {
    if (body.joints[i][0] != model->FindBone("ForearmR")) continue;
    ASSERT_GT(body.positions[i].x, 0);
  }

  LoadObjects(std::string(R"([{"name": "Still", "components": {"Animator": {"model": ")") + kSoldierModel + "\"}}}]");
  // Without a graph the bind pose stays, so every skin matrix must leave the point (1, 1, 1) in
  // place.
  for (const Mat4& skin : Named<Animator>("Still").SkinMatrices()) EXPECT_LT(Distance(skin * Vec4(1), kOne), 1e-4);
}

TEST_F(SkeletonTest, EveryModelLoads) {
  for (const std::string& name : Content::List("models", ".glb")) {
    EXPECT_NO_THROW(Content::Load<Model>("models/" + name + ".glb")) << name;
  }
}

TEST_F(SkeletonTest, ADamagedModelIsAContentError) {
  const std::string whole = ReadFile(Content::Folder() / kSoldierModel);
  const std::filesystem::path file = app->DataFolder() / "damaged.glb";
  // The replacements keep the byte count, so the lengths stored in the file still hold and the
  // fault lies in what the JSON says.
  for (const std::string& bytes :
       {std::string(), whole.substr(0, whole.size() / 2), ReplaceAll(whole, "\"VEC3\"", "\"MAT4\""),
        ReplaceAll(whole, "\"skin\":0", "\"skin\":7"), ReplaceAll(whole, "\"children\":[1,", "\"children\":[0,")}) {
    ReplaceFile(file, bytes);
    EXPECT_THROW(Model::Load(file), ContentError);
  }
}

TEST_F(SkeletonTest, AMaskedLayerAimsTheArmsAndLeavesTheLegsRunning) {
  Animator& animator = Soldier();
  RunFrames(7);
  const Vec3 knee = Skinned(animator, "ShinL"), hand = Skinned(animator, "Grip");
  animator.SetLayerWeight(1, 1);
  RunFrames(30);
  // Thirty frames bring the run back to the same phase, so the knee matches although the legs
  // never stopped; the 15 frames further down show that it does move.
  EXPECT_LT(Distance(Skinned(animator, "ShinL"), knee), 1e-3);
  EXPECT_GT(Distance(Skinned(animator, "Grip"), hand), 0.05);

  const Transform& gun = Named("Gun").GetTransform();
  EXPECT_LT(Distance(gun.Position(), Skinned(animator, "Grip") + Vec3(10, 0, 0)), 1e-4);
  EXPECT_LT(Angle(gun.Forward(), kForward), 30);
  RunFrames(15);
  EXPECT_GT(Distance(Skinned(animator, "ShinL"), knee), 0.1);
}

TEST_F(SkeletonTest, WhileDisabledThePoseHoldsAndDriversCarryTheirBones) {
  Animator& animator = Soldier();
  RunFrames(7);
  const Vec3 knee = Skinned(animator, "ShinL"), hand = Skinned(animator, "Grip");
  animator.SetEnabled(false);
  animator.SetLayerWeight(1, 1);
  Transform& torso = Named("Torso").GetTransform();
  // Torso drives Chest, so lifting it by one unit must lift the hand and the gun, but not the
  // shin.
  torso.SetPosition(torso.Position() + kUp);
  RunFrames(5);
  EXPECT_LT(Distance(Skinned(animator, "ShinL"), knee), 1e-4);
  EXPECT_LT(Distance(Skinned(animator, "Grip"), hand + kUp), 1e-4);
  EXPECT_LT(Distance(Named("Gun").GetTransform().Position(), hand + Vec3(10, 1, 0)), 1e-4);

  animator.SetEnabled(true);
  // Enabling starts the graph again with Arms at weight 0, so seven frames give the same hand
  // position as the first seven did.
  RunFrames(7);
  EXPECT_EQ(torso.localPosition, kZero);
  EXPECT_LT(Distance(Skinned(animator, "Grip"), hand), 1e-4);
}

TEST_F(SkeletonTest, AnUnknownBoneFailsTheLoad) {
  for (const char* bone : {"\"Grip\"", "[\"Chest\"]"}) {
    // The brackets pick out the layer's mask, leaving the Torso socket's "Chest" alone.
    const std::string broken = ReplaceAll(kSoldier, bone, *bone == '[' ? "[\"Tail\"]" : "\"Tail\"");
    EXPECT_THAT([&] { LoadObjects(broken); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("'Tail'")));
  }
}

}  // namespace
