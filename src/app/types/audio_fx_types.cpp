/*
 * Adds the music and sound managers and the effect classes to the caller's table, so that content
 * can name them.
 */
#include "app/game_types.h"
#include "audio_fx/efx_money.h"
#include "audio_fx/fx_manager.h"
#include "audio_fx/music_manager.h"
#include "audio_fx/particle_lock_at.h"
#include "audio_fx/particle_system_auto_recycle.h"
#include "audio_fx/sound_manager.h"
#include "audio_fx/text_mesh_effect_manager.h"

void AddAudioFxTypes(engine::ComponentTypes& types) {
  types.Add<MusicManager, SoundManager>();
  types.Add<FxManager, EfxMoney, TextMeshEffectManager, ParticleLockAt, ParticleSystemAutoRecycle>();
}
