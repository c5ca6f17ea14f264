// The bad-input table: small data trees, each damaged in one way, and the class of
// outcome each must have. Runs on with the named diagnostic (0), stops naming the file
// (1), refuses the command line (2), or says which output it lost (4); never a crash, an
// abort or a hang.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

namespace {

using namespace std::string_literals;

// Feeds the game process damaged trees, odd command lines and output paths that cannot be written,
// then compares exit status and messages. One parameterised test serves the whole table: it writes
// a good tree, lets the row spoil it, puts the tree's root into the row's arguments and runs the
// game for a few frames. Helpers make the inputs that are awkward to write out, such as deep
// nesting or a picture header of a chosen size. The tests after the table look at what a dump
// leaves on disk, and at a start without a display.
const char* kGood = R"({"Archetype": "A", "Name": "Thing", "Components": ["Transform"]})";

// A row whose spoil does nothing runs on the good tree, so its arguments alone must bring about
// the outcome.
struct BadInput {
  const char* name;
  std::function<void(FixtureTree&)> spoil;
  std::vector<std::string> args;  // after the usual ones; "{root}" is the tree's root
  int status;
  std::vector<std::string> mentions;  // in standard output or error
};

// Gives balanced arrays, so a depth of 3 is [[[]]]. The text is well-formed JSON, which leaves
// depth as the one thing the parser can refuse. The depth must not be negative, as the cast would
// turn it into a huge length.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

// A PNG's signature and header chunk claiming a size, with nothing after it: the loader
// must refuse it from the header alone.
std::string PngHeader(uint32_t width, uint32_t height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  // The length is given because the text begins with zero bytes; built from the pointer alone, the
  // string would be empty. The four bytes before the name are the chunk's length, 13: two sizes of
  // four bytes and the five bytes that follow them.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores numbers with the highest byte first, so 16384 (0x4000) becomes 00 00 40 00.
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
  // Eight bits per channel, colour type 6 (red, green, blue, alpha), then zeros for compression,
  // filter and interlace. The zeros again need the explicit length.
  bytes += std::string("\x08\x06\0\0\0", 5);
  bytes += std::string(4, '\0');  // the chunk's check sum, never read
  return bytes;
}

// Makes the entry the whole of the start level, without the good one. Rows that need both call
// AddLevel themselves.
void Level(FixtureTree& t, const std::string& entry) { t.AddLevel("SplashScreen", {entry}); }

class BadInputs : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, HaveTheirClassOfOutcome) {
  const BadInput& c = GetParam();
  FixtureTree tree;
  tree.AddArchetype("a", R"({"Archetype": "A", "Name": "Thing"})");
  tree.AddLevel("SplashScreen", {kGood});
  c.spoil(tree);
  std::vector<std::string> args = {"--root", tree.Root(), "--headless", "--frames", "5"};
  // Taken by value because the placeholder is replaced in place and the row itself is const.
  for (std::string a : c.args) {
    const size_t at = a.find("{root}");
    // The 6 is the length of "{root}". One occurrence per argument is replaced, so
    // "{root}/no/d.json" becomes a path below the tree.
    if (at != std::string::npos) a.replace(at, 6, tree.Root());
    args.push_back(a);
  }
  GameResult r = GameProcess::Run(args);
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  const std::string text = r.out + r.err;
  for (const std::string& m : c.mentions)
    EXPECT_NE(text.find(m), std::string::npos) << "missing \"" << m << "\" in: " << text;
}

