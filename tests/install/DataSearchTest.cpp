// Where the game finds its data tree: --root, the working directory, the executable's
// directory and its parents, an install's share/quillmoor, and one line naming every
// place tried (status 1) when none holds one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/DataRoot.h"
#include "tests/install/Shell.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

void MakeTree(const std::string& dir) {
  fs::create_directories(dir + "/data");
  std::ofstream(dir + "/data/config.ini") << "[Setting]\n";
}

}  // namespace

TEST(DataSearch, CandidatesRunFromTheWorkingDirectoryUpTheExecutablesParentsToTheInstall) {
  struct Case {
    const char* cwd;
    const char* exe;
    const char* installed;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"/home/p", "/src/q/build/quillmoor", "/usr/share/quillmoor",
       {"/home/p", "/src/q/build", "/src/q", "/src", "/", "/src/q/share/quillmoor",
        "/usr/share/quillmoor"}},
      // An install: bin/ beside share/quillmoor; places tried twice are tried once.
      {"/", "/opt/qm/bin/quillmoor", "/usr/local/share/quillmoor",
       {"/", "/opt/qm/bin", "/opt/qm", "/opt", "/opt/qm/share/quillmoor",
        "/usr/local/share/quillmoor"}},
      // No executable path known (no /proc): the working directory and the install.
      {"/tmp", "", "/usr/share/quillmoor", {"/tmp", "/usr/share/quillmoor"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataRoot::Candidates(c.cwd, c.exe, c.installed), c.expected) << c.exe;
}

TEST(DataSearch, TheFirstPlaceHoldingConfigIniWinsAndTheOthersAreListed) {
  const std::string dir = FreshDir("datasearch");
  MakeTree(dir + "/second");
  MakeTree(dir + "/third");
  fs::create_directories(dir + "/first/data");  // a data folder without config.ini is none
  std::string looked;
  EXPECT_EQ(DataRoot::Find({dir + "/first", dir + "/second", dir + "/third"}, looked),
            dir + "/second");
  EXPECT_EQ(looked, dir + "/first");
  EXPECT_EQ(DataRoot::Find({dir + "/first", dir + "/none"}, looked), "");
  EXPECT_EQ(looked, dir + "/first, " + dir + "/none");
  fs::remove_all(dir);
}

TEST(DataSearch, TheBuiltBinaryRunsFromAnyDirectory) {
  const std::string dir = FreshDir("elsewhere");
  const ShellResult r = RunIn(dir, Quoted(GameProcess::Binary()) +
                                       " --headless --frames 30 --trace --dump dump.json");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("trace 0 level-start SplashScreen"), std::string::npos) << r.out;
  // A relative output path still names a file where the player asked for it.
  EXPECT_TRUE(fs::exists(dir + "/dump.json"));
  fs::remove_all(dir);
}

TEST(DataSearch, RootStillNamesTheTree) {
  const std::string dir = FreshDir("root");
  const ShellResult r = RunIn(dir, Quoted(GameProcess::Binary()) + " --root " +
                                       Quoted(OSTRELS_SOURCE_DIR) + " --headless --frames 5");
  EXPECT_EQ(r.status, 0) << r.out;
  fs::remove_all(dir);
}

TEST(DataSearch, NoTreeAnywhereIsOneLineNamingThePlacesAndStatusOne) {
  const std::string dir = FreshDir("lonely");
  fs::copy_file(GameProcess::Binary(), dir + "/quillmoor");
  fs::permissions(dir + "/quillmoor", fs::perms::owner_all, fs::perm_options::add);
  const ShellResult r = RunIn(dir, "./quillmoor --headless --frames 5");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "quillmoor: no data tree (data/config.ini) found; looked in " + dir + ", /tmp, /, " +
                       "/tmp/share/quillmoor, " + DataRoot::InstalledDir() + "\n");
  fs::remove_all(dir);
}

TEST(DataSearch, HelpAndVersionEndWithStatusZero) {
  const ShellResult help = RunIn("/", Quoted(GameProcess::Binary()) + " --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: quillmoor", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--config-dir DIR"), std::string::npos);
  const ShellResult version = RunIn("/", Quoted(GameProcess::Binary()) + " --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("quillmoor ", 0), 0u) << version.out;
}
