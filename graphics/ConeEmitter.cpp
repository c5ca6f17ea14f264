// The cone shape's spawn point.
#include "graphics/ConeEmitter.h"

#include <cmath>

#include "objects/Transform.h"

SpawnPlace ConeEmitter::SpawnPoint() {
  const Transform& T = OwnerTransform();
  const int s = RandomBelow(spread);
  SpawnPlace place;
  place.position = T.position;
  // With angle 90 and spread 30, s is 0 to 29 and the direction 75 to 104 degrees.
  place.direction = (angle - spread / 2.0f + static_cast<float>(s)) * kRadiansPerDegree;
  return place;
}
