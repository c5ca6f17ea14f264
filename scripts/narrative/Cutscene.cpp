// Cutscene: the per-level table, the trigger, and the bedroom wake-up.
#include "scripts/narrative/Cutscene.h"

#include <json/value.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "engine/Diagnostic.h"
#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/ComicPieces.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"
#include "sound/SoundSystem.h"

using comic::Show;
using comic::SpriteOf;

namespace {

// The classmates of the morning class, by entry of spokenTo.
constexpr const char* kClassmates[] = {"NPC", "NPC1", "NPC2", "npc3_350"};
// SetUpClassRoom sizes spokenTo with this, so entry i of spokenTo belongs to name i above.
constexpr size_t kClassmateCount = std::size(kClassmates);

// Starts a one-shot sprite and shows it.
void StartAndShow(GameObject* object) {
  // FlashPlaying later reads the same play flag to tell whether the flash is still running.
  if (SpriteRenderer* sprite = SpriteOf(object)) {
    sprite->play = true;
    sprite->visible = true;
  }
}

}  // namespace

// Null leaves Update with nothing to do, yet the trigger still works in such a level: it freezes
// the hero and plays the flash if there is one.
const Cutscene::Branch* Cutscene::BranchFor(const std::string& levelName) {
  // The first row whose rule the level matches. A level's comic adds its step function,
  // its last step and where its sounds play; a row without steps has a comic that ends
  // at once.
  using R = LevelRule;
  namespace L = levels;
  // The number after the step function is the dialogue the trigger starts, with -1 for none; the
  // flag after it says whether the flash plays. "ClassRoom" thus starts dialogue 1 with a flash,
  // while the comics start neither.
  static const Branch kBranches[] = {
      {R::Exact(L::kClassRoom), &Cutscene::SetUpClassRoom, &Cutscene::StepClassRoom, 1, true,
       nullptr, L::kClassRoomSomnel, nullptr, 0, nullptr},
      {R::Exact(L::kClassRoomSomnel), &Cutscene::SetUpWakeWhereHeSlept, &Cutscene::StepWakeUp, 0,
       true, nullptr, nullptr, nullptr, 0, nullptr},
      {R::Exact(L::kLibrary2SomnelOrig), &Cutscene::SetUpWakeWhereHeSlept, &Cutscene::StepWakeUp,
       0, true, nullptr, nullptr, nullptr, 0, nullptr},
      {R::Exact(L::kSchoolFloor2), &Cutscene::SetUpSchoolFloor2, &Cutscene::StepComic, -1, false,
       "CutScene.wav", nullptr, &Cutscene::ComicSchoolFloor2, 9, nullptr},
      {R::Exact(L::kHomeRoom), &Cutscene::SetUpHomeRoom, &Cutscene::StepHomeRoom, 0, true,
       nullptr, nullptr, nullptr, 0, nullptr},
      {R::Exact(L::kCourtyard), &Cutscene::SetUpCourtyard, &Cutscene::StepFlashThenRequest, 1,
       true, nullptr, L::kHospital, nullptr, 0, nullptr},
      {R::Exact(L::kLibraryRoof), &Cutscene::SetUpLibraryRoof, &Cutscene::StepComic, -1, false,
       nullptr, nullptr, &Cutscene::ComicLibraryRoof, 8, "SoundManager", false},
      {R::Exact(L::kDungeonFinal), &Cutscene::SetUpDungeonFinal, &Cutscene::StepComic, -1, false,
       nullptr, nullptr, &Cutscene::ComicDungeonFinal, 6, "SoundManager", false},
  };
  for (const Branch& branch : kBranches)
    if (branch.rule.Matches(levelName)) return &branch;
  return nullptr;
}

