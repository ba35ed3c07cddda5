/*
 * Plays music and effects through the real mixer and measures how loud they come out. A test first
 * records a clip alone with Bare, then loads the managers with Load, drives them, and records
 * again with Listen. Gain divides the two recordings frame by frame, so both must cover the same
 * part of the clip; its offset says how far the clip had already run. The expected levels trace
 * the fades, while the number of holders under the Audio object shows how many effects were given
 * a source.
 */
#include "engine/audio/audio.h"

#include "audio_fx/music_manager.h"
#include "audio_fx/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/control.h"
#include "quillkit/file_extend.h"
#include "quillkit/game_state_manager.h"
#include "support/game_test.h"

using namespace engine;

namespace {

constexpr const char* kFirstTrack = "tracks/toy_parade";
constexpr const char* kSecondTrack = "tracks/dune_dash";
constexpr double kFull = 0.75;
// A fade that has ended need not give exact zero, so silence means a gain below this.
constexpr double kSilence = 1e-4;

// Judges what the mixer really puts out: a gain is the loudness heard, over that of the bare clip in the same frames.
class Mix : public GameTest {
 protected:
  // The sum of squared samples in each frame.
  using Energies = std::vector<double>;

  void Load(const std::string& musicToggle = R"("MusicSwitch")") {
    LoadObjects(R"([{"name": "States", "components": {"GameStateManager": {}}},
      {"name": "MusicSwitch", "components": {"Toggle": {"isOn": true}, "UIToggle": {}}},
      {"name": "SoundSwitch", "components": {"Toggle": {"isOn": true}}},
      {"name": "Audio", "components": {"SoundManager": {"soundIntro": "", "soundToggle": "SoundSwitch"}, "MusicManager": {
        "backgroundClips": ["resources/tracks/toy_parade.ogg", "resources/tracks/dune_dash.ogg"], "musicToggle": )" +
                musicToggle + "}}}]");
    RunFrames();
  }

  // Whatever gathered before a frame is taken and dropped first, so that each sum belongs to its
  // own frame.
  Energies Listen(int frames) {
    Audio::StartRecording();
    Energies energies;
    for (int i = 0; i < frames; ++i) {
      Audio::TakeRecording();
      RunFrames();
      energies.push_back(0);
      for (const float sample : Audio::TakeRecording()) energies.back() += sample * sample;
    }
    return energies;
  }

  // Plays the clip through a plain source of its own. Tests call it before Load, while no manager
  // is sounding. The five frames at the end let the rest of the clip drain out of the mixer, so
  // that it does not leak into the next recording.
  Energies Bare(const std::string& resource, int frames) {
    Audio::StartRecording();
    AudioSource& source = Make<AudioSource>();
    source.clip = Resources::Load<AudioClip>(resource);
    source.Play();
    const Energies energies = Listen(frames);
    source.Object().DestroyImmediate();
    Listen(5);
    return energies;
  }

  // Over the frames from `first` up to `last`; `heard` began `offset` frames into the clip.
  static double Gain(const Energies& heard, const Energies& bare, int first, int last, int offset = 0) {
    // Energy grows with the square of the loudness, hence the root: samples at half height have a
    // quarter of the energy, and the gain is 0.5. Both lists are read with at(), so a bare
    // recording shorter than last + offset throws.
    double mixed = 0, plain = 0;
    for (int i = first; i < last; ++i) {
      mixed += heard.at(static_cast<std::size_t>(i));
      plain += bare.at(static_cast<std::size_t>(i + offset));
    }
    return std::sqrt(mixed / plain);
  }

  void Switch(const std::string& name, bool isOn) { Named<Toggle>(name).SetIsOn(isOn); }
  int Holders() { return Named("Audio").GetTransform().ChildCount(); }
};

TEST_F(Mix, EachReturnToTheMenuFadesOverToTheNextTrack) {
  const Energies first = Bare(kFirstTrack, 90), second = Bare(kSecondTrack, 90);
  Load();
  GameStateManager::Idle();
  const Energies start = Listen(60);
  EXPECT_LT(Gain(start, first, 0, 4), 0.25);
  // Around frame 15 of a fade of about 30 frames the level is already three quarters of full. The
  // curve rises fast and then flattens; a straight one would be at half.
  EXPECT_NEAR(Gain(start, first, 13, 17), 0.75 * kFull, 0.06);
  EXPECT_NEAR(Gain(start, first, 32, 60), kFull, 0.01);

  GameStateManager::Idle({}, true);
  // The track has played for 60 frames by now, so frame 0 here is compared with frame 60 of the
  // clip.
  const Energies change = Listen(14);
  EXPECT_GT(Gain(change, first, 0, 3, 60), 0.5);
  EXPECT_LT(Gain(change, first, 11, 14, 60), 0.1);
  ASSERT_TRUE(RunUntil([] { return MusicManager::AudioClip()->name == "dune_dash"; }, 0.05));
  EXPECT_NEAR(Gain(Listen(80), second, 32, 80), kFull, 0.03);

  // The list holds two clips, so the next one after the second is the first again.
  GameStateManager::Idle({}, true);
  RunSeconds(0.3);
  EXPECT_EQ(MusicManager::AudioClip()->name, "toy_parade");
}

TEST_F(Mix, TheSwitchFadesTheRunningTrackInAndOut) {
  // Recordings of 40, 20 and 50 frames follow without a gap, which makes 110 in all and gives the
  // offsets 40 and 60. That they fit shows that the track runs on while it is switched off.
  const Energies bare = Bare(kFirstTrack, 110);
  Load();
  Switch("MusicSwitch", false);
  GameStateManager::Idle();
  EXPECT_LT(Gain(Listen(40), bare, 0, 40), kSilence);
  Switch("MusicSwitch", true);
  EXPECT_NEAR(Gain(Listen(20), bare, 9, 20, 40), kFull, 0.01);
  Switch("MusicSwitch", false);
  const Energies out = Listen(50);
  EXPECT_NEAR(Gain(out, bare, 13, 17, 60), 0.25 * kFull, 0.06);
  EXPECT_LT(Gain(out, bare, 32, 50, 60), kSilence);
  EXPECT_TRUE(MusicManager::IsPlaying());
}

TEST_F(Mix, WithoutASwitchMusicPlaysPausesAndSwellsBackWhereItWas) {
  const Energies bare = Bare(kFirstTrack, 150);
  Load("null");
  GameStateManager::Idle();
  EXPECT_NEAR(Gain(Listen(60), bare, 32, 60), kFull, 0.01);
  MusicManager::Pause();
  EXPECT_LT(Gain(Listen(30), bare, 5, 30), kSilence);
  MusicManager::UnPause(1);
  // The offset is 60 and not 90, because the 30 frames of the pause did not move the clip on. The
  // swell takes a second, so its middle is at frame 30.
  const Energies back = Listen(90);
  EXPECT_NEAR(Gain(back, bare, 28, 32, 60), 0.75 * kFull, 0.06);
  EXPECT_NEAR(Gain(back, bare, 62, 90, 60), kFull, 0.01);
}

TEST_F(Mix, AStartIsReportedOrGivenUpInGameTime) {
  Load();
  std::optional<bool> hasStarted;
  MusicManager::Play([&](bool started) { hasStarted = started; });
  // Six seconds at scale 0 must not use up any of the wait, while 5.1 s at scale 1 must end it.
  Time::SetScale(0);
  RunSeconds(6);
  EXPECT_FALSE(hasStarted.has_value());
  Time::SetScale(1);
  RunSeconds(5.1);
  // An empty optional is not equal to false, so this also demands that the callback has run.
  EXPECT_EQ(hasStarted, false);
  EXPECT_EQ(Logged("Play Music failed!"), 1);

  GameStateManager::Idle();
  std::string loaded;
  // Both results go into one string, so the order of the reports is checked too. A clip that was
  // not found arrives as null and is written as a dash.
  const auto note = [&](MusicManager::Clip clip, FileStatus status) {
    loaded += (clip ? clip->name : "-") + NameOf(status);
  };
  MusicManager::Load(note, "nothing", "", true, false);
  MusicManager::Load(note, "bolt_boogie", "", true, false);
  RunSeconds(1);
  EXPECT_EQ(loaded, "-NotFoundbolt_boogieSuccess");
}

TEST_F(Mix, APitchChangeReportsThePitch) {
  Load();
  GameStateManager::Idle();
  // The pitch must reach its target even while game time stands still.
  Time::SetScale(0);
  float reported = 0;
  MusicManager::SetPitch(2, 0.5f, {}, [&](float pitch) { reported = pitch; });
  RunSeconds(0.5);
  EXPECT_EQ(reported, 2);
}

TEST_F(Mix, EffectsPlayAtTheirVolumeUnlessRepeatedOrSwitchedOff) {
  const Energies bare = Bare("Sounds/sfx_notice", 30);
  Load();
  SoundManager::Play("sfx_notice");
  SoundManager::Play("sfx_notice");
  // Had the second call sounded too, the gain would be near 1.3.
  EXPECT_NEAR(Gain(Listen(30), bare, 0, 30), 0.65, 0.02);
  RunSeconds(2);
  EXPECT_EQ(Holders(), 0);

  Switch("SoundSwitch", false);
  SoundManager::Play("sfx_notice");
  EXPECT_LT(Gain(Listen(30), bare, 0, 30), kSilence);
}

TEST_F(Mix, OnlyTheSameNameWithinATwentiethOfASecondIsARepeat) {
  Load();
  SoundManager::Play("sfx_intro");
  // After three frames the same name still counts as a repeat and adds no holder; one frame more
  // and it is accepted.
  RunFrames(3);
  SoundManager::Play("sfx_intro");
  EXPECT_EQ(Holders(), 1);
  RunFrames();
  for (const char* name : {"sfx_intro", "sfx_unlock", "sfx_intro", "", "missing"}) SoundManager::Play(name);
  EXPECT_EQ(Holders(), 4);
  EXPECT_EQ(Logged("[SoundManager]  There is no sound file with the name [missing]"), 1);
}

TEST_F(Mix, FreeHoldersAreUsedBeforeNewOnesAreMade) {
  Load();
  SoundManager::instance->InitSoundObjTempList();
  const char* names[] = {"sfx_intro", "sfx_unlock", "sfx_notice"};
  // The names take turns, as a second call in a row with the same name would be dropped in the
  // same frame.
  for (int i = 0; i < 11; ++i) SoundManager::Play(names[i % 3]);
  EXPECT_EQ(Holders(), 11);
}

}  // namespace
