/*
 * Collects texture names by walking a level's parsed JSON and then the JSON of each archetype its
 * objects name. A string is judged by its value alone, whatever key it stands under. One Finder
 * makes all the walks, so a picture named by both the level and an archetype is listed once, at
 * its first place.
 */
#include "graphics/LevelPictures.h"

#include <json/value.h>

#include <set>

#include "graphics/GraphicsResources.h"
#include "objects/JsonRead.h"
#include "objects/Level.h"

namespace {

struct Finder {
  const std::map<std::string, uint32_t>& textures;
  const std::map<std::string, std::unique_ptr<Animation>>& animations;
  std::set<std::string> seen;
  std::vector<std::string> found;

  void Name(const std::string& name) {
    // The order of first sight is kept, since insert reports false for a repeat.
    if (textures.count(name) && seen.insert(name).second) found.push_back(name);
  }
  void Walk(const Json::Value& value) {
    if (value.isString()) {
      const std::string text = value.asString();
      Name(text);
      auto animation = animations.find(text);
      // The null test is needed because Graphics::FindAnimation leaves an empty entry for a name
      // it does not know.
      if (animation != animations.end() && animation->second) Name(animation->second->texture);
    } else if (value.isArray() || value.isObject()) {
      // Iterating a JSON object gives its values, so member names are not looked up.
      for (const Json::Value& member : value) Walk(member);
    }
  }
};

}  // namespace

std::vector<std::string> LevelPictures::InFile(
    const std::string& path, const std::map<std::string, uint32_t>& textures,
    const std::map<std::string, std::unique_ptr<Animation>>& animations) {
  Json::Value level;
  std::string error;
  if (JsonRead::ParseFile(path, level, error) != JsonRead::FileResult::Ok) return {};
  Finder finder{textures, animations, {}, {}};
  finder.Walk(level);
  // Read quietly: whatever is wrong with the file is the level loader's to report.
  const Json::Value& objects = JsonRead::Member(level, "GameObjects");
  std::set<std::string> archetypes;
  if (objects.isArray()) {
    for (const Json::Value& object : objects) {
      const Json::Value& name = JsonRead::Member(object, "Archetype");
      if (name.isString()) archetypes.insert(name.asString());
    }
  }
  for (const std::string& archetype : archetypes) {
    // Without the archetype table the level's own strings still count.
    if (!ARCHETYPES) break;
    auto found = ARCHETYPES->find(archetype);
    if (found != ARCHETYPES->end()) finder.Walk(found->second);
  }
  return finder.found;
}
