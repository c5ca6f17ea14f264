// The sound system and the sound component in a headless game (silent output, 16 ms
// frames): start-up, the sound list, music, volumes and mute, the component's play
// rules, focus pausing, traces and the dump.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <functional>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "engine/StateDump.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Level_Manager.h"
#include "sound/SoundComponent.h"
#include "sound/SoundSystem.h"
#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestRoom.h"

namespace {

// Runs the sound system in process against a small fixture tree, and runs the game binary for the
// broken sound lists. SoundGame writes three sounds, one archetype and one level in SetUp; a test
// may still change those files until it calls Start, which loads them. After that the tests act on
// SOUND or on a SoundComponent found by object name, and step time by whole frames of 16 ms, so
// lengths are checked as frame counts. SoundListData shares none of this: it builds its own tree
// and judges the child process by exit status and output.
FixtureTree::Tone Tone(double seconds) {
  FixtureTree::Tone tone;
  tone.seconds = seconds;
  return tone;
}

class SoundGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // 0.5 s is 31.25 frames of 16 ms, so the sound ends during the 32nd; the two 0.25 s sounds
    // take 15.6 and end during the 16th.
    tree_.AddSound("Jingle.wav", Tone(0.5));  // 32 frames of 16 ms
    tree_.AddSound("Music.wav", Tone(0.25));
    tree_.AddSound("Other.wav", Tone(0.25));
    tree_.AddArchetype("box", R"({"Archetype": "Box", "Name": "Box",
                                  "SoundComponent": {"sound_": "Jingle.wav"}})");
    // Box takes its sound from the archetype, while Radio names its own and so becomes music. The
    // order matters too: the dump test finds Box at index 0 and Radio at index 1.
    tree_.AddLevel("Room",
                   {R"({"Archetype": "Box", "Name": "Box", "Components": ["SoundComponent"]})",
                    R"({"Archetype": "Box", "Name": "Radio", "Components": ["SoundComponent"],
                        "SoundComponent": {"sound_": "Music.wav", "BGM": true}})"});
  }
  // Must come before any use of SOUND, ENGINE or Component in a test, and after the last change to
  // the fixture files.
  void Start(bool trace = false) {
    RunOptions options;
    options.headless = true;
    options.frameMs = 16;
    options.startLevel = "Room";
    options.trace = trace;
    room_.Start(options);
  }
  SoundComponent* Component(const std::string& object) {
    return FindObject(object)->GetComponent<SoundComponent>();
  }
  // Frames until the channel stops playing (limit+1 if it does not).
  int FramesUntilEnd(const Channel& channel, int limit = 1000) {
    // Each round runs a frame before it looks, so the result counts the frame in which the sound
    // ended: a 32-frame sound that has just started gives 32.
    for (int i = 1; i <= limit; ++i) {
      room_.Frames(1);
      if (!channel.IsPlaying()) return i;
    }
    return limit + 1;
  }
  // Posts the window message and runs one frame so that it is handled. That frame counts in any
  // timing that follows.
  void Focus(bool gained) {
    WindowMessage m;
    m.type = WindowMessageType::Activate;
    m.wParam = gained ? 1 : 0;
    room_.Post(m);
    room_.Frames(1);
  }
  // Must stay declared before tree_, which is bound to a part of it; members are initialised in
  // the order of declaration.
  TestRoom room_;
  FixtureTree& tree_ = room_.Tree();
};

TEST_F(SoundGame, StartsSilentWhenHeadlessWithBothGroupsAtAQuarter) {
  // Capturing starts before Start because the line looked for is printed during start-up.
  testing::internal::CaptureStdout();
  Start();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("sound: silent output (headless)\n"), std::string::npos) << out;
  EXPECT_EQ(SOUND->coreSystem->GetOutput(), SoundCore::OutputType::Silent);
  // Quarters are exact in binary floating point, so volumes can be compared for equality here and
  // in the step tests.
  EXPECT_EQ(SOUND->musicGroup->GetVolume(), 0.25f);
  EXPECT_EQ(SOUND->effectsGroup->GetVolume(), 0.25f);
  // The size is checked before the lookup below, since indexing the map with an absent name adds
  // an entry.
  EXPECT_EQ(SOUND->SoundMap.size(), 3u);
  EXPECT_NE(SOUND->SoundMap["Jingle.wav"], nullptr);
}