// Lists a picture that the good tree does not contain; the row that uses this list writes the file
// as well.
const char* kSheet = R"([{"name": "sheet", "path": "sheet.png", "rgba": true}])";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputs,
    ::testing::Values(
        // Nesting past the parser's limit is an unparsable file, wherever it is.
        BadInput{"DeepLevel", [](FixtureTree& t) { t.Write("data/Levels/SplashScreen.json", Nested(100000)); },
                 {}, 1, {"Level_Object", "SplashScreen.json", "stackLimit"}},
        BadInput{"DeepArchetype", [](FixtureTree& t) { t.AddArchetype("b", Nested(5000)); }, {}, 1,
                 {"data/Archetypes/b.json", "stackLimit"}},
        BadInput{"DeepLevelList", [](FixtureTree& t) { t.Write("data/Levels/LevelList.json", Nested(5000)); },
                 {}, 1, {"LevelList.json", "stackLimit"}},
        BadInput{"DeepTextureAnim", [](FixtureTree& t) { t.Write("data/TextureAnim.json", Nested(5000)); },
                 {}, 1, {"TextureAnim.json", "stackLimit"}},
        BadInput{"DeepSoundList", [](FixtureTree& t) { t.Write("data/SoundList.json", Nested(5000)); }, {},
                 0, {"SoundList.json"}},
        BadInput{"TextAfterTheValue",
                 [](FixtureTree& t) {
                   // The first value is complete and would load by itself, so the parser has to
                   // read on to the end of the file to notice the rest.
                   t.Write("data/Levels/SplashScreen.json", "{\"GameObjects\": []} {\"GameObjects\": [");
                 },
                 {}, 1, {"SplashScreen.json", "Extra non-whitespace"}},
        // Shapes that are not what the file should hold.
        BadInput{"LevelNotAnObject", [](FixtureTree& t) { t.Write("data/Levels/SplashScreen.json", "[1, 2]"); },
                 {}, 0, {"SplashScreen.json: the file holds no object", "the room is empty"}},
        BadInput{"EntryNotAnObject", [](FixtureTree& t) { t.AddLevel("SplashScreen", {kGood, "7"}); }, {}, 0,
                 {"\"GameObjects\" entry 1 is not an object"}},
        BadInput{"ArchetypeNotAnObject", [](FixtureTree& t) { t.AddArchetype("b", "\"A\""); }, {}, 0,
                 {"data/Archetypes/b.json: the file holds no object"}},
        BadInput{"LevelListNotAnObject", [](FixtureTree& t) { t.Write("data/Levels/LevelList.json", "[]"); },
                 {}, 1, {"LevelList.json: the file holds no object", "Unable to find level: \"SplashScreen\" (not in data/Levels/LevelList.json)"}},
        BadInput{"TextureAnimWithoutLists", [](FixtureTree& t) { t.Write("data/TextureAnim.json", "{}"); },
                 {}, 0, {"no \"textures\" list", "no \"fonts\" list"}},
        BadInput{"FloatPastTheRange",
                 [](FixtureTree& t) {
                   // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so
                   // the range must be checked before narrowing.
                   Level(t, R"({"Archetype": "A", "Name": "Far", "Components": ["Transform"],
                                "Transform": {"position": {"x": 1e39}}})");
                 },
                 {}, 0, {"\"x\" is not a number in the float range"}},
        // Sizes past what the engine holds.
        BadInput{"HugeParticlePool",
                 [](FixtureTree& t) {
                   // The largest signed 32-bit number is a valid integer, so a check of the type
                   // alone lets it through; the pool size is cut to 10000 instead.
                   Level(t, R"({"Archetype": "A", "Name": "Sparks", "Components": ["Transform", "ConeEmitter"],
                                "ConeEmitter": {"rate": 5, "maxparticles": 2147483647}})");
                 },
                 {}, 0, {"entry 0 \"Name\" \"Sparks\": \"maxparticles\" 2147483647", "read as 10000"}},
        BadInput{"AnimationStartPastTheSheet",
                 [](FixtureTree& t) {
                   // A sheet of 4 by 2 has frames 0 to 7. A start beyond them leaves no frame to
                   // show, so the whole animation is dropped rather than shortened.
                   t.SetTextureAnim("[]", R"([{"name": "run", "tex": "sheet", "framesX": 4, "framesY": 2,
                                               "start": 2147483647, "numframes": 2}])");
                 },
                 {}, 0, {"animation \"run\": \"start\" 2147483647", "dropped"}},
        BadInput{"AnimationRunPastTheSheet",
                 [](FixtureTree& t) {
                   // From start 3 on a sheet of 8 frames, 8 - 3 = 5 remain, which is the count the
                   // message must give. Adding start and numframes as ints would overflow, so the
                   // limit has to be found by subtracting.
                   t.SetTextureAnim("[]", R"([{"name": "run", "tex": "sheet", "framesX": 4, "framesY": 2,
                                               "start": 3, "numframes": 2147483647}])");
                   // The shortened animation is also played, in a fast loop, so the run covers its
                   // use and not just its loading.
                   Level(t, R"({"Archetype": "A", "Name": "Runner", "Components": ["Transform", "SpriteRenderer"],
                                "SpriteRenderer": {"name": "run", "IsAnimation": true, "visible": true,
                                                   "loop": true, "fps": 1000}})");
                 },
                 {}, 0, {"animation \"run\": \"numframes\" 2147483647", "read as 5"}},
        BadInput{"AnimationSheetPastEverySide",
                 [](FixtureTree& t) {
                   // The product of the two sides would overflow an int. Cut to 8192 each, they
                   // give 67108864 frames, which fits.
                   t.SetTextureAnim("[]", R"([{"name": "run", "tex": "sheet", "framesX": 2147483647,
                                               "framesY": 2147483647, "start": 0, "numframes": 2}])");
                 },
                 {}, 0, {"\"framesX\" 2147483647 read as 8192", "\"framesY\" 2147483647 read as 8192"}},
        BadInput{"HugePicture",
                 [](FixtureTree& t) {
                   // At four bytes a pixel this size would need 1 GiB, while the file itself is 33
                   // bytes long. The refusal costs the game the texture but not the run.
                   t.Write("data/textures/sheet.png", PngHeader(16384, 16384));
                   t.SetTextureAnim(kSheet);
                 },
                 {}, 0, {"sheet.png: the picture is 16384x16384", "texture \"sheet\" is left out"}},
        BadInput{"UnknownTexture",
                 [](FixtureTree& t) {
                   Level(t, R"({"Archetype": "A", "Name": "Lamp", "Components": ["Transform", "SpriteRenderer"],
                                "SpriteRenderer": {"name": "nosuch", "visible": true}})");
                 },
                 {}, 0, {"texture \"nosuch\": not in the texture list"}},
        BadInput{"UnknownFont",
                 [](FixtureTree& t) {
                   Level(t, R"({"Archetype": "A", "Name": "Sign", "Components": ["Transform", "TextRenderer"],
                                "Transform": {"scale": {"x": 400, "y": 100}},
                                "TextRenderer": {"string": "Hello", "font": "nosuch", "size": 20, "visible": true}})");
                 },
                 {}, 0, {"font \"nosuch\": not in the font list"}},
        // Messages that name what they concern.
        BadInput{"MissingSettings", [](FixtureTree& t) { t.Remove("data/config.ini"); }, {}, 1,
                 {"data/config.ini: cannot open the settings file"}},
        BadInput{"NulInTheLevelDirectory",
                 [](FixtureTree& t) { t.Write("data/config.ini", "[Setting]\nLevel_dir=da\0ta/\n"s); },
                 {}, 1, {"da\\x00ta/Levels/LevelList.json"}},
        BadInput{"DrawnWithoutATransform",
                 [](FixtureTree& t) {
                   // The good entry goes first so that the damaged one is entry 1: the message
                   // counts from zero, and an index stuck at 0 would show.
                   t.AddLevel("SplashScreen", {kGood, R"({"Archetype": "None", "Name": "Lamp",
                                                          "Components": ["SpriteRenderer"]})"});
                 },
                 {}, 1, {"SplashScreen.json, entry 1 \"Name\" \"Lamp\""}},
        // The command line.
        BadInput{"ReplayIsADirectory", [](FixtureTree&) {}, {"--replay", "{root}"}, 2, {"is a directory"}},
        BadInput{"ReplayTapWrapsRound",
                 [](FixtureTree& t) { t.Write("r.txt", "# wraps\n18446744073709551615 tap X 3\n"); },
                 {"--replay", "{root}/r.txt"}, 2, {"r.txt:2:", "past the last frame"}},
        // Outputs that cannot be written: one message naming the path, status 4.
        BadInput{"DumpIntoAMissingDirectory", [](FixtureTree&) {}, {"--dump", "{root}/no/d.json"}, 4,
                 {"cannot write the dump to ", "/no/d.json"}},
        BadInput{"DumpOntoADirectory", [](FixtureTree& t) { t.Write("d/x", ""); }, {"--dump", "{root}/d"}, 4,
                 {"cannot write the dump to ", "/d: Is a directory"}},
        BadInput{"DumpOntoAFullDisk", [](FixtureTree&) {}, {"--dump", "/dev/full"}, 4,
                 {"cannot write the dump to /dev/full"}},
        BadInput{"RecordIntoAMissingDirectory", [](FixtureTree&) {}, {"--record", "{root}/no/r.txt"}, 4,
                 {"cannot write the record to ", "/no/r.txt"}},
        BadInput{"RecordOntoAFullDisk", [](FixtureTree& t) { t.Write("r.txt", "1 tap X\n"); }, {"--record", "/dev/full", "--replay", "{root}/r.txt"}, 4,
                 {"cannot write the record to /dev/full"}}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });

