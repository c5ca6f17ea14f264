// Jukebox: the melody as coloured notes, and the broken one.
#include "scripts/rooms/library/Jukebox.h"

#include <cstdlib>
#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "engine/FixedStep.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/NameNumber.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/school/Clue.h"
#include "sound/SoundComponent.h"

namespace {

// Plays a melody as a row of stages, each shown by one or two note objects. RunEvent fetches the
// stages and starts the first through NextNote. Update then moves and fades the notes, and once
// neither is visible it calls NextNote again, which ends the play when the stages run out. Sprite
// visibility is therefore the signal that drives the melody forward, while noteIndex, timer and
// playing carry the state between steps.
constexpr size_t kNumberAt = 7;  // "Jukebox" is seven characters

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

bool Shown(GameObject* object) {
  SpriteRenderer* sprite = SpriteOf(object);
  return sprite && sprite->visible;
}

void Hide(GameObject* object) {
  if (SpriteRenderer* sprite = SpriteOf(object)) sprite->visible = false;
}

}  // namespace

void Jukebox::Start() {
  firstNote = FindObject("Clue1");
  secondNote = FindObject("Clue2");
  player = FindObject(cast::kHero);
  puzzleManager = FindObject("LevelManager");
  // In "Jukebox2_Event" positions 0 to 6 hold the word, so position 7 gives 2 and this jukebox
  // starts without power. A name with no number gives -1, which counts as powered.
  const std::optional<int> digit = NameNumber::IntAt(owner->name, kNumberAt);
  number = digit.value_or(-1);
  if (!digit) {
    reported_.Report("name", "Jukebox", LevelSubject(),
                     "\"%s\" has no number after \"Jukebox\"; it plays nothing",
                     owner->name.c_str());
  }
  cluePending = false;
  powered = number != kNeedsBatteries;
  playing = false;
}

KeyMelody* Jukebox::Melody() {
  // The cast yields null both when the manager has no script and when its script is no KeyMelody;
  // RunEvent turns that into an empty melody.
  auto* melody = dynamic_cast<KeyMelody*>(GetScript(puzzleManager));
  if (!melody) {
    reported_.Report("LevelManager", "Jukebox", LevelSubject(),
                     "no \"LevelManager\" with a key puzzle; \"%s\" plays nothing",
                     owner->name.c_str());
  }
  return melody;
}

void Jukebox::RunEvent() {
  // The jukebox opens no box: the hero walks on while it plays.
  if (auto* hero = GetScript<PlayerBehaviour>(player)) hero->SetControllable(true);
  // A second use during the melody must not restart it; control has already been given back above.
  if (playing) return;
  if (!powered) {
    if (TextManager* text = FindTextManager()) text->ShowString(kBroken);
    return;
  }
  if (cluePending) {
    if (auto* clue = GetScript<Clue>(FindObject("Clue"))) clue->HideItem();
    cluePending = false;
  }
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->SetTexture("jukebox", false);
  KeyMelody* source = Melody();
  melody_ = source ? source->Melody(number) : std::vector<KeyMelody::Stage>{};
  // Set before NextNote, which may clear it again: with an empty melody noteIndex goes from -1 to
  // 0, 0 >= 0 holds, and the play ends within this call.
  playing = true;
  timer = 0.0f;
  noteIndex = -1;
  NextNote();
}

void Jukebox::ShowNote(GameObject* note, const KeyMelody::Note& n, float dx) {
  SpriteRenderer* sprite = SpriteOf(note);
  if (!sprite) return;
  // Replaces the whole colour, including the alpha that the last fade ran down.
  sprite->color = n.colour;
  sprite->visible = true;
  Transform* t = note->GetComponent<Transform>();
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  t->position.x = at.x + dx;
  t->position.y = at.y + kNoteY;
  if (auto* sound = note->FindComponent<SoundComponent>())
    sound->PlaySound("Note" + std::to_string(n.sound) + ".wav");
}

void Jukebox::NextNote() {
  ++noteIndex;
  if (noteIndex >= static_cast<int>(melody_.size())) {
    playing = false;
    Hide(firstNote);
    Hide(secondNote);
    return;
  }
  const KeyMelody::Stage& stage = melody_[noteIndex];
  // A stage must hold at least one note, since the first is read unchecked; notes after the second
  // are ignored.
  ShowNote(firstNote, stage[0], kFirstX);
  if (stage.size() > 1)
    ShowNote(secondNote, stage[1], kSecondX);
  else
    Hide(secondNote);
  timer = 0.0f;
}

void Jukebox::Update() {
  if (!playing) return;
  timer += kFixedStep;
  // Both notes jitter the same way, each by its own amount.
  const int r1 = std::rand() % 10;
  const int r2 = std::rand() % 10;
  // The first roll sets the direction for both notes. With r1 = 3 and r2 = 9 the sign is -1, and
  // integer halving moves the first by -1 and the second by -4.
  const float sign = r1 < 5 ? -1.0f : 1.0f;
  if (firstNote) {
    Transform* t = firstNote->GetComponent<Transform>();
    t->position.x += kDrift;
    t->position.y += sign * static_cast<float>(r1 / 2);
  }
  if (secondNote) {
    Transform* t = secondNote->GetComponent<Transform>();
    t->position.x += kDrift;
    t->position.y += sign * static_cast<float>(r2 / 2);
  }
  if (timer > kNoteSeconds) {
    for (GameObject* note : {firstNote, secondNote}) {
      // Also skips a null note, so the sprite below is there.
      if (!Shown(note)) continue;
      SpriteRenderer* sprite = SpriteOf(note);
      // The timer keeps running, so this repeats each step; an alpha of 255 is gone after 26
      // steps.
      sprite->color.a -= kFade;
      if (sprite->color.a <= 0.0f) sprite->visible = false;
    }
  }
  // Missing note objects count as not shown, so without both the stages pass one per step.
  if (!Shown(firstNote) && !Shown(secondNote)) NextNote();
}

void Jukebox::Dump(Json::Value& fields) const {
  fields["powered"] = powered;
  fields["playing"] = playing;
  fields["noteIndex"] = noteIndex;
  fields["cluePending"] = cluePending;
}

void Jukebox::Uses(NameUses& out) const {
  // ShowNote builds these names at run time from the note's sound number, so they are spelled out
  // here.
  for (const char* sound : {"Note1.wav", "Note2.wav", "Note3.wav", "Note4.wav", "Note5.wav", "Note6.wav"}) out.push_back({"sound", sound});
}
