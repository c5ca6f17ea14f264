// The ending's scenes and closing screen on the game's own levels (a copy of the data),
// in process with the trace captured: each home scene at 16 and 50 ms frames reaches its
// end or its level request with the text boxes closed as a player closes them and never
// gives control back early; the bedroom's beats wait for the caption; the closing
// screen's rhythm and its reset; and every partner missing in turn.
#include <gtest/gtest.h>
#include <json/value.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/RunOptions.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/ending/Ending.h"
#include "tests/support/GameProcess.h"
#include "tests/support/HomeTree.h"
#include "tests/support/TestRoom.h"
#include "tests/support/TextBox.h"
#include "tests/support/TraceLines.h"

namespace {

constexpr int kSecond = 60;  // steps

class EndingRooms : public ::testing::Test {
 protected:
  TestRoom& Start(const std::string& level, int frameMs = 16) {
    return room_.Start(level, frameMs, true);
  }
  // Runs the game with the trace captured; the output (failures inside it are printed).
  std::string Captured(const std::function<void()>& run) {
    testing::internal::CaptureStdout();
    run();
    room_.Stop();
    const std::string out = testing::internal::GetCapturedStdout();
    if (HasFailure()) std::printf("%s\n", out.substr(0, 20000).c_str());
    return out;
  }
  static TextManager* Text() { return textbox::Box(); }
  // Plays the scene of level to its end: X closes each box once it has shown for a while.
  // While the scene runs, closing a box never gives the hero control. False if the scene
  // did not end (or leave its level) within the limit.
  bool PlayScene(const std::string& level, int frameLimit) {
    for (int frame = 0; frame < frameLimit; ++frame) {
      if (TestRoom::Level() != level) return true;
      auto* scene = TestRoom::Script<CinematicEvent>("CinematicTrigger");
      if (scene && scene->triggered && !scene->running) return true;
      if (Text() && Text()->active) {
        room_.Frames(20);
        room_.Tap(keys::kKeyX);  // completes the line if it is still typing
        room_.Frames(5);
        if (Text()->active) room_.Tap(keys::kKeyX);
        if (TestRoom::Level() == level && scene && scene->running) {
          auto* hero = TestRoom::Script<PlayerBehaviour>("Player");
          EXPECT_FALSE(hero && hero->controllable) << "a closed box gave control back mid-scene";
        }
        continue;
      }
      room_.Frames(1);
    }
    return false;
  }
  void Remove(const std::string& level, const std::string& object) {
    Json::Value data = tree_.Level(level);
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& entry : data["GameObjects"])
      if (entry["Name"].asString() != object) kept.append(entry);
    data["GameObjects"] = kept;
    tree_.WriteLevel(level, data);
  }
  Json::Value& EntryOf(Json::Value& data, const std::string& name) {
    for (Json::Value& entry : data["GameObjects"])
      if (entry["Name"].asString() == name) return entry;
    static Json::Value none;
    return none;
  }

  TestRoom room_{std::make_unique<HomeTree>()};
  HomeTree& tree_ = static_cast<HomeTree&>(room_.Tree());
};

struct SceneCase {
  const char* level;
  int frameMs;
  const char* last;  // the trace line that ends it
};

class EndScene : public EndingRooms, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(EndScene, ReachesItsEndWithTheBoxesClosedAsAPlayerClosesThem) {
  const SceneCase& c = GetParam();
  const int limit = 60 * 1000 / c.frameMs;  // a minute of frames
  bool ended = false;
  const std::string out = Captured([&] {
    Start(c.level, c.frameMs);
    ended = PlayScene(c.level, limit);
  });
  EXPECT_TRUE(ended) << "the scene stalled";
  const std::vector<std::string> lines = TraceLinesOf(out);
  ExpectInOrder(lines, {std::string("scene start ") + c.level, c.last});
}

INSTANTIATE_TEST_SUITE_P(
    Ending, EndScene,
    ::testing::Values(SceneCase{"Home_Room_End", 16, "scene end Home_Room_End"},
                      SceneCase{"Home_Room_End", 50, "scene end Home_Room_End"},
                      SceneCase{"Home_Living_End", 16, "switch Home_Living_End Home_Living_Somnel_End"},
                      SceneCase{"Home_Living_End", 50, "switch Home_Living_End Home_Living_Somnel_End"},
                      SceneCase{"Home_Living_Somnel_End", 16, "switch Home_Living_Somnel_End Ending"},
                      SceneCase{"Home_Living_Somnel_End", 50, "switch Home_Living_Somnel_End Ending"}));

