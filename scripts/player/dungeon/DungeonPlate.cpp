// DungeonPlate: the touch, the tour and the kicks.
#include "scripts/player/dungeon/DungeonPlate.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

// The touch latches pressed, shows the row's line and starts the camera tour; Update then counts
// steps and sets the stones moving once. The two latches pressed and moved carry the plate through
// idle, counting and done, and only Start takes it back to idle. Line, tour target and kicks come
// from Plate(), so a subclass supplies data and no logic of its own.
void DungeonPlate::Start() {
  pressed = moved = false;
  timer = 0;
}

void DungeonPlate::OnCollisionEnter(GameObject* other) {
  if (pressed || !cast::IsHeroOrClone(other)) return;
  pressed = true;
  timer = 0;
  Trace("plate", owner->name);
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->SetTexture("VentButtonDOWNonce", false);
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("Switch.wav");
  const Row& row = Plate();
  if (auto* text = FindPartnerScript<TextManager>(text_, "Text Manager", once_, Unit(), "no line is shown")) {
    text->ShowString(row.line);
    if (cast::IsClone(other)) text->SetPortrait("CloneFace");
  }
  auto* camera = FindPartnerScript<Camera>(camera_, "Camera", once_, Unit(), "the camera stays");
  auto* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, Unit(), "the tour starts without him");
  if (camera) {
    camera->snapToTarget = true;
    camera->PanTo(kTourSpeed, glm::vec3(row.tourX, row.tourY, 0.0f));
    camera->holdTime = kTourHold;
    camera->holdAndReturn = true;
    // Done only when a camera was found: the tour's end is what lets the body walk again, so
    // without a tour the hero would stay stuck.
    if (hero) hero->movementEnabled = false;
  }
}

void DungeonPlate::Update() {
  if (!pressed || moved) return;
  // The touch leaves timer at 0, so updates 1 to 119 return here and the 120th goes on to the
  // kicks.
  if (++timer < kKickAfter) return;
  moved = true;
  for (const Kick& kick : Plate().kicks) {
    GameObject* stone = FindObject(kick.object);
    // A missing stone or one without a body is reported and skipped, so the row's other kicks
    // still happen.
    RigidBody* body = stone ? stone->FindComponent<RigidBody>() : nullptr;
    if (!body) {
      once_.Report(kick.object, Unit(), LevelSubject(), "no object \"%s\" with a body; it stays",
                   kick.object);
      continue;
    }
    // Only x is set, and only once: StoneLeft leaves at -550 and StoneRight at 550, while y keeps
    // its value.
    body->velocity.x = kick.vx;
    if (SoundComponent* sound = stone->FindComponent<SoundComponent>()) sound->PlaySound("CupboardShift.wav");
  }
}

void DungeonPlate::Dump(Json::Value& fields) const {
  fields["pressed"] = pressed;
  fields["timer"] = timer;
  fields["moved"] = moved;
}

void DungeonPlate::Uses(NameUses& out) const {
  for (const char* sound : {"Switch.wav", "CupboardShift.wav"}) out.push_back({"sound", sound});
}