struct VolumeCase {
  const char* name;
  // A pointer to the member function under test, so that one test body serves all four volume
  // controls.
  void (SoundSystem::*step)();
  bool music;                // which group the step moves
  std::vector<float> after;  // the volume after each step, from 0.25
};

class VolumeSteps : public SoundGame, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeSteps, MoveByAQuarterWithinZeroAndOne) {
  const VolumeCase& c = GetParam();
  Start();
  ChannelGroup* moved = c.music ? SOUND->musicGroup : SOUND->effectsGroup;
  ChannelGroup* other = c.music ? SOUND->effectsGroup : SOUND->musicGroup;
  // Checked after every step, not just at the end: up gives 0.5, 0.75, 1 and then stays at 1, down
  // gives 0 and stays there.
  for (float expected : c.after) {
    (SOUND->*c.step)();
    EXPECT_EQ(moved->GetVolume(), expected);
  }
  // The group that was not stepped must keep its starting volume, which shows that the two are
  // independent.
  EXPECT_EQ(other->GetVolume(), 0.25f);
}

// The last argument turns each case's name into the test name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, VolumeSteps,
    ::testing::Values(
        VolumeCase{
            "MusicUpFiveTimes", &SoundSystem::MusicVolumeUp, true, {0.5f, 0.75f, 1.0f, 1.0f, 1.0f}},
        VolumeCase{"MusicDownTwice", &SoundSystem::MusicVolumeDown, true, {0.0f, 0.0f}},
        VolumeCase{"EffectsUpFiveTimes",
                   &SoundSystem::EffectsVolumeUp,
                   false,
                   {0.5f, 0.75f, 1.0f, 1.0f, 1.0f}},
        VolumeCase{"EffectsDownTwice", &SoundSystem::EffectsVolumeDown, false, {0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<VolumeCase>& info) { return info.param.name; });

// The toggle does not flip each group on its own: a mixed state becomes muted on both sides, and
// sound returns only from the state where both are muted.
TEST_F(SoundGame, ToggleMuteMutesBothUnlessBothAreMuted) {
  Start();
  struct Case {
    bool musicBefore, effectsBefore, after;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                        Case{true, true, false}}) {
    // Both flags are set afresh for each case, so no case depends on the result of the one before.
    SOUND->musicGroup->SetMute(c.musicBefore);
    SOUND->effectsGroup->SetMute(c.effectsBefore);
    SOUND->ToggleMute();
    EXPECT_EQ(SOUND->musicGroup->GetMute(), c.after) << c.musicBefore << c.effectsBefore;
    EXPECT_EQ(SOUND->effectsGroup->GetMute(), c.after) << c.musicBefore << c.effectsBefore;
  }
}

// The same name again must leave the running channel alone, while a different name replaces it.
TEST_F(SoundGame, PlayMusicLoopsAndIgnoresTheMusicAlreadyPlaying) {
  Start();
  SOUND->PlayMusic("Music.wav");
  // A copy of the channel handle, so that the old channel can still be asked about after PlayMusic
  // has put another in musicChannel.
  const Channel first = SOUND->musicChannel;
  // Without looping the music would end in frame 16; 101 is the limit of 100 plus one, meaning
  // that it never stopped.
  EXPECT_EQ(FramesUntilEnd(first, 100), 101);  // 0.25 s music still looping after 1.6 s
  SOUND->PlayMusic("Music.wav");
  EXPECT_TRUE(SOUND->musicChannel == first);
  SOUND->PlayMusic("Other.wav");
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(SOUND->musicChannel.IsPlaying());
  EXPECT_EQ(SOUND->currentMusicName, "Other.wav");
  EXPECT_EQ(SOUND->currentMusic, SOUND->SoundMap["Other.wav"]);
}

TEST_F(SoundGame, AnUnknownMusicStopsTheOldOneAndPlaysNothing) {
  Start();
  SOUND->PlayMusic("Music.wav");
  const Channel old = SOUND->musicChannel;
  SOUND->PlayMusic("Nowhere.wav");
  EXPECT_FALSE(old.IsPlaying());
  EXPECT_TRUE(SOUND->musicChannel.IsEmpty());
  EXPECT_EQ(SOUND->SoundMap.count("Nowhere.wav"), 1u);  // an empty entry
  // The earlier music must start again here. If the failed call had left its name as the current
  // one, this call would be ignored as already playing.
  SOUND->PlayMusic("Music.wav");
  EXPECT_TRUE(SOUND->musicChannel.IsPlaying());
}

