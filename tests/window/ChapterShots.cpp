// ExpectChapterShots: one run of the game per shot.
#include "tests/window/ChapterShots.h"

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"
#include "tests/support/Golden.h"

// Writes the window settings once, then for each shot replaces the replay file, runs the game to a
// screenshot in the tree and compares that with the golden of the same name.
void ExpectChapterShots(HomeTree& tree, const std::vector<ChapterShot>& shots) {
  tree.Write("data/config.ini", "[Setting]\nwindowsX=640\nwindowsY=360\nfullscreen=0\nLevel_dir=data/\nvsync=0\n");
  for (const ChapterShot& shot : shots) {
    SCOPED_TRACE(shot.golden);
    const std::string actual = tree.Path(shot.golden);
    tree.Write("input.replay", shot.replay);
    GameResult r = GameProcess::Run({"--root", tree.Root(), "--start-level", shot.startLevel, "--frame-ms", "16",
                                     "--frames", std::to_string(shot.frames), "--replay", tree.Path("input.replay"),
                                     "--screenshot", actual});
    // Leaves the function on failure, so neither this shot's comparison nor the later shots run.
    ASSERT_EQ(r.status, 0) << r.err;
    Golden::ExpectFile(actual, shot.golden, {24, 0.002});
  }
}
