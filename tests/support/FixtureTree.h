// Small data trees for tests: a level list, level files, archetypes and a sound list
// (empty unless sounds are added) written into a fresh temporary directory, ready for
// `--root` or for an in-process start-up.
#pragma once
#include <json/value.h>

#include <map>
#include <string>
#include <vector>

class FixtureTree {
 public:
  // A new empty tree with data/config.ini (1280 x 720, "Level_dir" "data/").
  FixtureTree();
  ~FixtureTree();
  FixtureTree(const FixtureTree&) = delete;
  FixtureTree& operator=(const FixtureTree&) = delete;

  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

  // Writes text at a path relative to the root, making directories.
  void Write(const std::string& relative, const std::string& text) const;
  // data/Levels/<name>.json with the given "GameObjects" entries (JSON text each) and,
  // unless bg is empty, a "BG" colour. Also rewrites the level list to name every level
  // added so far.
  void AddLevel(const std::string& name, const std::vector<std::string>& entries,
                const std::string& bg = "");
  // data/Levels/<name>.json holding json (a whole level file), named in the level list.
  void AddLevelFile(const std::string& name, const std::string& json);
  // Names levels whose files are already in the tree (copied fixtures) in the level list.
  void ListLevels(const std::vector<std::string>& names);
  // The parsed level file data/Levels/<name>.json, and its rewrite.
  Json::Value Level(const std::string& name) const;
  void WriteLevel(const std::string& name, const Json::Value& level) const;
  // data/Archetypes/<file>.json with the given JSON text.
  void AddArchetype(const std::string& file, const std::string& json) const;
  // Removes a file (for bad-data fixtures).
  void Remove(const std::string& relative) const;

  // Every tree has data/TextureAnim.json with three empty lists, Shaders/ copied from the
  // repository and the dialogue font in data/fonts/ (DejaVu Sans, from its Debian
  // package), listed nowhere until a test lists it. These rewrite the list; each argument
  // is the JSON text of one array.
  void SetTextureAnim(const std::string& textures, const std::string& animations = "[]",
                      const std::string& fonts = "[]") const;
  static constexpr const char* kDialogueFont = "DejaVuSans.ttf";
  // The "fonts" entry naming the dialogue font name.
  static std::string DialogueFontEntry(const std::string& name);
  // data/textures/<file>, an 8-bit PNG of width x height pixels (rows top-first;
  // channels 3 or 4).
  void AddTexture(const std::string& file, int width, int height, int channels,
                  const std::vector<unsigned char>& pixels) const;

  // A sine tone for sound tests. format: libsndfile's major and subtype bits
  // (SF_FORMAT_WAV | SF_FORMAT_PCM_16 when 0).
  struct Tone {
    double seconds = 0.5;
    double hz = 440.0;
    int sampleRate = 8000;
    int channels = 1;
    int format = 0;
    double amplitude = 0.5;  // of full scale
  };
  // data/Sounds/<name> holding tone; also rewrites data/SoundList.json to name every
  // sound added so far.
  void AddSound(const std::string& name, const Tone& tone);

 private:
  void WriteLevelList() const;
  void Name(const std::string& level);
  void WriteSoundList() const;

  std::string root_;
  std::vector<std::string> levels_;
  std::vector<std::string> sounds_;
};
