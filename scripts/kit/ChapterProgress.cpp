// ChapterProgress: the chapter table, progress.json's format and the save on entry.
#include "scripts/kit/ChapterProgress.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Diagnostic.h"
#include "engine/UserFiles.h"
#include "logic/Behaviour.h"
#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "logic/MonoBehaviour.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/RecordFields.h"

namespace {

// Carries a chapter's state from live level objects to a JSON save and back. Going out,
// OnLevelStarted picks out fresh chapter entries, CurrentRecords reads the listed objects and Save
// writes what Text produces. Coming back, Load checks the file through Parse, Continue parks the
// result in a file-level variable, and OnLevelStarting hands its records to RestoreRecords. Both
// record functions walk kRecordObjects, so an object absent from that list is neither saved nor
// restored. An empty path means the run keeps no files, and loading, saving and clearing then
// leave the disk alone.
constexpr const char* kUnit = "Progress";

struct ChapterRow {
  const char* entry;
  const char* title;
};
// The first level of each chapter, in the order they are played.
const ChapterRow kChapters[] = {
    {levels::kClassRoom, "School"},
    {levels::kHospital, "Hospital"},
    {levels::kLibrary1, "Library"},
    {levels::kHomeLivingAfter, "Home, evening"},
    {levels::kCourtyardAfter, "The last dream"},
    {levels::kDungeonAB, "Dungeon"},
    {levels::kHomeRoomEnd, "Ending"},
};

// The objects whose scripts carry a chapter's state from level to level.
const char* const kRecordObjects[] = {
    "School_Data", "School_Data_After", "Clue", "ClueBG", "Lib_Data", "Home_Data", "Dungeon_Data",
};

// The save the title menu continued from, until its level starts.
ChapterProgress continued;
// True from Continue until the next level start; continued has no meaning while this is false.
bool continuing = false;

}  // namespace

const char* ChapterProgress::ChapterOf(const std::string& level) {
  for (const ChapterRow& row : kChapters)
    if (level == row.entry) return row.title;
  return nullptr;
}

ChapterProgress ChapterProgress::Parse(const std::string& text, bool& ok, std::string& why) {
  ok = false;
  Json::CharReaderBuilder builder;
  // Without this the parser would accept a valid object followed by leftover text.
  builder["failIfExtra"] = true;
  builder["rejectDupKeys"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors)) {
    // The parser's report can span several lines and the diagnostic wants one. With no line break,
    // find returns npos and substr keeps the whole text.
    why = "not JSON (" + errors.substr(0, errors.find('\n')) + ")";
    return {};
  }
  // The object test must come first: indexing an array or a string by key is an error in JsonCpp.
  // A missing key yields null, which fails isInt.
  if (!root.isObject() || !root["version"].isInt()) {
    why = "no format version";
    return {};
  }
  if (root["version"].asInt() != kVersion) {
    why = "format version " + std::to_string(root["version"].asInt()) + ", this game reads " +
          std::to_string(kVersion);
    return {};
  }
  const Json::Value& level = root["level"];
  if (!level.isString() || !ChapterOf(level.asString())) {
    why = "\"level\" names no chapter's first level";
    return {};
  }
  // Missing or null records are accepted, and p then keeps its default empty object.
  if (!root["records"].isNull() && !root["records"].isObject()) {
    why = "\"records\" is not an object";
    return {};
  }
  ChapterProgress p;
  p.level = level.asString();
  // The title comes from the table, not from the file's "chapter", so a retitled chapter shows its
  // new title with an old save.
  p.chapter = ChapterOf(p.level);
  if (root["records"].isObject()) p.records = root["records"];
  ok = true;
  return p;
}

std::string ChapterProgress::Text() const {
  Json::Value root(Json::objectValue);
  root["version"] = kVersion;
  root["level"] = level;
  root["chapter"] = chapter;
  root["records"] = records;
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "  ";
  return Json::writeString(builder, root) + "\n";
}

ChapterProgress::Loaded ChapterProgress::Load(const std::string& path, ChapterProgress& out) {
  // Reset first, so that every result but Read leaves out empty.
  out = ChapterProgress{};
  if (path.empty()) return Loaded::Missing;
  std::error_code ec;
  // Tested separately because a stream can open a directory on Linux and fail only when reading.
  if (std::filesystem::is_directory(path, ec)) {
    Diagnose(kUnit, path, "cannot read it (a directory); the story starts anew");
    return Loaded::Unusable;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (errno == ENOENT) return Loaded::Missing;
    Diagnose(kUnit, path, "cannot read it (%s); the story starts anew", std::strerror(errno));
    return Loaded::Unusable;
  }
  std::ostringstream text;
  text << in.rdbuf();
  bool ok = false;
  std::string why;
  const ChapterProgress read = Parse(text.str(), ok, why);
  if (in.bad() || !ok) {
    Diagnose(kUnit, path, "%s; the save is ignored and the story starts anew",
             in.bad() ? "cannot read it" : Printable(why).c_str());
    return Loaded::Unusable;
  }
  out = read;
  return Loaded::Read;
}

