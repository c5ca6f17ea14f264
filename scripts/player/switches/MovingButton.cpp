// MovingButton: the stone-pushing button.
#include "scripts/player/switches/MovingButton.h"

#include <json/value.h>

#include <cctype>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

namespace {
// Kicks a numbered set of stones when the first counted character steps on, and gives the opposite
// kick when the last one leaves. Start reads the number from the name and gathers the stones; the
// collision handlers keep occupants and pressed in step so that each kick down is paired with one
// kick back. Buttons reserved for the clone also follow who is being controlled.
constexpr const char* kUnit = "MovingButton";
constexpr std::size_t kNumberAt = 9;

// The kick a stone gets when the button goes down (up: the opposite), by button number
// and the stone's place in the list; buttons 0 and 1 part two stones vertically.
glm::vec2 Push(int number, std::size_t k) {
  switch (number) {
    case 0:
    // The first stone goes to negative y and the second to positive y, so the order in which Start
    // fills the list matters.
    case 1: return {0.0f, k % 2 == 0 ? -650.0f : 650.0f};
    case 2: return {-700.0f, 0.0f};
    case 3: return {700.0f, 0.0f};
    default: return {0.0f, 0.0f};
  }
}
}  // namespace

void MovingButton::Start() {
  occupants = 0;
  pressed = false;
  number = -1;
  stones_.clear();
  const std::string& name = owner->name;
  const std::string tail = name.size() > kNumberAt ? name.substr(kNumberAt) : "";
  // At most four characters are converted, so a tail of "12345" gives 1234; a tail that does not
  // begin with a digit leaves number at -1.
  if (!tail.empty() && std::isdigit(static_cast<unsigned char>(tail[0]))) number = std::stoi(tail.substr(0, 4));  // a long run of digits must not overflow
  if (number < 0) {
    once_.Report("name", kUnit, LevelSubject(),
                 "\"%s\" has no number after character %zu of the name; it moves nothing",
                 name.c_str(), kNumberAt);
    return;
  }
  if (number == 0 || number == 1) {
    // Button 1 collects Stone1 and then Stone5. A stone that is not found takes no place, so the
    // other one then gets the first stone's kick.
    for (int n : {number, number + 4})
      if (GameObject* stone = FindObject("Stone" + std::to_string(n))) stones_.push_back(stone);
  } else {
    stones_ = FindObjects("Stone" + std::to_string(number), false);
  }
  if (stones_.empty())
    once_.Report("stones", kUnit, LevelSubject(), "no \"Stone%d\"; \"%s\" moves nothing", number,
                 name.c_str());
  prefix_.clear();
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) prefix_ = sprite->name.substr(0, 3);
}

bool MovingButton::CloneControlled() const {
  auto* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero));
  // True only while the clone is out and the keys are not driving the hero.
  return hero && hero->cloneActive && !hero->controllingPlayer;
}

void MovingButton::Update() {
  if (!CloneOnly()) return;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = CloneControlled();
}

// The friend's buttons count the clone alone; the hero walks over them unseen.
bool MovingButton::Counts(GameObject* other) const {
  if (CloneOnly()) return cast::IsClone(other);
  return cast::IsHeroOrClone(other);
}

void MovingButton::Kick(float sign) {
  for (std::size_t k = 0; k < stones_.size(); ++k) {
    // The kick is added to the current velocity rather than replacing it: button 2 adds -700 on
    // the way down and +700 on the way up, so the two cancel if nothing else changed the speed.
    if (RigidBody* body = stones_[k]->FindComponent<RigidBody>()) body->velocity += sign * Push(number, k);
    if (SoundComponent* sound = stones_[k]->FindComponent<SoundComponent>()) sound->PlaySound("CupboardShift.wav");
  }
}

void MovingButton::OnCollisionEnter(GameObject* other) {
  if (number < 0 || !Counts(other)) return;
  // An arrival while the hero is being driven is not counted, and the clone must step on again to
  // press the button.
  if (CloneOnly() && !CloneControlled()) return;
  ++occupants;
  if (pressed) return;
  pressed = true;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) {
    sprite->SetTexture(prefix_ + "BtnAnim", true);
    // The press is shown as one still cell of the animation texture, since play is switched off
    // right after.
    sprite->SetFrame(5);
    sprite->play = false;
  }
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("Switch.wav");
  Kick(1.0f);
}

void MovingButton::OnCollisionExit(GameObject* other) {
  // An exit whose entry was not counted finds occupants at 0 and is dropped. Control is
  // deliberately not checked here: a counted clone must be counted off even after the keys went
  // back to the hero, or the button would stay pressed.
  if (number < 0 || !Counts(other) || occupants <= 0) return;
  if (--occupants > 0 || !pressed) return;
  pressed = false;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->SetTexture(prefix_ + "KeyStep", false);
  Kick(-1.0f);
}

void MovingButton::Dump(Json::Value& fields) const {
  fields["number"] = number;
  fields["occupants"] = occupants;
  fields["pressed"] = pressed;
}

void MovingButton::Uses(NameUses& out) const {
  for (const char* sound : {"Switch.wav", "CupboardShift.wav"}) out.push_back({"sound", sound});
}
