// A way point of a cinematic scene ("Cinematic_Node"): anything walking into it while the
// level's scene runs moves the scene on by one beat (two bodies in one step, two beats).
#pragma once
#include "logic/MonoBehaviour.h"

class GameObject;

class Cinematic_Node : public Script<Cinematic_Node> {
 public:
  void Start() override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;

  GameObject* cinematicTrigger = nullptr;  // "CinematicTrigger"; looked up again when missing
};
