// Leaderboards and saved games, which no screen offers yet.

#include "engine/core/date_time.h"
#include "engine/online/online.h"
#include "engine/render/display.h"
#include "services/game_services_manager.h"

using namespace engine;

namespace {

constexpr int kCoverSide = 1024;

GameServicesClient& Client() { return Online::Get<GameServicesClient>(); }

}  // namespace

void GameServicesManager::PostScore(std::int64_t score, const std::string& leaderboardId) {
  // A score is dropped, not queued, unless the last result the instance recorded was a success.
  if (!instance || instance->signInStatus != SignInStatus::Success) return;
  Client().ReportScore(score, leaderboardId,
                       [leaderboardId](bool isPosted) { Log::Info("PostScore to {} {}", leaderboardId, isPosted); });
}

void GameServicesManager::ShowLeaderboard(const std::string& leaderboardId) {
  try {
    if (IsAuthenticated()) return Client().ShowLeaderboard(leaderboardId);
    // After a successful sign-in the whole call starts over from the callback, which holds its own
    // copy of the identifier. Any other result drops the request.
    SignIn([leaderboardId](SignInStatus result) {
      if (result == SignInStatus::Success) ShowLeaderboard(leaderboardId);
    });
  } catch (const std::exception& error) {
    Log::Error("{}ShowLeaderboard: {}", kTag, error.what());
  }
}

void GameServicesManager::OpenSavedGame(const std::string& filename) {
  if (SavedGameClient* savedGameClient = Client().SavedGames()) savedGameClient->Open(filename, [](const auto&) {});
}

void GameServicesManager::SaveGameData(const SavedGame& game, const std::string& savedData, double totalPlaytime) {
  SavedGameClient* savedGameClient = Client().SavedGames();
  // Checked first, so that without a saved game client no screen is captured and no picture
  // encoded.
  if (!savedGameClient) return;
  const SavedGameUpdate update{totalPlaytime, "Saved game at " + DateTime::Now().ToString(), SavedImage().EncodePng()};
  savedGameClient->Commit(game, update, savedData, [](const auto&) {});
}

void GameServicesManager::LoadGameData(const SavedGame& game) {
  if (SavedGameClient* savedGameClient = Client().SavedGames()) savedGameClient->Read(game, [](const auto&) {});
}

Bitmap GameServicesManager::SavedImage() {
  const Bitmap screen = Display::Capture();
  // The cover is the largest centred square of the screen. A 1920 by 1080 screen gives a side of
  // 1080, with 420 columns left out on each side and no rows.
  const int side = std::min(screen.width, screen.height);
  const int left = (screen.width - side) / 2;
  const int top = (screen.height - side) / 2;
  Bitmap cover(kCoverSide, kCoverSide);
  // Without a screen there is nothing to take the cover from.
  if (side == 0) return cover;
  for (int y = 0; y < kCoverSide; ++y) {
    for (int x = 0; x < kCoverSide; ++x) {
      // Each cover pixel takes the one screen pixel it falls on, without blending. The product
      // comes before the division, since `x / kCoverSide` alone would be 0 for every x. On the
      // 1920 by 1080 screen, x = 1023 reads column 420 + 1078 = 1498, still inside the square that
      // ends at 1499.
      cover.At(x, y) = screen.At(left + x * side / kCoverSide, top + y * side / kCoverSide);
    }
  }
  return cover;
}