// A component remembers only its newest channel, so Stop cannot reach a sound that an earlier Play
// started; that one runs to its end.
TEST_F(SoundGame, TwoPlaysGiveTwoChannelsAndStopEndsOnlyTheNewest) {
  Start();
  SoundComponent* box = Component("Box");
  box->Play();
  // Copied because the next Play overwrites box->channel.
  const Channel first = box->channel;
  box->Play();
  const Channel second = box->channel;
  EXPECT_FALSE(first == second);
  box->Stop();
  EXPECT_FALSE(second.IsPlaying());
  EXPECT_FALSE(box->IsPlaying());
  EXPECT_TRUE(first.IsPlaying());
  // No frame has run since the first Play, so the full 32 are still to come.
  EXPECT_EQ(FramesUntilEnd(first), 32);  // effects never loop
}

// Pausing is a state and not a count: one Resume undoes two Pause calls.
TEST_F(SoundGame, PauseTwiceThenResumeOnceLeavesItPlaying) {
  Start();
  SoundComponent* box = Component("Box");
  box->Play();
  box->Pause();
  box->Pause();
  // Far more than the 32 frames the sound lasts, so it can still be playing only if its position
  // was held. A paused channel counts as playing.
  room_.Frames(100);
  EXPECT_TRUE(box->IsPlaying());
  EXPECT_TRUE(box->paused);
  box->Resume();
  EXPECT_FALSE(box->paused);
  // All 32 frames remain, so none of the sound was lost during the pause.
  EXPECT_EQ(FramesUntilEnd(box->channel), 32);
}

TEST_F(SoundGame, PlayFollowsBgmButPlaySoundAlwaysUsesTheEffectsGroup) {
  Start();
  SoundComponent* radio = Component("Radio");
  ASSERT_TRUE(radio->isMusic);
  // Pausing one group tells which group a channel is in: after enough frames a channel on the
  // music group has ended and one on the effects group is still held.
  SOUND->effectsGroup->SetPaused(true);
  radio->Play();  // music group: runs
  const Channel onMusic = radio->channel;
  radio->PlaySound("Music.wav");  // effects group: held
  const Channel onEffects = radio->channel;
  // The sound lasts 16 frames, so 100 are ample. That the first one ends also shows that Play does
  // not loop even for a component marked as music.
  room_.Frames(100);
  EXPECT_FALSE(onMusic.IsPlaying());
  EXPECT_TRUE(onEffects.IsPlaying());
}

TEST_F(SoundGame, ShiftFrequencyRaisesTheNewestChannel) {
  Start();
  SoundComponent* box = Component("Box");
  box->Play();
  // The argument is added to the current frequency: 8000 + 8000 = 16000. The 0.5 s sound then
  // takes 0.25 s, or 15.6 frames, and ends in the 16th.
  box->ShiftFrequency(8000.0f);  // 8000 Hz sound at 16000 Hz: half the length
  EXPECT_EQ(box->channel.GetFrequency(), 16000.0f);
  EXPECT_EQ(FramesUntilEnd(box->channel), 16);
}

TEST_F(SoundGame, PlaySoundOfANameNotInTheListStopsTheGame) {
  Start();
  SoundComponent* box = Component("Box");
  // The call runs in a child process that must exit with status 1. The pattern is a regular
  // expression, hence the escaped brackets, and wants the failed condition, the component type,
  // the sound and the object in that order.
  EXPECT_EXIT(box->PlaySound("Nope.wav"), ::testing::ExitedWithCode(1),
              "SOUND->SoundMap.find\\(name\\) != SOUND->SoundMap.end\\(\\).*SoundComponent.*"
              "Nope.wav.*Box");
}

// One archetype and instance pair as JSON text, with the sound and music flag that the created
// component must end up with.
struct SerializeCase {
  const char* name;
  const char* archetype;
  const char* instance;
  const char* sound;  // "" for none
  bool isMusic;
};

class SoundSerialize : public SoundGame, public ::testing::WithParamInterface<SerializeCase> {};

