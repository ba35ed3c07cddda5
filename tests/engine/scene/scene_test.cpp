/*
 * Drives small scenes through loading, frames and destruction, and compares the hook calls they
 * cause with the exact order expected. Probe and Lineage append to one shared log, `calls`, and
 * TakeCalls empties it as it reads, so a check covers only what happened since the last one. JSON
 * given to LoadObjects can name only component types that the fixture has registered. The tests
 * move time on themselves with RunFrames and RunSeconds, at 60 frames to the second.
 */
#include <gmock/gmock.h>

#include "engine/content/fields.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Static<std::vector<std::string>> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls.Value(), {}); }

// Logs its object's current name with each hook, so renaming an object changes what it logs from
// then on.
class Probe final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("size", size);
    fields("other", other);
    fields("onPoke", onPoke);
    // Lets JSON name the method as "Probe.Say", with its argument under "with".
    fields.ActionWith("Say", &Probe::Say);
  }

  void Say(const std::string& what) { calls.push_back(Name() + " " + what); }
  void OnCreate() override { Say("create"); }
  void OnEnable() override { Say("enable"); }
  void OnStart() override { Say("start"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }

  Routine Inner(bool fails) {
    Say("inner");
    co_await Seconds(0.5);
    // Thrown after the wait, so it comes up inside a later frame and passes through the co_await
    // in Outer.
    if (fails) throw std::runtime_error("broken");
  }

  Routine Outer(bool fails) {
    co_await Inner(fails);
    Say("between");
    // Even a wait of zero seconds resumes in a later frame, which keeps "between" and "end" one
    // frame apart.
    co_await Seconds(0);
    Say("end");
  }

  int size = 0;
  Ref<Probe> other;
  Event<> onPoke;
};

class Ticker final : public Component {
 public:
  Action onUpdate;

 private:
  void OnUpdate() override { onUpdate(); }
};

class Lineage final : public Component {
 private:
  void OnAncestryChanged() override { calls.push_back(Name() + " ancestry"); }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    types.Add<Probe>();
    types.Add<Lineage>();
  }
};

// B is inside A's subtree and Outside is not, so a copy of A has one reference to redirect and one
// to keep. Outside is inactive, so its Probe logs nothing.
constexpr const char* kPair = R"([{"name": "A", "components": {"Probe": {"other": "B",
    "onPoke": [{"target": "B", "call": "Probe.Say", "with": "poked"}]}},
    "children": [{"name": "B", "components": {"Probe": {"size": 3, "other": "Outside"}}}]},
    {"name": "Outside", "active": false, "components": {"Probe": {}}}])";

TEST_F(SceneTest, HooksRunInFileOrderAndDestructionWaitsForTheEndOfTheFrame) {
  LoadObjects(kPair);
  EXPECT_THAT(TakeCalls(), ElementsAre("A create", "A enable", "B create", "B enable"));
  const Ref<Probe> child = Named<Probe>("B");
  Named("A").Destroy();
  // Destroy only marks A and what is below it; references hold until the frame ends.
  EXPECT_TRUE(child && child->Object().IsDoomed());

  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("A start", "B start", "A disable", "B disable", "A destroy", "B destroy"));
  Make<Probe>();  // takes over the freed slots
  // The new Probe may sit where B's was, yet the old reference must not resolve to it.
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Say("anything"), NullReference);
}

TEST_F(SceneTest, ReferencesInsideACopyPointIntoTheCopy) {
  LoadObjects(kPair);
  Probe& copy = *Instantiate(Named("A")).GetComponent<Probe>();
  EXPECT_EQ(copy.other->GetTransform().Parent(), &copy.GetTransform());
  EXPECT_EQ(copy.other->size, 3);
  EXPECT_EQ(copy.other->other.Get(), &Named<Probe>("Outside"));

  // The rename tells the copied B from the original, which would log "B poked".
  copy.other->Object().name = "Copied";
  TakeCalls();
  copy.onPoke();
  EXPECT_THAT(TakeCalls(), ElementsAre("Copied poked"));
}

TEST_F(SceneTest, BrokenContentNamesItsPathAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Probe": {"sise": 1}})", "Probe/sise: unknown field"},
      {R"({"Probe": {"size": "big"}})", "Probe/size: expected a number"},
      {R"({"Probe": {"other": "Nobody"}})", "Probe/other: there is no object 'Nobody'"},
      {R"({"Probe": {"other": "@nothing"}})", "Probe/other: templates/nothing.json"},
      {R"({"Probe": {"onPoke": [{"call": "Probe.Say"}]}})", "Probe/onPoke/0: the argument does not fit"},
      {R"({"Prob": {}})", "Prob: unknown component"}};
  for (const auto& [components, problem] : cases) {
    const auto load = [&] { LoadObjects(std::string(R"([{"name": "A", "components": )") + components + "}]"); };
    EXPECT_THAT(load,
                testing::ThrowsMessage<ContentError>(HasSubstr(std::string("test: /objects/0/components/") + problem)));
  }
  const auto missing = Scenes::LoadAsync("nowhere");
  RunFrames();
  EXPECT_THAT(missing->error, HasSubstr("scenes/nowhere.json"));
  EXPECT_EQ(Scenes::Count(), 0);
  // Not even the cases whose fault is in a reference got as far as OnCreate.
  EXPECT_TRUE(calls.empty());
}

