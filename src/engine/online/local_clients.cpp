// The embedded clients of the services that have nobody to talk to on this device.

#include <random>

#include "engine/core/log.h"
#include "engine/online/deferred_calls.h"
#include "engine/online/dependency_client.h"
#include "engine/online/game_services_client.h"
#include "engine/online/messaging_client.h"
#include "engine/online/review_client.h"
#include "engine/platform/preferences.h"

namespace engine {
namespace {

// An id that is drawn once and then kept in the preferences. It leaves the game's seeded stream alone.
std::string LastingId(const std::string& key) {
  // An empty entry counts as none, so clearing the preference makes the next call draw a new id.
  if (Preferences::GetString(key).empty()) {
    std::random_device random;
    // Four 32-bit draws, each padded to eight hexadecimal digits, make 32 characters: a draw of
    // 255 becomes 000000ff.
    Preferences::SetString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
  }
  return Preferences::GetString(key);
}

// Answers before CheckAndFix returns, unlike the deferred callbacks of the other clients here. An
// empty `done` would throw.
class NoDependencies final : public DependencyClient {
  void CheckAndFix(std::function<void(DependencyStatus)> done) override { done(DependencyStatus::Available); }
};

class LocalMessaging final : public MessagingClient {
  void RequestPermission(TaskCallback done) override {
    Complete(std::move(done));
    // A repeated request reports the same token, since LastingId keeps it.
    deferred.NextFrame([this] { onToken(LastingId("messagingToken")); });
  }
  void Subscribe(const std::string&, TaskCallback done) override { Complete(std::move(done)); }
  void Unsubscribe(const std::string&, TaskCallback done) override { Complete(std::move(done)); }

  void Complete(TaskCallback done) {
    deferred.NextFrame([done = std::move(done)] { CallIfSet(done, TaskResult{}); });
  }

  DeferredCalls deferred;
};

// Signs the player in without a server. `user` goes from nobody to a default LocalUser at
// Activate, and to one with an id and a name at SignIn. SignOut returns to the default one and not
// to nobody, so that SignIn does not take the platform for inactive.
class LocalProfile final : public GameServicesClient {
  std::string PlatformName() const override { return "Local Profile"; }
  void Activate(const Configuration& configuration) override {
    name = configuration.profileName;
    user = LocalUser{};
  }

  void Authenticate(bool mayPrompt, std::function<void(SignInStatus)> done) override {
    // SignIn runs in the deferred call and judges the state of that moment, so an Activate made in
    // between still counts.
    deferred.NextFrame([this, mayPrompt, done = std::move(done)] { done(SignIn(mayPrompt)); });
  }

  void SignOut() override {
    if (user) user = LocalUser{};
  }
  std::optional<LocalUser> User() const override { return user; }

  void ReportScore(std::int64_t, const std::string&, std::function<void(bool)> done) override {
    deferred.NextFrame([done = std::move(done)] { done(false); });
  }
  void ShowLeaderboard(const std::string& leaderboardId) override {
    Log::Warning("[Profile] A local profile has no leaderboard '{}'", leaderboardId);
  }

  SignInStatus SignIn(bool mayPrompt) {
    if (!user) return SignInStatus::DeveloperError;
    // A silent attempt succeeds only for a player who is signed in already. With `mayPrompt`
    // nothing is asked, and the sign-in goes through.
    if (!user->isAuthenticated && !mayPrompt) return SignInStatus::UiSignInRequired;
    user = LocalUser{LastingId("localProfileId"), name, true};
    return SignInStatus::Success;
  }

  std::string name;
  // Nobody until the platform is activated.
  std::optional<LocalUser> user;
  // Being the last member, it is destroyed before the others, which its queued calls reach through
  // `this`.
  DeferredCalls deferred;
};

class NoReview final : public ReviewClient {
  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return Refusal(); }
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string&) override { return Refusal(); }

  static std::shared_ptr<const ReviewOperation> Refusal() {
    // The operation is done from the start, so a loop that waits on `isDone` ends without a frame
    // passing.
    return std::make_shared<ReviewOperation>(ReviewOperation{.isDone = true, .error = ReviewError::StoreNotFound});
  }
};

}  // namespace

std::unique_ptr<DependencyClient> DependencyClient::Embedded() { return std::make_unique<NoDependencies>(); }
std::unique_ptr<MessagingClient> MessagingClient::Embedded() { return std::make_unique<LocalMessaging>(); }
std::unique_ptr<GameServicesClient> GameServicesClient::Embedded() { return std::make_unique<LocalProfile>(); }
std::unique_ptr<ReviewClient> ReviewClient::Embedded() { return std::make_unique<NoReview>(); }

}  // namespace engine
