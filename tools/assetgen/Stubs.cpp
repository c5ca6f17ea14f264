/*
 * Empty builders for six kinds of source: each ignores its library and path, so calling one makes
 * nothing.
 */
#include "Library.h"
namespace assetgen {
void BuildCharacters(Library&, const std::string&) {}
void BuildPictures(Library&, const std::string&) {}
void BuildRooms(Library&, const std::string&) {}
void BuildSounds(Library&, const std::string&) {}
void BuildMusic(Library&, const std::string&) {}
void BuildFonts(Library&, const std::string&) {}
}