TEST_F(SceneTest, ANestedRoutineRunsInlineOnGameTimeAndStopsWithItsObject) {
  Probe& probe = Make<Probe>("P");
  RunFrames();
  TakeCalls();
  Time::SetScale(0.5f);
  probe.StartRoutine(probe.Outer(false));
  // At half speed the 0.5 seconds of game time take 60 frames, so after 59 the routine is still
  // waiting.
  RunFrames(59);
  EXPECT_THAT(TakeCalls(), ElementsAre("P inner"));
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("P between"));
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("P end"));

  const RoutineHandle second = probe.StartRoutine(probe.Outer(false));
  // No frame runs before this, so "P inner" ahead of "P disable" shows that StartRoutine runs up
  // to the first wait at once. Enabling the object again does not revive the routine, though the
  // two seconds, one of game time, outlast its wait.
  probe.Object().SetActive(false);
  probe.Object().SetActive(true);
  RunSeconds(2);
  EXPECT_FALSE(second.IsRunning());
  EXPECT_THAT(TakeCalls(), ElementsAre("P inner", "P disable", "P enable"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyTheHookOrRoutineItCameFrom) {
  int ticks = 0;
  Make<Ticker>("Faulty").onUpdate = [&] {
    // Throws only while `ticks` is 0, so Faulty has to update before the second Ticker, which
    // counts on in that same frame.
    if (ticks == 0) throw std::runtime_error("broken");
  };
  Make<Ticker>().onUpdate = [&] { ++ticks; };
  Probe& probe = Make<Probe>("P");
  probe.StartRoutine(probe.Outer(true));
  RunSeconds(1);
  // One escape from Faulty's update and one from the routine, where Inner's exception ends Outer
  // too.
  expectedEscapes = 2;
  EXPECT_EQ(ticks, 60);
  EXPECT_EQ(Logged("Faulty"), 1);
  EXPECT_EQ(std::ranges::count(calls.Value(), "P between"), 0);
}

TEST_F(SceneTest, ADelegateKeepsItsListDuringACallAndForgetsDestroyedSubscribers) {
  Probe &a = Make<Probe>("A"), &b = Make<Probe>("B");
  Delegate<const std::string&> delegate;
  // Removes B's handler during the first call. That call still reaches it, giving "B 1", and the
  // second no longer does.
  delegate.Add(&a, [&](const std::string&) { delegate.Remove(&b, &Probe::Say); });
  delegate.Add(&b, &Probe::Say);
  delegate.Add(&a, &Probe::Say);
  TakeCalls();
  delegate("1");
  delegate("2");
  a.Object().DestroyImmediate();
  delegate("3");
  EXPECT_THAT(TakeCalls(), ElementsAre("B 1", "A 1", "A 2", "A disable", "A destroy"));
}

TEST_F(SceneTest, UnloadingTakesWhatWasCreatedInTheActiveSceneButNotWhatIsKept) {
  // An empty scene at index 0, to become the active one again once scene 1 is gone.
  LoadObjects("[]");
  LoadObjects(kPair);
  Scenes::SetActive(1);
  const Ref<SceneObject> spawned = SceneObject::Create("Spawned"), kept = SceneObject::Create("Kept");
  kept->KeepAcrossLoads();
  const auto unloading = Scenes::UnloadAsync(1);
  RunFrames();
  EXPECT_TRUE(unloading->isDone);
  EXPECT_FALSE(spawned);
  EXPECT_TRUE(kept);
  EXPECT_EQ(&Scenes::Active(), &Scenes::At(0));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
  LoadObjects(R"([{"name": "A", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                   "children": [{"name": "B", "position": [0, 0, 1]}]}])");
  Transform& child = Named("B").GetTransform();
  // B's local (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves to (3, 0, 0). The first
  // round checks this under A, the second after the loop's step has detached B.
  for (int round = 0; round < 2; ++round, child.SetParent(nullptr)) {
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
    EXPECT_EQ(child.WorldScale(), Vec3(2));
  }
}

TEST_F(SceneTest, AMoveOrAComponentGainedOrLostReachesTheCreatedComponentsAtAndBelowIt) {
  LoadObjects(R"([{"name": "A", "components": {"Lineage": {}}, "children": [{"name": "B", "components": {"Lineage": {}},
                   "children": [{"name": "C", "components": {"Lineage": {}, "Probe": {}}}]}]},
                  {"name": "Shelf", "active": false, "children": [{"name": "Unmade", "components": {"Lineage": {}}}]}])");
  TakeCalls();
  SceneObject& b = Named("B");
  SceneObject& shelf = Named("Shelf");
  // The changes build on each other: B stays under the inactive Shelf from the first on, so
  // Unmade, moved below B by the last, is still not created and hears nothing.
  const std::function<void()> changes[] = {
      [&] { b.GetTransform().SetParent(shelf.GetTransform()); },
      [&] { b.AddComponent<Ticker>(); },
      [&] { Named("C").GetComponent<Probe>()->Destroy(); },
      [&] { Named("Unmade").GetTransform().SetParent(b.GetTransform()); },
  };
  const std::vector<std::string> heard[] = {
      {"B ancestry", "C ancestry"}, {"B ancestry", "C ancestry"}, {"C ancestry"}, {}};
  for (std::size_t change = 0; change < std::size(changes); ++change) {
    changes[change]();
    RunFrames();
    std::vector<std::string> ancestry = TakeCalls();
    // Drops Probe's own hooks, such as those of its removal from C.
    std::erase_if(ancestry, [](const std::string& call) { return !call.ends_with(" ancestry"); });
    EXPECT_EQ(ancestry, heard[change]) << "change " << change;
  }
}

}  // namespace
