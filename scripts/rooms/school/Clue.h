// The clue marker on the object "Clue": a found item's picture shown where it was found
// (in interface coordinates), growing from nothing, then flying to its slot along the top
// of the screen, where it stays until the item is used. The companion "<name>BG" is its
// frame, with a sparkle emitter while it flies. Each level's marker takes over the
// previous level's at level start, so the item travels with the hero.
#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "logic/MonoBehaviour.h"

class Emitter;
class GameObject;
class SpriteRenderer;
class Transform;

class Clue : public Script<Clue> {
 public:
  static constexpr float kIconSize = 160.0f;   // world units, square
  static constexpr float kFrameSize = 200.0f;
  static constexpr float kGrowth = 10.0f;      // scale added per step while growing
  static constexpr float kFlightSpeed = 5.0f;  // units per step
  static constexpr int kSettleSteps = 30;      // half a second between growing and flying
  static constexpr float kFlyingRate = 60.0f;  // sparkles per second while flying

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;
  void Restore(const Json::Value& fields) override;

  // Shows picture at the world point (x, y), growing or at full size, and sends it to
  // slot (0 is the top right; each slot 260 units further left).
  void ShowItem(bool isAnimation, int slot, bool grow, const std::string& picture, float x,
                float y);
  void HideItem();
  // Cinematic scenes hide the marker and put it back as it was.
  void HideForScene();
  void RestoreAfterScene();

  bool moving = false;   // flying to its slot
  bool pulsing = false;  // growing from nothing
  glm::vec2 target{0.0f};  // slot position, interface units
  std::string name;        // own object name
  glm::vec2 step{0.0f};    // movement per logic step; (0, 0) when already there
  int settle = 0;          // steps waited after growing, up to kSettleSteps
  bool savedIconVisible = false;
  bool savedFrameVisible = false;
  float savedRate = 0.0f;
  bool hidden = false;  // hidden by a scene: nothing is updated
  GameObject* player = nullptr;  // "Player"; may be null
  GameObject* frame = nullptr;   // "<name>BG"; may be null
  int slot = 0;  // the slot of the last ShowItem

 private:
  GameObject* Frame();
  SpriteRenderer* FrameSprite();
  Transform* FrameTransform();
  Emitter* FrameEmitter();
  void SetRate(float rate);
  void SetScales(float icon, float frameSize);
  void PlaceFrameOnIcon();
};
