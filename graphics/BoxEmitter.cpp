// The box shape's spawn point.
#include "graphics/BoxEmitter.h"

#include <cmath>

#include "objects/Transform.h"

SpawnPlace BoxEmitter::SpawnPoint() {
  const Transform& T = OwnerTransform();
  const int rx = RandomBelow(sizeX);
  const int ry = RandomBelow(sizeY);
  SpawnPlace place;
  place.position = {T.position.x - sizeX / 2.0f + static_cast<float>(rx),
                    T.position.y - sizeY / 2.0f + static_cast<float>(ry), T.position.z};
  // atan2: straight up on the left edge, and 0 at the corner itself.
  place.direction = std::atan2(static_cast<double>(ry), static_cast<double>(rx));
  return place;
}
