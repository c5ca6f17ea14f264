// SIGTERM and SIGINT end a headless or --control run as the quit message does: the frame
// ends, the trace is complete, the dump is written and the status is 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/ControlSession.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"

namespace {

const char* kGood = R"({"Archetype": "A", "Name": "Thing", "Components": ["Transform"]})";

class QuitSignals : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { tree_.AddLevel("SplashScreen", {kGood}); }
  FixtureTree tree_;
};

TEST_P(QuitSignals, EndAHeadlessRunCleanly) {
  const std::string out = tree_.Path("out.txt");
  const std::string dump = tree_.Path("d.json");
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    freopen(out.c_str(), "w", stdout);
    // No frame count: the run only ends by the signal.
    execl(GameProcess::Binary().c_str(), "quillmoor", "--root", tree_.Root().c_str(), "--headless",
          "--frame-ms", "16", "--trace", "--dump", dump.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Some frames run first (or the start-up is still going: it waits for the first frame).
  usleep(300000);
  kill(pid, GetParam());
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string text = ReadFile(out);
  EXPECT_NE(text.find(" quit"), std::string::npos) << text.substr(0, 400);
  EXPECT_EQ(ReadFile(dump).rfind("{\"frame\"", 0), 0u);
}

TEST_P(QuitSignals, EndAControlRunWaitingForItsNextCommand) {
  const std::string dump = tree_.Path("d.json");
  ControlSession game({"--root", tree_.Root(), "--headless", "--trace", "--dump", dump});
  game.Send("step 3");
  kill(game.Pid(), GetParam());
  // The run ends by itself; closing its input (as Finish does) would end it anyway, but
  // without the frame the quit takes.
  usleep(300000);
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_EQ(ReadFile(dump).rfind("{\"frame\":4,", 0), 0u) << ReadFile(dump).substr(0, 40);
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, QuitSignals, ::testing::Values(SIGTERM, SIGINT));

}  // namespace
