// The sound layer on the silent output: sounds last their real length on the clock the
// core is updated with, pitch included; channels and groups pause, loop and go stale by
// the same rules the device output follows.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <memory>

#include "sound/SoundCore.h"
#include "tests/support/FixtureTree.h"

namespace {

// Plays generated tone files through a core that has no device and counts how many updates pass
// before each channel stops. Time moves only by the dt handed to Update, so the counts are exact
// and do not depend on the machine's speed. Each test gets a core with 100 voices and one channel
// group, and may start over with fewer voices before it loads anything. Sounds, groups and
// channels all come from the current core and must not outlive it.
constexpr float kGameDt = 0.016f;  // a 16 ms frame

class SilentCore : public ::testing::Test {
 protected:
  void SetUp() override { Start(100); }
  void Start(int channels) {
    // Replacing the core destroys the former one, which is why group_ is fetched anew below and
    // why a test calls Start before Load. The output is chosen before Init.
    core_ = std::make_unique<SoundCore>();
    core_->SetOutput(SoundCore::OutputType::Silent, "test");
    ASSERT_TRUE(core_->Init(channels));
    group_ = core_->CreateChannelGroup();
  }
  Sound* Load(const std::string& name, const FixtureTree::Tone& tone) {
    tree_.AddSound(name, tone);
    std::string error;
    Sound* sound = core_->CreateSound(tree_.Path("data/Sounds/" + name), error);
    // A failed load is reported here but does not stop the test; the null pointer is returned to
    // the caller.
    EXPECT_NE(sound, nullptr) << error;
    return sound;
  }
  // The file name is fixed, so a second call in the same test would write to the same path.
  Sound* Load(double seconds, int rate = 8000) {
    FixtureTree::Tone tone;
    tone.seconds = seconds;
    tone.sampleRate = rate;
    return Load("tone.wav", tone);
  }
  // Updates until the channel stops playing; the number of updates it took (or limit+1).
  int UpdatesUntilEnd(const Channel& channel, float dt, int limit = 10000) {
    // Counting starts at 1 because the check follows the update: a sound that ends in the first
    // update gives 1. A channel that had already ended gives 1 as well.
    for (int i = 1; i <= limit; ++i) {
      core_->Update(dt);
      if (!channel.IsPlaying()) return i;
    }
    return limit + 1;
  }
  // Declared before core_ and so destroyed after it: the core goes first, then the tree that its
  // sounds were loaded from.
  FixtureTree tree_;
  std::unique_ptr<SoundCore> core_;
  ChannelGroup* group_ = nullptr;
};

// The reason given to SetOutput in Start comes back inside the brackets.
TEST_F(SilentCore, DescribesItselfWithItsReason) {
  EXPECT_EQ(core_->Describe(), "silent output (test)");
  EXPECT_EQ(core_->GetVersion(), "silent");
}

struct DurationCase {
  const char* name;
  double seconds;
  int rate;
  int channels;
  float dt;
  float frequencyFactor;  // applied to the channel's frequency right after the play
  int updates;            // the update after which the sound has ended
};

class SilentDuration : public SilentCore, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(SilentDuration, EndsOnTheUpdateThatReachesItsLength) {
  const DurationCase& c = GetParam();
  FixtureTree::Tone tone;
  tone.seconds = c.seconds;
  tone.sampleRate = c.rate;
  tone.channels = c.channels;
  Sound* sound = Load("tone.wav", tone);
  Channel channel = core_->PlaySound(sound, group_, false);
  // Set before the first update, so the whole sound runs at the changed speed. The expected count
  // is the length divided by dt times the factor, rounded up.
  channel.SetFrequency(channel.GetFrequency() * c.frequencyFactor);
  EXPECT_EQ(UpdatesUntilEnd(channel, c.dt), c.updates);
}

// The stereo row guards against counting samples instead of frames: 11025 frames at 705.6 an
// update end on the 16th, whereas counting both channels' samples would take twice as long.
INSTANTIATE_TEST_SUITE_P(
    Lengths, SilentDuration,
    ::testing::Values(
        // 4000 frames, 125 a step: exactly 32 steps.
        DurationCase{"HalfSecondInSixtyFourths", 0.5, 8000, 1, 1.0f / 64, 1.0f, 32},
        // 22050 frames at 352.8 a frame: 62.5 frames of 16 ms, so the 63rd ends it.
        DurationCase{"OneSecondOnGameFrames", 1.0, 22050, 1, kGameDt, 1.0f, 63},
        DurationCase{"StereoQuarterSecond", 0.25, 44100, 2, kGameDt, 1.0f, 16},
        // Twice the frequency: half the length (31.25 frames).
        DurationCase{"DoubleFrequencyHalvesIt", 1.0, 22050, 1, kGameDt, 2.0f, 32},
        DurationCase{"HalfFrequencyDoublesIt", 1.0, 8000, 1, kGameDt, 0.5f, 125}),
    [](const ::testing::TestParamInfo<DurationCase>& info) { return info.param.name; });

TEST_F(SilentCore, RaisingTheFrequencyStepByStepShortensTheSound) {
  // As the clone timer does: +50 Hz every step on a 1 s sound at 8000 Hz.
  Sound* sound = Load(1.0);
  Channel channel = core_->PlaySound(sound, group_, false);
  // At a steady 8000 Hz the sound would take 63 updates. With the rate raised before each one, the
  // first covers 128.8 frames and later ones more, so the 8000 frames are used up at about the
  // 54th.
  int updates = 0;
  while (channel.IsPlaying() && updates < 1000) {
    channel.SetFrequency(channel.GetFrequency() + 50.0f);
    core_->Update(kGameDt);
    ++updates;
  }
  EXPECT_LT(updates, 63);
  EXPECT_GT(updates, 40);
  EXPECT_EQ(channel.GetFrequency(), 0.0f);  // ended: the handle reads nothing
}

TEST_F(SilentCore, ANewPlayStartsAtTheSoundsRate) {
  Sound* sound = Load(0.5, 22050);
  Channel channel = core_->PlaySound(sound, group_, false);
  // The starting rate is the file's own, so a change made to one play is not a property of the
  // sound.
  EXPECT_EQ(channel.GetFrequency(), 22050.0f);
  channel.SetFrequency(30000.0f);
  EXPECT_EQ(channel.GetFrequency(), 30000.0f);
}

// The channel's pause and the group's are separate switches; runs is true only when both are off.
struct PauseCase {
  bool channelPaused;
  bool groupPaused;
  bool runs;
};

class SilentPause : public SilentCore, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SilentPause, AChannelRunsOnlyWhenNeitherItNorItsGroupIsPaused) {
  const PauseCase& c = GetParam();
  Sound* sound = Load(0.5);
  Channel channel = core_->PlaySound(sound, group_, c.channelPaused);
  group_->SetPaused(c.groupPaused);
  for (int i = 0; i < 100; ++i) core_->Update(kGameDt);  // three times its length
  // A held channel still counts as playing.
  EXPECT_EQ(channel.IsPlaying(), !c.runs);
  // Released, it plays its whole length from where it was held.
  channel.SetPaused(false);
  group_->SetPaused(false);
  // Only a held channel has anything left to play. Half a second at 16 ms is 31.25 updates, so a
  // full 32 proves that none of the 100 updates above counted against it.
  if (!c.runs) {
    EXPECT_EQ(UpdatesUntilEnd(channel, kGameDt), 32);
  }
}

