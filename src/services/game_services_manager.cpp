/*
 * Signs the player in and out of the platform's game services and shows each result on an optional
 * status line and button label. A press of the button asks the client for the present state, then
 * either signs out or starts an attempt. The attempt's result comes back through `Conclude`, which
 * updates the panel, raises the shared event, runs the caller's callback and takes the notice
 * down. The static methods also run without an instance; then only the panel and the stored status
 * are left out.
 */
#include "services/game_services_manager.h"

#include "data/data_manager.h"
#include "data/ui_localized_text.h"
#include "engine/content/fields.h"
#include "engine/online/online.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "match/debug_mode.h"
#include "services/masked_id.h"
#include "ui/notices/ui_toast.h"

using namespace engine;

namespace {

constexpr float kConnectingNoticeSeconds = 3;

GameServicesClient& Client() { return Online::Get<GameServicesClient>(); }

// `Failed` leaves the switch for the last line, which also answers for a value that has no case.
const char* StatusText(SignInStatus result) {
  switch (result) {
    case SignInStatus::Success:
      return "Welcome";
    case SignInStatus::UiSignInRequired:
      return "UI sign in required";
    case SignInStatus::DeveloperError:
      return "Developer Error";
    case SignInStatus::NetworkError:
      return "Network Error";
    case SignInStatus::InternalError:
      return "Internal Error";
    case SignInStatus::Canceled:
      return "Canceled";
    case SignInStatus::AlreadyInProgress:
      return "Already in progress";
    case SignInStatus::NotAuthenticated:
      return "Sign in to save or backup your process on cloud";
    case SignInStatus::Failed:
      break;
  }
  return "Failed";
}

void Write(Ref<Text> label, std::string text) {
  if (!label) return;
  // Or the next change of language would bring back the label's first wording.
  if (const Ref<UILocalizedText> localized = label->GetComponent<UILocalizedText>()) localized->SetKey("");
  label->SetText(std::move(text));
}

}  // namespace

void GameServicesManager::Init() {
  // An exception ends here, so `OnStart` still goes on to connect the button after a failed
  // activation.
  try {
    Client().Activate({.hasSavedGames = true,
                       .logsForDebugging = DebugMode::IsDebugMode(),
                       .profileName = instance ? instance->profileName : ""});
    Log::Info("{}Initialized", kTag);
  } catch (const std::exception& error) {
    Log::Error("{}Init: {}", kTag, error.what());
  }
}

bool GameServicesManager::IsAuthenticated() {
  const std::optional<LocalUser> user = Client().User();
  if (user) Log::Info("{}User {} authenticated: {}", kTag, MaskedId(user->id), user->isAuthenticated);
  return user && user->isAuthenticated;
}

void GameServicesManager::SignIn(SignInCallback action) {
  try {
    UIToast::ShowLoading("Connecting... " + Client().PlatformName(), kConnectingNoticeSeconds);
    // The callback keeps its own copy of `action`, because the result may come after this call has
    // returned.
    Client().Authenticate(!IsAuthenticated(), [action](SignInStatus result) { Conclude(result, action); });
  } catch (const std::exception& error) {
    Log::Error("{}SignIn: {}", kTag, error.what());
    if (instance) instance->OnSignInHandle(SignInStatus::InternalError);
    // The caller gets an answer even when the client throws, so nothing that waits for the
    // callback is left hanging.
    CallIfSet(action, SignInStatus::InternalError);
  }
}

void GameServicesManager::Conclude(SignInStatus result, const SignInCallback& action) {
  if (result == SignInStatus::Success) Client().PlacePopupsAtBottom();
  // The instance stores the result before anyone else hears of it. `PostScore` reads that stored
  // status, so a listener or callback that posts a score right after a success is not turned away.
  if (instance) instance->OnSignInHandle(result);
  OnSignIn(result);
  CallIfSet(action, result);
  UIToast::Hide();
}

void GameServicesManager::SignOut() {
  Client().SignOut();
  // Goes straight to the panel and not through `Conclude`, so signing out does not raise
  // `OnSignIn`.
  OnSignInHandle(SignInStatus::NotAuthenticated);
}

void GameServicesManager::OnSignInHandle(SignInStatus result) {
  signInStatus = result;
  Log::Info("{}SignIn: {}", kTag, NameOf(result));
  Write(status, StatusText(result));
  // "Welcome" has been written by now and gives way to "Hi ...!" only if the client has a user to
  // name; otherwise it stays.
  if (result == SignInStatus::Success) Greet();
  if (result == SignInStatus::NotAuthenticated) Write(signInButtonContent, Client().PlatformName());
}

void GameServicesManager::Greet() {
  const std::optional<LocalUser> user = Client().User();
  if (!user) return;
  Write(status, "Hi " + user->displayName + "!");
  Write(signInButtonContent, "Sign out");
  UserData* record = DataManager::UserData();
  // Fills in a missing name only, so a name already in the record is kept.
  if (record && record->name.empty()) record->name = user->displayName;
}

void GameServicesManager::OnSignInButton() {
  if (IsAuthenticated()) {
    SignOut();
  } else {
    SignIn();
  }
}

void GameServicesManager::Describe(Fields& fields) {
  fields("initAtStart", initAtStart);
  fields("profileName", profileName);
  fields("signInButton", signInButton);
  fields("signInButtonContent", signInButtonContent);
  fields("status", status);
}

void GameServicesManager::OnStart() {
  if (initAtStart) Init();
  if (signInButton) signInButton->onClick.Add(this, &GameServicesManager::OnSignInButton);
}
