/*
 * Checks how posted events reach their listeners: tier by tier, from Early through the default
 * tier to Late, and in order of registration within a tier. Noting makes a listener that adds its
 * mark to heard, so that string shows who was called and when, while Listener counts its calls.
 * The dispatcher comes into being with the first registration and is not made again once
 * destroyed.
 */
#include "quillkit/subscriptions.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr int kPing = 1;
constexpr int kPong = 2;

class Listener final : public Component {
 public:
  void Count(Payload) { ++count; }
  void Double(int& number) { number *= 2; }
  void OnState(GameState, GameState, const StateData&) { ++count; }

  int count = 0;
};

class EventBus : public EngineTest {
 protected:
  EventListener Noting(char mark, Action then = {}) {
    return {nullptr, [this, mark, then](Payload) {
              // The mark is written before the action runs, so the marks of a nested post come
              // after it.
              heard += mark;
              CallIfSet(then);
            }};
  }

  std::string heard;
};

TEST_F(EventBus, CallsTierByTierAndRunsANestedPostToItsEnd) {
  RegisterListener(kPing, Noting('L'), DispatcherType::Late);
  RegisterListener(kPing, Noting('1', [] { PostEvent(kPong); }));
  RegisterListener(kPing, Noting('2'));
  RegisterListener(kPing, Noting('E'), DispatcherType::Early);
  RegisterListener(kPong, Noting('p'), DispatcherType::Late);
  PostEvent(kPing);
  EXPECT_EQ(heard, "E1p2L");
}

TEST_F(EventBus, ChangesDuringAPostReachOnlyTheLaterTiers) {
  Listener& removed = Make<Listener>();
  // A tier's listeners are fixed when its turn begins. The removed one still gets this post and
  // 'n' has to wait for the next, but 'L' is heard at once because the Late tier has not begun.
  RegisterListener(kPing, Noting('1', [&] {
                     RemoveListener(kPing, {&removed, &Listener::Count});
                     RegisterListener(kPing, Noting('n'));
                     RegisterListener(kPing, Noting('L'), DispatcherType::Late);
                   }));
  RegisterListener(kPing, {&removed, &Listener::Count});
  PostEvent(kPing);
  EXPECT_EQ(heard, "1L");
  PostEvent(kPing);
  // The second post runs '1', the 'n' added by the first post, and then two 'L's, one from each
  // run of '1'.
  EXPECT_EQ(heard, "1L1nLL");
  EXPECT_EQ(removed.count, 1);
}

TEST_F(EventBus, EachRemovalTakesOneRegistrationAndSubscriptionsTakeAllTheirs) {
  // State requests are ignored without a live manager.
  Make<GameStateManager>();
  Listener& listener = Make<Listener>();
  for (int i = 0; i < 2; ++i) RegisterListener(kPing, {&listener, &Listener::Count});
  RemoveListener(kPing, {&listener, &Listener::Count});
  PostEvent(kPing);
  EXPECT_EQ(listener.count, 1);

  Subscriptions subscriptions;
  subscriptions.Listen(kPong, &listener, &Listener::Count, DispatcherType::Late);
  subscriptions.ListenToStates(&listener, &Listener::OnState);
  PostEvent(kPong);
  GameStateManager::Play();
  subscriptions.Clear();
  PostEvent(kPong);
  GameStateManager::Pause();
  // One call each came from kPing, kPong and Play; after Clear neither the event nor the state
  // change adds another.
  EXPECT_EQ(listener.count, 3);
}

TEST_F(EventBus, LendsThePostersOwnObjectAndRefusesAnotherClass) {
  RegisterListener(kPing, {&Make<Listener>(), &Listener::Double});
  RegisterListener(kPing, Noting('L'), DispatcherType::Late);
  int number = 21;
  PostEvent(kPing, number);
  EXPECT_EQ(number, 42);
  // The exception leaves PostEvent before the Late tier, so 'L' is heard from the first post
  // alone.
  EXPECT_THROW(PostEvent(kPing, 1.5f), std::bad_cast);
  EXPECT_THROW(PostEvent(kPing), std::bad_cast);
  EXPECT_EQ(heard, "L");
}

TEST_F(EventBus, IsMadeOnceAndNeverAgainAfterItsDestruction) {
  RegisterListener(kPing, Noting('1'));
  const Ref<EventDispatcher> duplicate = Make<EventDispatcher>("Second");
  RunFrames();
  // The second dispatcher is gone within a few frames, and the first keeps its listeners.
  EXPECT_FALSE(duplicate);
  PostEvent(kPing);

  Named("EventDispatcher").DestroyImmediate();
  // With the dispatcher destroyed, registering and posting are both dropped, and each logs one
  // message.
  RegisterListener(kPing, Noting('2'));
  PostEvent(kPing);
  EXPECT_EQ(heard, "1");
  EXPECT_EQ(Logged("[Singleton] Singleton was already destroyed"), 2);
}

}  // namespace
