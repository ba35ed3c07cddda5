/*
 * Lists the fields of stages and stage groups, where a stage adds its own to the inherited save
 * state but leaves out the play counters.
 */
#include "data/stage_data.h"

#include "engine/content/fields.h"
#include "engine/render/picture.h"

void StageData::Describe(engine::Fields& fields) {
  SaveData::Describe(fields);
  fields("unlockBy", unlockBy);
  fields("mode", mode);
  fields("thumb", thumb);
  fields("prefab", prefab);
  fields("scene", scene);
  fields("reward", reward);
}

void StageGroup::Describe(engine::Fields& fields) {
  fields("name", name);
  fields("id", id);
  fields("index", index);
  fields("isLoop", isLoop);
  fields("isRandom", isRandom);
  fields("thumb", thumb);
  fields("stages", stages).Required();
}
