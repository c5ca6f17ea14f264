// Object entries of fixture level files, as JSON text: entry::Object(archetype, name,
// components, extra) is one entry of "GameObjects"; the helpers below make its members,
// and Members joins them. The one builder every test's level entries are made with.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

namespace entry {

// {"Archetype": archetype, "Name": name, "Components": [components], extra}. components
// is the list's text (List makes it from names); extra, more members. An empty
// archetype leaves "Archetype" out.
std::string Object(const std::string& archetype, const std::string& name,
                   const std::string& components, const std::string& extra = "");
// "\"Transform\", \"Behaviour\"" from the names.
std::string List(std::initializer_list<std::string> components);
// "ID": id
std::string Id(int id);
// The "Transform" member at world (x, y) and z 1: files write y growing downward.
std::string At(float x, float y);
// The "Transform" member with a file position and a scale, as the file writes them, or
// with the position alone.
std::string Transform(float x, float y, float z, float sx, float sy);
std::string Position(float x, float y, float z);
// A member: "key": json
std::string Member(const std::string& key, const std::string& json);
// "Behaviour": {"Script": script}
std::string Script(const std::string& script);
// The members joined with ", ", empty ones left out.
std::string Members(std::initializer_list<std::string> members);
// The entries of a followed by those of b.
std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b);

}  // namespace entry
