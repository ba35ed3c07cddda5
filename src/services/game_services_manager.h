#pragma once

#include <functional>
#include <string>

#include "engine/online/game_services_client.h"
#include "engine/prelude.h"

namespace engine {
struct Bitmap;
class Button;
class Text;
}  // namespace engine
struct GameData;

// Signs the player in to the platform's game services, and out again, with one button.
class GameServicesManager final : public engine::Component {
 public:
  using SignInCallback = std::function<void(engine::SignInStatus)>;
  using SignInDelegate = Delegate<engine::SignInStatus>;
  using LoadedDelegate = Delegate<GameData&>;

  // What the cloud operations answer: the game keeps nothing there.
  static constexpr int kNoCloud = -1;

  static inline Static<Ref<GameServicesManager>> instance;
  // After every attempt, whatever its result.
  static inline Static<SignInDelegate> OnSignIn;
  // For a record that comes from the cloud; none does.
  static inline Static<LoadedDelegate> OnLoaded;

  static void Init();
  static bool IsAuthenticated();
  static void SignIn(SignInCallback action = {});
  void SignOut();
  // Shows a result on the label and the status line.
  void OnSignInHandle(engine::SignInStatus result);

  static void PostScore(std::int64_t score, const std::string& leaderboardId);
  // Signs in first if need be.
  static void ShowLeaderboard(const std::string& leaderboardId);

  static void OpenSavedGame(const std::string& filename);
  static void SaveGameData(const engine::SavedGame& game, const std::string& savedData, double totalPlaytime);
  static void LoadGameData(const engine::SavedGame& game);
  // The middle of the screen, as a square cover.
  static engine::Bitmap SavedImage();

  template <class T>
  static void LoadCloud(const std::function<void(int, const T*)>& onDone) {
    engine::CallIfSet(onDone, kNoCloud, nullptr);
  }
  template <class T>
  static void SaveCloud(const T& /*data*/, const std::function<void(int)>& onDone) {
    engine::CallIfSet(onDone, kNoCloud);
  }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override { instance = this; }
  void OnStart() override;

 private:
  static constexpr const char* kTag = "[GameServices] ";

  static void Conclude(engine::SignInStatus result, const SignInCallback& action);
  void OnSignInButton();
  void Greet();

  bool initAtStart = true;
  // What a local profile calls the player.
  std::string profileName;
  // Each is optional.
  Ref<engine::Button> signInButton;
  Ref<engine::Text> signInButtonContent;
  Ref<engine::Text> status;

  engine::SignInStatus signInStatus = engine::SignInStatus::NotAuthenticated;
};
