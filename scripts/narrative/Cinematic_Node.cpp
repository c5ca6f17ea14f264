// Cinematic_Node: the way point.
#include "scripts/narrative/Cinematic_Node.h"

#include "logic/Behaviour.h"
#include "objects/Level_Manager.h"
#include "scripts/narrative/CinematicEvent.h"

void Cinematic_Node::Start() { cinematicTrigger = FindObject("CinematicTrigger"); }

void Cinematic_Node::OnCollisionEnter(GameObject* other) {
  (void)other;
  // After a reset the collision pass may come before Start.
  if (!cinematicTrigger) cinematicTrigger = FindObject("CinematicTrigger");
  CinematicEvent* scene = GetScript<CinematicEvent>(cinematicTrigger);
  if (scene && scene->running) scene->Advance();
}