INSTANTIATE_TEST_SUITE_P(Combinations, SilentPause,
                         ::testing::Values(PauseCase{false, false, true},
                                           PauseCase{true, false, false},
                                           PauseCase{false, true, false},
                                           PauseCase{true, true, false}));

TEST_F(SilentCore, ResumingTheGroupKeepsAChannelPausedOnItsOwn) {
  Sound* sound = Load(0.5);
  Channel held = core_->PlaySound(sound, group_, true);
  Channel free = core_->PlaySound(sound, group_, false);
  group_->SetPaused(true);
  // Resuming the group must clear the group's switch only; the channel started paused keeps its
  // own and is still held when the free one has ended.
  group_->SetPaused(false);
  EXPECT_EQ(UpdatesUntilEnd(free, kGameDt), 32);
  EXPECT_TRUE(held.IsPlaying());
}

TEST_F(SilentCore, PausingOneGroupLeavesTheOtherRunning) {
  ChannelGroup* other = core_->CreateChannelGroup();
  Sound* sound = Load(0.5);
  // Both channels play the same Sound, so the pause has to be kept with the group and not with the
  // sound.
  Channel inPaused = core_->PlaySound(sound, group_, false);
  Channel inOther = core_->PlaySound(sound, other, false);
  group_->SetPaused(true);
  EXPECT_EQ(UpdatesUntilEnd(inOther, kGameDt), 32);
  EXPECT_TRUE(inPaused.IsPlaying());
}

