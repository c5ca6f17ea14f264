// Script "Ghost_Walk" (an event): a ghost or a shadow walking a path of way points, the
// level's objects named "Node<n>" in the order of their numbers. Run as an event it
// appears and walks, and vanishes at its last node; a scene may instead set walking
// directly and wait for it to clear. The plain walkers ("menu ghost", "Shadow") keep one
// picture; the ghost turns with its walk.
#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class Transform;

class Ghost_Walk : public Script<Ghost_Walk, BaseEvent> {
 public:
  static constexpr float kPlainFirstSpeed = 4.0f;  // units per step, a plain walker's first leg
  static constexpr float kSpeed = 6.0f;            // units per step otherwise
  static constexpr size_t kNumberAt = 4;           // "Node" is four characters

  void Start() override;
  void Update() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  GameObject* dialogueManager = nullptr;  // "Dialogue Manager"; may be null
  GameObject* player = nullptr;           // "Player"; may be null
  bool started = false;
  bool plainWalker = false;
  std::vector<GameObject*> pathNodes;  // sorted by number
  Transform* transform = nullptr;      // own
  glm::vec3 step{0.0f};  // movement per logic step; (0, 0) when on the node already
  int nodeIndex = 0;
  bool walking = false;  // public: scenes set it and wait for it to clear

 private:
  void AimAt(int node, float speed);
  void ShowWalk(const char* animation, bool flip);
  void EndWalk();

  DiagnoseOnce reported_;
};
