#include "scripts/player/PlayerBehaviour.h"

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "sound/SoundComponent.h"

void PlayerBehaviour::Update() {}
void PlayerBehaviour::Start() {}
void PlayerBehaviour::OnCollisionEnter(GameObject* other) { (void)other; }
void PlayerBehaviour::OnLevelStart() {}
void PlayerBehaviour::OnLevelEnd() {}
void PlayerBehaviour::SetControllable(bool on) { controllable = on; }
void PlayerBehaviour::Walk(int direction) { (void)direction; }
void PlayerBehaviour::ResetToStart() {}
void PlayerBehaviour::CancelClone() {}
void PlayerBehaviour::DespawnClone() {}
void PlayerBehaviour::ChooseLevelMusic() {}
void PlayerBehaviour::SwitchControl() {}
void PlayerBehaviour::SpawnClone() {}
void PlayerBehaviour::MoveClone() {}
void PlayerBehaviour::StepCloneTimer() {}
void PlayerBehaviour::CopyComponentsTo(GameObject* target) { (void)target; }
void PlayerBehaviour::PlaceTick() {}
void PlayerBehaviour::MovePlayer() {}
bool PlayerBehaviour::IsCloneCopy() const { return owner && owner->name == "Player_Clone"; }
Transform* PlayerBehaviour::OwnTransform() const { return owner->GetComponent<Transform>(); }
SpriteRenderer* PlayerBehaviour::OwnSprite() const { return owner->GetComponent<SpriteRenderer>(); }
RigidBody* PlayerBehaviour::OwnBody() const { return owner->GetComponent<RigidBody>(); }
BoxCollider* PlayerBehaviour::OwnBox() const { return owner->GetComponent<BoxCollider>(); }
SoundComponent* PlayerBehaviour::OwnSound() const { return owner->GetComponent<SoundComponent>(); }
GameObject* PlayerBehaviour::Partner(GameObject*& cache, const char* name, const char* use) {
  (void)name;
  (void)use;
  return cache;
}
void PlayerBehaviour::StopBody(GameObject* object) { (void)object; }
void PlayerBehaviour::Dump(Json::Value& fields) const {
  fields["controllable"] = controllable;
  fields["movementEnabled"] = movementEnabled;
  fields["cloneActive"] = cloneActive;
  fields["controllingPlayer"] = controllingPlayer;
  fields["cloneTime"] = cloneTime;
  fields["cloneAllowed"] = cloneAllowed;
  fields["inputArmed"] = inputArmed;
}
