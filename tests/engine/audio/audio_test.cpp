/*
 * Plays clips through audio sources while frames advance, then checks playback positions or the
 * recorded mix. Playing starts a source, Listen records a stretch of the mix and Loudness reduces
 * it to one number, so most checks compare levels instead of exact samples. Recording goes on
 * after Listen returns, and the barrage test relies on that.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class Sound : public EngineTest {
 protected:
  static Asset<AudioClip> Clip(const std::string& path) {
    return AudioClip::Load(SourceFolder() / "content/resources" / (path + ".ogg"));
  }

  AudioSource& Playing(const std::string& path) {
    auto& source = Make<AudioSource>();
    source.clip = Clip(path);
    source.Play();
    return source;
  }

  std::vector<float> Listen(double seconds) {
    Audio::StartRecording();
    // Throws away what was recorded before, so that the result covers only the seconds asked for.
    Audio::TakeRecording();
    RunSeconds(seconds);
    return Audio::TakeRecording();
  }

  static double Loudness(const std::vector<float>& mix) {
    double energy = 0;
    for (const float sample : mix) energy += sample * sample;
    // The root mean square, which halves when the volume halves. An empty mix gives NaN, which
    // fails every comparison.
    return std::sqrt(energy / static_cast<double>(mix.size()));
  }

  static constexpr const char* kMusic = "tracks/dune_dash";
};

TEST_F(Sound, PositionFollowsRealTimeAndPitchWithoutDecodingAnything) {
  Time::SetScale(0);
  AudioSource& music = Playing(kMusic);
  RunFrames(60);
  EXPECT_NEAR(music.PlaybackTime(), 1, 1e-4);

  music.Pause();
  RunFrames(60);
  EXPECT_FALSE(music.IsPlaying());
  music.UnPause();
  music.pitch = 0.5f;
  RunFrames(60);
  // Sixty frames at half pitch add 0.5 s to the 1 s already played, and the paused frames add
  // nothing.
  EXPECT_NEAR(music.PlaybackTime(), 1.5, 1e-4);

  music.loop = true;
  music.Play(music.clip->Length() - 0.25f);
  RunFrames(60);
  // The pitch is still 0.5, so 0.5 s of clip passes: 0.25 s to the end and 0.25 s after the wrap.
  EXPECT_NEAR(music.PlaybackTime(), 0.25, 1e-3);

  music.loop = false;
  music.Play(music.clip->Length() - 0.25f);
  RunFrames(60);
  EXPECT_FALSE(music.IsPlaying());
  // A clip that ran out is over, not paused, so this must not revive it.
  music.UnPause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(music.clip->HasAudioData());
}

TEST_F(Sound, AOneShotEndsWithItsClipOrItsSourceAndNeverLoops) {
  auto& source = Make<AudioSource>();
  source.loop = true;
  const Asset<AudioClip> clip = Clip("Sounds/sfx_unlock");
  source.PlayOneShot(clip);
  RunSeconds(clip->Length() - 0.1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.clip, nullptr);
  RunSeconds(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(clip);
  EXPECT_GT(Loudness(Listen(0.1)), 0.01);
  source.Object().Destroy();
  // This stretch is discarded, as the sound may take a moment to fade out.
  Listen(0.1);
  EXPECT_LT(Loudness(Listen(0.1)), 1e-4);
}

TEST_F(Sound, TheMixObeysVolumePauseAndStartAndSurvivesUnloading) {
  AudioSource& music = Playing(kMusic);
  const auto loudnessFrom = [&](float start, float volume) {
    music.volume = volume;
    music.Play(start);
    return Loudness(Listen(1));
  };
  const double full = loudnessFrom(8, 1);
  EXPECT_GT(full, 0.03);
  music.clip->UnloadAudioData();
  EXPECT_FALSE(music.clip->HasAudioData());
  // Playing the same passage again has to bring back the unloaded data, at half the level.
  EXPECT_NEAR(loudnessFrom(8, 0.5f), full / 2, full / 20);

  music.Pause();
  Listen(0.1);
  EXPECT_LT(Loudness(Listen(0.2)), 1e-4);
  music.UnPause();
  EXPECT_GT(Loudness(Listen(0.5)), full / 5);

  // Only 0.2 s of clip is left, and the second listened to here outlasts it.
  loudnessFrom(music.clip->Length() - 0.2f, 1);
  EXPECT_LT(Loudness(Listen(0.2)), 1e-4);
}

TEST_F(Sound, ABarrageNeitherClipsNorDrownsTheMusic) {
  AudioSource& music = Playing(kMusic);
  music.volume = 0.75f;
  const std::vector<float> alone = Listen(2);

  auto& guns = Make<AudioSource>();
  guns.volume = 0.65f;
  std::vector<Asset<AudioClip>> shots;
  for (const char* name : {"shot_rpg", "shot_shotgun", "shot_sniper", "shot_rifle", "impact_mortar", "impact_rpg"}) {
    shots.push_back(Clip(std::string("Sounds/sfx_") + name));
  }
  // Restarts the music so that the mix lines up sample by sample with the recording made alone.
  music.Play();
  for (int frame = 0; frame < 120; ++frame) {
    for (int i = 0; i < 3; ++i) guns.PlayOneShot(Random::Pick(shots));
    RunFrames();
  }
  const std::vector<float> mix = Audio::TakeRecording();

  EXPECT_LE(std::max(std::ranges::max(mix), -std::ranges::min(mix)), 1);
  double shared = 0, own = 0;
  for (std::size_t i = 0; i < std::min(mix.size(), alone.size()); ++i) {
    shared += mix[i] * alone[i];
    own += alone[i] * alone[i];
  }
  // Projecting the mix onto the music alone gives the gain the music kept; the shots hardly count,
  // as they are not correlated with it.
  EXPECT_GT(shared / own, 0.7) << "the share of the music's level that is left in the mix";
  EXPECT_GT(Loudness(mix), Loudness(alone) * 1.1);
}

TEST_F(Sound, AFileThatIsNotOggVorbisIsRefused) {
  // The file starts with the Ogg page marker, so checking that alone would not refuse it.
  ReplaceFile(app->DataFolder() / "noise.ogg", "OggS but no more");
  EXPECT_THROW(AudioClip::Load(app->DataFolder() / "noise.ogg"), std::runtime_error);
}

}  // namespace