bool ChapterProgress::Save(const std::string& path) const {
  if (path.empty()) return true;
  std::string error;
  if (UserFiles::Write(path, Text(), error)) return true;
  Diagnose(kUnit, path, "cannot save the chapter (%s); the game goes on", error.c_str());
  return false;
}

void ChapterProgress::Clear(const std::string& path) {
  if (path.empty()) return;
  std::error_code ec;
  // A file that does not exist leaves ec clear, so only real failures are reported.
  std::filesystem::remove(path, ec);
  if (ec) Diagnose(kUnit, path, "cannot remove the save (%s)", ec.message().c_str());
}

Json::Value ChapterProgress::CurrentRecords() {
  Json::Value records(Json::objectValue);
  for (const char* name : kRecordObjects) {
    GameObject* object = FindObject(name);
    if (!object) continue;
    Json::Value fields(Json::objectValue);
    if (MonoBehaviour* script = GetScript(object)) script->Dump(fields);
    // A marker's look and place are its state as much as the script's fields are.
    if (const auto* sprite = object->FindComponent<SpriteRenderer>()) {
      fields["sprite"]["name"] = sprite->name;
      fields["sprite"]["animated"] = sprite->isAnimation;
      fields["sprite"]["visible"] = sprite->visible;
    }
    // The marker's frame sparkles while the marker flies.
    if (const auto* emitter = object->FindComponent<Emitter>()) fields["emitter"]["rate"] = emitter->rate;
    if (const auto* t = object->FindComponent<Transform>()) {
      // Only x and y are stored; z stays as the level sets it.
      for (int i = 0; i < 2; ++i) {
        fields["transform"]["position"].append(t->position[i]);
        fields["transform"]["scale"].append(t->scale[i]);
      }
    }
    records[name] = fields;
  }
  return records;
}

void ChapterProgress::RestoreRecords(const Json::Value& records) {
  for (const char* name : kRecordObjects) {
    GameObject* object = FindObject(name);
    // On a const value a missing key gives null instead of being inserted, and the next line skips
    // it.
    const Json::Value& fields = records[name];
    if (!object || !fields.isObject()) continue;
    if (MonoBehaviour* script = GetScript(object)) script->Restore(fields);
    const Json::Value& look = fields["sprite"];
    if (auto* sprite = object->FindComponent<SpriteRenderer>(); sprite && look.isObject()) {
      // Name and animation flag are read into copies so the old values remain for comparison; a
      // change then goes through SetTexture, while visible is written directly.
      std::string picture = sprite->name;
      bool animated = sprite->isAnimation;
      record::Take(look, "name", picture);
      record::Take(look, "animated", animated);
      record::Take(look, "visible", sprite->visible);
      if (picture != sprite->name || animated != sprite->isAnimation) sprite->SetTexture(picture, animated);
    }
    if (auto* emitter = object->FindComponent<Emitter>(); emitter && fields["emitter"].isObject())
      record::Take(fields["emitter"], "rate", emitter->rate);
    const Json::Value& place = fields["transform"];
    if (auto* t = object->FindComponent<Transform>(); t && place.isObject()) {
      record::TakePair(place, "position", t->position.x, t->position.y);
      record::TakePair(place, "scale", t->scale.x, t->scale.y);
    }
  }
}

ChapterProgress::Loaded ChapterProgress::Find(ChapterProgress& out) {
  return Load(UserFiles::ProgressPath(), out);
}

void ChapterProgress::Continue(const ChapterProgress& saved) {
  continued = saved;
  continuing = true;
}

void ChapterProgress::OnLevelStarting(const std::string& level) {
  if (!continuing) return;
  // Whatever starts next ends the offer: the records belong to the saved level only.
  continuing = false;
  // Without a level manager nothing is restored, whereas OnLevelStarted treats that case as a
  // fresh entry.
  if (level == continued.level && LEVELMANAGER && LEVELMANAGER->freshStart)
    RestoreRecords(continued.records);
}

void ChapterProgress::OnLevelStarted(const std::string& level) {
  const char* title = ChapterOf(level);
  if (!title) return;
  // Walking back into a chapter's first room later in the chapter is no new entry: its
  // records then are the chapter's middle, which a continue would put into a fresh room.
  if (LEVELMANAGER && !LEVELMANAGER->freshStart) return;
  const std::string path = UserFiles::ProgressPath();
  if (path.empty()) return;
  ChapterProgress p;
  p.level = level;
  p.chapter = title;
  // Taken after the level start, so continuing a chapter also rewrites its save, from the restored
  // records as the start left them.
  p.records = CurrentRecords();
  p.Save(path);
}