TEST_F(SilentCore, GroupVolumeAndMuteReadBackWhatWasSet) {
  EXPECT_EQ(group_->GetVolume(), 1.0f);
  EXPECT_FALSE(group_->GetMute());
  group_->SetVolume(0.25f);
  group_->SetMute(true);
  EXPECT_EQ(group_->GetVolume(), 0.25f);
  EXPECT_TRUE(group_->GetMute());
  // Muting brings the gain to 0 without touching the stored volume, so unmuting returns to 0.25
  // with no need to set it again.
  EXPECT_EQ(group_->Gain(), 0.0f);
  group_->SetMute(false);
  EXPECT_EQ(group_->Gain(), 0.25f);
}

TEST_F(SilentCore, CallsOnAnEndedHandleDoNothing) {
  Sound* sound = Load(0.1);
  Channel channel = core_->PlaySound(sound, group_, false);
  UpdatesUntilEnd(channel, kGameDt);
  // Each call must pass without effect: the handle neither starts playing again nor reports the
  // 1000 Hz it was just given.
  channel.Stop();
  channel.SetPaused(false);
  channel.SetMode(Channel::Mode::LoopNormal);
  channel.SetFrequency(1000.0f);
  EXPECT_FALSE(channel.IsPlaying());
  EXPECT_EQ(channel.GetFrequency(), 0.0f);
}

TEST_F(SilentCore, CallsOnAnEmptyHandleDoNothing) {
  Channel empty;
  EXPECT_TRUE(empty.IsEmpty());
  empty.Stop();
  empty.SetPaused(true);
  empty.SetLoopCount(-1);
  empty.SetFrequency(1.0f);
  EXPECT_FALSE(empty.IsPlaying());
  EXPECT_EQ(empty.GetFrequency(), 0.0f);
  // Playing a null sound gives an empty handle, on which calls are harmless, so callers need not
  // test for it first.
  EXPECT_TRUE(core_->PlaySound(nullptr, group_, false).IsEmpty());
}

TEST_F(SilentCore, AnOldHandleCannotTouchThePlayThatReusedItsVoice) {
  // With a single voice the second play has to take the one the first has just left, which is the
  // situation being tested.
  Start(1);
  Sound* sound = Load(0.5);
  Channel first = core_->PlaySound(sound, group_, false);
  first.Stop();
  Channel second = core_->PlaySound(sound, group_, false);
  ASSERT_TRUE(second.IsPlaying());
  EXPECT_FALSE(first == second);
  first.SetPaused(true);
  first.Stop();
  EXPECT_FALSE(first.IsPlaying());
  // The full 32 updates show that neither call through the old handle reached the new play: a
  // pause would run to the limit and a stop would end at 1.
  EXPECT_EQ(UpdatesUntilEnd(second, kGameDt), 32);  // not paused, not stopped
}

TEST_F(SilentCore, AVoiceFreesItselfWhenItsSoundEnds) {
  Start(1);
  Sound* sound = Load(0.1);
  Channel first = core_->PlaySound(sound, group_, false);
  // When no voice is free the new play is refused with an empty handle; the running one is not cut
  // off to make room.
  EXPECT_TRUE(core_->PlaySound(sound, group_, false).IsEmpty());  // the one voice is busy
  UpdatesUntilEnd(first, kGameDt);
  EXPECT_TRUE(core_->PlaySound(sound, group_, false).IsPlaying());
}

TEST_F(SilentCore, AnEndedPlayIsNotRestartedByResumingItsGroup) {
  Sound* sound = Load(0.1);
  Channel channel = core_->PlaySound(sound, group_, false);
  UpdatesUntilEnd(channel, kGameDt);
  // Pausing and resuming reaches channels of the group that are still playing, and must not bring
  // back one that has ended.
  group_->SetPaused(true);
  group_->SetPaused(false);
  core_->Update(kGameDt);
  EXPECT_FALSE(channel.IsPlaying());
}

TEST_F(SilentCore, LoopingGoesOnUntilTheModeIsTurnedOff) {
  Sound* sound = Load(0.25);
  Channel channel = core_->PlaySound(sound, group_, false);
  channel.SetMode(Channel::Mode::LoopNormal);
  channel.SetLoopCount(-1);
  for (int i = 0; i < 200; ++i) core_->Update(kGameDt);  // about 13 passes
  EXPECT_TRUE(channel.IsPlaying());
  channel.SetMode(Channel::Mode::LoopOff);
  // Turning the loop off does not cut the sound; the current pass plays out. A whole pass is 0.25
  // s, or 15.6 updates, so 16 is the most it can take.
  EXPECT_LE(UpdatesUntilEnd(channel, kGameDt), 16);
}

