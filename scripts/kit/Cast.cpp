// By exact name: the clone's copy of the hero's parts carries the clone's name.
#include "scripts/kit/Cast.h"

#include "objects/GameObject.h"

namespace cast {

bool IsHero(const GameObject* object) { return object && object->name == kHero; }
bool IsClone(const GameObject* object) { return object && object->name == kClone; }
bool IsHeroOrClone(const GameObject* object) { return IsHero(object) || IsClone(object); }

}  // namespace cast
