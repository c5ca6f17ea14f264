// A pair of footprints walking across the title scene, one foot at a time: each foot is
// moved while hidden, then shown for a while. The two pairs take turns: at the end of
// its walk a pair goes back to its start and hands over to the other. Sits on the left
// foot of each pair; feet move through their rigid bodies.
#pragma once
#include <glm/vec3.hpp>

#include "logic/MonoBehaviour.h"

class GameObject;

class MenuSteps : public Script<MenuSteps> {
 public:
  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  int pair = 0;                    // 1 on "Left_Foot", 2 otherwise
  GameObject* partner = nullptr;   // the right foot of this pair; not owned
  GameObject* nextPair = nullptr;  // the other pair's left foot; not owned
  bool leftTurn = true;            // the own (left) foot moves next
  bool showPhase = false;          // the next expiry shows a foot (false: moves one)
  float timer = 0.0f;              // seconds to the next phase
  int stepCount = 0;               // steps the left foot has shown in this walk
  glm::vec3 startOwn{0.0f};        // both feet's positions at Start
  glm::vec3 startPartner{0.0f};
  bool running = false;            // this pair is walking

 private:
  void Show();
  void Move();
  // Both feet back to the start, the other pair walks.
  void ResetWalk();
};
