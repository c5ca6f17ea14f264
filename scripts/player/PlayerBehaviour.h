// The hero's script, on the level object "Player": arrow keys into velocity on its body,
// walking animations and footsteps, the pause key, room exits, the music of each room,
// and the clone ("Player_Clone") it can split off for fifteen seconds and steer in turn.
// The clone carries a frozen copy of this script that never acts on its own. The hero
// is PlayerBehaviour.cpp, the clone's life PlayerClone.cpp.
#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"
#include "platform/Keys.h"

class GameObject;
class Transform;
class SpriteRenderer;
class RigidBody;
class BoxCollider;
class SoundComponent;
class LevelTransitor;

class PlayerBehaviour : public Script<PlayerBehaviour> {
 public:

  // Walk() directions.
  enum Direction { kWalkLeft = 0, kWalkRight = 1, kWalkUp = 2, kWalkDown = 3, kWalkStop = 4 };

  void Update() override;
  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void OnCollisionEnter(GameObject* other) override;
  void OnLevelStart() override;
  void OnLevelEnd() override;
  void Dump(Json::Value& fields) const override;

  // Other scripts take control away around text boxes, scenes and puzzles and give it
  // back; off stops both bodies and pauses the clone's sound and countdown.
  void SetControllable(bool on);
  // One scripted step for cutscenes: 0 left, 1 right, 2 up, 3 down, 4 stop.
  void Walk(int direction);
  // Back to homePosition, facing left (puzzles that send the hero back).
  void ResetToStart();
  // The clone vanishes with its sound (bridges and tiles).
  void CancelClone();
  // The clone vanishes silently (scenes); nothing unless it is out.
  void DespawnClone();
  // PlayMusic of the current room's music.
  void ChooseLevelMusic();

  // The per-room rules, by level name.
  static bool CloneAllowedIn(const std::string& level);
  static std::string FootstepsIn(const std::string& level);
  // chime: the music is preceded by "awake chime.wav" twice.
  static std::string MusicOf(const std::string& level, bool& chime);

  // The clone mechanic, driven from Update.
  void SwitchControl();
  void SpawnClone();
  void MoveClone();
  // One step of the clone's life: time, pitch, fade, countdown placement, timeout.
  void StepCloneTimer();
  // Copies every component of the owner onto target (the clone), registering each copy;
  // the script copy goes through PENDING_BEHAVIOUR.
  void CopyComponentsTo(GameObject* target);
  // The countdown sprite sits 80 units above whichever body is controlled.
  void PlaceTick();

  glm::vec3 homePosition{0.0f};  // Transform position at Start; where the clone is parked
  Transform* transform = nullptr;
  // An arrow held as a room begins waits until it is let go (the walk that took the hero
  // out of the last room must not carry him on in this one); the others work at once.
  bool arrowWaits[4] = {false, false, false, false};  // left, right, up, down
  bool inputArmed = false;  // no arrow waits
  bool controllable = true;
  std::string footstepSound;
  bool footstepsStopped = true;  // the footsteps must be started with the next step
  bool movementEnabled = true;   // cleared during a room exit and a camera glide
  bool cloneActive = false;
  float shrinkFactor = 1.5f;  // divisor of scale and box while the clone is out
  float colliderLift = 30.0f;  // world units added to the box's y offset meanwhile
  bool controllingPlayer = true;  // the keys drive the hero (true) or the clone
  bool frozen = false;  // the clone's copy of this script
  GameObject* clone = nullptr;  // "Player_Clone", made on first use and kept
  GameObject* cloneTimerObject = nullptr;  // "Clone Timer": the last-seconds warning
  GameObject* cloneTickObject = nullptr;   // "Clone_Tick": the countdown
  GameObject* levelTransitor = nullptr;    // "LevelTransitor"
  float cloneTime = 0.0f;       // seconds the clone has been out (walking time)
  float cloneDuration = 15.0f;  // seconds
  std::string playerName;
  bool cloneAllowed = true;
  bool returningFromPause = false;  // leaving for, or coming back from, the pause menu

 private:
  void MovePlayer();
  // Which arrows wait for their release, from the keys held now.
  void ArmArrows();
  // Both bodies stop where they are and show their standing picture.
  void StandStill();
  // One step of the hero's walk in direction (0..3), footsteps included; and standing.
  void HeroStep(int direction, const std::string& suffix);
  void HeroStop();
  // The clone's z; the draw lists are re-sorted when it changes.
  void SetCloneDepth(float z);
  bool IsCloneCopy() const;
  // The owner's parts, looked up when needed: after a reset OnLevelStart runs before
  // Start, so nothing may rely on pointers that only Start caches.
  Transform* OwnTransform() const;
  SpriteRenderer* OwnSprite() const;
  RigidBody* OwnBody() const;
  BoxCollider* OwnBox() const;
  SoundComponent* OwnSound() const;
  // A partner by name, looked up where first needed. When report is set, a missing one
  // is reported once (naming what it was needed for).
  GameObject* Partner(GameObject*& cache, const char* name, bool report, const char* use);
  LevelTransitor* Transitor(bool report, const char* use);
  // The sprite of a partner, or null.
  SpriteRenderer* PartnerSprite(GameObject*& cache, const char* name, bool report,
                                const char* use);
  // The room's door opening or closed picture, for the rooms that have one.
  static GameObject* RoomDoor();

  static constexpr const char* kUnit = "PlayerBehaviour";
  DiagnoseOnce reported_;  // partners reported missing in this level
};
