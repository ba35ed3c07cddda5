/*
 * Drives animator graphs written as JSON through parameters, triggers and frames, and checks the
 * states entered, the pose of a single child object and the errors for broken graphs. Fighter
 * builds an object whose Arm child is moved by the clips, and Diary behaviours in the graph append
 * to one shared string, so the order of entries and exits can be compared as text. The first frame
 * after a trigger enters the new state at time 0, which is why many frame counts are one more than
 * the time they stand for.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// Writes "+State" on entry, "!" half way through and "-State" on exit.
class Diary final : public StateBehaviour {
 public:
  // Shared by all instances, so the entries of several animators appear in the order they
  // happened.
  static inline Static<std::string> text;

  void Describe(Fields& fields) override { fields("disables", disables); }
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override {
    text += "+" + std::string(state.name);
    isPastHalf = false;
    if (disables) animator.SetEnabled(false);
  }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& state, int) override {
    // The exchange runs only once half the state has passed and returns the old flag, so "!" is
    // written once per entry.
    if (state.normalizedTime >= 0.5f && !std::exchange(isPastHalf, true)) text += "!";
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { text += "-" + std::string(state.name); }

 private:
  bool disables = false;
  bool isPastHalf = false;
};

// Low, High and Spin last 1, 3 and 1 seconds, as their last keys say. Low holds the arm at height
// 0 and High at 4, so the arm's height shows how far a blend or fade has come.
constexpr const char* kFighter = R"({
  "clips": {"Low": {"Arm": {"position": [[0, 0], [1, 0]]}},
            "High": {"Arm": {"position": [[0, [0, 4, 0]], [3, [0, 4, 0]]]}},
            "Spin": {"Arm": {"rotation": [[0, 0], [1, [0, 360, 0]]], "scale": [[0, 1], [1, 3, "OutQuad"]]}}},
  "parameters": {"Speed": 0, "AttackSpeed": 1, "Attack": "trigger", "Stop": "trigger", "Raised": false},
  "layers": {
    "Base": {"states": {
      "Move": {"blendBy": "Speed", "blend": [[0, "Low"], [1, "High"]], "loop": true,
               "transitions": [{"to": "Raise", "when": ["Raised", "Speed < 0.1"], "fade": 0.5},
                               {"to": "Halt", "when": ["Stop"]}]},
      "Raise": {"clip": "High", "transitions": [{"to": "Move", "when": ["!Raised"], "fade": 0.5}]},
      "Halt": {"behaviours": {"Diary": {"disables": true}}}}},
    "Arms": {"weight": 0,
      "anyState": [{"to": "Attack", "when": ["Attack"], "fade": 0}],
      "states": {
        "Rest": {"transitions": [{"to": "Cheer", "when": ["Stop"]}]},
        "Cheer": {"behaviours": {"Diary": {}}},
        "Attack": {"clip": "Spin", "tag": "Hit", "speedBy": "AttackSpeed", "behaviours": {"Diary": {}},
                   "transitions": [{"to": "Rest", "exitTime": 1, "fade": 0}]}}}}})";

class StateMachineTest : public EngineTest {
 protected:
  StateMachineTest() { types.Add<Diary>(); }

  static Asset<AnimatorGraph> Graph(const std::string& json) {
    // The name given here is what error messages start with.
    return AnimatorGraph::Read(ContentNode::Parse(json, "graph.json"));
  }

  static Animator& Fighter(Asset<AnimatorGraph> graph = Graph(kFighter)) {
    SceneObject& object = SceneObject::Create("Fighter");
    SceneObject::Create("Arm", object.GetTransform());
    // The object stays inactive until the graph is set, so the animator begins with both its graph
    // and its child in place.
    object.SetActive(false);
    auto& animator = object.AddComponent<Animator>();
    animator.graph = std::move(graph);
    object.SetActive(true);
    return animator;
  }

  static Transform& Arm(const Animator& animator) { return animator.GetTransform().Child(0); }
  static const std::string& Written() { return Diary::text; }
};

TEST_F(StateMachineTest, AStateIsLeftAndEnteredAnewForEachTriggerEvenAtNoWeight) {
  Animator& animator = Fighter();
  animator.SetFloat("AttackSpeed", 2);
  animator.SetTrigger("Attack");
  RunFrames(11);
  const AnimatorStateInfo state = animator.GetStateInfo(1);
  EXPECT_TRUE(state.IsName("Attack") && state.IsTag("Hit"));
  EXPECT_FLOAT_EQ(state.length, 0.5f);
  // At speed 2 the one-second Spin lasts 30 frames; the first of the 11 frames enters the state,
  // so 10 of 30 have passed.
  EXPECT_NEAR(state.normalizedTime, 1.0 / 3, 1e-4);

  // Set while Attack still plays, this trigger does not restart it but waits until the state has
  // been left for Rest, and then enters it again.
  animator.SetTrigger("Attack");
  RunFrames(20);
  EXPECT_EQ(Written(), "+Attack!-Attack");
  RunSeconds(2);
  EXPECT_EQ(Written(), "+Attack!-Attack+Attack!-Attack");
  // The layer has weight 0, so its behaviours ran while Spin's scaling never reached the arm.
  EXPECT_EQ(Arm(animator).localScale, kOne);
}

TEST_F(StateMachineTest, EachAnimatorHasItsOwnBehaviours) {
  const Asset<AnimatorGraph> shared = Graph(kFighter);
  Fighter(shared).SetTrigger("Attack");
  Fighter(shared).SetTrigger("Attack");
  RunFrames(40);
  // With one flag shared between the two animators, only one "!" would appear.
  EXPECT_EQ(Written(), "+Attack+Attack!!");
}

TEST_F(StateMachineTest, AFloatBlendsClipsAndTheirLengths) {
  Animator& animator = Fighter();
  // Values beyond the ends are clamped: -1 counts as 0 and 7 as 1. At 0.25 the height is 0.25 * 4
  // = 1 and the length 0.75 * 1 + 0.25 * 3 = 1.5.
  for (const auto& [speed, height] : {std::pair{-1.0f, 0.0f}, {0.25f, 1}, {7, 4}}) {
    animator.SetFloat("Speed", speed);
    RunFrames();
    EXPECT_FLOAT_EQ(Arm(animator).localPosition.y, height);
    EXPECT_FLOAT_EQ(animator.GetStateInfo().length, 1 + height / 2);
  }
}

TEST_F(StateMachineTest, ADampedFloatClosesInAndAnUnknownOneIsIgnored) {
  Animator& animator = Fighter();
  // Six steps of 1/60 s add up to the damping time of 0.1 s, in which an exponential approach
  // covers 1 - 1/e, about 0.63 of the way.
  for (int i = 0; i < 6; ++i) animator.SetFloat("Speed", 1, 0.1f, 1.0f / 60);
  EXPECT_NEAR(animator.GetFloat("Speed"), 0.62, 0.03);
  animator.SetFloat("Nothing", 1);
  animator.SetLayerWeight(5, 1);
  EXPECT_EQ(animator.GetFloat("Nothing") + animator.GetLayerWeight(5), 0);
}

TEST_F(StateMachineTest, AnInterruptedCrossFadeDoesNotJump) {
  Animator& animator = Fighter();
  animator.SetBool("Raised", true);
  RunFrames(16);
  // 15 of the fade's 30 frames have passed, halfway from 0 to 4.
  EXPECT_NEAR(Arm(animator).localPosition.y, 2, 1e-3);
  animator.SetBool("Raised", false);
  RunFrames(2);
  // The unfinished fade goes on beneath the new one, so the arm still rises slightly before it
  // sinks. Starting over from the full Raise pose would put it near 4.
  EXPECT_NEAR(Arm(animator).localPosition.y, 2.2, 0.1);
  RunSeconds(0.6);
  EXPECT_EQ(Arm(animator).localPosition.y, 0);
}

TEST_F(StateMachineTest, ObjectClipsEaseAndTurnFullCircleInRealTime) {
  Animator& animator = Fighter();
  animator.realTime = true;
  Time::SetScale(0);
  animator.SetLayerWeight(1, 1);
  animator.SetTrigger("Attack");
  RunFrames(46);
  // 45 frames are 0.75 s, so the turn is at 0.75 * 360 = 270 degrees. Blending the end rotations
  // directly would not turn at all, as 0 and 360 degrees are the same rotation.
  EXPECT_NEAR(EulerAngles(Arm(animator).localRotation).y, 270, 0.1);
  // OutQuad gives 1 - 0.25 * 0.25 = 0.9375, and 1 + 2 * 0.9375 = 2.875.
  EXPECT_NEAR(Arm(animator).localScale.x, 2.875, 0.01);
}

TEST_F(StateMachineTest, ABehaviourMayDisableItsAnimatorWhichThenStartsAfresh) {
  Animator &first = Fighter(), &second = Fighter();
  first.SetLayerWeight(1, 1);
  first.SetTrigger("Stop");
  second.SetTrigger("Attack");
  RunFrames(2);
  // Halt disables the first animator in the middle of its update, so its Arms layer never enters
  // Cheer on the same trigger; the second animator still gets its turn.
  EXPECT_EQ(Written(), "+Halt+Attack");

  // A trigger set while disabled is dropped on enabling, or Arms would be in Attack below.
  first.SetTrigger("Attack");
  first.SetEnabled(true);
  second.Object().Destroy();
  RunFrames(2);
  EXPECT_EQ(first.GetStateInfo(0).name, "Move");
  EXPECT_EQ(first.GetStateInfo(1).name, "Rest");
  EXPECT_EQ(first.GetLayerWeight(1), 0);
}

TEST_F(StateMachineTest, AGraphExtendsAnotherAndEveryLayerSeesATrigger) {
  const std::filesystem::path content = Content::Folder();
  Content::SetFolder(app->DataFolder());
  ReplaceFile(Content::Folder() / "fighter.json", kFighter);
  ReplaceFile(Content::Folder() / "circle.json", R"({"extends": "circle.json"})");
  // Swapping Low for High makes both ends of the Move blend 4 high. Turning off Diary's "disables"
  // lets the Arms layer go on after Base enters Halt.
  ReplaceFile(Content::Folder() / "tall.json", R"({"extends": "fighter.json", "swap": {"Low": "High"},
    "layers": {"Base": {"states": {"Halt": {"behaviours": {"Diary": {"disables": false}}}}}}})");
  EXPECT_THROW(Content::Load<AnimatorGraph>("circle.json"), ContentError);
  Animator& animator = Fighter(Content::Load<AnimatorGraph>("tall.json"));
  Content::SetFolder(content);

  // No frame has run yet: activating the object already applies the first pose.
  EXPECT_EQ(Arm(animator).localPosition.y, 4);
  animator.SetTrigger("Stop");
  RunFrames();
  // Both layers react to the one trigger in the same update, and it is cleared only afterwards.
  EXPECT_EQ(Written(), "+Halt+Cheer");
  EXPECT_FALSE(animator.GetBool("Stop"));
}

TEST_F(StateMachineTest, ABrokenGraphIsReportedWithItsPath) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("clip": "Walk")", "/clip: unknown clip 'Walk'"},
      {R"("looop": true)", "/looop: unknown field"},
      {R"("speedBy": "Go")", "/speedBy: parameter 'Go' is not a float"},
      {R"("behaviours": {"Animator": {}})", "/behaviours/Animator: unknown state behaviour"},
      {R"("transitions": [{"to": "B", "exitTime": 1}])", "/transitions/0/to: unknown state 'B'"},
      {R"("transitions": [{"to": "A", "when": ["Stop"]}])", "/transitions/0/when/0: unknown parameter 'Stop'"},
      {R"("transitions": [{"to": "A"}])", "/transitions/0: a transition needs"}};
  for (const auto& [state, problem] : cases) {
    // Go is declared as a trigger, so the speedBy case finds a parameter of the wrong type rather
    // than none.
    const std::string json =
        R"({"parameters": {"Go": "trigger"}, "layers": {"L": {"states": {"A": {)" + state + "}}}}}";
    EXPECT_THAT([&] { Graph(json); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("graph.json: /layers/L/states/A" + problem)));
  }
}

}  // namespace
