#pragma once

#include "data/game_config.h"
#include "data/game_data.h"
#include "data/interact_data.h"
#include "data/shop_item_data.h"
#include "data/stage_group_asset.h"

using LoadedDelegate = Delegate<GameData&>;

// Owns the player's record and the catalogs that the game plays with; loads them at the start and saves them.
class DataManager final : public engine::Component {
 public:
  static inline Static<Ref<DataManager>> instance;

  // Null until the first load. The catalogs share their items with those that content gave.
  static inline Static<Asset<GameData>> gameData;
  static inline Static<Asset<::StageGroupAsset>> StageGroupAsset;
  static inline Static<Asset<::SkinsAsset>> SkinsAsset;
  static inline Static<Asset<::WeaponsAsset>> WeaponsAsset;
  static inline Static<Asset<::InteractsAsset>> InteractsAsset;

  static inline Static<bool> IsLoaded{false};
  // The loaded record has never been played.
  static inline Static<bool> IsFirstTime{false};
  static inline Static<LoadedDelegate> OnLoaded;
  // Heard just before every save, by whatever holds coins or progress that the player has earned and not yet taken, so
  // that the save holds them. A save asked for meanwhile is that one.
  static inline Static<Delegate<>> OnSettle;

  // Throws without an instance.
  static ::GameConfig& GameConfig() { return instance->configAsset->gameConfig; }
  // Null until the first load.
  static ::UserData* UserData() { return gameData && gameData->user ? &*gameData->user : nullptr; }

  // Each is null until the first load, and after a reset.
  static Asset<StageData> CurrentStage();
  static void SetCurrentStage(Asset<StageData> stage);
  static Asset<StageGroup> CurrentStageGroup();
  static void SetCurrentStageGroup(Asset<StageGroup> group);
  static Asset<SkinData> CurrentSkin();
  static void SetCurrentSkin(Asset<SkinData> skin);
  static Asset<WeaponData> CurrentWeapon();
  static void SetCurrentWeapon(Asset<WeaponData> weapon);
  static Asset<InteractData> CurrentInteract();
  static void SetCurrentInteract(Asset<InteractData> card);

  // A missing or unreadable file gives a new record. From then on the record is saved with the preferences, as one.
  static void Load();
  // Loads if nobody has yet, then announces the skin and the weapon in use.
  static engine::Routine DoLoad();
  // Settles, then saves the whole record and the preferences on the saving thread; the frame waits for it before it is
  // shown, and a pause or a quit before it ends.
  static void Save(bool saveCloud = true);

  // Deletes the save file and the preferences and empties the catalogs. Nothing is saved until the next load.
  static void Reset();
  // Also puts the catalogs that content gave back to a new player's state.
  void ResetAndUpdateData();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void CopyCatalogs() const;
  static void Restore(const GameData& saved, ::UserData& user);
  // The record as a save stores it, settled first; null when nothing is to be saved.
  static const GameData* Record();

  static inline Static<bool> isReset{false};

  Asset<ConfigAsset> configAsset = std::make_shared<ConfigAsset>();
  Asset<::StageGroupAsset> stageGroupAsset;
  Asset<::SkinsAsset> skinsAsset;
  Asset<::WeaponsAsset> weaponsAsset;
  Asset<::InteractsAsset> interactsAsset;
  bool loadOnStart = true;
  bool saveOnPause = true;
  bool saveOnQuit = true;
};
