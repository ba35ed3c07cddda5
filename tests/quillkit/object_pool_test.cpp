/*
 * Checks a pool that keeps inactive copies of a prefab, hands them out through Spawn and takes
 * them back through Recycle. The tests follow the copies by the pool's counts and by Ref, which
 * turns false once its object is destroyed. Ordinary destruction and removal by name take effect
 * later, so frames have to run before the result is checked.
 */
#include "quillkit/object_pool.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class Witness final : public Component {
 public:
  // Notes the world position at the moment of activation, which shows whether the copy had been
  // placed by then.
  void OnEnable() override { enabledAt = GetTransform().Position(); }

  Vec3 enabledAt = kZero;
};

class Pool : public EngineTest {
 protected:
  Ref<Witness> Template(const std::string& name, int size) {
    const Ref<Witness> prefab = Make<Witness>(name);
    ObjectPool::CreatePool(prefab, size);
    return prefab;
  }
};

TEST_F(Pool, ReusesFirstInFirstOutAndPlacesBeforeItActivates) {
  const Ref<Witness> prefab = Template("Shot", 2);
  // A prefab that already has a pool keeps it as it is: there are still 2 copies, not 9.
  ObjectPool::CreatePool(prefab, 9);
  EXPECT_TRUE(prefab->Object().IsActive());
  const auto idle = ObjectPool::GetPooled(prefab);
  ASSERT_EQ(idle.size(), 2u);
  EXPECT_FALSE(idle[0]->Object().IsActive());

  Transform& parent = SceneObject::Create("Parent").GetTransform();
  parent.localPosition = {10, 0, 0};
  Witness& first = ObjectPool::Spawn(prefab, parent, {1, 2, 3});
  // The position is local to the parent: 10 + 1 on the x axis.
  EXPECT_EQ(first.enabledAt, Vec3(11, 2, 3));
  first.GetTransform().localScale = kOne * 3.0f;
  ObjectPool::Recycle(first);
  EXPECT_FALSE(first.Object().IsActive());

  // The recycled copy went to the back of the queue, so the other one comes first. When the first
  // returns, its scale has been reset.
  EXPECT_EQ(&ObjectPool::Spawn(prefab), idle[1].Get());
  EXPECT_EQ(&ObjectPool::Spawn(prefab), &first);
  EXPECT_EQ(first.GetTransform().localScale, kOne);
  // Both copies are out, so the pool makes a third, which it then tracks like the others.
  ObjectPool::Spawn(prefab);
  EXPECT_EQ(ObjectPool::CountSpawned(prefab), 3);
  ObjectPool::RecycleAll();
  EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
}

TEST_F(Pool, DestroysWhatItDoesNotTrack) {
  const Ref<Witness> prefab = Make<Witness>("Shot");
  const Ref<Witness> early = ObjectPool::Spawn(prefab);
  ObjectPool::CreatePool(prefab);
  const Ref<Witness> twice = ObjectPool::Spawn(prefab);
  // The first copy was spawned before the pool existed, and the other is recycled twice. The
  // second time it no longer counts as spawned, so it is destroyed although it had gone back to
  // the pool.
  for (const Ref<Witness>& copy : {early, twice, twice}) ObjectPool::Recycle(copy);
  // Must not be the copy that is about to be destroyed, or it would vanish in the next frames.
  const Ref<Witness> fresh = ObjectPool::Spawn(prefab);
  RunFrames();
  EXPECT_FALSE(early);
  EXPECT_FALSE(twice);
  EXPECT_TRUE(fresh);
}

TEST_F(Pool, ACopyThatIsDestroyedOrAboutToBeIsGone) {
  const Ref<Witness> prefab = Template("Shot", 4);
  const auto copies = ObjectPool::GetPooled(prefab);
  for (int i = 0; i < 2; ++i) ObjectPool::Spawn(prefab);
  // Copies 0 and 1 are spawned, 2 and 3 idle, so each way of destroying meets one of each kind.
  for (const int doomed : {0, 2}) copies[doomed]->Object().Destroy();
  for (const int destroyed : {1, 3}) copies[destroyed]->Object().DestroyImmediate();

  EXPECT_FALSE(ObjectPool::IsSpawned(copies[0]));
  EXPECT_EQ(ObjectPool::CountSpawned(prefab), 0);
  // A copy that is about to be destroyed does not return to the pool.
  ObjectPool::Recycle(copies[0]);
  EXPECT_EQ(ObjectPool::CountPooled(prefab), 0);
  const Ref<Witness> fresh = ObjectPool::Spawn(prefab);
  RunFrames();
  EXPECT_TRUE(ObjectPool::IsSpawned(fresh));
}

TEST_F(Pool, RemovesPoolsByAPartOfTheirNameAMomentLater) {
  const Ref<Witness> hand = Template("Hand", 2), bigHand = Template("BigHand", 1), other = Template("Foot", 1);
  const Ref<Witness> live = ObjectPool::Spawn(hand);
  ObjectPool::RemovePooledByName("Hand");
  RunFrames();
  // Nothing is removed yet: the three pools still hold 1 + 1 + 1 idle copies, as one Hand is out.
  EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
  RunSeconds(0.1);
  EXPECT_EQ(Logged("--RemovePooledByName 'Hand' realObj: 2   poolObj: 2"), 1);
  EXPECT_EQ(ObjectPool::CountPooled(other), 1);
  // Spawning still works without a pool, but the copy is not tracked.
  EXPECT_FALSE(ObjectPool::IsSpawned(ObjectPool::Spawn(bigHand)));

  ObjectPool::Recycle(live);
  RunFrames();
  // A copy that was out when its pool was removed still exists. Recycling switches it off without
  // bringing the pool back.
  EXPECT_FALSE(live->Object().IsActive());
  EXPECT_EQ(ObjectPool::CountPooled(hand), 0);
}

}  // namespace
