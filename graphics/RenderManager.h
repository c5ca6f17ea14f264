// Depth for the top-down view (script "Render_Manager"): moving characters are put in
// front of or behind the room's furniture by comparing the y of their feet, through
// their Transform z, which the draw-list sort turns into draw order. Which objects take
// part depends on the room (a table by level name).
#pragma once
#include <list>
#include <string>
#include <vector>

#include "logic/MonoBehaviour.h"

class GameObject;

class RenderManager : public Script<RenderManager> {
 public:
  // z of a mover behind (above) or in front of (below) an occluder: its z -/+ this.
  static constexpr float kDepthGap = 0.5f;

  RenderManager() = default;
  // A copy is a fresh, empty manager (the lists belong to one room) on the same owner
  // until its holder sets its own.
  RenderManager(const RenderManager& other) : Script<RenderManager>() { owner = other.owner; }
  RenderManager& operator=(const RenderManager&) = delete;

  void Update() override;
  void Start() override;
  void Dump(Json::Value& fields) const override;

  // Appends the current level's object of that name, if it has one.
  void AddOccluder(const std::string& name);
  void AddMover(const std::string& name);

  std::list<GameObject*> occluders;  // not owned; static furniture, in insertion order
  std::vector<GameObject*> movers;   // not owned; the player, NPCs, then the clone
  GameObject* player = nullptr;
  GameObject* clone = nullptr;  // "Player_Clone" once it exists
  bool enabled = false;  // cinematic scripts clear it while they stage a scene
};
