/*
 * Loads, holds, saves and resets the player's record and the catalogs in use. Load copies the
 * configured catalogs, registers Record as the source of the save, merges any saved states and
 * then tells the OnLoaded listeners. Save later triggers the write, for which Record gathers the
 * current state. The isReset flag blocks saving from a reset until the next load.
 */
#include "data/data_manager.h"

#include <chrono>

#include "engine/content/fields.h"
#include "engine/platform/preferences.h"
#include "quillkit/file_extend.h"

using namespace engine;

namespace {

constexpr const char* kSaveName = "GameData";
// A return after so many seconds away is a new session.
constexpr double kSessionGap = 900;

// Uses the steady clock, so a change of the system time can't distort the result.
class Stopwatch {
 public:
  void Report(std::string_view what) const {
    Log::Info("{}{}ms", what, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start = Clock::now();
};

// A copy already in use is kept, so loading again merges into it. A missing original gives an
// empty catalog, which lets the code after it use the pointer without a check.
template <class Catalog>
void CopyIfMissing(Asset<Catalog>& copy, const Asset<Catalog>& original, std::string_view name) {
  if (copy) return Log::Info("{} is not NULL", name);
  copy = original ? std::make_shared<Catalog>(*original) : std::make_shared<Catalog>();
}

}  // namespace

// The accessors for what is current return null, and the setters do nothing, while the catalog
// they need has not been created.
Asset<StageData> DataManager::CurrentStage() { return StageGroupAsset ? StageGroupAsset->CurrentStage() : nullptr; }
void DataManager::SetCurrentStage(Asset<StageData> stage) {
  if (StageGroupAsset) StageGroupAsset->SetCurrentStage(std::move(stage));
}

Asset<StageGroup> DataManager::CurrentStageGroup() {
  return StageGroupAsset ? StageGroupAsset->CurrentStageGroup() : nullptr;
}
void DataManager::SetCurrentStageGroup(Asset<StageGroup> group) {
  if (StageGroupAsset) StageGroupAsset->SetCurrentStageGroup(std::move(group));
}

Asset<SkinData> DataManager::CurrentSkin() { return SkinsAsset ? SkinsAsset->Current() : nullptr; }
void DataManager::SetCurrentSkin(Asset<SkinData> skin) {
  if (SkinsAsset) SkinsAsset->SetCurrent(std::move(skin));
}

Asset<WeaponData> DataManager::CurrentWeapon() { return WeaponsAsset ? WeaponsAsset->Current() : nullptr; }
void DataManager::SetCurrentWeapon(Asset<WeaponData> weapon) {
  if (WeaponsAsset) WeaponsAsset->SetCurrent(std::move(weapon));
}

Asset<InteractData> DataManager::CurrentInteract() { return InteractsAsset ? InteractsAsset->Current() : nullptr; }
void DataManager::SetCurrentInteract(Asset<InteractData> card) {
  if (InteractsAsset) InteractsAsset->SetCurrent(std::move(card));
}

void DataManager::Load() {
  IsLoaded = false;
  const Stopwatch stopwatch;
  if (!instance) throw std::logic_error("Data Manager instance is NULL. Maybe it hasn't been created.");
  instance->CopyCatalogs();
  // First, so that a save that a kill cut short is finished before the record is read.
  FileExtend::SaveWithPreferences<GameData>(kSaveName, [] { return Record(); });

  const auto record = std::make_shared<GameData>();
  if (const std::optional<GameData> saved = FileExtend::LoadData<GameData>(kSaveName)) {
    Restore(*saved, *record->user);
    stopwatch.Report("LoadData in ");
  } else {
    // With no save to read, the new player starts in session 1.
    record->user->SetSession(1);
    stopwatch.Report("CreateData in ");
  }
  // Published once it is filled and before OnLoaded, whose listeners read the balance through this
  // class.
  gameData = record;

  // A play time of zero marks a new player. Setting it to 1 means that, once saved, the next load
  // no longer counts as the first.
  if (record->user->TotalTimePlay() == 0) {
    IsFirstTime = true;
    record->user->SetTotalTimePlay(1);
  }
  // Saving is allowed again from here on.
  isReset = false;
  IsLoaded = true;
  OnLoaded(*record);
}

void DataManager::CopyCatalogs() const {
  CopyIfMissing(StageGroupAsset, stageGroupAsset, "StageGroupAsset");
  CopyIfMissing(SkinsAsset, skinsAsset, "SkinsAsset");
  CopyIfMissing(WeaponsAsset, weaponsAsset, "WeaponsAsset");
  CopyIfMissing(InteractsAsset, interactsAsset, "InteractsAsset");
}

void DataManager::Restore(const GameData& saved, ::UserData& user) {
  StageGroupAsset->ConvertToData(saved.stages);
  SkinsAsset->ConvertToData(saved.skins);
  WeaponsAsset->ConvertToData(saved.weapons);
  InteractsAsset->ConvertToData(saved.interacts);
  // A save without user data still restores the catalogs and leaves the new user as it is.
  if (!saved.user) return;
  user = *saved.user;
  // The time away counts from the last save, when Record stamped it. After 1000 seconds session 4
  // becomes 5; after 600 it stays 4.
  if (DateTime::Now() - user.LastTimeUpdate() >= kSessionGap) user.SetSession(SaturatingAdd(user.Session(), 1));
}

// Loads unless a record exists already, then announces the current skin and weapon so that
// listeners can show them. The two announcements come at the ends of separate frames.
Routine DataManager::DoLoad() {
  constexpr float kLongestWait = 5;
  if (!instance) co_return;
  if (gameData) {
    Log::Warning("GameData not NULL");
  } else {
    Load();
  }
  // Gives up after five seconds of frame time, so a failed load can't hold the caller forever.
  for (float waited = 0; !(gameData && StageGroupAsset) && waited < kLongestWait; waited += Time::Delta()) {
    Log::Warning("GameData load {:.1f}", waited);
    co_await NextFrame();
  }

  co_await EndOfFrame();
  if (CurrentSkin()) SkinsAsset->SetChanged(CurrentSkin());
  co_await EndOfFrame();
  if (CurrentWeapon()) WeaponsAsset->SetChanged(CurrentWeapon());
}

void DataManager::Save(bool saveCloud) {
  // Does nothing before a load or after a reset, so an empty or erased record isn't written.
  if (!instance || !UserData() || isReset) return;
  const Stopwatch stopwatch;
  Preferences::SaveWithCompanion();
  stopwatch.Report("SaveData in ");
  if (saveCloud) Log::Info("Save cloud is not implement!");
}

// What a listener throws costs the save nothing else.
const GameData* DataManager::Record() {
  if (!instance || !UserData() || isReset) return nullptr;
  try {
    // Listeners run first, so whatever they settle is part of the states gathered below.
    OnSettle();
  } catch (const std::exception& error) {
    Log::Error("[SaveData] Exception: {}", error.what());
  }
  // Restore compares this time with the clock to tell whether a new session has begun.
  UserData()->SetLastTimeUpdate(DateTime::Now());
  gameData->stages = StageGroupAsset->stageSaveList;
  gameData->skins = SkinsAsset->ItemSaveList();
  gameData->weapons = WeaponsAsset->ItemSaveList();
  gameData->interacts = InteractsAsset->ItemSaveList();
  StageGroupAsset->StorePlace();
  return gameData.get();
}

void DataManager::Reset() {
  // Set before anything is deleted, so that a save asked for meanwhile is refused and can't bring
  // the old record back.
  isReset = true;
  // Nothing under way may write the files again.
  Preferences::AwaitSaved();
  FileExtend::Delete(FileExtend::FileNameToPath("GameData.gd"));
  Preferences::DeleteAll();
  Preferences::Save();
  Log::Info("Reset game data");
  StageGroupAsset = std::make_shared<::StageGroupAsset>();
  SkinsAsset = std::make_shared<::SkinsAsset>();
  WeaponsAsset = std::make_shared<::WeaponsAsset>();
  InteractsAsset = std::make_shared<::InteractsAsset>();
}

// Resets the configured catalogs themselves as well as the player's data. A failure is logged and
// not passed on to the caller.
void DataManager::ResetAndUpdateData() {
  try {
    // All four are checked before the first is touched, so a missing one leaves the others
    // unchanged.
    if (!stageGroupAsset || !skinsAsset || !weaponsAsset || !interactsAsset)
      throw std::logic_error("A catalog is missing.");
    stageGroupAsset->ResetData();
    skinsAsset->ResetData();
    weaponsAsset->ResetData();
    interactsAsset->ResetData();
    Reset();
    Log::Info("Reset and Update data to BUILD!!!");
  } catch (const std::exception& error) {
    Log::Error("Please update and save DATA before build!!!");
    Log::Error(error.what());
  }
}

void DataManager::Describe(Fields& fields) {
  // Only the configuration is required; a catalog left out is replaced by an empty one on loading.
  fields("configAsset", configAsset).Required();
  fields("stageGroupAsset", stageGroupAsset);
  fields("skinsAsset", skinsAsset);
  fields("weaponsAsset", weaponsAsset);
  fields("interactsAsset", interactsAsset);
  fields("loadOnStart", loadOnStart);
  fields("saveOnPause", saveOnPause);
  fields("saveOnQuit", saveOnQuit);
}

void DataManager::OnCreate() {
  // Set before the coin listener is added, because Save does nothing without an instance.
  instance = this;
  // What the purse shows is the player's: a change of it is saved as it happens.
  UserData::OnCoinChanged.Add(this, [](int, int) { Save(); });
}

void DataManager::OnStart() {
  // Skipped when DoLoad has already brought the record in.
  if (loadOnStart && !gameData) Load();
}

// An advert may put the game away too, and the system may end it there.
void DataManager::OnApplicationPause(bool isPaused) {
  if (isPaused && saveOnPause) Save(false);
}

void DataManager::OnApplicationQuit() {
  if (saveOnQuit) Save(true);
}

void DataManager::OnDestroy() {
  // Only the instance in use ends the link between the preferences and the record; destroying
  // another one leaves saving as it is.
  if (instance == this) Preferences::StopAccompanying();
}