// The two keys are taken together from one block: the instance's if it names a sound, otherwise
// the archetype's. They are never mixed.
TEST_P(SoundSerialize, TakesBothKeysFromTheInstanceOnlyWhenItNamesASound) {
  const SerializeCase& c = GetParam();
  Start();
  const Json::Value archetype = ParseJson(c.archetype);
  Json::Value instance = ParseJson(c.instance);
  // Appending to an absent key creates the array, so even the "{}" instance gets the component.
  instance["Components"].append("SoundComponent");
  SoundComponent* sc = FACTORY->Create(archetype, instance)->GetComponent<SoundComponent>();
  // A component whose sound is null compares as an empty name.
  EXPECT_EQ(sc->sound ? sc->sound->GetName() : "", c.sound);
  EXPECT_EQ(sc->isMusic, c.isMusic);
}

// In the first case the instance leaves out BGM and the result is false, although the archetype
// says true. In the second its BGM is ignored because it names no sound. In the last the name is
// unknown, yet BGM still counts.
INSTANTIATE_TEST_SUITE_P(
    Rule, SoundSerialize,
    ::testing::Values(
        SerializeCase{"InstanceWins",
                      R"({"SoundComponent": {"sound_": "Jingle.wav", "BGM": true}})",
                      R"({"SoundComponent": {"sound_": "Music.wav"}})", "Music.wav", false},
        SerializeCase{"InstanceWithoutSoundGivesArchetype",
                      R"({"SoundComponent": {"sound_": "Jingle.wav", "BGM": true}})",
                      R"({"SoundComponent": {"BGM": false}})", "Jingle.wav", true},
        SerializeCase{"NoInstanceBlock", R"({"SoundComponent": {"sound_": "Other.wav"}})", "{}",
                      "Other.wav", false},
        SerializeCase{"UnknownNamePlaysNothing", "{}",
                      R"({"SoundComponent": {"sound_": "Gone.wav", "BGM": true}})", "", true}),
    [](const ::testing::TestParamInfo<SerializeCase>& info) { return info.param.name; });

TEST_F(SoundGame, FocusLossHoldsEverySoundAndFocusReturnResumesIt) {
  Start();
  SoundComponent* box = Component("Box");
  box->Play();
  SOUND->PlayMusic("Music.wav");
  room_.Frames(10);
  Focus(false);
  EXPECT_TRUE(SOUND->musicGroup->GetPaused());
  EXPECT_TRUE(SOUND->effectsGroup->GetPaused());
  // More than the 22 frames left of the jingle, so it would have ended if the focus loss had not
  // held it.
  room_.Frames(100);
  EXPECT_TRUE(box->IsPlaying());
  Focus(true);
  EXPECT_FALSE(SOUND->musicGroup->GetPaused());
  EXPECT_FALSE(SOUND->effectsGroup->GetPaused());
  // 10 of its 32 frames were played before the focus went (the window handles the
  // focus first, so that frame ran no sound); the frame that gave it back ran the 11th.
  EXPECT_EQ(FramesUntilEnd(box->channel), 21);
  EXPECT_TRUE(SOUND->musicChannel.IsPlaying());
}

TEST_F(SoundGame, MusicAndEffectsAreTraced) {
  // Started before the capture, so that start-up output stays out of the exact comparison below.
  Start(true);
  testing::internal::CaptureStdout();
  SOUND->PlayMusic("Music.wav");
  // The music is already playing, so this call must add no trace line: four calls, three lines.
  SOUND->PlayMusic("Music.wav");
  Component("Box")->Play();
  Component("Radio")->PlaySound("Jingle.wav");
  const std::string out = testing::internal::GetCapturedStdout();
  // No frame runs between the calls, so one frame number fits all the lines.
  const std::string frame = std::to_string(ENGINE->frame);
  EXPECT_EQ(out, "trace " + frame + " music Music.wav\n" + "trace " + frame +
                     " sound Jingle.wav\n" + "trace " + frame + " sound Jingle.wav\n");
}