// The defaults come first so that a level's set-up can override them. With armed true the trigger
// works from the start; only the classroom's set-up turns it off.
void Cutscene::Start() {
  levelName = CurrentLevelName();
  flash = FindObject("Flash");
  player = FindObject(cast::kHero);
  dialogueManager = FindObject("Dialogue Manager");
  done = false;
  finished = false;
  comicBackground = nullptr;
  camera = FindObject("Camera");
  comicStep = 1;
  allSpokenTo = armed = true;
  requested = handedBack = false;
  const Branch* branch = BranchFor(levelName);
  if (branch && branch->setUp) (this->*branch->setUp)();
  // Tested after the set-up, because that may replace the flash, as the bedroom does with
  // "wakeupblur".
  if (branch && branch->startsFlash && !flash)
    Report("no object \"Flash\"; the cutscene has no flash");
  started = done = false;
  timer = 0.0f;
}

// With armed false the trigger ignores the hero until CollectClassmate has seen all the classmates
// and StepClassRoom has started dialogue 2.
void Cutscene::SetUpClassRoom() {
  animation = nullptr;
  spokenTo.assign(kClassmateCount, false);
  allSpokenTo = armed = false;
}

// The hero wakes where he fell asleep in the level before, inside the trigger.
void Cutscene::SetUpWakeWhereHeSlept() {
  // With no animation and no comic page, the trigger stops the hero and leaves him visible instead
  // of hiding him. If he is not found in the level before, the trigger keeps its own place; only x
  // is ever copied.
  animation = nullptr;
  GameObject* sleeper = LEVELMANAGER->FindInPreviousLevel(cast::kHero);
  Transform* from = sleeper ? sleeper->FindComponent<Transform>() : nullptr;
  Transform* own = owner->FindComponent<Transform>();
  if (from && own) own->position.x = from->position.x;
}

void Cutscene::SetUpSchoolFloor2() {
  // The trigger prefers the comic page, so this animation plays only when "BGcomic" is missing.
  animation = FindObject("splitanimation");
  CollectPanels(5);
  comicBackground = FindObject("BGcomic");
  CollectBlocks({"block", "block1"});
  comic = true;
}

void Cutscene::SetUpHomeRoom() {
  flash = FindObject("wakeupblur");
  animation = FindObject("wakeupanimation");
}

void Cutscene::SetUpCourtyard() {
  flash = FindObject("Flash");
  animation = nullptr;
}

void Cutscene::SetUpLibraryRoof() {
  CollectPanels(6);
  comicBackground = FindObject("BGcomic");
  CollectBlocks({"block1", "block2", "block3"});
  comic = true;
  // The page is up from the first step: the comic is on its first step already.
  Trace("comic", "step 1 " + levelName);
  GameObject* soundManager = FindObject("SoundManager");
  if (SoundComponent* sound = soundManager ? soundManager->FindComponent<SoundComponent>() : nullptr)
    sound->PlaySound("RooftopCutscene.wav");
  if (SOUND) SOUND->PlayMusic("Library_Roof.wav");
}

void Cutscene::SetUpDungeonFinal() {
  CollectPanels(5);
  comicBackground = FindObject("BGcomic");
  CollectBlocks({"block1", "block2", "block3"});
  comic = true;
}

// Names count from 0, so 5 collects "panel0" to "panel4". A missing panel is kept as null to hold
// the indexes of the others.
void Cutscene::CollectPanels(int count) {
  panels.clear();
  for (int i = 0; i < count; ++i) panels.push_back(FindObject("panel" + std::to_string(i)));
}

// The order of the names sets the indexes: "block1" is entry 1 in the school comic but entry 0 on
// the roof.
void Cutscene::CollectBlocks(std::initializer_list<const char*> names) {
  blocks.clear();
  for (const char* name : names) blocks.push_back(FindObject(name));
}

