// End to end through OpenAL Soft's wave writer: a scripted run plays a tone on the music
// group and another on the effects group, steps the volume, mutes and pauses, and sox
// measures the capture: the right tone where one should sound, its loudness relative to
// the first, and silence where nothing should.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/Engine.h"
#include "sound/SoundComponent.h"
#include "sound/SoundSystem.h"
#include "tests/audio/AudioChild.h"
#include "tests/support/FixtureTree.h"

namespace {

// Each step of the script happens at a fixed time (seconds from the device opening); the
// capture is measured well inside the spans between steps, so a mixer running a little
// late does not matter.
void PlayScript(const std::string& dataDir) {
  Engine engine;
  SoundSystem sound(dataDir, "");
  engine.systems.push_back(&sound);  // not owned: the engine is never shut down here
  sound.Initialize();
  ASSERT_EQ(sound.coreSystem->Describe().rfind("\"Wave File Writer\"", 0), 0u)
      << sound.coreSystem->Describe();
  SoundComponent effect;
  const auto start = std::chrono::steady_clock::now();
  auto at = [&](double seconds) {
    while (std::chrono::steady_clock::now() - start < std::chrono::duration<double>(seconds)) {
      engine.Frame(0.005f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  at(0.8);
  sound.PlayMusic("Tone400.wav");  // 0.25 of the tone, looping
  at(1.6);
  sound.MusicVolumeUp();  // 0.5: twice as loud
  at(2.4);
  sound.ToggleMute();  // both muted
  at(3.2);
  sound.ToggleMute();
  sound.musicGroup->SetPaused(true);
  effect.PlaySound("Tone1000.wav");  // 2 s on the effects group at 0.25
  at(4.0);
  sound.effectsGroup->SetPaused(true);  // 1.2 s of the effect left
  at(4.8);
  sound.effectsGroup->SetPaused(false);  // goes on, not from the start: ends at 6.0
  at(6.8);
  sound.musicGroup->SetPaused(false);
  at(7.6);
  // Leaving the scope closes the device, which completes the capture's header.
}

struct Measure {
  double rms = -1.0;
  double hz = -1.0;
};

// sox's statistics of the left channel between from and from + length seconds.
Measure Stat(const std::string& wav, double from, double length) {
  char command[512];
  std::snprintf(command, sizeof command, "sox '%s' -n remix 1 trim %.3f %.3f stat 2>&1",
                wav.c_str(), from, length);
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command, "r"), pclose);
  Measure m;
  if (!pipe) return m;
  std::array<char, 256> line;
  while (std::fgets(line.data(), line.size(), pipe.get())) {
    double value = 0.0;
    if (std::sscanf(line.data(), "RMS amplitude: %lf", &value) == 1) m.rms = value;
    if (std::sscanf(line.data(), "Rough frequency: %lf", &value) == 1) m.hz = value;
  }
  return m;
}

TEST(AudioCapture, TheWaveWriterHoldsTheTonesLevelsAndSilences) {
  FixtureTree tree;
  FixtureTree::Tone music;
  music.seconds = 0.25;  // exactly 100 cycles: loops without a click
  music.hz = 400.0;
  music.sampleRate = 44100;
  tree.AddSound("Tone400.wav", music);
  FixtureTree::Tone effect = music;
  effect.seconds = 2.0;
  effect.hz = 1000.0;
  tree.AddSound("Tone1000.wav", effect);
  const std::string capture = tree.Path("capture.wav");
  tree.Write("alsoft.conf",
             "[general]\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
             "dither = false\noutput-limiter = false\n[wave]\nfile = " +
                 capture + "\n");

  ASSERT_EQ(RunInAudioChild({{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", tree.Path("alsoft.conf")}},
                            [&] { PlayScript(tree.Path("data/")); }),
            0);

  struct Span {
    double from;
    double hz;     // 0: silence
    double level;  // RMS relative to the first tone
    const char* what;
  };
  const Span spans[] = {
      {0.25, 0, 0, "before any sound"},
      {1.05, 400, 1.0, "music at 0.25"},
      {1.85, 400, 2.0, "music at 0.5"},
      {2.65, 0, 0, "both groups muted"},
      {3.45, 1000, 1.0, "the effect at 0.25, music paused"},
      {4.25, 0, 0, "both groups paused"},
      {5.05, 1000, 1.0, "the effect resumed"},
      {6.25, 0, 0, "the effect played out once, music still paused"},
      {7.05, 400, 2.0, "music resumed"},
  };
  const double reference = Stat(capture, 1.05, 0.3).rms;
  ASSERT_GT(reference, 0.01) << "no tone where the music should play";
  for (const Span& span : spans) {
    const Measure m = Stat(capture, span.from, 0.3);
    std::printf("capture %.2f s (%s): rms %.5f", span.from, span.what, m.rms);
    if (span.hz != 0) std::printf(", %.0f Hz", m.hz);
    std::printf("\n");
    ASSERT_GE(m.rms, 0.0) << "sox gave no statistics for " << capture;
    if (span.hz == 0) {
      EXPECT_LT(m.rms, 1e-4) << span.what;
    } else {
      EXPECT_NEAR(m.hz, span.hz, span.hz * 0.05) << span.what;
      EXPECT_NEAR(m.rms / reference, span.level, span.level * 0.1) << span.what;
    }
  }
}

}  // namespace
