// settings.ini: the options screen's choices kept between runs, written atomically when
// the screen is left and read at the next start; a garbled or unreadable file is one
// diagnostic and the defaults; runs on the virtual clock keep none unless --config-dir.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/RunOptions.h"
#include "engine/UserFiles.h"
#include "engine/UserSettings.h"
#include "engine/WindowsSystem.h"
#include "platform/Keys.h"
#include "sound/SoundSystem.h"
#include "tests/install/Shell.h"
#include "tests/support/Files.h"
#include "tests/support/MenuTree.h"
#include "tests/support/TestRoom.h"

namespace fs = std::filesystem;

namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// The fixed 16 ms frame puts the run on the virtual clock, so configDir alone decides whether
// files are kept; an empty one means none are.
RunOptions OptionsIn(const std::string& configDir, const std::string& level) {
  RunOptions o;
  o.headless = true;
  o.frameMs = 16;
  o.startLevel = level;
  o.configDir = configDir;
  return o;
}

}  // namespace

TEST(UserSettingsFile, ParsesWhatItWritesAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The section header is what makes a text a settings file: "[Settings]" alone is accepted with
  // every value left out, while an empty text is refused. Comment lines, spaces around the equals
  // sign and CRLF line ends are allowed. Bars run from 0 to 4, so 5 and -1 are refused, as are an
  // unknown key, a key without a value and a switch that is not a number.
  const Case cases[] = {
      {"[Settings]\nfullscreen=1\nmute=1\nmusic=4\neffects=0\n", true},
      {"; kept by the game\n[Settings]\r\nmusic = 3\r\n", true},
      {"[Settings]\n", true},
      {"", false},
      {"music=2\n", false},                      // no section
      {"[Settings]\nmusic=5\n", false},          // more bars than there are
      {"[Settings]\nmusic=-1\n", false},
      {"[Settings]\nfullscreen=yes\n", false},
      {"[Settings]\nvolume=2\n", false},         // no such setting
      {"[Settings]\nmusic\n", false},
      {"\x89PNG\r\n\x1a\n", false},
  };
  for (const Case& c : cases) {
    // Starts true, so a refusal counts only if Parse sets it to false; the round trip below starts
    // from false for the opposite reason.
    bool ok = true;
    std::string why;
    UserSettings::Parse(c.text, ok, why);
    EXPECT_EQ(ok, c.ok) << c.text << " " << why;
  }
  // In order: fullscreen, muted, music bars, effects bars. The values differ from the defaults in
  // the first three, so a field lost between Text and Parse would show.
  const UserSettings s{true, true, 3, 0};
  bool ok = false;
  std::string why;
  const UserSettings back = UserSettings::Parse(s.Text(), ok, why);
  ASSERT_TRUE(ok) << why;
  EXPECT_TRUE(back.fullscreen);
  EXPECT_TRUE(back.muted);
  EXPECT_EQ(back.musicBars, 3);
  EXPECT_EQ(back.effectsBars, 0);
}

TEST(UserSettingsFile, MissingIsSilentGarbledAndUnreadableGiveOneDiagnosticAndDefaults) {
  const std::string dir = FreshDir("settings-load");
  // Filled with values that are not the defaults, so the check on fullscreen shows that Load
  // resets the settings even when there is no file.
  UserSettings s{true, true, 4, 4};
  testing::internal::CaptureStdout();
  EXPECT_EQ(UserSettings::Load(dir + "/settings.ini", s), UserSettings::Loaded::Missing);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(s.fullscreen);

  Write(dir + "/garbled.ini", "[Settings]\nmusic=loud\n");
  fs::create_directories(dir + "/unreadable.ini");  // a directory where the file should be
  for (const char* name : {"garbled.ini", "unreadable.ini"}) {
    // Set again for each file, because the round before left the defaults in it and they would
    // pass the checks below by themselves.
    s = UserSettings{true, true, 4, 4};
    testing::internal::CaptureStdout();
    EXPECT_EQ(UserSettings::Load(dir + "/" + name, s), UserSettings::Loaded::Unusable);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find(name), std::string::npos) << out;
    // One music bar and no mute are the defaults; neither the 4 bars set above nor anything from
    // the bad file may remain.
    EXPECT_EQ(s.musicBars, 1) << name;
    EXPECT_FALSE(s.muted) << name;
  }
  fs::remove_all(dir);
}

TEST(UserSettingsFile, AFailedWriteIsOneDiagnosticAndLeavesTheOldFile) {
  const std::string dir = FreshDir("settings-save");
  // The directory cannot be made: a plain file stands where it would go.
  Write(dir + "/blocked", "");
  testing::internal::CaptureStdout();
  EXPECT_FALSE(UserSettings{}.Save(dir + "/blocked/quillmoor/settings.ini"));
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;

  // The temporary file cannot be written beside the target: the old file stays whole.
  const std::string target = dir + "/settings.ini";
  // The old file is kept as text, so that the comparison after the failed save covers every byte.
  const std::string old = UserSettings{false, false, 2, 2}.Text();
  Write(target, old);
  // Takes the name Save uses for its temporary file, which holds the process id, with a directory.
  // The x inside keeps it from being removed as an empty one. The name here must follow the one in
  // Save: with any other, the save would succeed and the test would fail.
  fs::create_directories(dir + "/.settings.ini.tmp-" + std::to_string(getpid()) + "/x");
  testing::internal::CaptureStdout();
  const bool saved = UserSettings{true, true, 4, 4}.Save(target);
  out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFile(target), old);
  fs::remove_all(dir);
}