TEST_F(SilentCore, ALoopCountOfZeroPlaysOnce) {
  Sound* sound = Load(0.5);
  Channel channel = core_->PlaySound(sound, group_, false);
  channel.SetMode(Channel::Mode::LoopNormal);
  // The count of 0 wins over the loop mode set just before: one pass of half a second, 32 updates
  // of 1/64 s.
  channel.SetLoopCount(0);
  EXPECT_EQ(UpdatesUntilEnd(channel, 1.0f / 64), 32);
}

using SilentCoreDeathTest = SilentCore;

// A count of passes is a call no output can honour; it stops the game in every build.
TEST_F(SilentCoreDeathTest, ALoopCountAboveZeroStopsTheGame) {
  Sound* sound = Load(0.5);
  Channel channel = core_->PlaySound(sound, group_, false);
  // The call runs in a child process, so ending it leaves the other tests running. The message is
  // matched as a regular expression, hence the escaped brackets.
  EXPECT_DEATH(channel.SetLoopCount(2),
               "Rule broken: only endless \\(-1\\) and single \\(0\\) plays are supported");
}

TEST_F(SilentCore, ReleasingASoundStopsItsChannels) {
  Sound* sound = Load(0.5);
  Channel channel = core_->PlaySound(sound, group_, false);
  // Release ends every play of the sound, and the pointer is not used after it. The channel's
  // handle may still be asked and answers that it has stopped.
  sound->Release();
  EXPECT_FALSE(channel.IsPlaying());
}

// The name serves twice, as the test's label and as the file's ending. Files such as "tone.pcm24"
// therefore load by their content, not by a known extension.
struct FileCase {
  const char* name;
  int format;
  int channels;
  int rate;
};

class SoundFiles : public SilentCore, public ::testing::WithParamInterface<FileCase> {};

TEST_P(SoundFiles, LoadWithTheirTrueLength) {
  const FileCase& c = GetParam();
  FixtureTree::Tone tone;
  tone.seconds = 0.5;
  tone.sampleRate = c.rate;
  tone.channels = c.channels;
  tone.format = c.format;
  Sound* sound = Load(std::string("tone.") + c.name, tone);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->GetName(), std::string("tone.") + c.name);
  // Frames count once for all channels: half a second of stereo at 44100 is 22050 frames, not
  // 44100. Played at its own rate, each file then lasts the same 32 updates.
  EXPECT_EQ(sound->frames, c.rate / 2);
  EXPECT_EQ(sound->sampleRate, c.rate);
  EXPECT_EQ(sound->channels, c.channels);
  EXPECT_EQ(UpdatesUntilEnd(core_->PlaySound(sound, group_, false), 1.0f / 64), 32);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, SoundFiles,
    ::testing::Values(FileCase{"u8", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 8000},
                      FileCase{"pcm16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100},
                      FileCase{"pcm24", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 22050},
                      FileCase{"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 48000},
                      FileCase{"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, 16000},
                      FileCase{"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST_F(SilentCore, FilesThatCannotPlayAreRefusedWithAReason) {
  FixtureTree::Tone surround;
  // One channel more than stereo is enough to be refused.
  surround.channels = 3;
  tree_.AddSound("surround.wav", surround);
  FixtureTree::Tone empty;
  empty.seconds = 0.0;
  tree_.AddSound("empty.wav", empty);
  tree_.Write("data/Sounds/notes.wav", "these are not samples");
  struct Refusal {
    const char* file;
    const char* reason;
  };
  for (const Refusal& r :
       {Refusal{"surround.wav", "3 channels"}, Refusal{"empty.wav", "no samples"},
        Refusal{"notes.wav", ""}, Refusal{"missing.wav", ""}}) {
    std::string error;
    // A refusal is a null sound with the reason in error, so error is read only after this call.
    EXPECT_EQ(core_->CreateSound(tree_.Path(std::string("data/Sounds/") + r.file), error), nullptr)
        << r.file;
    EXPECT_NE(error.find(r.reason), std::string::npos) << r.file << ": " << error;
    // Whatever its wording, a refusal has to give some reason, including for a file that does not
    // exist.
    EXPECT_FALSE(error.empty()) << r.file;
  }
}

}  // namespace
