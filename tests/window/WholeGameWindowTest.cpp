// The whole game in a real window: tests/replays/whole_game.txt played in a 640 x 360
// window on a copy of the game's data gives the trace the headless run gives, line for
// line, and shoots one frame of every chapter on the way, each compared with its golden
// at the chapter goldens' tolerance. The shots are also left in tmp/whole_game/ of the
// repository, in story order, for a reviewer to look through.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Golden.h"
#include "tests/support/HomeTree.h"
#include "tests/support/ReplayRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = OSTRELS_SOURCE_DIR;
const fs::path kReplay = kSource / "tests/replays/whole_game.txt";

struct Shot {
  const char* golden;
  int frame;  // of the whole game, counted from 1 (as --frames N --screenshot)
};

// One frame well inside each chapter (the frames of whole_game.expect).
const std::vector<Shot> kShots = {
    {"whole_01_title.png", 1000},      {"whole_02_bedroom.png", 2500},
    {"whole_03_classroom.png", 4500},  {"whole_04_hospital.png", 13700},
    {"whole_05_library.png", 16150},   {"whole_06_evening.png", 35100},
    {"whole_07_last_dream.png", 36500}, {"whole_08_dungeon.png", 47800},
    {"whole_09_ending.png", 59000},    {"whole_10_new_game.png", 62250},
};

// The frame count of the sidecar's run line.
std::string SidecarFrames() {
  for (const std::string& line : ReadLines((kSource / "tests/replays/whole_game.expect").string())) {
    std::istringstream words(line);
    std::string verb, option, frames;
    words >> verb >> option >> frames;
    if (verb == "run" && option == "--frames") return frames;
  }
  return "0";
}

TEST(WholeGameWindow, TheWholeGameInAWindowGivesTheHeadlessTraceAndAShotOfEveryChapter) {
  const std::string frames = SidecarFrames();
  HomeTree tree;
  tree.Write("data/config.ini", "[Setting]\nwindowsX=640\nwindowsY=360\nfullscreen=0\nLevel_dir=data/\nvsync=0\n");
  const fs::path folder = kSource / "tmp/whole_game";
  fs::create_directories(folder);
  std::vector<std::string> args = {"--root",   tree.Root(), "--frame-ms", "16",   "--frames",
                                   frames,     "--trace",   "--replay",   kReplay.string()};
  for (const Shot& shot : kShots) args.insert(args.end(), {"--shot", std::to_string(shot.frame), (folder / shot.golden).string()});
  const GameResult windowed = GameProcess::Run(args);
  ASSERT_EQ(windowed.status, 0) << windowed.err;

  const ReplayRun headless = PlayReplay({.root = tree.Root(), .replay = kReplay.string(), .extra = {"--frames", frames}});
  ASSERT_EQ(headless.result.status, 0) << headless.result.err;
  EXPECT_GT(headless.trace.size(), 1000u);
  EXPECT_TRUE(windowed.TraceLines() == headless.trace) << "the window's trace differs from the headless one";

  for (const Shot& shot : kShots) {
    SCOPED_TRACE(shot.golden);
    const fs::path actual = folder / shot.golden;
    ASSERT_TRUE(fs::exists(actual)) << "no shot of frame " << shot.frame;
    Golden::ExpectFile(actual.string(), shot.golden, {24, 0.002});
  }
}

}  // namespace
