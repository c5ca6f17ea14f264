// Fixture trees in temporary directories.
#include "tests/support/FixtureTree.h"

#include <json/writer.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "graphics/PngFile.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace {
// The dialogue font's file as its Debian package installs it.
constexpr const char* kDialogueFontSource = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

// Builds a small game directory under the system's temporary path and removes it at the end. The
// constructor lays down the settings, shaders, font and empty lists; the Add methods then write
// one data file each. Level and sound names are also kept in levels_ and sounds_, from which the
// two list files are rewritten in full whenever a name is added. The JSON is mostly joined from
// raw text, so callers must pass valid pieces and names that need no escaping.
FixtureTree::FixtureTree() {
  std::string pattern = (fs::temp_directory_path() / "ostrels-fixture-XXXXXX").string();
  // Replaces the six X characters in place, so pattern holds the real directory name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  Write("data/config.ini",
        "[Setting]\nwindowsX=1280\nwindowsY=720\nfullscreen=0\nLevel_dir=data/\nvsync=1\n");
  fs::create_directories(Path("data/Archetypes"));
  SetTextureAnim("[]");
  fs::copy(fs::path(OSTRELS_SOURCE_DIR) / "Shaders", Path("Shaders"), fs::copy_options::recursive);
  fs::create_directories(Path("data/fonts"));
  fs::copy_file(std::string(kDialogueFontSource), Path(std::string("data/fonts/") + kDialogueFont));
  WriteLevelList();
  WriteSoundList();
}

FixtureTree::~FixtureTree() {
  std::error_code ec;
  // Setting the variable keeps the tree for inspection. The error code form is used so that a
  // failed removal does not throw from the destructor.
  if (!std::getenv("OSTRELS_KEEP_FIXTURES")) fs::remove_all(root_, ec);
}

// Creates missing parent directories and replaces an existing file. It does not touch the lists,
// so tests can use it to put a bad file under a listed name.
void FixtureTree::Write(const std::string& relative, const std::string& text) const {
  fs::path path = Path(relative);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Each entry is the text of one JSON object; the last gets no comma. Adding a name again replaces
// the file but leaves one list entry.
void FixtureTree::AddLevel(const std::string& name, const std::vector<std::string>& entries,
                           const std::string& bg) {
  std::string text = "{\n";
  if (!bg.empty()) text += "  \"BG\": " + bg + ",\n";
  text += "  \"GameObjects\": [\n";
  for (size_t i = 0; i < entries.size(); ++i)
    text += "    " + entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
  text += "  ]\n}\n";
  Write("data/Levels/" + name + ".json", text);
  Name(name);
  WriteLevelList();
}

void FixtureTree::AddLevelFile(const std::string& name, const std::string& json) {
  Write("data/Levels/" + name + ".json", json);
  Name(name);
  WriteLevelList();
}

// Lists names without writing their level files.
void FixtureTree::ListLevels(const std::vector<std::string>& names) {
  for (const std::string& name : names) Name(name);
  WriteLevelList();
}

void FixtureTree::Name(const std::string& level) {
  // Keeps the list in the order of first use and without duplicates.
  for (const std::string& known : levels_)
    if (known == level) return;
  levels_.push_back(level);
}

Json::Value FixtureTree::Level(const std::string& name) const {
  return ReadJson(Path("data/Levels/" + name + ".json"));
}

// Writes only the level file; a name that is not yet listed stays unlisted.
void FixtureTree::WriteLevel(const std::string& name, const Json::Value& level) const {
  Json::StreamWriterBuilder builder;
  Write("data/Levels/" + name + ".json", Json::writeString(builder, level) + "\n");
}

void FixtureTree::AddArchetype(const std::string& file, const std::string& json) const {
  Write("data/Archetypes/" + file + ".json", json);
}

void FixtureTree::Remove(const std::string& relative) const {
  // With the error code, removing a file that is not there does nothing.
  std::error_code ec;
  fs::remove(Path(relative), ec);
}

void FixtureTree::AddSound(const std::string& name, const Tone& tone) {
  fs::path path = Path("data/Sounds/" + name);
  fs::create_directories(path.parent_path());
  SF_INFO info{};
  info.samplerate = tone.sampleRate;
  info.channels = tone.channels;
  // A format of 0 stands for 16-bit PCM WAV.
  info.format = tone.format ? tone.format : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file)
    throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
  // Rounded to whole frames: 0.5 s at 8000 Hz gives 4000, each with one sample per channel.
  const sf_count_t frames = std::llround(tone.seconds * tone.sampleRate);
  std::vector<double> samples(static_cast<size_t>(frames * tone.channels));
  for (sf_count_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / tone.sampleRate;
    // Channels are interleaved and carry the same wave: in stereo, frame 3 fills samples 6 and 7.
    for (int c = 0; c < tone.channels; ++c)
      samples[static_cast<size_t>(i * tone.channels + c)] =
          tone.amplitude * std::sin(2.0 * std::numbers::pi * tone.hz * t);
  }
  sf_writef_double(file, samples.data(), frames);
  sf_close(file);
  bool known = false;
  // Writing a sound again replaces its file without listing it twice, which the game would report.
  for (const std::string& sound : sounds_) known = known || sound == name;
  if (!known) sounds_.push_back(name);
  WriteSoundList();
}

// Overwrites the whole file, so a list written by hand lasts only until the next AddSound.
void FixtureTree::WriteSoundList() const {
  std::string text = "[";
  for (size_t i = 0; i < sounds_.size(); ++i)
    text += std::string(i ? ", " : "") + "\"" + sounds_[i] + "\"";
  text += "]\n";
  Write("data/SoundList.json", text);
}

// The three arguments are JSON values as text and go in unchanged. Each call replaces the whole
// file, so all entries must be passed together.
void FixtureTree::SetTextureAnim(const std::string& textures, const std::string& animations,
                                 const std::string& fonts) const {
  Write("data/TextureAnim.json", "{\n  \"textures\": " + textures + ",\n  \"animations\": " +
                                     animations + ",\n  \"fonts\": " + fonts + "\n}\n");
}

// Gives one element for the fonts array of SetTextureAnim, using the font file that the
// constructor copied.
std::string FixtureTree::DialogueFontEntry(const std::string& name) {
  return "{\"name\": \"" + name + "\", \"path\": \"" + kDialogueFont + "\"}";
}

// Writes only the image; it gets no entry in TextureAnim.json here.
void FixtureTree::AddTexture(const std::string& file, int width, int height, int channels,
                             const std::vector<unsigned char>& pixels) const {
  fs::create_directories(Path("data/textures"));
  std::string error;
  if (!PngFile::Write(Path("data/textures/" + file), width, height, channels, pixels, error))
    throw std::runtime_error(error);
}

void FixtureTree::WriteLevelList() const {
  std::string text = "{ \"List\": [";
  // The separator goes before each entry but the first, so an empty list is still valid JSON.
  for (size_t i = 0; i < levels_.size(); ++i)
    text += std::string(i ? ", " : " ") + "{ \"Name\": \"" + levels_[i] + "\" }";
  text += " ] }\n";
  Write("data/Levels/LevelList.json", text);
}
