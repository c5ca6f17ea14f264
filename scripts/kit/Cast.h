// The hero and his clone as the level knows them: the objects "Player" and
// "Player_Clone" (the clone is made by the hero's script on first use and kept for the
// level). Scripts that react to one of them, or to either, ask here.
#pragma once

class GameObject;

namespace cast {

inline constexpr const char* kHero = "Player";
inline constexpr const char* kClone = "Player_Clone";

// False for null.
bool IsHero(const GameObject* object);
bool IsClone(const GameObject* object);
bool IsHeroOrClone(const GameObject* object);

}  // namespace cast
