// A body the physics step moves: a position, a velocity and a mass, in world units with
// y up. There is no gravity; scripts move bodies by writing velocity (or position, or
// ghost), and Physics integrates them at a fixed step and copies the position into the
// owner's Transform.
#pragma once
#include <glm/vec2.hpp>

#include "objects/Component.h"

class RigidBody final : public Component {
 public:
  static constexpr ComponentType kType = ComponentType::RigidBody;
  static constexpr const char* kTypeName = "RigidBody";

  RigidBody() : Component(kType) {}

  // Keys: "RigidBody": {"Mass", "Ghost", "Friction", "Restitution"}. The position is
  // taken from the owner's Transform first, so the Transform must be listed (and read)
  // before the body. With an instance block, "Mass" and "Ghost" each come from it when
  // it writes them, else from the archetype; "Friction" and "Restitution" always come
  // from the archetype. A mass missing everywhere reads as 0: a static body.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  // Both copy position through force and ghost, with fresh flags, no owner and no
  // contact record; neither registers: the caller calls PHYSICS->AddBody.
  Component* Clone() const override { return Copy(); }
  Component* CloneDetached() const override { return Copy(); }
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override;

  // position = the owner's Transform position x, y.
  void SyncFromTransform();

  glm::vec2 position{0.0f};
  glm::vec2 previousPosition{0.0f};  // position before the last integration step
  glm::vec2 velocity{0.0f};          // units per second
  glm::vec2 acceleration{0.0f};      // units per second squared, added every step
  // 0 means static. Which list a body is filed in is decided once, at registration.
  float mass = 1.0f;
  // 1 / mass, or 0 for mass 0. Set only by reading: a body copied from the bare
  // prototype keeps 0 and takes no response.
  float inverseMass = 0.0f;
  float restitution = 0.0f;  // bounciness; a pair uses the smaller of its two
  float friction = 0.0f;     // stored and copied; nothing uses it
  float damping = 0.01f;     // fraction of the velocity left after one second
  glm::vec2 force{0.0f};     // accumulated; consumed and zeroed by every step
  // The axis (pointing from the first body to this one) and depth of the last response
  // in which this body was the second body.
  glm::vec2 contactNormal{0.0f};
  float penetration = 0.0f;
  bool ghost = false;  // takes no response; passes boxes of objects with static bodies

 private:
  void Read(const Json::Value& massBlock, const Json::Value& ghostBlock,
            const Json::Value& archetypeBlock);
  RigidBody* Copy() const;
};