void Cutscene::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHero(other) || done || !armed) return;
  // player is used below without a null check, so the body that touched the trigger stands in when
  // the lookup at Start found nothing.
  if (!player) player = other;
  const Branch* branch = BranchFor(levelName);

  SetPlayerControllable(false);
  // Here the hero stays in view, so his remaining velocity is cleared or he could slide on without
  // control. In the other case he is hidden and his velocity is left alone.
  if (!animation && !comicBackground) {
    if (RigidBody* body = player->FindComponent<RigidBody>()) body->velocity = {0.0f, 0.0f};
  } else {
    if (comicBackground) Show(comicBackground, true);
    else
      StartAndShow(animation);
    Show(player, false);
  }
  if ((!branch || branch->startsFlash) && flash) StartAndShow(flash);

  started = true;
  Trace("cutscene", "start " + levelName);
  // The trigger puts the comic on its first step.
  if (branch && branch->comicSteps && comicBackground) Trace("comic", "step 1 " + levelName);
  if (branch && branch->enterSound) {
    if (SoundComponent* sound = owner->FindComponent<SoundComponent>())
      sound->PlaySound(branch->enterSound);
  }
  if (branch && branch->dialogue >= 0) {
    if (Dialogue_Manager* dialogue = GetScript<Dialogue_Manager>(dialogueManager))
      dialogue->StartDialogue(branch->dialogue, true);
  }
}

// The step function runs from the level's first step, before the trigger too, so each one decides
// for itself whether to wait for started.
void Cutscene::Update() {
  const Branch* branch = BranchFor(levelName);
  if (branch && branch->step) (this->*branch->step)();
}

// The trigger can fire only on a contact reported before this first runs: the hero
// starts inside it, so the scene plays on entering from the menu and is skipped after a
// start or reset straight into the room (the first collision pass is skipped then).
void Cutscene::StepHomeRoom() {
  // The trigger refuses the hero once done is set, so this line closes it for the rest of the
  // level.
  done = true;
  if (FlashPlaying()) return;
  Show(Player(), true);
  if (SpriteRenderer* getUp = SpriteOf(animation)) {
    getUp->play = false;
    getUp->visible = false;
  }
  if (started) HandBack();
  if (!TextShowing()) SetPlayerControllable(true);
}

// allSpokenTo opens the part after the first call. Once the text closes, the timer runs for about
// 0.2 seconds, dialogue 2 starts and the trigger is armed; when that text closes too, the hero
// gets his controls back and the part shuts again.
void Cutscene::StepClassRoom() {
  StepFlashThenRequest();
  if (!allSpokenTo) return;
  if (!armed) {
    if (!TextShowing()) timer += 1.0f / 60.0f;
    if (timer > 0.2f) {
      if (Dialogue_Manager* dialogue = GetScript<Dialogue_Manager>(dialogueManager))
        dialogue->StartDialogue(2, true);
      armed = true;
    }
    return;
  }
  if (TextShowing()) return;
  // StepFlashThenRequest counts on the same timer. Left at 0.2, it would cut the second after the
  // flash to about 0.8.
  timer = 0.0f;
  allSpokenTo = false;
  SetPlayerControllable(true);
}

// The flash is put away and the hand-over traced once, while control is given again on every step
// without text. The dialogue begun by the trigger therefore keeps the hero still until its box
// closes.
void Cutscene::StepWakeUp() {
  if (!started || FlashPlaying()) return;
  if (!done) {
    done = true;
    if (SpriteRenderer* sprite = SpriteOf(flash)) {
      sprite->play = false;
      sprite->visible = false;
    }
    HandBack();
  }
  if (!TextShowing()) SetPlayerControllable(true);
}

// The level changes at the end of the frame; asking once keeps a dropped request (a level
// missing from the level list) from repeating every step.
void Cutscene::StepFlashThenRequest() {
  if (!started || FlashPlaying()) return;
  // The timer also runs while text is showing, so after a long text the request follows as soon as
  // the box closes. A row without a next level requests nothing.
  timer += 1.0f / 60.0f;
  const Branch* branch = BranchFor(levelName);
  if (timer > 1.0f && !TextShowing() && !requested && branch && branch->nextLevel) {
    requested = true;
    RequestLevel(branch->nextLevel);
  }
}