TEST_F(SoundGame, TheDumpShowsTheSystemAndEachComponent) {
  Start();
  SOUND->PlayMusic("Music.wav");
  SOUND->MusicVolumeUp();
  SOUND->effectsGroup->SetMute(true);
  Component("Box")->Play();
  // Makes the component report both paused and playing below, as a held sound does.
  Component("Box")->Pause();
  const Json::Value dump = StateDump::Build();
  const Json::Value& sound = dump["systems"]["sound"];
  EXPECT_EQ(sound["music"].asString(), "Music.wav");
  EXPECT_EQ(sound["musicVolume"].asFloat(), 0.5f);
  EXPECT_EQ(sound["effectsVolume"].asFloat(), 0.25f);
  EXPECT_FALSE(sound["musicMuted"].asBool());
  EXPECT_TRUE(sound["effectsMuted"].asBool());
  const Json::Value& box = dump["objects"][0]["components"][0];
  EXPECT_EQ(box["type"].asString(), "SoundComponent");
  EXPECT_EQ(box["sound"].asString(), "Jingle.wav");
  EXPECT_TRUE(box["paused"].asBool());
  EXPECT_TRUE(box["playing"].asBool());
  const Json::Value& radio = dump["objects"][1]["components"][0];
  // Radio was never played. Music started through SOUND does not show as playing on a component.
  EXPECT_FALSE(radio["playing"].asBool());
}

// The sound list, read by the real binary: what is wrong is said once, on standard
// output, and the game goes on.
struct ListCase {
  const char* name;
  // Damages a tree that was valid until then.
  std::function<void(FixtureTree&)> spoil;
  // Each of these pieces must appear somewhere in the output; their order is not checked.
  std::vector<std::string> mentions;
};

class SoundListData : public ::testing::TestWithParam<ListCase> {};

TEST_P(SoundListData, IsReportedAndTheGameRunsOn) {
  const ListCase& c = GetParam();
  FixtureTree tree;
  tree.AddSound("Fine.wav", Tone(0.1));
  tree.AddArchetype("a", R"({"Archetype": "A", "Name": "Thing"})");
  tree.AddLevel("SplashScreen", {R"({"Archetype": "A", "Components": ["SoundComponent"]})"});
  // Comes after AddSound, which rewrites data/SoundList.json and would undo the damage.
  c.spoil(tree);
  GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "3"});
  // Status 0 after the three frames shows that a bad list is reported but does not end the game.
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("sound: silent output (headless)"), std::string::npos) << r.out;
  for (const std::string& m : c.mentions)
    EXPECT_NE(r.out.find(m), std::string::npos) << "missing \"" << m << "\" in: " << r.out;
}

// The pieces in brackets that depend on the parser or loader are cut off after the opening
// bracket, so only the game's own wording is compared.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundListData,
    ::testing::Values(
        ListCase{"Missing",
                 [](FixtureTree& t) { t.Remove("data/SoundList.json"); },
                 {"data/SoundList.json: cannot open the sound list; no sounds loaded"}},
        ListCase{"Unparsable",
                 [](FixtureTree& t) { t.Write("data/SoundList.json", "[\"Fine.wav\""); },
                 {"data/SoundList.json: not a list of sound files (", "no sounds loaded"}},
        ListCase{"NotAnArray",
                 [](FixtureTree& t) { t.Write("data/SoundList.json", "{\"a\": 1}"); },
                 {"data/SoundList.json: not a list of sound files (not an array)"}},
        ListCase{
            "FileMissing",
            [](FixtureTree& t) { t.Write("data/SoundList.json", "[\"Fine.wav\", \"Gone.wav\"]"); },
            {"data/Sounds/Gone.wav: cannot load the sound (", "it plays nothing"}},
        ListCase{
            "ListedTwice",
            [](FixtureTree& t) { t.Write("data/SoundList.json", "[\"Fine.wav\", \"Fine.wav\"]"); },
            {"\"Fine.wav\" is listed twice; loaded once"}},
        ListCase{"NotAName",
                 [](FixtureTree& t) { t.Write("data/SoundList.json", "[\"Fine.wav\", [1]]"); },
                 {"data/SoundList.json: \"sound list entry\" is not a string"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST_F(SoundGame, AListedSoundThatWouldNotLoadPlaysNothing) {
  // SetUp has already listed the name, and Write leaves the list alone, so the game finds a listed
  // file that it cannot decode.
  tree_.Write("data/Sounds/Jingle.wav", "not a sound");
  testing::internal::CaptureStdout();
  Start();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("data/Sounds/Jingle.wav: cannot load the sound"), std::string::npos) << out;
  SoundComponent* box = Component("Box");
  box->PlaySound("Jingle.wav");  // listed, so no fatal check
  EXPECT_FALSE(box->IsPlaying());
  // The component's own sound is the same broken file, so this path must stay silent too.
  box->Play();
  EXPECT_FALSE(box->IsPlaying());
}

}  // namespace
