// VentManager: the grille, the glass door and the depth rule.
#include "scripts/player/switches/VentManager.h"

#include <json/value.h>
#include <string>

#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/kit/Partner.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

namespace {

// Keeps two independent things: the state of the two barriers, changed by calls from the switches,
// and the depth view, changed through SetBehind. Opening a barrier makes its body a ghost and
// plays its sprite. The depth view is set by VentDetector when a character leaves the strip, and
// by Update, which measures again when control passes between hero and clone or when the clone is
// gone.
constexpr const char* kUnit = "VentManager";
// In the basement of the last dream the grille stays open once opened, and its switch
// keeps the pressed picture of a one-time button.
const LevelRule kBasement = LevelRule::Exact(levels::kSchoolBasementSomnel);
// The vent room's middle wall hides when the hero is behind it.
const LevelRule kMiddleWallRoom = LevelRule::Exact(levels::kVentRoom);

// An object without a Transform skips the z test and is judged by cast and name alone.
bool Exempt(const GameObject* object) {
  const std::string& name = object->name;
  const Transform* t = object->FindComponent<Transform>();
  return (t && t->position.z >= VentManager::kExemptZ) || cast::IsHeroOrClone(object) ||
         name == "VentPipe" || name == "LeftVent_Event" || name == "VentRight" || name == "Boss";
}

void SetPicture(GameObject* ventSwitch, const char* picture) {
  if (!ventSwitch) return;
  if (SpriteRenderer* sprite = ventSwitch->FindComponent<SpriteRenderer>()) sprite->SetTexture(picture, false);
}

}  // namespace

void VentManager::Start() { initialised = false; }

// A count left over from an earlier stay would make the next Press reach 2 instead of 1, and the
// grille would not open.
void VentManager::OnLevelStart() { holders = 0; }

bool VentManager::IsBasement() const { return kBasement.Matches(CurrentLevelName()); }

PlayerBehaviour* VentManager::Hero() {
  return FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "the depth rule does nothing");
}

GameObject* VentManager::ControlledBody() {
  PlayerBehaviour* hero = Hero();
  if (!hero) return nullptr;
  // The condition groups as (controllingPlayer or no clone), so the hero is taken whenever there
  // is no clone. Hero() has to run first, because player_ is filled only by its lookup.
  return hero->controllingPlayer || !hero->clone ? player_ : hero->clone;
}

float VentManager::LineY() {
  GameObject* detector = FindPartner(detector_, "VentDetector", once_, kUnit, "the wall's line is taken at y 0");
  return detector ? detector->GetComponent<Transform>()->position.y : 0.0f;
}

void VentManager::Press(GameObject* ventSwitch) {
  ++holders;
  // Only the step from 0 to 1 opens: with the hero already on the switch, the clone's arrival
  // makes it 2 and changes nothing.
  if (holders != 1) return;
  if (GameObject* grille = FindPartner(grille_, "LeftVent_Event", once_, kUnit, "no grille opens")) {
    if (RigidBody* body = grille->FindComponent<RigidBody>()) body->ghost = true;
    if (SpriteRenderer* sprite = grille->FindComponent<SpriteRenderer>()) sprite->play = true;
  }
  SetPicture(ventSwitch, IsBasement() ? "VentButtonDOWNonce" : "VentButtonDOWN");
  Trace("vent", "open");
}

void VentManager::Release(GameObject* ventSwitch) {
  // The floor at 0 keeps an unmatched exit from driving the count negative, after which the next
  // Press would reach 0 and open nothing.
  if (holders > 0) --holders;
  if (holders != 0 || IsBasement()) return;
  if (GameObject* grille = FindPartner(grille_, "LeftVent_Event", once_, kUnit, "no grille closes")) {
    if (RigidBody* body = grille->FindComponent<RigidBody>()) body->ghost = false;
    if (SpriteRenderer* sprite = grille->FindComponent<SpriteRenderer>()) {
      sprite->RestartAnimation();
      sprite->play = false;
    }
  }
  SetPicture(ventSwitch, "Mat");
  Trace("vent", "closed");
}