TEST_F(EndingRooms, TheBedroomsBeatsWaitForTheCaptionToFadeToNothing) {
  TestRoom& game = Start("Home_Room_End");
  game.Steps(3);
  auto* scene = TestRoom::Script<CinematicEvent>("CinematicTrigger");
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(scene->running);
  GameObject* weeks = TestRoom::Object("weeks");
  GameObject* top = TestRoom::Object("CinematicBorder_1");
  const float restY = top->GetComponent<Transform>()->position.y;
  int steps = 3;
  while (scene->step == 0 && steps < 20 * kSecond) {
    EXPECT_EQ(top->GetComponent<Transform>()->position.y, restY) << "the bars wait for the caption";
    if (steps < 3 * kSecond + kSecond / 2) {
      EXPECT_EQ(weeks->GetComponent<SpriteRenderer>()->color.a, 255.0f);
    }
    game.Steps(1);
    ++steps;
  }
  EXPECT_GE(steps, 3 * kSecond + kSecond / 2) << "not before 3.5 s";
  EXPECT_EQ(weeks->GetComponent<SpriteRenderer>()->color.a, 0.0f);
  EXPECT_EQ(weeks->GetComponent<TextRenderer>()->color.a, 0.0f);
  EXPECT_FALSE(scene->barsIn);
  game.Steps(2 * kSecond + 2);
  EXPECT_TRUE(scene->barsIn) << "then the bars come in over two seconds";
}

// The bedroom is the one end room that gives control back: once the bars are out he
// walks, and the pause screen opens from it.
TEST_F(EndingRooms, AfterTheBedroomsSceneTheHeroWalksAndCanPause) {
  TestRoom& game = Start("Home_Room_End");
  ASSERT_TRUE(PlayScene("Home_Room_End", 60 * kSecond));
  auto* hero = TestRoom::Script<PlayerBehaviour>("Player");
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->controllable);
  game.Frames(5);
  game.Tap(keys::kEscape);
  game.Frames(5);
  EXPECT_EQ(TestRoom::Level(), "PauseMenu");
}

// The closing screen, as a small table of what it types into.
TEST_F(EndingRooms, TheClosingScreenTypesItsLinesInItsRhythmAndResetsIntoTheMenu) {
  const std::string out = Captured([&] {
    TestRoom& game = Start("Ending");
    game.Steps(25 * kSecond);
  });
  const std::vector<std::string> lines = TraceLinesOf(out);
  std::vector<long> at;
  for (int i = 0; i < 4; ++i) at.push_back(FirstFrame(lines, "ending line " + std::to_string(i)));
  const long final = FirstFrame(lines, "ending final");
  const long reset = FirstFrame(lines, "reset Menu");
  for (long f : at) ASSERT_GE(f, 0);
  ASSERT_GE(final, 0);
  ASSERT_GE(reset, 0);
  const long first = static_cast<long>(std::string(Ending::kLines[0]).size());
  // The heading takes 51 steps; the first line is followed by 2.5 s, each later line
  // starts 2.5 s after the one before began.
  EXPECT_NEAR(at[0], 52, 2);
  EXPECT_NEAR(at[1] - at[0], first + 151, 2);
  EXPECT_NEAR(at[2] - at[1], 150, 1);
  EXPECT_NEAR(at[3] - at[2], 150, 1);
  EXPECT_NEAR(final - at[3], 150 + 51, 2);
  EXPECT_NEAR(reset - final, 8 * kSecond, 1);
  EXPECT_EQ(FirstFrame(lines, "switch Ending Menu"), reset)
      << "the switch and the reset in one frame";
}

TEST_F(EndingRooms, ALineOfHundredAndFiftyCharactersStartsTheNextAtOnce) {
  const std::string out = Captured([&] {
    TestRoom& game = Start("Ending");
    game.Steps(1);
    TestRoom::Script<Ending>("Ending_Card")->lines[1] = std::string(150, 'z');
    game.Steps(20 * kSecond);
  });
  const std::vector<std::string> lines = TraceLinesOf(out);
  const long second = FirstFrame(lines, "ending line 1");
  const long third = FirstFrame(lines, "ending line 2");
  ASSERT_GE(second, 0);
  ASSERT_GE(third, 0);
  EXPECT_NEAR(third - second, 151, 1) << "the typing took the whole 2.5 s";
}

struct CardCase {
  const char* name;
  std::function<void(Json::Value&)> change;
  int typed;               // lines typed
  const char* diagnostic;  // or empty
};

