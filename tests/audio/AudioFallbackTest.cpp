// Without a usable device the game plays on the silent output: when OpenAL lists no
// device at all, and when the one it lists will not open (OpenAL does not fall back by
// itself). The fallback keeps time on the engine clock exactly like a headless run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "sound/SoundComponent.h"
#include "sound/SoundSystem.h"
#include "tests/audio/AudioChild.h"
#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"

namespace {

class AudioFallback : public ::testing::Test {
 protected:
  void SetUp() override {
    FixtureTree::Tone tone;
    tone.seconds = 0.3;
    tree_.AddSound("Jingle.wav", tone);
    tree_.AddSound("Music.wav", tone);
    // The wave writer is listed, but with no writable file it cannot open.
    tree_.Write("alsoft.conf", "[wave]\nfile = " + tree_.Path("no/such/dir/out.wav") + "\n");
  }
  // A few seconds of play on the engine clock, as a script would drive it: the frames on
  // which the polled sounds end, and the start-up line.
  std::string Timeline(const std::string& silentReason) {
    Engine engine;
    std::ostringstream log;
    {
      SoundSystem sound(tree_.Path("data/"), silentReason);
      engine.systems.push_back(&sound);  // not owned: the engine is never shut down here
      testing::internal::CaptureStdout();
      sound.Initialize();
      log << testing::internal::GetCapturedStdout();
      SoundComponent jingle;
      jingle.PlaySound("Jingle.wav");
      sound.PlayMusic("Music.wav");
      for (int frame = 1; frame <= 200; ++frame) {
        engine.Frame(0.016f);
        if (frame == 5) jingle.ShiftFrequency(4000.0f);
        if (frame == 40) jingle.PlaySound("Jingle.wav");
        if (frame == 41) jingle.Pause();
        if (frame == 90) jingle.Resume();
        log << frame << (jingle.IsPlaying() ? " jingle" : "")
            << (sound.musicChannel.IsPlaying() ? " music" : "") << "\n";
      }
    }
    return log.str();
  }
  // The timeline of a run that asks for the device, with OpenAL set up by env.
  std::string InChild(AudioEnv env) {
    env.emplace_back("ALSOFT_LOGLEVEL", "0");  // OpenAL's own complaint about the device
    const std::string out = tree_.Path("timeline.txt");
    EXPECT_EQ(RunInAudioChild(env, [&] { std::ofstream(out) << Timeline(""); }), 0);
    return ReadFile(out);
  }
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
  FixtureTree tree_;
};

TEST_F(AudioFallback, NoListedDeviceGivesTheSilentOutput) {
  const std::string timeline = InChild({{"ALSOFT_DRIVERS", "none-such"}});
  EXPECT_EQ(FirstLine(timeline), "sound: silent output (no sound device)");
}

TEST_F(AudioFallback, ADeviceThatWillNotOpenGivesTheSilentOutput) {
  const std::string timeline =
      InChild({{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", tree_.Path("alsoft.conf")}});
  EXPECT_EQ(FirstLine(timeline), "sound: silent output (the sound device could not be opened)");
}

TEST_F(AudioFallback, KeepsTimeExactlyLikeAHeadlessRun) {
  const std::string fallback =
      InChild({{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", tree_.Path("alsoft.conf")}});
  const std::string headless = Timeline("headless");
  ASSERT_NE(fallback.find('\n'), std::string::npos);
  EXPECT_EQ(fallback.substr(fallback.find('\n')), headless.substr(headless.find('\n')));
  // 2400 frames: 640 played in the first five frames, then 192 a frame at 1.5 times the
  // rate, so it ends on frame 15. The second play, held from frame 41 to 90, ends on
  // frame 108. The music loops throughout.
  EXPECT_NE(headless.find("\n14 jingle music\n15 music\n"), std::string::npos) << headless;
  EXPECT_NE(headless.find("\n107 jingle music\n108 music\n"), std::string::npos) << headless;
  EXPECT_NE(headless.find("\n200 music\n"), std::string::npos);
}

}  // namespace
