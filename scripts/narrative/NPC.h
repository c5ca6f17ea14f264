// A character that walks a straight patrol path, read from its name ("npc3_350" walks 350
// units), in the direction its starting animation faces. Talked to through the object
// "<name>_Interaction", which walks along with it, it stops, turns to the hero and
// walks on when the box closes.
#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <string>

#include "logic/MonoBehaviour.h"

class GameObject;
class Transform;

class NPC : public Script<NPC> {
 public:
  enum Direction { kLeft = 0, kRight = 1, kDown = 2, kUp = 3 };
  enum State { kRealigning = 0, kWalking = 1, kTalking = 2 };

  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  // Being talked to: stop and face player (an object with a Transform, may be null).
  void StartTalking(GameObject* player);

  float distance = 0.0f;  // patrol length, world units; 0 stands still
  glm::vec3 start{0.0f};  // position at level start
  glm::vec3 end{0.0f};    // the other end of the path
  std::array<std::string, 3> animations;  // walks: front, back, side
  bool goingBack = false;  // heading for start rather than end
  int direction = kLeft;
  int savedDirection = kLeft;  // resumed after a realignment
  int talkDirection = kLeft;   // faced while talking
  Transform* transform = nullptr;     // own; not owned
  GameObject* interaction = nullptr;  // "<own name>_Interaction"; may be null
  GameObject* textManager = nullptr;  // "Text Manager"; may be null
  GameObject* player = nullptr;       // "Player"; may be null
  float speed = 12.0f;  // velocity added per logic step, units per second
  int state = kWalking;
  bool valid = false;  // the name gave a distance; otherwise the character does nothing

 private:
  bool TextShowing() const;
  void Patrol();
  void CheckTurn();
  void Realign();
  void FacePlayer(GameObject* hero);
  void ShowFacing();
  void ResumeAfterTalking();
  void StopBody();
};
