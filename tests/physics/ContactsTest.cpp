// Many touching bodies: every pair found once, kept in the order of its first detection,
// and the ended ones leaving without disturbing the order of the rest. Six hundred bodies
// on one spot are some 180,000 contacts; a lookup that walks the list would not finish.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "physics/Collision.h"
#include "physics/Physics.h"
#include "tests/physics/PhysicsTestSupport.h"

namespace {

TEST(Contacts, SixHundredBodiesOnOneSpotKeepTheirOrder) {
  Physics physics;
  std::vector<std::unique_ptr<GameObject>> objects;
  const int n = 600;
  for (int i = 0; i < n; ++i) {
    objects.push_back(MakeBodyObject("B" + std::to_string(i), 0.0f, 0.0f, 10.0f, 10.0f));
    auto* body = objects.back()->GetComponent<RigidBody>();
    body->ghost = true;  // no response: the boxes stay where they are
    physics.AddCollider(objects.back()->GetComponent<BoxCollider>());
    physics.AddBody(body);
  }
  physics.skipNextCollisionPass = false;
  for (int pass = 0; pass < 3; ++pass) Collision::Pass(physics);
  ASSERT_EQ(physics.contacts.size(), static_cast<size_t>(n) * (n - 1) / 2);
  // First detection: body i against every box after it, i rising.
  auto it = physics.contacts.begin();
  EXPECT_EQ(it->first, objects[0].get());
  EXPECT_EQ(it->second, objects[1].get());
  EXPECT_EQ((it + n - 1)->first, objects[1].get());
  EXPECT_EQ((it + n - 1)->second, objects[2].get());

  // The even bodies leave: only pairs of two odd ones stay, in their old order.
  for (int i = 0; i < n; i += 2) {
    objects[i]->GetComponent<Transform>()->position = {1000.0f + 20.0f * i, 0.0f, 0.0f};
    objects[i]->GetComponent<BoxCollider>()->UpdateFromTransform();
  }
  Collision::Pass(physics);
  ASSERT_EQ(physics.contacts.size(), static_cast<size_t>(n / 2) * (n / 2 - 1) / 2);
  const Contact* previous = nullptr;
  for (const Contact& c : physics.contacts) {
    if (previous && previous->first == c.first) {
      EXPECT_LT(std::stoi(previous->second->name.substr(1)), std::stoi(c.second->name.substr(1)));
    }
    previous = &c;
  }
  EXPECT_EQ(physics.contacts.begin()->first, objects[1].get());
  EXPECT_EQ(physics.contacts.begin()->second, objects[3].get());
}

}  // namespace
