#pragma once

#include <cstdint>
#include <string>

class SavedMembers;

struct UserBase {
  std::string id;
  std::string email;
  std::string name;
};

// The player's history. A number that changes is also handed to the analytics as a user property.
class UserAnalysic : public UserBase {
 public:
  std::int64_t totalAdBanner = 0;

  // Build numbers of the first and the latest start.
  int VersionInstall() const { return versionInstall; }
  void SetVersionInstall(int value);
  int VersionCurrent() const { return versionCurrent; }
  void SetVersionCurrent(int value);

  int WinStreak() const { return winStreak; }
  void SetWinStreak(int value);
  int LoseStreak() const { return loseStreak; }
  void SetLoseStreak(int value);

  // The totals ignore values of 0 or less.
  int Session() const { return session; }
  void SetSession(int value);
  // Finished runs, won or lost.
  int TotalWin() const { return totalWin; }
  void SetTotalWin(int value);
  // Entries into `GameState::Play`.
  std::int64_t TotalPlay() const { return totalPlay; }
  void SetTotalPlay(std::int64_t value);
  std::int64_t TotalTimePlay() const { return totalTimePlay; }
  void SetTotalTimePlay(std::int64_t value);
  std::int64_t TotalAdInterstitial() const { return totalAdInterstitial; }
  void SetTotalAdInterstitial(std::int64_t value);
  std::int64_t TotalAdRewarded() const { return totalAdRewarded; }
  void SetTotalAdRewarded(std::int64_t value);
  std::int64_t TotalAdBanner() const { return totalAdBanner; }
  void SetTotalAdBanner(std::int64_t value);

  // The test bucket: "A", "B" or "C", drawn when first asked for. The first bucket is kept for good.
  const std::string& ABTesting();
  void SetABTesting(const std::string& bucket);

  // Where the player came from.
  const std::string& Source() const { return source; }
  void SetSource(const std::string& value);

 protected:
  void ListSaved(SavedMembers& members);

 private:
  int versionInstall = 0;
  int versionCurrent = 0;
  int session = 0;
  std::int64_t totalPlay = 0;
  int totalWin = 0;
  int winStreak = 0;
  int loseStreak = 0;
  std::int64_t totalTimePlay = 0;
  std::int64_t totalAdInterstitial = 0;
  std::int64_t totalAdRewarded = 0;
  std::string abTesting;
  std::string source;
};
