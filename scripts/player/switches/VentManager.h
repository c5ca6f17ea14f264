// The vent room's manager ("Vent_Manager", on "BG"): the grille in the back wall opens
// while a character holds the vent switch, the glass door opens for good from its own
// switch, and a character who climbs into the pipe behind the wall is seen through it:
// the room dims, the pipe shows, the middle of the wall hides.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class PlayerBehaviour;

class VentManager : public Script<VentManager> {
 public:
  // A character counts as behind the wall when his y minus this is above the detector's.
  static constexpr float kLine = 53.3f;
  // With the clone out both boxes are shrunk and lifted by 30.
  static constexpr float kShrunkLine = 23.3f;
  static constexpr float kDimmed = 100.0f;  // alpha of everything not exempt while behind
  static constexpr float kExemptZ = 1000.0f;

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;

  // The vent switch: the first holder opens the grille, the last one closes it. The
  // switch that called shows the pressed or raised picture.
  void Press(GameObject* ventSwitch);
  void Release(GameObject* ventSwitch);
  // The glass door ("Door_Event") opens, or closes again.
  void OpenDoor();
  void CloseDoor();
  // Changes the depth state: the characters' pictures when watching, every sprite's alpha,
  // the pipe and the middle wall.
  void SetBehind(bool behindWall, bool watchingCharacters);
  // y of the detector strip the line is measured from (0 without a detector).
  float LineY();

  bool behind = false;
  bool watching = false;       // the characters are updated as control changes
  bool followsPlayer = true;   // the hero was controlled when the characters were updated
  bool initialised = false;    // the hero's own depth was set since the last change
  int holders = 0;             // characters on the vent switch

 private:
  PlayerBehaviour* Hero();
  GameObject* ControlledBody();
  bool IsBasement() const;

  GameObject* grille_ = nullptr;    // "LeftVent_Event"
  GameObject* door_ = nullptr;      // "Door_Event"
  GameObject* pipe_ = nullptr;      // "VentPipe"
  GameObject* player_ = nullptr;    // "Player"
  GameObject* detector_ = nullptr;  // "VentDetector"
  DiagnoseOnce once_;
};
