// Dungeon_Door: the plate and its side door.
#include "scripts/player/dungeon/Dungeon_Door.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "sound/SoundComponent.h"

namespace {
constexpr const char* kUnit = "Dungeon_Door";
constexpr const char* kSuffix = "_Trigger";
}  // namespace

// Builds the door's name from the plate's own: "Side_Trigger" has 12 characters, the last 8 are
// cut and "Side_Event" is left. The size test is strict, so a plate called just "_Trigger" counts
// as unnamed too.
void Dungeon_Door::Start() {
  count = 0;
  const std::string& name = owner->name;
  const std::string suffix = kSuffix;
  doorName_.clear();
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    doorName_ = name.substr(0, name.size() - suffix.size()) + "_Event";
  } else {
    once_.Report("name", kUnit, LevelSubject(),
                 "\"%s\" does not end in \"_Trigger\"; the plate opens nothing", name.c_str());
  }
}

// Called only when count moves between 0 and 1, so the sounds and the animation run once per
// change and not once per body.
void Dungeon_Door::SetOpen(bool open) {
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>())
    sprite->SetTexture(open ? "VentButtonDOWN" : "VentButton", false);
  if (open)
    if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("Switch.wav");
  // The plate has already changed its picture and clicked by now; without a door name that is all
  // it does.
  if (doorName_.empty()) return;
  GameObject* door = FindPartner(door_, doorName_, once_, kUnit, "the plate opens nothing");
  if (!door) return;
  if (SpriteRenderer* sprite = door->FindComponent<SpriteRenderer>()) {
    if (open) {
      sprite->RestartAnimation();
      sprite->play = true;
    } else {
      // Stopping alone would leave the door on whatever frame it had reached; frame 0 puts it back
      // where the opening starts.
      sprite->play = false;
      sprite->SetFrame(0);
    }
  }
  // Open, the door is a ghost: bodies pass it; shut, it pushes out whoever stands in it.
  if (RigidBody* body = door->FindComponent<RigidBody>()) body->ghost = open;
  if (BoxCollider* box = door->FindComponent<BoxCollider>()) box->active = !open;
  if (SoundComponent* sound = door->FindComponent<SoundComponent>()) sound->PlaySound("SlidingDoor.wav");
  Trace("door", std::string(open ? "open " : "close ") + doorName_);
}

void Dungeon_Door::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHeroOrClone(other)) return;
  // With hero and clone both on the plate count goes 1, 2 and only the first opens the door;
  // leaving, it goes 1, 0 and only the second shuts it.
  if (++count == 1) SetOpen(true);
}

void Dungeon_Door::OnCollisionExit(GameObject* other) {
  // An exit with nobody counted is dropped. At -1 the next arrival would only bring count to 0,
  // and the door would stay shut.
  if (!cast::IsHeroOrClone(other) || count <= 0) return;
  if (--count == 0) SetOpen(false);
}

void Dungeon_Door::Dump(Json::Value& fields) const { fields["count"] = count; }

void Dungeon_Door::Uses(NameUses& out) const {
  for (const char* sound : {"Switch.wav", "SlidingDoor.wav"}) out.push_back({"sound", sound});
}