class ClosingScreen : public EndingRooms, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ClosingScreen, ReachesTheResetWhateverItsLevelHolds) {
  const CardCase& c = GetParam();
  Json::Value data = tree_.Level("Ending");
  c.change(data);
  tree_.WriteLevel("Ending", data);
  std::vector<std::string> texts;
  const std::string out = Captured([&] {
    TestRoom& game = Start("Ending");
    game.Steps(12 * kSecond);
    for (int i = 0; i < 5; ++i) {
      GameObject* text = TestRoom::Object("Text" + std::to_string(i));
      texts.push_back(text ? text->FindComponent<TextRenderer>()->text : "-");
    }
    auto* card = TestRoom::Object("Ending_Card");
    if (card) {
      EXPECT_LE(card->FindComponent<TextRenderer>()->color.a, 255.0f);
    }
    game.Steps(10 * kSecond);
  });
  const std::vector<std::string> lines = TraceLinesOf(out);
  EXPECT_EQ(static_cast<int>(Matching(lines, "ending line ").size()), c.typed);
  EXPECT_GE(FirstFrame(lines, "ending final"), 0);
  EXPECT_GE(FirstFrame(lines, "reset Menu"), 0);
  for (int i = 0; i < c.typed; ++i) EXPECT_EQ(texts[i], Ending::kLines[i]);
  if (texts.size() > 4 && texts[4] != "-") {
    EXPECT_EQ(texts[4], "") << "a fifth object stays empty";
  }
  if (*c.diagnostic) {
    EXPECT_EQ(Occurrences(out, c.diagnostic), 1u);
  }
}

Json::Value& Named(Json::Value& data, const std::string& name) {
  for (Json::Value& entry : data["GameObjects"])
    if (entry["Name"].asString() == name) return entry;
  static Json::Value none;
  return none;
}

void Drop(Json::Value& data, const std::string& name) {
  Json::Value kept(Json::arrayValue);
  for (const Json::Value& entry : data["GameObjects"])
    if (entry["Name"].asString() != name) kept.append(entry);
  data["GameObjects"] = kept;
}

INSTANTIATE_TEST_SUITE_P(
    Ending, ClosingScreen,
    ::testing::Values(
        CardCase{"FourLines", [](Json::Value&) {}, 4, ""},
        CardCase{"HeadingFromAlpha3",
                 [](Json::Value& d) { Named(d, "Ending_Card")["TextRenderer"]["color"]["A"] = 3; }, 4, ""},
        CardCase{"FiveTexts",
                 [](Json::Value& d) {
                   Json::Value extra = Named(d, "Text3");
                   extra["Name"] = "Text4";
                   extra["Transform"]["position"]["y"] = 220;
                   d["GameObjects"].append(extra);
                 },
                 4, "more than four \"Text\" objects"},
        CardCase{"ThreeTexts", [](Json::Value& d) { Drop(d, "Text3"); }, 3, ""},
        CardCase{"NoTitle", [](Json::Value& d) { Drop(d, "Quillmoor"); }, 4, "no object \"Quillmoor\""},
        CardCase{"NoTypingSound",
                 [](Json::Value& d) {
                   Json::Value& card = Named(d, "Ending_Card");
                   Json::Value components(Json::arrayValue);
                   for (const Json::Value& c : card["Components"])
                     if (c.asString() != "SoundComponent") components.append(c);
                   card["Components"] = components;
                   card.removeMember("SoundComponent");
                 },
                 4, "no SoundComponent on the card"}),
    [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

// A partner of a scene missing in turn: one diagnostic, and the scene still reaches its
// end or its request.
struct PropCase {
  const char* level;
  const char* object;
  const char* last;
};

class MissingProp : public EndingRooms, public ::testing::WithParamInterface<PropCase> {};

TEST_P(MissingProp, OneDiagnosticAndTheSceneStillEnds) {
  const PropCase& c = GetParam();
  Remove(c.level, c.object);
  bool ended = false;
  const std::string out = Captured([&] {
    Start(c.level);
    ended = PlayScene(c.level, 60 * kSecond);
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(Occurrences(out, std::string("no object \"") + c.object + "\""), 1u);
  EXPECT_GE(FirstFrame(TraceLinesOf(out), c.last), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ending, MissingProp,
    ::testing::Values(PropCase{"Home_Room_End", "weeks", "scene end Home_Room_End"},
                      PropCase{"Home_Room_End", "Papers", "scene end Home_Room_End"},
                      PropCase{"Home_Living_End", "player_sprite", "switch Home_Living_End"},
                      PropCase{"Home_Living_End", "SleepAnim", "switch Home_Living_End"},
                      PropCase{"Home_Living_End", "SoundManager", "switch Home_Living_End"},
                      PropCase{"Home_Living_Somnel_End", "SleepAnim", "switch Home_Living_Somnel_End"},
                      PropCase{"Home_Living_Somnel_End", "LevelTransitor", "switch Home_Living_Somnel_End"}));

}  // namespace
