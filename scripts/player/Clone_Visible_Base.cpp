// Sprites shown only to the clone.
#include "scripts/player/Clone_Visible_Base.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"

// Looks up the hero's script at the start, tries again on each update while it is still null, and
// then sets the sprite's visibility to the opposite of controllingPlayer.
void Clone_Visible_Base::Start() { playerScript = GetScript<PlayerBehaviour>(FindObject(cast::kHero)); }

void Clone_Visible_Base::Update() {
  if (!playerScript) playerScript = GetScript<PlayerBehaviour>(FindObject(cast::kHero));
  if (!playerScript) {
    once_.Report(cast::kHero, owner->name, LevelSubject(),
                 "no \"Player\" with a Proto_Player script; the sprite is left as it is");
    return;
  }
  // The owner must have a SpriteRenderer, as the result is used without a check.
  owner->GetComponent<SpriteRenderer>()->visible = !playerScript->controllingPlayer;
}

void Clone_Visible_Base::Dump(Json::Value& fields) const { fields["hasPlayer"] = playerScript != nullptr; }
