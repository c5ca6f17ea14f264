// What the fuzz targets over whole data files play, shared with the unit tests that run
// their kept inputs through the game binary: the room's name, the frames, the walk, and
// where each target puts its input in a copy of the game's data tree.
#pragma once
#include <json/value.h>
#include <json/writer.h>

#include <string>

#include "objects/JsonRead.h"
#include "scripts/GameTables.h"

namespace fuzzrooms {

// The room a fuzzed level is loaded as; it is added to the copy's level list, so that its
// exits lead into the game's own rooms. Under a name of its own a copied room also opens
// without the scene its real name starts, and the hero walks from the first frame.
inline constexpr const char* kRoom = "Fuzz_Room";
inline constexpr int kFrames = 150;
inline constexpr int kFrameMs = 16;
// The hero's walk, a replay file (relative to the source tree).
inline constexpr const char* kWalk = "tools/fuzzing/walk.txt";
// The room the archetype and texture-list targets copy as kRoom.
inline constexpr const char* kHostRoom = "Home_Living";
// An archetype input is the first file of the archetype folder (byte-wise order), so the
// archetype it declares wins over the game's own of that name.
inline constexpr const char* kArchetypeFile = "0Fuzz.json";

// The level list with kRoom added in front.
inline std::string ListWithRoom(std::string list) {
  const size_t open = list.find('[');
  if (open != std::string::npos) list.insert(open + 1, std::string("{ \"Name\": \"") + kRoom + "\" },");
  return list;
}

// The host room with one more entry of the archetype file (when it parses as an object):
// only "Archetype" and the components it has blocks for, in the order level files list
// them (the script last), so that every value comes from the file.
inline std::string ArchetypeRoom(Json::Value host, const std::string& archetypePath) {
  Json::Value archetype;
  std::string error;
  if (JsonRead::ParseFile(archetypePath, archetype, error) == JsonRead::FileResult::Ok &&
      archetype.isObject()) {
    Json::Value entry(Json::objectValue);
    entry["Archetype"] = JsonRead::String(archetype, "Archetype");
    entry["ID"] = 9999;
    Json::Value& components = entry["Components"] = Json::Value(Json::arrayValue);
    bool behaviour = false;
    for (const ComponentRow& row : GameComponentTable()) {
      if (!JsonRead::Has(archetype, row.name)) continue;
      if (std::string(row.name) == "Behaviour") behaviour = true;
      else components.append(row.name);
    }
    if (behaviour) components.append("Behaviour");
    host["GameObjects"].append(entry);
  }
  return Json::writeString(Json::StreamWriterBuilder(), host);
}

}  // namespace fuzzrooms