// A failed write leaves what was at the path, and no temporary file beside it.
TEST(LostOutput, LeavesTheTargetAsItWas) {
  FixtureTree tree;
  tree.AddLevel("SplashScreen", {kGood});
  // On Linux /dev/full can be opened but fails every write as if the disk were full, so the
  // failure comes during the write and not at the opening.
  GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "3", "--dump", "/dev/full"});
  EXPECT_EQ(r.status, 4) << r.err;
  // The word struct is needed because stat also names the function called below.
  struct stat st {};
  ASSERT_EQ(stat("/dev/full", &st), 0);
  // Still a character device, so the path was neither deleted nor replaced by an ordinary file.
  EXPECT_TRUE(S_ISCHR(st.st_mode));

  // Creating this file makes "out" a directory with something in it, and the dump is then aimed at
  // the directory itself.
  tree.Write("out/kept.txt", "kept\n");
  r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "3", "--dump", tree.Path("out")});
  EXPECT_EQ(r.status, 4) << r.err;
  // The file inside must outlive the failed dump; clearing the directory to make room for the
  // output would lose it.
  EXPECT_EQ(stat(tree.Path("out/kept.txt").c_str(), &st), 0);
}

// A dump that could be written is there whole, and nothing else is left beside it.
TEST(LostOutput, AWrittenDumpLeavesNoTemporaryFile) {
  FixtureTree tree;
  tree.AddLevel("SplashScreen", {kGood});
  // An older file is already at the target, so the run has to replace it and not merely create
  // one.
  tree.Write("out/d.json", "old\n");
  GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "3", "--dump", tree.Path("out/d.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  int files = 0;
  // Counts whatever is in the directory. A temporary file left beside d.json would make it 2.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(tree.Path("out"))) ++files;
  EXPECT_EQ(files, 1);
  std::ifstream in(tree.Path("out/d.json"));
  std::string first;
  std::getline(in, first);
  // Searching backwards from position 0 can match at the very start alone, so this tests for a
  // leading brace. It also shows that "old" is gone.
  EXPECT_EQ(first.rfind("{", 0), 0u) << first;
}

}  // namespace

namespace {

// No window: status 3, and standard error says why.
TEST(NoWindow, SaysWhyOnStandardError) {
  FixtureTree tree;
  // kGood is visible here because the unnamed namespaces of one source file are the same
  // namespace.
  tree.AddLevel("SplashScreen", {kGood});
  // --headless is left out so that the game tries to open a window, and DISPLAY is emptied for the
  // child process, which makes the result independent of the machine running the test.
  GameResult r = GameProcess::Run({"--root", tree.Root(), "--frames", "3"}, "", {"DISPLAY="});
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_NE(r.err.find("no display to open (DISPLAY is not set)"), std::string::npos) << r.err;
}

}  // namespace
