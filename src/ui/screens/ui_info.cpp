/*
 * Keeps the battle's counters, clock and boss bar, and ends the stage when one of them reaches its
 * goal. `Ready` brings the totals of a run and resets the counts; after that, wave and death
 * events move the counters, and the clock advances in `Play`. Both the last death and the end of
 * the time lead to `WaitComplete`. State changes are heard from creation on, while battle events
 * are heard only between enabling and disabling.
 */
#include "ui/screens/ui_info.h"

#include "data/data_manager.h"
#include "engine/content/fields.h"
#include "engine/core/text.h"
#include "engine/ui/ui_tweens.h"
#include "match/game_mode_manager.h"
#include "ui/optional_views.h"
#include "ui/screens/ui_perfect_toast.h"
#include "ui/widgets/ui_slider.h"

using namespace engine;

namespace {

constexpr float kBossFadeTime = 0.5f;
constexpr float kBossBarTime = 0.025f;

bool IsEndless() { return GameModeManager::GameMode() == StageMode::Endless; }
// Raid shares the wave numbers with endless but not its lack of an end: its deaths still count
// towards the win.
bool NumbersItsWaves() { return IsEndless() || GameModeManager::GameMode() == StageMode::Raid; }

void ShowCount(Ref<Text> label, int count, int total) { SetLabel(label, fmt::format("{0}/{1}", count, total)); }
void ShowTime(Ref<Text> label, float seconds) { SetLabel(label, FormatNumber(seconds, "00.00")); }

}  // namespace

void UIInfo::OnEnable() {
  subscriptions.Listen(EventID::OnDeath, this, &UIInfo::OnDeath);
  subscriptions.Listen(EventID::OnWaveStart, this, &UIInfo::OnWaveStart);
  subscriptions.Listen(EventID::OnBossInit, this, &UIInfo::OnBossInit);
  subscriptions.Listen(EventID::OnBossDamaged, this, &UIInfo::OnBossDamaged);
  // A fade left from an earlier boss would go on writing over the alpha set below.
  Tween::Kill(bossContainer);
  bossContainer->alpha = 0;
  // The screen comes up after `Ready` has filled them, so a run begins with empty counts: the first death or wave
  // fills them.
  for (Ref<Text> label : {waveInfoTxt, enemiesTxt, stageTxt, enemiesInWaveTxt}) SetLabel(label, "");
}

void UIInfo::OnGameStateChanged(GameState current, GameState last, const StateData& data) {
  if (current == GameState::Ready) {
    // The cast throws if the data is of another type, so whoever enters `Ready` must pass a
    // `MessageGSReady`.
    BeginRun(std::any_cast<const MessageGSReady&>(data));
  } else if (current == GameState::Init) {
    elapsed = 0;
    ShowTime(timeTxt, elapsed);
    SetLabel(enemiesTxt, "0");
  } else if (current == GameState::Play && last == GameState::WaveInit) {
    UIPerfectToast::ShowUI(NumbersItsWaves() ? fmt::format("WAVE {0} START", wave) : "TORVANE");
  } else if (current == GameState::Finishing) {
    UIPerfectToast::ShowUI("TAKE YOUR MONEY");
  }
}

void UIInfo::BeginRun(const MessageGSReady& run) {
  elapsed = 0;
  wave = 0;
  enemyDieCount = 0;
  enemyTotal = run.totalEnemy;
  timePlay = static_cast<float>(run.totalTime);
  ShowCount(enemiesTxt, enemyDieCount, enemyTotal);
  if (const Asset<StageData> stage = DataManager::CurrentStage()) SetLabel(stageTxt, stage->name);
  ShowTime(timeTxt, elapsed);
  // Endless has no total to reach, so the stage counter stays away. The wave's own counter is
  // hidden until a wave starts and resets it.
  SetShown(enemyContainer, enemyTotal > 0 && !IsEndless());
  SetShown(timeContainer, timePlay > 0);
  SetShown(missionContainer, missionTotal > 0);
  SetShown(waveEnemyContainer, false);
  SetShown(waveInfoContainer, NumbersItsWaves());
}

void UIInfo::OnWaveStart(const WaveInfo& info) {
  // The index counts from 0: index 0 with 12 creeps reads "WAVE 1" and "0/12". An index of -1
  // gives 0 and leaves the counters as they stand.
  wave = info.index + 1;
  if (wave <= 0) return;
  // From the first wave on, the wave's counter takes the place of the stage's, whose count still
  // goes on in `OnDeath`.
  SetShown(enemyContainer, false);
  SetShown(waveEnemyContainer, true);
  enemyDieInWaveCount = 0;
  enemyInWaveTotal = info.totalCreeps;
  ShowCount(enemiesInWaveTxt, enemyDieInWaveCount, enemyInWaveTotal);
  SetLabel(waveInfoTxt, fmt::format("WAVE {0}", wave));
}

void UIInfo::OnDeath(const MessageAttack& death) {
  if (!death.IsVictimTagged(kEnemyTag)) return;
  // Counted before it is shown and compared, so with a total of 10 the tenth death reads "10/10"
  // and ends the stage.
  ShowCount(enemiesTxt, ++enemyDieCount, enemyTotal);
  ShowCount(enemiesInWaveTxt, ++enemyDieInWaveCount, enemyInWaveTotal);
  // In any state: a bullet still in the air may win the stage for a fallen squad.
  if (enemyDieCount >= enemyTotal && !IsEndless()) GameStateManager::WaitComplete();
}

void UIInfo::OnLateUpdate() {
  // The container is active only for a stage with a limit, so an untimed one stops here, and a
  // pause holds the clock.
  if (!GameStateManager::IsIn(GameState::Play) || !timeContainer->IsActiveInHierarchy()) return;
  // Shown before the frame's time is added, so a limit of 60 starts at the full 60 seconds.
  ShowTime(timeTxt, timePlay - elapsed);
  elapsed += Time::Delta();
  if (timePlay > 0 && elapsed >= timePlay) GameStateManager::WaitComplete();
}

void UIInfo::OnBossInit(Payload) {
  // The last boss may still be fading out, and its tween would pull against the fade in.
  Tween::Kill(bossContainer);
  UiTween::Fade(bossContainer, 1, kBossFadeTime);
  bossHealthSlider->SetValueAnimation(1, kBossBarTime);
}

void UIInfo::OnBossDamaged(const float& healthShare) {
  bossHealthSlider->SetValueAnimation(healthShare, kBossBarTime);
  if (healthShare > 0) return;
  Tween::Kill(bossContainer);
  // The delay is as long as the fade: the emptied bar stays for half a second and is gone after
  // one.
  UiTween::Fade(bossContainer, 0, kBossFadeTime).SetDelay(kBossFadeTime);
}

void UIInfo::Describe(Fields& fields) {
  // The required parts are used directly; the other views are reached only through `SetLabel` and
  // `SetShown`.
  fields("enemyContainer", enemyContainer);
  fields("waveEnemyContainer", waveEnemyContainer);
  fields("timeContainer", timeContainer).Required();
  fields("missionContainer", missionContainer);
  fields("waveInfoContainer", waveInfoContainer);
  fields("bossContainer", bossContainer).Required();
  fields("timeTxt", timeTxt);
  fields("enemiesTxt", enemiesTxt);
  fields("enemiesInWaveTxt", enemiesInWaveTxt);
  fields("stageTxt", stageTxt);
  fields("waveInfoTxt", waveInfoTxt);
  fields("bossHealthSlider", bossHealthSlider).Required();
  fields("missionTotal", missionTotal);
}
