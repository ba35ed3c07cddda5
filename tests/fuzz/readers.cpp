/*
 * Feeds bytes to the game's readers and checks that whatever they accept can be written and read
 * again unchanged. Input that a reader refuses in its expected way ends the run quietly, while a
 * broken promise leaves as an exception.
 */
#include "readers.h"

#include <cmath>
#include <stdexcept>

#include "data/game_data.h"
#include "engine/nrbf/nrbf.h"
#include "engine/online/remote_config_client.h"
#include "engine/platform/preferences.h"

using namespace engine;

namespace {

void Require(bool isKept, const char* promise) {
  if (!isKept) throw std::logic_error(promise);
}

// Takes a copy, so that these calls can't alter the data that is saved afterwards.
void CheckUser(UserData user) {
  Require(user.level >= 0 && user.level <= UserData::kHighestLevel, "the level is one that the rules can use");
  Require(user.UpgradeSquad() >= 1, "the squad has a level");
  Require(std::isfinite(user.RewardIncome()), "the income is a number");
  // Dates are saved as text, and parsed only when asked for.
  for (const DateTime date : {user.LastTimeUpdate(), user.FistTimeOpen()})
    Require(DateTime::Parse(date.ToString()) == date, "a date can be saved again");
}

}  // namespace

void FuzzSave(std::string_view bytes) {
  GameData data;
  try {
    data = GameData::FromBytes(bytes);
  } catch (const nrbf::FormatError&) {
    // Only FormatError counts as a refusal; another exception escapes to the caller.
    return;
  }
  if (data.user) CheckUser(*data.user);
  const std::string saved = data.ToBytes();
  // Compares two saves rather than the save with the input, so the input may be encoded
  // differently.
  Require(GameData::FromBytes(saved).ToBytes() == saved, "what was loaded survives being saved");
}

void FuzzPreferences(std::string_view bytes) {
  const std::optional<Preferences::Values> values = Preferences::Parse(bytes);
  if (!values) return;
  Require(Preferences::Parse(Preferences::ToText(*values)) == values, "what was loaded survives being saved");
}

void FuzzRemoteConfig(std::string_view bytes) {
  for (const auto& entry : ParseRemoteValues(bytes).value_or(RemoteValues())) {
    if (const std::optional<std::int64_t> number = ParseRemoteInteger(entry.second))
      Require(ParseRemoteInteger(std::to_string(*number)) == number, "a whole number reads as itself");
  }
}
