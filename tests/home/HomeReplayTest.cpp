// The two home replays of tests/replays, played headless on the game's own data from the
// repository root: the morning from the splash screen to the front door, and the evening
// from the F3 jump to the dream living room's front door. Checked on the trace (rooms,
// lines, music, sounds, in order) and on the state dump after the last frame.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/MenuTree.h"

namespace {

struct Played {
  GameResult result;
  std::vector<std::string> trace;
  Json::Value dump;
};

Played Play(const std::string& replay, int frames) {
  FixtureTree scratch;  // only a place for the dump
  Played p;
  p.result = GameProcess::Run({"--headless", "--frame-ms", "16", "--frames", std::to_string(frames),
                               "--trace", "--replay", "tests/replays/" + replay, "--dump",
                               scratch.Path("dump.json")});
  p.trace = p.result.TraceLines();
  std::ifstream in(scratch.Path("dump.json"));
  Json::CharReaderBuilder builder;
  std::string errors;
  Json::parseFromStream(builder, in, &p.dump, &errors);
  return p;
}

// The frame of each part, each found after the one before it; -1 from the first missing
// part on.
std::vector<long> InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  std::vector<long> frames;
  size_t at = 0;
  for (const std::string& part : parts) {
    while (at < lines.size() && lines[at].find(part) == std::string::npos) ++at;
    if (at == lines.size()) {
      frames.resize(parts.size(), -1);
      return frames;
    }
    frames.push_back(std::stol(lines[at].substr(6)));
    ++at;
  }
  return frames;
}

void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  const std::vector<long> frames = InOrder(lines, parts);
  for (size_t i = 0; i < parts.size(); ++i) EXPECT_GE(frames[i], 0) << "missing or out of order: " << parts[i];
}

TEST(HomeReplay, TheMorningFromTheSplashScreenToTheFrontDoor) {
  const Played p = Play("home_morning.txt", 1800);
  ASSERT_EQ(p.result.status, 0) << p.result.err;
  ExpectInOrder(p.trace, {"switch SplashScreen Menu", "menu Menu 1", "switch Menu Home_Room",
                          "music Home BGM BEST.wav", "level-start Home_Room", "dialogue 0 A",
                          "text A 0 ", "text A 1 ", "text A 2 \"Use the Arrow keys to move.\"",
                          "event Sink", "sound Sink.wav", "text Sink \"", "event Clothes",
                          "sound ChangeClothes.wav", "text After Change \"", "sound DoorOpen.wav",
                          "switch Home_Room Home_Living", "event Exit Home", "sound DoorOpen.wav",
                          "request-dropped ClassRoom"});
  // Dressed, the door opens without a word; the dropped request ends the walk once, with
  // one door sound, and the room stays quiet behind the black cover.
  EXPECT_TRUE(Matching(p.trace, "text Exit Home").empty());
  EXPECT_TRUE(Matching(p.trace, "text Clothes").empty());
  EXPECT_EQ(Matching(p.trace, "request-dropped").size(), 1u);
  EXPECT_EQ(Matching(p.trace, "sound DoorOpen.wav").size(), 2u);
  EXPECT_EQ(Matching(p.trace, "music ").size(), 2u) << "the menu's, then the home's for every room";

  const Json::Value& d = p.dump;
  EXPECT_EQ(d["level"].asString(), "Home_Living");
  EXPECT_EQ(d["systems"]["sound"]["music"].asString(), "Home BGM BEST.wav");
  EXPECT_EQ(dump::Field(d, "Home_Data", "progress").asInt(), 3);
  EXPECT_EQ(dump::Component(d, "Player", "SpriteRenderer")["name"].asString(), "player_front");
  EXPECT_TRUE(dump::Component(d, "Exit Home_Trigger", "RigidBody")["ghost"].asBool());
  EXPECT_TRUE(dump::Field(d, "Exit Home_Event", "done").asBool());
  EXPECT_EQ(dump::Component(d, "LevelTransitor", "SpriteRenderer")["color"]["A"].asFloat(), 255.0f);
}

TEST(HomeReplay, TheEveningFromF3ToTheDreamLivingRoomsFrontDoor) {
  const Played p = Play("home_evening.txt", 1300);
  ASSERT_EQ(p.result.status, 0) << p.result.err;
  const std::vector<long> at =
      InOrder(p.trace, {"reset Home_Living_After", "text string \"Home at last.", "event TV",
                        "sound TV_SkippingChannels.wav", "text string \"...clear skies",
                        "sound TV_WhiteNoise.wav", "switch Home_Living_After Home_Living_Somnel",
                        "music FinalSomnel.wav", "text string \"Wait...", "dialogue 0 B", "text B 0 ",
                        "text B 1 ", "text B 2 ", "text B 3 ", "sound DoorOpen.wav",
                        "request-dropped Courtyard_After"});
  for (long frame : at) ASSERT_GE(frame, 0) << p.result.out;
  // 1.5 s each at 16 ms frames: 90 steps of 1/60 s take 94 frames.
  EXPECT_EQ(at[5] - at[2], 94);
  EXPECT_EQ(at[6] - at[5], 95);
  EXPECT_EQ(Matching(p.trace, "text string \"Home at last.").size(), 1u);
  EXPECT_EQ(Matching(p.trace, "dialogue ").size(), 1u);

  const Json::Value& d = p.dump;
  EXPECT_EQ(d["level"].asString(), "Home_Living_Somnel");
  EXPECT_EQ(d["previous"].asString(), "Home_Living_After");
  EXPECT_EQ(d["systems"]["sound"]["music"].asString(), "FinalSomnel.wav");
  EXPECT_FALSE(dump::Field(d, "Home_Manager", "pending").asBool());
  EXPECT_EQ(dump::Component(d, "Player", "SpriteRenderer")["name"].asString(), "player_front");
}

}  // namespace