void VentManager::OpenDoor() {
  GameObject* door = FindPartner(door_, "Door_Event", once_, kUnit, "no glass door opens");
  if (!door) return;
  if (RigidBody* body = door->FindComponent<RigidBody>()) body->ghost = true;
  if (SpriteRenderer* sprite = door->FindComponent<SpriteRenderer>()) sprite->play = true;
  if (SoundComponent* sound = door->FindComponent<SoundComponent>()) sound->PlaySound("SlidingDoor.wav");
  Trace("vent", "door");
}

void VentManager::CloseDoor() {
  GameObject* door = FindPartner(door_, "Door_Event", once_, kUnit, "no glass door closes");
  if (!door) return;
  if (RigidBody* body = door->FindComponent<RigidBody>()) body->ghost = false;
  if (SpriteRenderer* sprite = door->FindComponent<SpriteRenderer>()) {
    sprite->RestartAnimation();
    sprite->play = false;
  }
}

void VentManager::SetBehind(bool behindWall, bool watchingCharacters) {
  // An unchanged side returns before anything is stored, so watching, followsPlayer and
  // initialised keep their old values too.
  if (behindWall == behind) return;
  behind = behindWall;
  watching = watchingCharacters;
  Trace("vent", behind ? "behind" : "front");
  PlayerBehaviour* hero = Hero();
  if (watching && hero) {
    followsPlayer = hero->controllingPlayer;
    GameObject* controlled = ControlledBody();
    GameObject* other = controlled == player_ ? hero->clone : player_;
    const float line = LineY();
    if (other) {
      SpriteRenderer* sprite = other->FindComponent<SpriteRenderer>();
      // Only a character beyond the line is touched: with the line at 100, one at y 130 gives
      // 106.7 and is seen only while the view is behind; one at 120 gives 96.7 and keeps its
      // visibility.
      if (sprite && other->GetComponent<Transform>()->position.y - kShrunkLine > line) sprite->visible = behind;
    }
    if (controlled)
      if (SpriteRenderer* sprite = controlled->FindComponent<SpriteRenderer>()) sprite->visible = true;
  }
  if (LEVELMANAGER->currentLevel) {
    for (GameObject* object : LEVELMANAGER->currentLevel->objects) {
      SpriteRenderer* sprite = object->FindComponent<SpriteRenderer>();
      // Coming back to the front writes full alpha 255, not the value from before the dimming, so
      // a sprite's own partial alpha survives only if it is exempt.
      if (sprite && !Exempt(object)) sprite->color.a = behind ? kDimmed : 255.0f;
    }
  }
  if (GameObject* pipe = FindPartner(pipe_, "VentPipe", once_, kUnit, "the pipe is not shown"))
    if (SpriteRenderer* sprite = pipe->FindComponent<SpriteRenderer>()) sprite->visible = behind;
  if (kMiddleWallRoom.Matches(CurrentLevelName()))
    if (GameObject* wall = FindObject("MiddleWall"))
      if (SpriteRenderer* sprite = wall->FindComponent<SpriteRenderer>()) sprite->visible = !behind;
  // A real change makes the hero's own depth stale, so Update measures it again once no clone is
  // active.
  initialised = false;
}

void VentManager::Update() {
  if (!watching) return;
  PlayerBehaviour* hero = Hero();
  if (!hero) return;
  if (!hero->cloneActive) {
    if (initialised) return;
    // Passing false ends the watching, but only if the side changes; otherwise initialised is what
    // stops the repeat.
    SetBehind(player_->GetComponent<Transform>()->position.y - kLine > LineY(), false);
    if (SpriteRenderer* sprite = player_->FindComponent<SpriteRenderer>()) sprite->visible = true;
    // Set after SetBehind, which clears it on a change.
    initialised = true;
    return;
  }
  // After a switch of control that leaves the side unchanged, SetBehind does not update
  // followsPlayer, so the measurement below is repeated each step until the side changes or
  // control returns.
  if (hero->controllingPlayer == followsPlayer) return;
  GameObject* controlled = ControlledBody();
  if (!controlled) return;
  SetBehind(controlled->GetComponent<Transform>()->position.y - kShrunkLine > LineY(), true);
}

void VentManager::Dump(Json::Value& fields) const {
  fields["behind"] = behind;
  fields["watching"] = watching;
  fields["followsPlayer"] = followsPlayer;
  fields["initialised"] = initialised;
  fields["holders"] = holders;
}

void VentManager::Uses(NameUses& out) const {
  for (const char* sound : {"SlidingDoor.wav"}) out.push_back({"sound", sound});
}
