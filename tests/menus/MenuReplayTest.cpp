// Headless replays of the real menu levels: the splash, every title-scene item into its
// screen and back, the scheme choosing the dream screens, and the quit confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Files.h"
#include "tests/support/MenuTree.h"

namespace {

std::string Taps(const std::vector<std::pair<int, const char*>>& taps) {
  std::string replay;
  for (const auto& [frame, key] : taps) replay += std::to_string(frame) + " tap " + key + "\n";
  return replay;
}

class MenuReplay : public ::testing::Test {
 protected:
  MenuTree tree_;
};

TEST_F(MenuReplay, TheSplashFadesToTheMenuAndSpaceCountsOnlyAfterThreeSeconds) {
  GameResult waited = tree_.Run("", 420);
  ASSERT_EQ(waited.status, 0) << waited.err;
  const long fadeEnd = FirstFrame(waited.TraceLines(), "switch SplashScreen Menu");
  // 3 s of logo, then 170 steps of fade: about 5.8 s of 1/60 s steps on 16 ms frames.
  EXPECT_GT(fadeEnd, 345);
  EXPECT_LT(fadeEnd, 375);
  EXPECT_EQ(FirstFrame(waited.TraceLines(), "music Menu.wav"), 0);

  // Released 3 frames after the press: the menu loads at the end of that frame.
  GameResult skipped = tree_.Run(Taps({{250, "SPACE"}}), 300);
  EXPECT_EQ(FirstFrame(skipped.TraceLines(), "switch SplashScreen Menu"), 253);

  // Before the delay the key is never polled, so the press is lost.
  GameResult early = tree_.Run(Taps({{60, "SPACE"}, {120, "SPACE"}}), 420);
  EXPECT_EQ(FirstFrame(early.TraceLines(), "switch SplashScreen Menu"), fadeEnd);
}

struct ItemCase {
  int downs;
  const char* item;
  const char* screen;
};

TEST_F(MenuReplay, EveryItemOpensItsScreenAndEscapeComesBack) {
  const ItemCase cases[] = {{1, "2", "HowToPlay"}, {2, "3", "OptionMenu"}, {3, "4", "Credits_c"}};
  for (const ItemCase& c : cases) {
    std::vector<std::pair<int, const char*>> taps;
    for (int i = 0; i < c.downs; ++i) taps.push_back({10 + 10 * i, "DOWN"});
    taps.push_back({60, "SPACE"});
    taps.push_back({100, "ESCAPE"});
    GameResult r = tree_.Run(Taps(taps), 130, "Menu");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = r.TraceLines();
    EXPECT_EQ(FirstFrame(lines, std::string("menu Menu ") + c.item), 63) << c.screen;
    EXPECT_EQ(FirstFrame(lines, std::string("switch Menu ") + c.screen), 63) << c.screen;
    EXPECT_EQ(FirstFrame(lines, std::string("switch ") + c.screen + " Menu"), 103) << c.screen;
    EXPECT_EQ(tree_.Dump()["level"].asString(), "Menu");
  }
}

TEST_F(MenuReplay, StartAsksForTheFirstRoom) {
  GameResult r = tree_.Run(Taps({{10, "SPACE"}}), 30, "Menu");
  EXPECT_EQ(FirstFrame(r.TraceLines(), "menu Menu 1"), 13);
  // The home chapter's rooms belong to another level set; without them the request drops.
  const bool left = FirstFrame(r.TraceLines(), "switch Menu Home_Room") == 13 ||
                    FirstFrame(r.TraceLines(), "request-dropped Home_Room") == 13;
  EXPECT_TRUE(left) << r.out;
}

TEST_F(MenuReplay, TheSchemeShowingChoosesTheOptionsScreen) {
  // The first flash (from 7.5 s) ends in the normal scheme, the second (9 s after it) in
  // the dream scheme, the third back in the normal one.
  struct Case {
    int frame;
    const char* screen;
  };
  for (const Case& c : {Case{600, "OptionMenu"}, Case{1250, "OptionMenu_somnel"}, Case{1850, "OptionMenu"}}) {
    GameResult r = tree_.Run(Taps({{c.frame - 20, "DOWN"}, {c.frame - 10, "DOWN"}, {c.frame, "SPACE"}}),
                             c.frame + 10, "Menu");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> switches = Matching(r.TraceLines(), "switch Menu ");
    ASSERT_EQ(switches.size(), 1u) << c.frame;
    EXPECT_EQ(switches[0], "trace " + std::to_string(c.frame + 3) + " switch Menu " + c.screen);
  }
}

TEST_F(MenuReplay, QuitThenYesEndsTheRun) {
  GameResult r = tree_.Run(Taps({{10, "UP"}, {20, "SPACE"}, {40, "SPACE"}}), 400, "Menu");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = r.TraceLines();
  EXPECT_EQ(FirstFrame(lines, "menu Menu 5"), 23);
  EXPECT_EQ(FirstFrame(lines, "menu Menu 6"), 43);
  // The loop stops after the frame in which Yes was chosen.
  EXPECT_EQ(tree_.Dump()["frame"].asInt(), 44);
}

TEST_F(MenuReplay, QuitThenNoOrEscapeClosesTheConfirmation) {
  for (const char* close : {"no", "escape"}) {
    std::vector<std::pair<int, const char*>> taps = {{10, "UP"}, {20, "SPACE"}};
    if (std::string(close) == "no") {
      taps.push_back({30, "RIGHT"});
      taps.push_back({40, "SPACE"});
    } else {
      taps.push_back({40, "ESCAPE"});
    }
    GameResult r = tree_.Run(Taps(taps), 60, "Menu");
    ASSERT_EQ(r.status, 0) << r.err;
    if (std::string(close) == "no") {
      EXPECT_EQ(FirstFrame(r.TraceLines(), "menu Menu 7"), 43);
    }
    Json::Value dump = tree_.Dump();
    EXPECT_EQ(dump["frame"].asInt(), 60) << close;
    EXPECT_FALSE(dump::Field(dump, "Menu_Button", "confirmOpen").asBool()) << close;
    EXPECT_EQ(dump::Field(dump, "Menu_Button", "selection").asInt(), 1) << close;
    EXPECT_FALSE(dump::Component(dump, "Comfirmation_Box", "SpriteRenderer")["visible"].asBool()) << close;
    EXPECT_FALSE(dump::Component(dump, "Yes_Button", "TextRenderer")["visible"].asBool()) << close;
    EXPECT_DOUBLE_EQ(dump::Component(dump, "Menu_Button", "Transform")["position"]["x"].asDouble(), -88.0);
  }
}

TEST_F(MenuReplay, AMissingMenuObjectIsReportedNotACrash) {
  // The title scene without its flash: a data mistake that names the level and the object.
  std::string menu = ReadFile(tree_.Path("data/Levels/Menu.json"));
  const size_t at = menu.find("\"Name\": \"Flash\"");
  ASSERT_NE(at, std::string::npos);
  menu.replace(at, 15, "\"Name\": \"Flush\"");
  tree_.Write("data/Levels/Menu.json", menu);
  GameResult r = tree_.Run("", 5, "Menu");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("NewMainMenu"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("level \"Menu\" has no object \"Flash\""), std::string::npos) << r.err;
}

}  // namespace
