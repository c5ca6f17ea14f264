// The shared part of reading a component from a file.
#include "objects/Component.h"

#include "objects/JsonRead.h"

void Component::SerializeFromFile(const std::string& path, const std::string& unit) {
  const Json::Value value = JsonRead::ParseFileOrFail(path, "!fst.fail()", unit);
  JsonRead::Source source(path);
  Serialize(value);
}
