/*
 * Keeps the player's history and passes changed numbers on to the analytics. The number setters go
 * through `Mirror`, which drops an unchanged value, stores a new one and sends it. The test bucket
 * and the source are stored without being sent. `ListSaved` hands over the fields themselves, so
 * loading a save sends nothing.
 */
#include "data/user_analysic.h"

#include "data/saved_members.h"
#include "engine/core/random.h"
#include "services/cloud_helper.h"

namespace {

template <class Number>
void Mirror(const std::string& property, Number& field, Number value) {
  if (field == value) return;
  field = value;
  CloudHelper::SetUser(property, value);
}

template <class Number>
void MirrorPositive(const std::string& property, Number& field, Number value) {
  // Only the sign is checked: a total of 5 ignores 0 but accepts 3.
  if (value > 0) Mirror(property, field, value);
}

}  // namespace

void UserAnalysic::SetVersionInstall(int value) { Mirror("VersionInstall", versionInstall, value); }
void UserAnalysic::SetVersionCurrent(int value) { Mirror("VersionCurrent", versionCurrent, value); }
// The streaks use plain `Mirror`, so they can return to 0.
void UserAnalysic::SetWinStreak(int value) { Mirror("WinStreak", winStreak, value); }
void UserAnalysic::SetLoseStreak(int value) { Mirror("LoseStreak", loseStreak, value); }
void UserAnalysic::SetSession(int value) { MirrorPositive("Session", session, value); }
void UserAnalysic::SetTotalWin(int value) { MirrorPositive("TotalWin", totalWin, value); }
void UserAnalysic::SetTotalPlay(std::int64_t value) { MirrorPositive("TotalPlay", totalPlay, value); }
void UserAnalysic::SetTotalTimePlay(std::int64_t value) { MirrorPositive("TotalTimePlay", totalTimePlay, value); }
void UserAnalysic::SetTotalAdInterstitial(std::int64_t value) {
  MirrorPositive("TotalAdInterstitial", totalAdInterstitial, value);
}
void UserAnalysic::SetTotalAdRewarded(std::int64_t value) { MirrorPositive("TotalAdRewarded", totalAdRewarded, value); }
void UserAnalysic::SetTotalAdBanner(std::int64_t value) { MirrorPositive("TotalAdBanner", totalAdBanner, value); }

const std::string& UserAnalysic::ABTesting() {
  // Because `ListSaved` includes this field, the draw carries over to later starts once it is
  // saved.
  if (abTesting.empty()) abTesting = engine::Random::Pick<std::string>({"A", "B", "C"});
  return abTesting;
}

void UserAnalysic::SetABTesting(const std::string& bucket) {
  // A bucket set before the first `ABTesting` call prevents the draw; a later one is ignored.
  if (abTesting.empty()) abTesting = bucket;
}

void UserAnalysic::SetSource(const std::string& value) {
  // An empty value cannot erase a known source.
  if (!value.empty()) source = value;
}

// The format puts inherited public members first, then the private ones under their class's name.
void UserAnalysic::ListSaved(SavedMembers& members) {
  // These names are the save format. Reading looks each one up by its exact text and throws when
  // it is absent, so renaming one here makes existing saves unreadable.
  members("totalAdBanner", totalAdBanner);
  members("id", id);
  members("email", email);
  members("name", name);
  // The prefix is part of the saved name and has to stay even if the class is renamed.
  members("UserAnalysic+versionInstall", versionInstall);
  members("UserAnalysic+versionCurrent", versionCurrent);
  members("UserAnalysic+session", session);
  members("UserAnalysic+totalPlay", totalPlay);
  members("UserAnalysic+totalWin", totalWin);
  members("UserAnalysic+winStreak", winStreak);
  members("UserAnalysic+loseStreak", loseStreak);
  members("UserAnalysic+totalTimePlay", totalTimePlay);
  members("UserAnalysic+totalAdInterstitial", totalAdInterstitial);
  members("UserAnalysic+totalAdRewarded", totalAdRewarded);
  members("UserAnalysic+abTesting", abTesting);
  members("UserAnalysic+source", source);
}
