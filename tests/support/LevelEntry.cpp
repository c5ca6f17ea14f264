// Level-file entry text.
#include "tests/support/LevelEntry.h"

#include <sstream>

namespace entry {

std::string Object(const std::string& archetype, const std::string& name,
                   const std::string& components, const std::string& extra) {
  std::string e = "{";
  if (!archetype.empty()) e += "\"Archetype\": \"" + archetype + "\", ";
  e += "\"Name\": \"" + name + "\", \"Components\": [" + components + "]";
  if (!extra.empty()) e += ", " + extra;
  return e + "}";
}

std::string List(std::initializer_list<std::string> components) {
  std::string list;
  for (const std::string& c : components) list += (list.empty() ? "\"" : ", \"") + c + "\"";
  return list;
}

std::string Id(int id) { return "\"ID\": " + std::to_string(id); }

std::string At(float x, float y) {
  return "\"Transform\": {\"position\": {\"x\": " + std::to_string(x) + ", \"y\": " +
         std::to_string(-y) + ", \"z\": 1}}";
}

std::string Transform(float x, float y, float z, float sx, float sy) {
  std::ostringstream out;
  out << R"("Transform": {"position": {"x": )" << x << R"(, "y": )" << y << R"(, "z": )" << z
      << R"(}, "scale": {"x": )" << sx << R"(, "y": )" << sy << R"(, "z": 1}})";
  return out.str();
}

std::string Position(float x, float y, float z) {
  std::ostringstream out;
  out << R"("Transform": {"position": {"x": )" << x << R"(, "y": )" << y << R"(, "z": )" << z << "}}";
  return out.str();
}

std::string Member(const std::string& key, const std::string& json) { return "\"" + key + "\": " + json; }

std::string Script(const std::string& script) {
  return "\"Behaviour\": {\"Script\": \"" + script + "\"}";
}

std::string Members(std::initializer_list<std::string> members) {
  std::string joined;
  for (const std::string& m : members)
    if (!m.empty()) joined += (joined.empty() ? "" : ", ") + m;
  return joined;
}

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace entry
