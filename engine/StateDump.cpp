// Building and writing the state dump.
#include "engine/StateDump.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/WindowsSystem.h"
#include "graphics/Graphics.h"
#include "logic/LogicSystem.h"
#include "objects/Component.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "sound/SoundSystem.h"

namespace {

// Copies the live state of the engine into a Json::Value tree and prints such a tree as compact
// text. Build reads the globals: ENGINE must exist, while a system whose global is null leaves its
// section out. Write hands the tree to WriteValue, which calls itself for arrays and objects and
// sends strings and member names to WriteString and reals to WriteReal.
void WriteString(std::string& out, const std::string& s) {
  out += '"';
  // Unsigned matters: where char is signed, bytes from 0x80 up would be negative and fall under
  // the 0x20 test, so UTF-8 text would be escaped instead of copied.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void WriteReal(std::string& out, double d) {
  // JSON has no form for infinity or NaN.
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[64];
  // Engine state is float: when the value is exactly a float, print the shortest text
  // that reads back as that float.
  const float f = static_cast<float>(d);
  // The float 0.1f held in a double would print as 0.10000000149011612; narrowed back to float it
  // prints as 0.1. A double that no float equals keeps its full precision.
  std::to_chars_result r = static_cast<double>(f) == d ? std::to_chars(buf, buf + sizeof buf, f)
                                                       : std::to_chars(buf, buf + sizeof buf, d);
  // to_chars writes no terminator, so r.ptr is what marks the end of the text.
  out.append(buf, r.ptr);
}

void WriteValue(std::string& out, const Json::Value& v) {
  switch (v.type()) {
    case Json::nullValue: out += "null"; break;
    case Json::intValue: out += std::to_string(v.asInt64()); break;
    case Json::uintValue: out += std::to_string(v.asUInt64()); break;
    case Json::realValue: WriteReal(out, v.asDouble()); break;
    case Json::stringValue: WriteString(out, v.asString()); break;
    case Json::booleanValue: out += v.asBool() ? "true" : "false"; break;
    case Json::arrayValue: {
      out += '[';
      for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
        if (i) out += ',';
        WriteValue(out, v[i]);
      }
      out += ']';
      break;
    }
    case Json::objectValue: {
      out += '{';
      bool first = true;
      // jsoncpp iterates members sorted by name, so the order of the text does not depend on the
      // order in which Build adds them.
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        WriteString(out, it.name());
        out += ':';
        WriteValue(out, *it);
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

Json::Value StateDump::Build() {
  Json::Value dump(Json::objectValue);
  dump["frame"] = Json::UInt64(ENGINE->frame);
  // Null without a level manager or a loaded level; the dump then has an empty level name and an
  // empty objects array.
  Level* current = LEVELMANAGER ? LEVELMANAGER->currentLevel : nullptr;
  dump["level"] = current ? current->GetName() : "";
  dump["previous"] = LEVELMANAGER ? LEVELMANAGER->PreviousLevelName() : "";

  Json::Value systems(Json::objectValue);
  if (WINDOW) {
    systems["window"]["fullscreen"] = WINDOW->isFullscreen;
    systems["window"]["active"] = ENGINE->windowActive;
  }
  if (GRAPHICS) {
    Json::Value clear(Json::arrayValue);
    for (float c : GRAPHICS->clearColor) clear.append(c);
    systems["graphics"]["clearColor"] = clear;
    systems["graphics"]["worldList"] = static_cast<Json::UInt64>(GRAPHICS->worldList.size());
    systems["graphics"]["uiList"] = static_cast<Json::UInt64>(GRAPHICS->uiList.size());
  }
  if (LEVELMANAGER) {
    systems["levelRequested"] = LEVELMANAGER->levelRequested;
    systems["nextLevel"] = LEVELMANAGER->nextLevelName;
  }
  if (LOGIC) {
    Json::Value started(Json::arrayValue);
    for (const std::string& name : LOGIC->startedScripts) started.append(name);
    systems["logic"]["started"] = started;
  }
  if (SOUND && SOUND->musicGroup) {
    // A reference into systems, so the fields below land in the tree directly; indexing creates
    // the member.
    Json::Value& sound = systems["sound"];
    sound["music"] = SOUND->currentMusicName;
    sound["musicVolume"] = SOUND->musicGroup->GetVolume();
    sound["effectsVolume"] = SOUND->effectsGroup->GetVolume();
    sound["musicMuted"] = SOUND->musicGroup->GetMute();
    sound["effectsMuted"] = SOUND->effectsGroup->GetMute();
  }
  // Assignment copies the tree, so a section added to systems after this point would not reach the
  // dump.
  dump["systems"] = systems;

  Json::Value objects(Json::arrayValue);
  if (current) {
    for (GameObject* object : current->objects) {
      Json::Value record(Json::objectValue);
      record["name"] = object->name;
      record["id"] = object->id;
      Json::Value components(Json::arrayValue);
      for (Component* component : object->components) {
        Json::Value c(Json::objectValue);
        c["type"] = component->TypeName();
        c["active"] = component->active;
        // Adds the component's own fields to the same object, so a Dump that sets "type" or
        // "active" replaces the values above. It has to run before append, which stores a copy.
        component->Dump(c);
        components.append(c);
      }
      record["components"] = components;
      objects.append(record);
    }
  }
  dump["objects"] = objects;
  return dump;
}

std::string StateDump::Write(const Json::Value& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}
