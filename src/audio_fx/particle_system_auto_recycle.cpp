/*
 * Hooks the particle system's stop event once at creation, so nothing has to poll it.
 */
#include "audio_fx/particle_system_auto_recycle.h"

#include "engine/render/particle_system.h"
#include "quillkit/object_pool.h"

void ParticleSystemAutoRecycle::OnCreate() {
  GetComponent<engine::ParticleSystem>()->onStopped.Add(this, [this] { ObjectPool::Recycle(*this); });
}
