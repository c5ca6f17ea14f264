// The device output on OpenAL Soft's null driver (a real mixer that plays to nowhere, in
// real time): plays end when their sound has played, pitch shortens them, held channels
// count as playing, and resuming never restarts a play that has ended.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "sound/SoundCore.h"
#include "tests/audio/AudioChild.h"
#include "tests/support/FixtureTree.h"

namespace {

using Clock = std::chrono::steady_clock;

// Handed to RunInAudioChild, which sets it in the child before the body makes its first OpenAL
// call; the parent's own environment stays as it was.
const AudioEnv kNullDriver = {{"ALSOFT_DRIVERS", "null"}};

// SetUp runs in the parent and writes the sound files; the core is made later, by Open inside the
// child, on the child's copy of this fixture. Nothing a body stores in core_ or group_ comes back
// to the parent, where both stay null. The child leaves by _exit, so the fixture's destructor does
// not run there, and a test that wants to see the device closed must reset core_ itself.
class AudioDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    for (double seconds : {0.1, 0.4}) {
      FixtureTree::Tone tone;
      tone.seconds = seconds;
      tone.sampleRate = 22050;
      // The name is the length in whole milliseconds, so 0.1 gives 100ms.wav and 0.4 gives
      // 400ms.wav. The tests load them by these names.
      tree_.AddSound(std::to_string(static_cast<int>(seconds * 1000)) + "ms.wav", tone);
    }
  }
  // In the child: a core on the device with the given channel count and one group.
  void Open(int channels = 100) {
    core_ = std::make_unique<SoundCore>();
    // The ASSERT macros return from the function they stand in, which is why Open returns void. A
    // failure in it still reaches the parent through the child's exit status.
    ASSERT_GT(core_->GetNumDrivers(), 0);
    ASSERT_TRUE(core_->Init(channels));
    // The output type is checked apart from Init's result, because these tests time real playback
    // and would mean nothing on the silent output.
    ASSERT_EQ(core_->GetOutput(), SoundCore::OutputType::Device) << core_->Describe();
    group_ = core_->CreateChannelGroup();
  }
  Sound* Load(const std::string& name) {
    std::string error;
    Sound* sound = core_->CreateSound(tree_.Path("data/Sounds/" + name), error);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_NE(sound, nullptr) << error;
    return sound;
  }
  // Seconds until channel stops playing, polling as a script would; limit if it never does.
  double SecondsUntilEnd(const Channel& channel, double limit = 5.0) {
    // The clock starts at this call, not when the play began, so a caller that waited earlier has
    // to add that time itself. Polling comes about every 5 ms, so the result can be late by a pass
    // or more.
    const Clock::time_point start = Clock::now();
    while (channel.IsPlaying()) {
      const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
      // A play that never ends yields exactly the limit. With the default of 5.0 that fails each
      // test that expects less than 2.0 seconds.
      if (elapsed > limit) return limit;
      core_->Update(0.005f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
  // Lets real time pass without updating the core or asking any channel for its state, which is
  // what lets a test find a play that has ended unnoticed.
  static void Wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  FixtureTree tree_;
  std::unique_ptr<SoundCore> core_;
  ChannelGroup* group_ = nullptr;
};

TEST_F(AudioDevice, OpensTheDriversDeviceByName) {
  EXPECT_EQ(RunInAudioChild(
                kNullDriver,
                [&] {
                  Open();
                  // rfind with position 0 matches only at the start, so this is a prefix test;
                  // whatever follows ALSOFT, such as the library's version, is left open.
                  EXPECT_EQ(core_->Describe().rfind("\"No Output\" (OpenAL 1.1 ALSOFT", 0), 0u)
                      << core_->Describe();
                }),
            0);
}

TEST_F(AudioDevice, APlayEndsOnceItsSoundHasPlayed) {
  EXPECT_EQ(RunInAudioChild(kNullDriver,
                            [&] {
                              Open();
                              const double seconds = SecondsUntilEnd(
                                  core_->PlaySound(Load("400ms.wav"), group_, false));
                              // The sound lasts 0.4 s. The lower bound allows for a little time
                              // lost before the clock starts, and the upper one is wide enough for
                              // a busy machine yet well under the polling limit.
                              EXPECT_GE(seconds, 0.35);
                              EXPECT_LT(seconds, 2.0);
                            }),
            0);
}

TEST_F(AudioDevice, DoublingTheFrequencyHalvesTheLength) {
  EXPECT_EQ(RunInAudioChild(kNullDriver,
                            [&] {
                              Open();
                              Sound* sound = Load("400ms.wav");
                              Channel normal = core_->PlaySound(sound, group_, false);
                              Channel fast = core_->PlaySound(sound, group_, false);
                              // The file is at 22050 Hz, so doubling gives 44100, which a float
                              // holds exactly; the equality check below needs no tolerance.
                              fast.SetFrequency(fast.GetFrequency() * 2.0f);
                              EXPECT_EQ(fast.GetFrequency(), 44100.0f);
                              // Measured against each other, so a slow mixer delays both alike.
                              const double fastSeconds = SecondsUntilEnd(fast);
                              EXPECT_TRUE(normal.IsPlaying());
                              // Both plays began together, but the second measurement starts its
                              // clock only when the fast one has ended. With ideal timing that is
                              // 0.2 + 0.2 = 0.4 s, and 0.2 / 0.4 gives the 0.5 expected below.
                              const double normalSeconds = fastSeconds + SecondsUntilEnd(normal);
                              EXPECT_GT(fastSeconds, 0.1);
                              EXPECT_NEAR(fastSeconds / normalSeconds, 0.5, 0.15)
                                  << fastSeconds << " s against " << normalSeconds << " s";
                            }),
            0);
}

TEST_F(AudioDevice, HeldChannelsCountAsPlayingUntilReleased) {
  EXPECT_EQ(RunInAudioChild(kNullDriver,
                            [&] {
                              Open();
                              Sound* sound = Load("100ms.wav");
                              // The two ways of being held are both covered: this play starts
                              // paused on its own channel, while the next starts running and is
                              // held through its group.
                              Channel own = core_->PlaySound(sound, group_, true);
                              ChannelGroup* held = core_->CreateChannelGroup();
                              Channel byGroup = core_->PlaySound(sound, held, false);
                              held->SetPaused(true);
                              // Four times the length of the sound, so a channel that had kept
                              // running would have ended by now.
                              Wait(0.4);
                              EXPECT_TRUE(own.IsPlaying());
                              EXPECT_TRUE(byGroup.IsPlaying());
                              own.SetPaused(false);
                              held->SetPaused(false);
                              EXPECT_LT(SecondsUntilEnd(own), 2.0);
                              EXPECT_LT(SecondsUntilEnd(byGroup), 2.0);
                            }),
            0);
}

TEST_F(AudioDevice, ResumingTheGroupDoesNotRestartAnEndedPlay) {
  EXPECT_EQ(RunInAudioChild(kNullDriver,
                            [&] {
                              Open();
                              Channel channel = core_->PlaySound(Load("100ms.wav"), group_, false);
                              Wait(0.5);  // ended, but no call has looked at it yet
                              group_->SetPaused(true);
                              group_->SetPaused(false);
                              // The sound is 0.1 s long, so a resume that started the voice again
                              // would still be playing at this point.
                              EXPECT_FALSE(channel.IsPlaying());
                            }),
            0);
}

TEST_F(AudioDevice, AnOldHandleCannotTouchThePlayThatReusedItsVoice) {
  EXPECT_EQ(RunInAudioChild(kNullDriver,
                            [&] {
                              // With a single channel the second play has to take the voice the
                              // first one used, which is the case under test.
                              Open(1);
                              Sound* sound = Load("400ms.wav");
                              Channel first = core_->PlaySound(sound, group_, false);
                              first.Stop();
                              // Stopping twice must be harmless, also while the voice is free.
                              first.Stop();
                              Channel second = core_->PlaySound(sound, group_, false);
                              first.SetPaused(true);
                              first.Stop();
                              EXPECT_FALSE(first.IsPlaying());
                              EXPECT_TRUE(second.IsPlaying());
                              EXPECT_GE(SecondsUntilEnd(second),
                                        0.3);  // neither paused nor stopped
                            }),
            0);
}

TEST_F(AudioDevice, ReleasingAPlayingSoundStopsItsChannel) {
  EXPECT_EQ(RunInAudioChild(kNullDriver,
                            [&] {
                              Open();
                              Sound* sound = Load("400ms.wav");
                              Channel channel = core_->PlaySound(sound, group_, false);
                              // Looping rules out a natural end, so only the release can explain
                              // why the channel is no longer playing.
                              channel.SetMode(Channel::Mode::LoopNormal);
                              sound->Release();
                              EXPECT_FALSE(channel.IsPlaying());
                              // A looping play is stopped by closing the device too.
                              Channel looping = core_->PlaySound(Load("100ms.wav"), group_, false);
                              looping.SetMode(Channel::Mode::LoopNormal);
                              Wait(0.3);
                              EXPECT_TRUE(looping.IsPlaying());
                              // Nothing is checked after the close; a crash here would show as a
                              // signal in the child's status, which RunInAudioChild returns as 128
                              // plus its number.
                              core_.reset();
                            }),
            0);
}

}  // namespace

// Listing a sound only starts its decoding: the buffer is filled by its first play, and
// a sound released or a device closed before that play leaves no thread behind.
TEST_F(AudioDevice, ASoundsSamplesArriveByItsFirstPlay) {
  EXPECT_EQ(RunInAudioChild(kNullDriver,
                            [&] {
                              Open();
                              Sound* played = Load("400ms.wav");
                              Sound* released = Load("100ms.wav");
                              Load("100ms.wav");  // never played
                              // Zero is OpenAL's name for no buffer, so a non-zero value after the
                              // play shows that one was made in between.
                              EXPECT_EQ(played->buffer, 0u);
                              Channel channel = core_->PlaySound(played, group_, false);
                              EXPECT_NE(played->buffer, 0u);
                              EXPECT_TRUE(channel.IsPlaying());
                              // Releases a sound that was never played while another is playing;
                              // the time measured next shows that the playing one goes on.
                              released->Release();
                              const double seconds = SecondsUntilEnd(channel);
                              EXPECT_GT(seconds, 0.2);
                              core_.reset();
                            }),
            0);
}