TEST(UserSettingsFile, RunsOnTheVirtualClockKeepNoFilesUnlessTheyNameADirectory) {
  // Four kinds of run: wall has the default options, replay and control are on the virtual clock,
  // and named is the replay with a directory given. An empty path means that the run keeps no
  // file, and a named directory holds both files directly, without a quillmoor folder.
  RunOptions wall;
  RunOptions replay;
  replay.replayPath = "x.txt";
  replay.frameMs = 16;
  RunOptions control;
  control.control = true;
  control.frameMs = 16;
  RunOptions named = replay;
  named.configDir = "/tmp/q";
  // This path comes from the real environment of the test, so it can only be checked for not being
  // empty.
  EXPECT_NE(UserFiles::SettingsPath(wall), "");
  EXPECT_EQ(UserFiles::SettingsPath(replay), "");
  EXPECT_EQ(UserFiles::ProgressPath(control), "");
  EXPECT_EQ(UserFiles::SettingsPath(named), "/tmp/q/settings.ini");
  EXPECT_EQ(UserFiles::ProgressPath(named), "/tmp/q/progress.json");
  // The paths follow the environment at each call, so changing a variable between two checks is
  // enough to change the answer.
  setenv("XDG_CONFIG_HOME", "/x/config", 1);
  setenv("XDG_DATA_HOME", "/x/data", 1);
  EXPECT_EQ(UserFiles::SettingsPath(wall), "/x/config/quillmoor/settings.ini");
  EXPECT_EQ(UserFiles::ProgressPath(wall), "/x/data/quillmoor/progress.json");
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  setenv("HOME", "/home/p", 1);
  EXPECT_EQ(UserFiles::SettingsPath(wall), "/home/p/.config/quillmoor/settings.ini");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
}

TEST(UserSettingsGame, LeavingTheOptionsScreenKeepsTheChoicesForTheNextStart) {
  using namespace keys;
  const std::string dir = FreshDir("settings-game");
  {
    TestRoom room(std::make_unique<MenuTree>());
    TestRoom& game = room.Start(OptionsIn(dir, "Menu"));
    game.Frames(2);
    Tap(game, kDown);
    Tap(game, kDown);
    Tap(game, kSpace);  // Options
    Tap(game, kSpace);  // row 1: the window mode
    Tap(game, kDown);
    Tap(game, kSpace);  // row 2: mute
    Tap(game, kDown);
    // Music starts at 1 bar, so two steps to the right make 3; the one step to the left below
    // takes the effects from 1 to 0.
    Tap(game, kRight);  // music 2 bars
    Tap(game, kRight);  // music 3 bars
    Tap(game, kDown);
    Tap(game, kLeft);  // effects 0 bars
    EXPECT_FALSE(fs::exists(dir + "/settings.ini"));  // written only when the screen is left
    Tap(game, kEscape);
  }
  ASSERT_TRUE(fs::exists(dir + "/settings.ini"));
  EXPECT_EQ(ReadFile(dir + "/settings.ini"),
            "[Settings]\nfullscreen=1\nmute=1\nmusic=3\neffects=0\n");
  TestRoom room(std::make_unique<MenuTree>());
  room.Start(OptionsIn(dir, "Menu")).Frames(2);
  // Either flag will do: the switch may still be waiting or may already have been made.
  EXPECT_TRUE(WINDOW->fullscreenRequested || WINDOW->isFullscreen);
  // The one mute setting silences both groups, while their volumes are still set from the bars.
  EXPECT_TRUE(SOUND->musicGroup->GetMute());
  EXPECT_TRUE(SOUND->effectsGroup->GetMute());
  // Each bar is a quarter of full volume, so 3 bars give 0.75 and 0 bars give 0.
  EXPECT_FLOAT_EQ(SOUND->musicGroup->GetVolume(), 0.75f);
  EXPECT_FLOAT_EQ(SOUND->effectsGroup->GetVolume(), 0.0f);
  room.Stop();
  fs::remove_all(dir);
}

TEST(UserSettingsGame, AReplayWithoutConfigDirNeitherReadsNorWrites) {
  using namespace keys;
  const std::string home = FreshDir("settings-home");
  fs::create_directories(home + "/quillmoor");
  // Sits where a run on the wall clock would look, with values unlike the defaults: had it been
  // read, the music would be muted and at 1.0 instead of 0.25.
  Write(home + "/quillmoor/settings.ini", "[Settings]\nmute=1\nmusic=4\n");
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  {
    TestRoom room(std::make_unique<MenuTree>());
    TestRoom& game = room.Start(OptionsIn("", "Menu"));
    game.Frames(2);
    EXPECT_FALSE(SOUND->musicGroup->GetMute());
    EXPECT_FLOAT_EQ(SOUND->musicGroup->GetVolume(), 0.25f);
    // Opens the options screen and leaves it, the step that writes the file in a run that keeps
    // one. The text compared below has only two of the four settings, so a rewritten file would
    // differ from it.
    Tap(game, kDown);
    Tap(game, kDown);
    Tap(game, kSpace);
    Tap(game, kEscape);
  }
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ReadFile(home + "/quillmoor/settings.ini"), "[Settings]\nmute=1\nmusic=4\n");
  fs::remove_all(home);
}
