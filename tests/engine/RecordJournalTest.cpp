// --record is a journal: every line goes to the disk as it is taken (to a hidden file
// beside the target), and the record is put in place when the run ends, also when a
// fatal check ends it. A run killed outright leaves the journal, whole lines only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

namespace {

const char* kGood = R"({"Archetype": "A", "Name": "Thing", "Components": ["Transform"]})";

TEST(RecordJournal, ARunStoppedByBadDataKeepsItsRecord) {
  FixtureTree tree;
  tree.AddLevel("SplashScreen", {kGood});
  // F1 rebuilds the game at the first school room, whose only entry cannot be made.
  tree.AddLevel("ClassRoom", {R"({"Name": "Broken", "Components": ["NoSuchComponent"]})"});
  tree.Write("in.txt", "2 tap LEFT 2\n6 tap F1 2\n");
  const std::string record = tree.Path("r.txt");
  const GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frame-ms", "16",
                                         "--frames", "40", "--replay", tree.Path("in.txt"),
                                         "--record", record});
  ASSERT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("NoSuchComponent"), std::string::npos) << r.err;
  const std::string text = ReadFile(record);
  EXPECT_NE(text.find("2 down LEFT\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" up F1\n"), std::string::npos) << text;
  for (const auto& e : std::filesystem::directory_iterator(tree.Root())) {
    EXPECT_EQ(e.path().filename().string().rfind(".r.txt.tmp-", 0), std::string::npos) << e.path();
  }
}

TEST(RecordJournal, AKilledRunLeavesItsJournalOfWholeLines) {
  FixtureTree tree;
  tree.AddLevel("SplashScreen", {kGood});
  tree.Write("in.txt", "1 tap X 2\n5 tap LEFT 3\n");
  const std::string record = tree.Path("r.txt");
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // No frame count: the run goes on until it is killed.
    execl(GameProcess::Binary().c_str(), "quillmoor", "--root", tree.Root().c_str(), "--headless",
          "--replay", tree.Path("in.txt").c_str(), "--record", record.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Killed once the journal holds the last key (or after ten seconds).
  const std::string journal = tree.Path(".r.txt.tmp-" + std::to_string(pid));
  for (int i = 0; i < 200 && ReadFile(journal).find("8 up LEFT\n") == std::string::npos; ++i)
    usleep(50000);
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_FALSE(std::filesystem::exists(record));
  const std::string text = ReadFile(journal);
  ASSERT_FALSE(text.empty()) << journal;
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("1 down X\n"), std::string::npos) << text.substr(0, 400);
  EXPECT_NE(text.find("8 up LEFT\n"), std::string::npos) << text.substr(0, 400);
}

}  // namespace
