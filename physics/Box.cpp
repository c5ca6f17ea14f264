// Box corners and extents.
#include "physics/Box.h"

#include <glm/geometric.hpp>

// Corner order matters: Collision::Overlap takes corner 1 as the maximum and corner 3 as the
// minimum. Centre (10, 5) with size (4, 2) gives (12, 6) and (8, 4).
void Box::UpdateVertices() {
  const float halfW = size.x / 2.0f;
  const float halfH = size.y / 2.0f;
  vertices[0] = {center.x - halfW, center.y + halfH};
  vertices[1] = {center.x + halfW, center.y + halfH};
  vertices[2] = {center.x + halfW, center.y - halfH};
  vertices[3] = {center.x - halfW, center.y - halfH};
}

float Box::Width() const { return glm::distance(vertices[0], vertices[1]); }

float Box::Height() const { return glm::distance(vertices[1], vertices[2]); }
