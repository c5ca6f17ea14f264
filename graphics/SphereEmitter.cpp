// The sphere shape's spawn point.
#include "graphics/SphereEmitter.h"

#include <cmath>
#include <cstdlib>

#include "objects/Transform.h"

// Picks a whole-number distance and a whole-degree angle from 0 to 359 around the owner, then uses
// that angle as the outward direction too.
SpawnPlace SphereEmitter::SpawnPoint() {
  const Transform& T = OwnerTransform();
  const int d = RandomBelow(radius);
  const double a = (std::rand() % 360) * kRadiansPerDegree;
  SpawnPlace place;
  place.position = {static_cast<float>(T.position.x + std::cos(a) * d),
                    static_cast<float>(T.position.y + std::sin(a) * d), T.position.z};
  place.direction = a;
  return place;
}