// This only traces the end, once per level start; the callers return the controls themselves.
// StepHomeRoom calls it on every step, hence the flag.
void Cutscene::HandBack() {
  if (handedBack) return;
  handedBack = true;
  Trace("cutscene", "done " + levelName);
}

bool Cutscene::TextShowing() {
  TextManager* text = FindTextManager();
  return text && text->active;
}

void Cutscene::Report(const std::string& what) {
  once_.Report(what, "Cutscene", LevelSubject(levelName), "%s", what.c_str());
}

// An unknown key changes no entry and a repeated one sets the same entry again. After "NPC",
// "NPC1" and "NPC2" allSpokenTo is still false; "npc3_350" makes it true. With an empty list
// all_of is true, which agrees with the default from Start.
void Cutscene::CollectClassmate(const std::string& key) {
  for (size_t i = 0; i < kClassmateCount && i < spokenTo.size(); ++i)
    if (key == kClassmates[i]) spokenTo[i] = true;
  allSpokenTo = std::all_of(spokenTo.begin(), spokenTo.end(), [](bool spoken) { return spoken; });
}

// A missing flash counts as finished, so the steps that wait for it go on.
bool Cutscene::FlashPlaying() const {
  SpriteRenderer* sprite = SpriteOf(flash);
  return sprite && sprite->play;
}

// Retries the lookup while the hero is missing, and keeps him once found.
GameObject* Cutscene::Player() {
  if (!player) player = FindObject(cast::kHero);
  return player;
}

void Cutscene::SetPlayerControllable(bool on) {
  if (PlayerBehaviour* hero = GetScript<PlayerBehaviour>(Player())) hero->SetControllable(on);
}

void Cutscene::Dump(Json::Value& fields) const {
  fields["started"] = started;
  fields["done"] = done;
  fields["timer"] = timer;
  fields["comicStep"] = comicStep;
  fields["finished"] = finished;
  Json::Value spoken(Json::arrayValue);
  for (bool entry : spokenTo) spoken.append(entry);
  fields["spokenTo"] = spoken;
  fields["allSpokenTo"] = allSpokenTo;
  fields["armed"] = armed;
}

// Starts the comic without a collision, so done and armed are not consulted and no flash, dialogue
// or enter sound is started. The script has to sit on "BGcomic" itself.
void StartComic() {
  Cutscene* scene = GetScript<Cutscene>(FindObject("BGcomic"));
  if (!scene) {
    Diagnose("StartComic", LevelSubject(), "no \"BGcomic\" with a CutScene script");
    return;
  }
  GameObject* hero = scene->player ? scene->player : FindObject(cast::kHero);
  if (PlayerBehaviour* script = GetScript<PlayerBehaviour>(hero)) script->SetControllable(false);
  Show(hero, false);
  if (scene->comicBackground) {
    Show(scene->comicBackground, true);
  } else if (SpriteRenderer* sprite = SpriteOf(scene->animation)) {
    sprite->play = true;
    sprite->visible = true;
  }
  // From here on the step functions that wait for started take over, just as after the trigger.
  scene->started = true;
  Trace("cutscene", "start " + scene->levelName);
}

// Kept by hand. Some names come from the table or from SetUpLibraryRoof, so a sound changed there
// has to be changed here as well.
void Cutscene::Uses(NameUses& out) const {
  for (const char* sound : {"CutScene.wav", "Library_Roof.wav", "RooftopCutscene.wav",
                            "CloneSound1.wav", "Fly.wav", "HeadTurn.wav", "HeartBeatBuildUp.wav",
                            "PushPlayer.wav", "Lever.wav", "TrapDoorOpen.wav", "Scream.wav",
                            "BodyCrash.wav"})
    out.push_back({"sound", sound});
}
