// The player's place in the story, kept between runs in progress.json: the chapter last
// entered and the records its entry level held once its own level start had run.
//   {"version": 1, "level": "Hospital", "chapter": "Hospital",
//    "records": {"<object>": {<the record script's dumped fields>}}}
// Written on entering the first level of a chapter (built from its files, not resumed),
// only where the run keeps files (engine/UserFiles): replays and tests without
// --config-dir neither read nor write it. The title menu offers to continue from it: the
// menu switches into the saved level as a new game switches into the bedroom, and the
// records go back into its objects once their scripts have started and before they hear
// the level start, where in one sitting they would have taken over the room before's.
#pragma once
#include <json/value.h>

#include <string>

struct ChapterProgress {
  static constexpr int kVersion = 1;

  std::string level;    // the chapter's entry level
  std::string chapter;  // its title, as the title menu shows it
  Json::Value records = Json::Value(Json::objectValue);

  // The chapter title of an entry level; null for any other level.
  static const char* ChapterOf(const std::string& level);

  enum class Loaded { Missing, Read, Unusable };
  // A missing file is silent; one that cannot be read, does not parse, comes from another
  // format version or names no chapter entry gives one diagnostic and is ignored.
  static Loaded Load(const std::string& path, ChapterProgress& out);
  static ChapterProgress Parse(const std::string& text, bool& ok, std::string& why);
  std::string Text() const;
  // Atomic; a failure is one diagnostic and the game goes on.
  bool Save(const std::string& path) const;
  // Removes the save (the story is over); a missing file is no fault.
  static void Clear(const std::string& path);

  // The save of this run, or Missing (a run that keeps no files has none; a bad one has
  // been reported once and counts as none).
  static Loaded Find(ChapterProgress& out);

  // The title menu's Continue: puts records back when level next starts fresh.
  static void Continue(const ChapterProgress& saved);
  // Called before every level start: a continued chapter's entry takes its records.
  static void OnLevelStarting(const std::string& level);
  // Called after every level start: an entry level saves the chapter where this run
  // keeps files.
  static void OnLevelStarted(const std::string& level);
  // The entry level's records as they stand now, and the same put back.
  static Json::Value CurrentRecords();
  static void RestoreRecords(const Json::Value& records);
};
