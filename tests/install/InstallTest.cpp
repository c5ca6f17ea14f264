// `cmake --install` into a temporary DESTDIR, as a package build does, and the installed
// game run headless from another directory; the desktop entry and the AppStream metainfo
// it installs pass Debian's validators.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/install/Shell.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// DESTDIR goes in front of this prefix, so the installed tree lies under dest_ + "/usr" and the
// system's own /usr is not written to.
constexpr const char* kPrefix = "/usr";

// One install serves all the tests of this fixture; they only read the tree, so their order does
// not matter.
class Installed : public ::testing::Test {
 protected:
  // Runs once, before the first test of the fixture. The result is kept instead of checked here,
  // and each test asserts its status first, so a failed install shows its output rather than a row
  // of missing files.
  static void SetUpTestSuite() {
    dest_ = FreshDir("destdir");
    // `cmake --install` wants the build tree, which is taken to be the directory the game binary
    // lies in.
    const std::string buildDir = fs::path(GameProcess::Binary()).parent_path().string();
    install_ = RunIn("/", "DESTDIR=" + Quoted(dest_) + " cmake --install " + Quoted(buildDir) +
                              " --prefix " + kPrefix);
  }
  static void TearDownTestSuite() { fs::remove_all(dest_); }
  static std::string At(const std::string& rel) { return dest_ + kPrefix + "/" + rel; }

  // Static because the suite's set-up and tear-down run without a fixture object, while every test
  // gets a new one.
  static std::string dest_;
  static ShellResult install_;
};

std::string Installed::dest_;
ShellResult Installed::install_;

}  // namespace

TEST_F(Installed, TheBinaryDataShadersFontsAndDesktopFilesAreInPlace) {
  ASSERT_EQ(install_.status, 0) << install_.out;
  for (const char* rel :
       {"bin/quillmoor", "share/quillmoor/data/config.ini", "share/quillmoor/data/TextureAnim.json",
        "share/quillmoor/data/Levels/LevelList.json", "share/quillmoor/data/fonts/DejaVuSans.ttf",
        "share/quillmoor/data/fonts/fonts-dejavu-core.copyright",
        "share/quillmoor/data/fonts/fonts-comic-neue.copyright",
        "share/quillmoor/data/fonts/fonts-courier-prime.copyright",
        "share/applications/quillmoor.desktop",
        "share/metainfo/io.github.quillmoor.Quillmoor.metainfo.xml",
        "share/icons/hicolor/256x256/apps/quillmoor.png",
        "share/icons/hicolor/64x64/apps/quillmoor.png"})
    EXPECT_TRUE(fs::is_regular_file(At(rel))) << rel;
  EXPECT_FALSE(fs::is_empty(At("share/quillmoor/Shaders")));
}

TEST_F(Installed, TheInstalledGameRunsHeadlessFromTheRootDirectory) {
  ASSERT_EQ(install_.status, 0) << install_.out;
  // The working directory / is not the install, so the game has to find its data from the place of
  // its own binary: share/quillmoor beside bin/.
  const ShellResult r =
      RunIn("/", Quoted(At("bin/quillmoor")) + " --headless --frames 400 --trace");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("trace 0 level-start SplashScreen"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Fatal"), std::string::npos) << r.out;
}

TEST_F(Installed, TheDesktopEntryAndMetainfoValidate) {
  ASSERT_EQ(install_.status, 0) << install_.out;
  const ShellResult desktop =
      RunIn("/", "desktop-file-validate " + Quoted(At("share/applications/quillmoor.desktop")));
  EXPECT_EQ(desktop.status, 0) << desktop.out;
  // The validator can print hints and warnings and still end with status 0, so its output must be
  // empty as well.
  EXPECT_EQ(desktop.out, "");
  const ShellResult meta = RunIn(
      "/", "appstreamcli validate --no-net " +
               Quoted(At("share/metainfo/io.github.quillmoor.Quillmoor.metainfo.xml")));
  EXPECT_EQ(meta.status, 0) << meta.out;
}

// The .deb CPack makes from this build: Depends come from the libraries the binary links,
// so they are runtime packages, never a -dev one.
TEST(Package, TheDebDependsOnRuntimeLibrariesOnly) {
  // The directory starts empty, so the quillmoor_*.deb pattern below matches just the package made
  // here, whatever its version.
  const std::string dir = FreshDir("cpack");
  const std::string buildDir = fs::path(GameProcess::Binary()).parent_path().string();
  const ShellResult pack = RunIn(buildDir, "cpack -G DEB -B " + Quoted(dir));
  ASSERT_EQ(pack.status, 0) << pack.out;
  const ShellResult depends = RunIn(dir, "dpkg-deb -f quillmoor_*.deb Depends");
  ASSERT_EQ(depends.status, 0) << depends.out;
  EXPECT_EQ(depends.out.find("-dev"), std::string::npos) << depends.out;
  // Searched as parts of the Depends line, so libjsoncpp also matches a package name that ends in
  // a library version.
  for (const char* lib : {"libsdl2-2.0-0", "libopenal1", "libjsoncpp", "libsndfile1"})
    EXPECT_NE(depends.out.find(lib), std::string::npos) << lib << " in " << depends.out;
  const ShellResult files = RunIn(dir, "dpkg-deb -c quillmoor_*.deb");
  EXPECT_NE(files.out.find("./usr/bin/quillmoor"), std::string::npos);
  EXPECT_NE(files.out.find("./usr/share/quillmoor/data/config.ini"), std::string::npos);
  fs::remove_all(dir);
}
