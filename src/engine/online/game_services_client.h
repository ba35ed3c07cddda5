#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/enum_names.h"

namespace engine {

NAMED_ENUM(SignInStatus, Success, UiSignInRequired, DeveloperError, NetworkError, InternalError, Canceled,
           AlreadyInProgress, Failed, NotAuthenticated);

struct LocalUser {
  std::string id;
  std::string displayName;
  bool isAuthenticated = false;
};

// A saved game that has been opened.
struct SavedGame {
  std::string filename;
};

struct SavedGameUpdate {
  double playedSeconds = 0;
  std::string description;
  // May be empty.
  std::string coverPng;
};

// Saved games that follow the player from device to device. A callback gets nothing when the operation failed.
class SavedGameClient {
 public:
  virtual ~SavedGameClient() = default;

  // From the cache or the network. Of two versions in conflict, the one played longer wins.
  virtual void Open(const std::string& filename, std::function<void(std::optional<SavedGame>)> done) = 0;
  virtual void Commit(const SavedGame& game, const SavedGameUpdate& update, const std::string& bytes,
                      std::function<void(std::optional<SavedGame>)> done) = 0;
  virtual void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> done) = 0;
};

// The platform's player account. It answers on the main thread.
class GameServicesClient {
 public:
  struct Configuration {
    bool hasSavedGames = false;
    bool logsForDebugging = false;
    // For a platform whose accounts have no name of their own.
    std::string profileName = {};
  };

  // A profile on this device, with neither leaderboards nor saved games.
  static std::unique_ptr<GameServicesClient> Embedded();
  virtual ~GameServicesClient() = default;

  // As players know it.
  virtual std::string PlatformName() const = 0;
  // Makes this the platform that the player signs in to.
  virtual void Activate(const Configuration& configuration) = 0;

  virtual void Authenticate(bool mayPrompt, std::function<void(SignInStatus)> done) = 0;
  virtual void SignOut() = 0;
  virtual std::optional<LocalUser> User() const = 0;
  virtual void PlacePopupsAtBottom() {}

  virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
  // Null when the platform keeps none.
  virtual SavedGameClient* SavedGames() { return nullptr; }
};

}  // namespace engine
