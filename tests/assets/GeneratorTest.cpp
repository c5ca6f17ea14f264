// The generator itself: the same sources give the same bytes on every run, and bad sources
// stop it with the file, the line and the reason, never a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace {

// assetgen is built beside the game; a build without the asset step has none.
fs::path Generator() {
#ifdef OSTRELS_BINARY
    // The generator is looked for in the folder that holds OSTRELS_BINARY, so the two must be
    // built into the same place.
    fs::path p = fs::path(OSTRELS_BINARY).parent_path() / "assetgen";
    // The path is returned only when the file is there. In every other case the function falls
    // through to the empty path, which both tests take as the signal to skip.
    if (fs::exists(p)) return p;
#endif
    return {};
}

// Gives the caller an empty directory. The process id keeps two test runs at the same time out of
// each other's files, and the removal clears what an earlier process with the same id left behind.
// The caller deletes it at the end, so an ASSERT that fails before that leaves it in the temp
// directory.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("ostrels_assetgen_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

int Shell(const std::string& command) {
    // std::system returns a wait status, not the exit code, so it has to be unpacked before it can
    // be compared with 0 or 1. A shell ended by a signal gives -1, which no real exit code equals.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Generator, TheSameSourcesGiveTheSameBytes) {
    fs::path gen = Generator();
    if (gen.empty()) GTEST_SKIP() << "no assetgen in this build";
    fs::path out = FreshDir("again");
    // "assets" and, further down, "data" are relative paths, so the test must run from the
    // directory that holds both.
    ASSERT_EQ(Shell(gen.string() + " all assets " + out.string()), 0);
    int files = 0;
    for (auto& e : fs::recursive_directory_iterator(out)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), out);
        // The walk goes over the new output only: a file missing from data/ fails here, but an
        // extra file in data/ goes unnoticed.
        ASSERT_TRUE(fs::exists("data" / rel)) << rel;
        EXPECT_EQ(ReadFile(e.path().string()), ReadFile((fs::path("data") / rel).string())) << rel << " differs from the build's copy";
        ++files;
    }
    // Without a lower bound, an output directory with no files would pass, as the loop would
    // compare nothing.
    EXPECT_GT(files, 200);
    fs::remove_all(out);
}

TEST(Generator, BadSourcesNameTheirFileAndLine) {
    fs::path gen = Generator();
    if (gen.empty()) GTEST_SKIP() << "no assetgen in this build";
    struct Case { const char* folder; const char* text; const char* message; };
    // Each message is searched for as a substring of stderr, with lines counted from 1. In the
    // first case the text has three lines and the bad key is in "xQ", hence bad.txt:3. In the "=="
    // case the first turn has b = 0, so the message shows '0%2' and not '$b%2'.
    const Case cases[] = {
        {"sprites", "palette p\nstill A cell=2x1\nxQ\n", "bad.txt:3: grid key 'Q' is not in the palettes in use"},
        {"sprites", "palette nosuch\n", "bad.txt:1: no palette 'nosuch'"},
        {"sprites", "palette p\nstill A cell=2x1\nxxx\n", "bad.txt:3: grid row is wider than 2"},
        {"sprites", "palette p\nsheet A cell=1x1 grid=1x1\ncell\nx\nanim B start=0 frames=3\n",
         "bad.txt:5: animation 'B' does not fit its sheet"},
        {"pictures", "palette p\npicture A size=4x4\n  blob 1 2\nend\n", "bad.txt:3: unknown drawing step 'blob'"},
        {"pictures", "palette p\npicture A size=4x4\n  rect 0 0 2+ 2 x\nend\n", "bad.txt:3: cannot read the expression"},
        {"pictures", "palette p\npicture A size=4x4\n  rect 0 0 2 2 mauve\nend\n", "bad.txt:3: unknown colour 'mauve'"},
        {"pictures", "palette p\npicture A size=4x4\n  for b 0 1\n    rect 0 0 1 1 x when=$b%2==0\n  endfor\nend\n",
         "bad.txt:4: '==' compares words, not numbers: compare '0%2' with < or >"},
        {"pictures", "palette p\npicture A size=99999x4\nend\n", "bad.txt:2: size is larger than 4096 on a side"},
        {"pictures", "palette p\npicture A size=4x4\n  for k 0 99999999\n  endfor\nend\n",
         "bad.txt:3: a loop of more than 10000 turns"},
        {"sounds", "sound A.wav\n  tone wave=hum\nend\n", "bad.txt:2: unknown wave 'hum'"},
        {"music", "song A.wav bpm=100\n  inst i\n  pattern P\n    i C4 - .\n    i C4\n  order P\nend\n",
         "bad.txt:5: row has 1 steps, the pattern's other rows 3"},
        {"music", "song A.wav bpm=100\n  inst i\n  pattern P\n    i H4\n  order P\nend\n", "bad.txt:4: 'H4' is not a note"},
    };
    for (const Case& c : cases) {
        fs::path root = FreshDir("bad");
        fs::create_directories(root / "assets" / "palettes");
        fs::create_directories(root / "assets" / c.folder);
        // The palette defines the single key x, which is why Q and mauve are unknown. Both streams
        // are temporaries, closed at the end of their statement, so the files are complete before
        // the generator reads them.
        std::ofstream(root / "assets" / "palettes" / "p.pal") << "x white #ffffff\n";
        std::ofstream(root / "assets" / c.folder / "bad.txt") << c.text;
        fs::path err = root / "stderr.txt";
        int code = Shell(gen.string() + " unit " + (root / "assets").string() + " " + (root / "data").string() + " " +
                       (root / "assets" / c.folder / "bad.txt").string() + " " + (root / "f.json").string() + " 2> " +
                       err.string());
        // Exactly 1 is wanted, not just any failure: a crash comes back from Shell as another
        // number.
        EXPECT_EQ(code, 1) << c.text;
        EXPECT_NE(ReadFile(err.string()).find(c.message), std::string::npos) << "wanted: " << c.message << "\ngot: " << ReadFile(err.string());
        fs::remove_all(root);
    }
}
