// Tracks that are asked for by name.

#include "audio_fx/music_manager.h"
#include "engine/audio/audio_clip.h"
#include "quillkit/file_extend.h"
#include "quillkit/game_state_manager.h"

using engine::CallIfSet;

void MusicManager::DoPlay(const std::string& fileName, bool autoPlay, Report onDone) {
  if (!instance) return;
  // Captures by value because loading ends after this call has returned. The status is not looked
  // at: a null clip makes Init report false.
  const auto onLoaded = [=](Clip clip, FileStatus) { Init(onDone, clip, autoPlay); };
  instance->StartRoutine(FileExtend::DOLoadRes<engine::AudioClip>(onLoaded, fileName));
}

// Loads from the game's resources only; the address and the download flag have no effect.
void MusicManager::Load(std::function<void(Clip, FileStatus)> actionOnDone, const std::string& fileId,
                        const std::string& /*fileUrl*/, bool autoPlay, bool /*downloadToPlay*/) {
  if (!instance) return;
  // On this path actionOnDone is not called.
  if (fileId.empty()) return Init({}, instance->defaultClip, true);
  if (audioClip && audioClip->name == fileId) {
    // Starts the current track again from the beginning. Success is reported without waiting for
    // that start.
    if (autoPlay) Play();
    return CallIfSet(actionOnDone, AudioClip(), FileStatus::Success);
  }

  const auto onLoaded = [=](Clip clip, FileStatus status) {
    if (!clip) return CallIfSet(actionOnDone, nullptr, status);
    // The name check above and the one in Init compare names, so the clip must carry the id it was
    // requested by.
    clip->name = fileId;
    const auto report = [=](bool hasStarted) { CallIfSet(actionOnDone, hasStarted ? clip : nullptr, status); };
    // The player may have left the idle state during loading; the track then becomes current
    // without playing.
    Init(report, clip, autoPlay && GameStateManager::IsIn(GameState::Idle));
  };
  instance->StartRoutine(FileExtend::DOLoadRes<engine::AudioClip>(onLoaded, "tracks/" + fileId));
}
