// The pictures a level's file may show, found before the level is built: every string of
// the file and of the archetypes its objects name that is a picture or an animation of
// the tables. It may name more than the built level shows (a picture named in a field
// that is not drawn); that only costs a decode made early.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Animation;

class LevelPictures {
 public:
  // An unreadable file names nothing here: the level's own loading reports it.
  static std::vector<std::string> InFile(
      const std::string& path, const std::map<std::string, uint32_t>& textures,
      const std::map<std::string, std::unique_ptr<Animation>>& animations);
};
