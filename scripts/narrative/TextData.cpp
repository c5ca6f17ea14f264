// TextData: reading the level entry's line.
#include "scripts/narrative/TextData.h"

#include "objects/JsonRead.h"

// Takes the line from the level entry alone; without the block, text that a clone copied is
// cleared too.
void TextData::Serialize(const Json::Value& archetype, const Json::Value& instance) {
  (void)archetype;
  if (!JsonRead::Has(instance, "TextData")) {
    text.clear();
    return;
  }
  text = JsonRead::String(JsonRead::Object(instance, "TextData"), "text", text);
}
