// Checks of the generated sounds: the format the game's sound layer expects, the lengths the
// scenes are timed by, and music loops that repeat without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AssetData.h"

using namespace assettest;

TEST(SoundData, EveryFileIs16BitMonoPcmAt22050AndAudible) {
    Manifest m;
    ASSERT_GT(m.soundNames.size(), 50u) << "data/SoundList.json is missing or empty: build the 'assets' target";
    for (auto& name : m.soundNames) {
        Wav w = ReadWav(kData + "Sounds/" + name);
        EXPECT_EQ(w.format, 1) << name;
        EXPECT_EQ(w.channels, 1) << name;
        EXPECT_EQ(w.rate, 22050) << name;
        EXPECT_EQ(w.bits, 16) << name;
        ASSERT_FALSE(w.samples.empty()) << name;
        // a filter that runs away leaves silence or one spike that normalising flattens the rest under
        int peak = 0;
        double power = 0;
        for (int16_t s : w.samples) {
            peak = std::max(peak, std::abs(int(s)));
            power += double(s) * s;
        }
        double rms = std::sqrt(power / double(w.samples.size()));
        EXPECT_GT(peak, 8000) << name << " is (nearly) silent";
        EXPECT_GT(rms, peak / 40.0) << name << " is one spike and silence";
    }
}

// Effects never loop, and these are timed against scene logic.
TEST(SoundData, TimingCriticalLengthsStayInBounds) {
    struct Bound { const char* name; double min, max; };
    const Bound bounds[] = {
        {"Footsteps.wav", 20, 40},        // a walk must not outlast it
        {"SomnelFootsteps.wav", 20, 40},
        {"clonetimer2.wav", 15, 20},      // ticks through the clone's 15 s
        {"Switch.wav", 0.08, 0.15},
        {"Shuffle.wav", 0.05, 0.2},       // a new beat every 0.2 s
        {"CutScene.wav", 0.2, 1.0},       // the heartbeat waits for it on the same channel
        {"HeartBeatBuildUp.wav", 0.5, 2.0},
        {"RooftopCutscene.wav", 2, 10},
        {"Lever.wav", 0.1, 0.5},          // the trapdoor needs silence soon after
        {"Scream.wav", 0.5, 2.3},         // the crash can start only while panel 2 fades
        {"Typewriter.wav", 5.5, 8},       // outlasts both hospital paragraphs
        {"Detector.wav", 1.5, 2.5},       // the sensor flashes until it ends
        {"TV_WhiteNoise.wav", 2.0, 2.5},
        {"ClockTick.wav", 0.01, 0.1},     // one tick a second
        {"HeartMonitor.wav", 0.6, 1.4},
        {"CloneSound1.wav", 0.5, 0.8},
    };
    for (const Bound& b : bounds) {
        Wav w = ReadWav(kData + "Sounds/" + b.name);
        EXPECT_GE(w.Seconds(), b.min) << b.name;
        EXPECT_LE(w.Seconds(), b.max) << b.name;
    }
    // the floor keys' and jukeboxes' notes must not overlap when played 1.2 s apart
    for (int n = 1; n <= 6; ++n) {
        std::string name = "Note" + std::to_string(n) + ".wav";
        Wav w = ReadWav(kData + "Sounds/" + name);
        EXPECT_GE(w.Seconds(), 0.5) << name;
        EXPECT_LT(w.Seconds(), 1.2) << name;
    }
}

// A loop is a whole number of sequencer steps, and the jump from its last sample back to its
// first is no larger than the steps between neighbouring samples inside it.
TEST(SoundData, MusicLoopsAreWholeStepsWithoutAJumpAtTheSeam) {
    Manifest m;
    const char* music[] = {"Menu.wav", "Home BGM BEST.wav", "School Ambience.wav", "Somnel BGM 1.wav", "Library1.wav",
                           "FinalSomnel.wav", "Happy ending.wav", "Hospital BGM.wav", "Awake.wav", "Library_Roof.wav"};
    std::map<std::string, Json::Value> loops;
    for (auto& l : m.loops) loops[l["name"].asString()] = l;
    for (const char* name : music) {
        ASSERT_TRUE(loops.count(name)) << name << " is not listed as a loop";
        Wav w = ReadWav(kData + "Sounds/" + name);
        ASSERT_GT(w.samples.size(), 1000u) << name;
        EXPECT_EQ(w.samples.size(), loops[name]["steps"].asUInt64() * loops[name]["stepSamples"].asUInt64()) << name;
        std::vector<int> deltas;
        for (size_t i = 1; i < w.samples.size(); ++i) deltas.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
        std::nth_element(deltas.begin(), deltas.begin() + long(deltas.size() * 995 / 1000), deltas.end());
        int typical = deltas[deltas.size() * 995 / 1000];
        int seam = std::abs(w.samples.front() - w.samples.back());
        EXPECT_LE(seam, typical) << name;
        EXPECT_GE(w.Seconds(), 8.0) << name;
        EXPECT_LE(w.Seconds(), 32.5) << name;
    }
}
