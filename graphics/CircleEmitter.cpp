// The circle shape's spawn point.
#include "graphics/CircleEmitter.h"

#include <cmath>
#include <cstdlib>

#include "objects/Transform.h"

SpawnPlace CircleEmitter::SpawnPoint() {
  const Transform& T = OwnerTransform();
  // The distance is uniform in whole units, so spawns are denser near the centre. It is drawn
  // before the angle.
  const int d = RandomBelow(radius);
  const double a = (std::rand() % 360) * kRadiansPerDegree;
  SpawnPlace place;
  place.position = {static_cast<float>(T.position.x + std::cos(a) * d),
                    static_cast<float>(T.position.y + std::sin(a) * d), T.position.z};
  // Rotation 30 gives 60 degrees.
  place.direction = (90.0f - T.rotation) * kRadiansPerDegree;
  return place;
}
