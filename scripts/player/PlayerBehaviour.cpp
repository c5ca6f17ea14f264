// The hero: walking (his own and the clone's, on the same keys), footsteps, pause, room
// exits, music and the per-room rules. The clone's life is in PlayerClone.cpp.
#include "scripts/player/PlayerBehaviour.h"

#include <cstdio>
#include <json/value.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "graphics/Graphics.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/LevelTransitor.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/kit/Partner.h"
#include "sound/SoundComponent.h"
#include "sound/SoundSystem.h"

namespace {

using R = LevelRule;

// Rooms where the clone key does nothing (room scripts may allow it later).
const LevelRule kNoClone = {
    R::Contains("Home"), R::Contains("ClassRoom"), R::Contains("School_Floor_2"),
    R::OneOf({levels::kCourtyardAfter, levels::kSchoolFloor1After, levels::kVentRoomAfter,
              levels::kSchoolBasementSomnel})};

// Rooms of the waking world walk on "Footsteps.wav"; dreams on "SomnelFootsteps.wav".
const LevelRule kWakingSteps = {
    R::Contains("Home"),
    R::OneOf({levels::kClassRoom, levels::kLibrary1, levels::kLibrary2, levels::kLibrary3})};

// The morning class's music starts with its scene, not with the room.
const LevelRule kMusicFromTheScene = R::Exact(levels::kClassRoom);

struct MusicRow {
  LevelRule rule;
  const char* music;
  bool chime;  // "awake chime.wav" twice, at once, before the music
};

// The first matching row picks the room's music; the last matches everything.
const MusicRow kMusic[] = {
    {R::OneOf({levels::kHomeLivingSomnel, levels::kCourtyardAfter, levels::kSchoolFloor1After,
               levels::kSchoolFloor2After, levels::kClassRoomSomnelAfter,
               levels::kSchoolBasementSomnel}),
     "FinalSomnel.wav", false},
    {R::Exact(levels::kHomeLivingSomnelEnd), "Happy ending.wav", false},
    {R::Contains("Home"), "Home BGM BEST.wav", false},
    {R::Exact(levels::kClassRoom), "School Ambience.wav", true},
    {R::Contains("_Somnel"), "Somnel BGM 1.wav", false},
    // The library's basement and roof keep the dream's music.
    {{R::Contains(levels::kLibraryBasement), R::Contains("Roof")}, "Somnel BGM 1.wav", false},
    {R::Contains("Library"), "Library1.wav", false},
    {R::Every(), "Somnel BGM 1.wav", false},
};

// Rooms with a door that opens as the hero leaves, and its still picture when closed.
struct DoorRow {
  LevelRule rule;
  const char* door;
  // Written to standard output as the door opens (the dream classroom's door says
  // "here"; intended output, kept as it is).
  const char* says;
};
const DoorRow kDoors[] = {
    {R::Exact(levels::kClassRoomSomnel), "Classroom_Door_Left", "here"},
    {R::Exact(levels::kSchoolFloor2After), "Right Door", nullptr},
};
const DoorRow* RoomDoorRow() {
  for (const DoorRow& row : kDoors)
    if (row.rule.Matches(CurrentLevelName())) return &row;
  return nullptr;
}

constexpr const char* kDoorClosed = "Classroom_Somnel_FrontDoor";
constexpr const char* kDoorOpening = "door_open_s";

constexpr const char* kExitPrefix = "Room Exitor";
// "Room Exitor " and then the level name.
constexpr size_t kExitLevelStart = 12;

// The level named by a room exit, or "" when the name is too short to hold one.
std::string ExitLevel(const std::string& exitName) {
  return exitName.size() > kExitLevelStart ? exitName.substr(kExitLevelStart) : std::string();
}

}  // namespace

bool PlayerBehaviour::CloneAllowedIn(const std::string& level) { return !kNoClone.Matches(level); }

std::string PlayerBehaviour::FootstepsIn(const std::string& level) {
  return kWakingSteps.Matches(level) ? "Footsteps.wav" : "SomnelFootsteps.wav";
}

std::string PlayerBehaviour::MusicOf(const std::string& level, bool& chime) {
  for (const MusicRow& row : kMusic) {
    if (!row.rule.Matches(level)) continue;
    chime = row.chime;
    return row.music;
  }
  chime = false;
  return "";
}

bool PlayerBehaviour::IsCloneCopy() const { return cast::IsClone(owner); }
Transform* PlayerBehaviour::OwnTransform() const { return owner->GetComponent<Transform>(); }
SpriteRenderer* PlayerBehaviour::OwnSprite() const { return owner->GetComponent<SpriteRenderer>(); }
RigidBody* PlayerBehaviour::OwnBody() const { return owner->GetComponent<RigidBody>(); }
BoxCollider* PlayerBehaviour::OwnBox() const { return owner->GetComponent<BoxCollider>(); }
SoundComponent* PlayerBehaviour::OwnSound() const { return owner->GetComponent<SoundComponent>(); }

GameObject* PlayerBehaviour::Partner(GameObject*& cache, const char* name, bool report,
                                     const char* use) {
  return FindPartner(cache, name, reported_, kUnit, report ? use : nullptr);
}

SpriteRenderer* PlayerBehaviour::PartnerSprite(GameObject*& cache, const char* name, bool report,
                                               const char* use) {
  GameObject* object = Partner(cache, name, report, use);
  return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

LevelTransitor* PlayerBehaviour::Transitor(bool report, const char* use) {
  GameObject* object = Partner(levelTransitor, "LevelTransitor", report, use);
  if (!object) return nullptr;
  auto* script = GetScript<LevelTransitor>(object);
  if (!script && report) {
    reported_.Report("LevelTransition script", kUnit, LevelSubject(),
                     "\"LevelTransitor\" has no LevelTransition script; %s", use);
  }
  return script;
}

GameObject* PlayerBehaviour::RoomDoor() {
  const DoorRow* row = RoomDoorRow();
  return row ? FindObject(row->door) : nullptr;
}


namespace {

// The arrow keys in the order that decides when several are held, with the velocity
// change per step (not scaled by time) and the walks they show.
struct Way {
  uint16_t key;
  glm::vec2 push;  // world units per second, added once per 1/60 s step
  const char* hero;
  const char* clone;
  int mirror;  // 1: flipX set, 0: flipX cleared, -1: left as it is
};
const Way kWays[] = {
    {keys::kLeft, {-30.0f, 0.0f}, "player_side", "clone_side", 1},
    {keys::kRight, {30.0f, 0.0f}, "player_side", "clone_side", 0},
    {keys::kUp, {0.0f, 30.0f}, "player_back", "clone_back", -1},
    {keys::kDown, {0.0f, -30.0f}, "player_front", "clone_front", -1},
};
// A release poll latches only the keys it reaches, so the order of the test is fixed.
constexpr uint16_t kStopOrder[] = {keys::kDown, keys::kUp, keys::kLeft, keys::kRight};

// The first held arrow that does not wait for its release (index into kWays), or -1.
int HeldWay(const bool (&waits)[4]) {
  for (int i = 0; i < 4; ++i)
    if (IsKeyDown(kWays[i].key) && !waits[i]) return i;
  return -1;
}

template <size_t N>
bool AnyReleased(const uint16_t (&keys)[N]) {
  for (uint16_t key : keys)
    if (IsKeyReleased(key)) return true;
  return false;
}

// A held direction keeps its animation running instead of restarting it.
void StepWay(const Way& way, RigidBody* body, SpriteRenderer* sprite, const std::string& walk) {
  body->velocity += way.push;
  if (sprite->GetName() != walk) sprite->SetTexture(walk, true);
  if (way.mirror >= 0) sprite->flipX = way.mirror == 1;
  sprite->play = true;
}

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

void PlayerBehaviour::Start() {
  // The clone's copy arrives through the pending slot unstarted; starting it would undo
  // its freeze, and it would walk the clone as a second hero.
  if (IsCloneCopy()) return;
  transform = OwnTransform();
  homePosition = transform->position;
  ArmArrows();
  controllable = true;
  footstepsStopped = true;
  movementEnabled = true;
  cloneActive = false;
  shrinkFactor = 1.5f;
  colliderLift = 30.0f;
  controllingPlayer = true;
  frozen = false;
  clone = nullptr;
  cloneTime = 0.0f;
  cloneDuration = 15.0f;
  returningFromPause = false;
  playerName = owner->name;

  levelTransitor = FindObject("LevelTransitor");
  cloneTimerObject = FindObject("Clone Timer");
  cloneTickObject = FindObject("Clone_Tick");
  if (cloneTickObject) {
    // Eight cells over the clone's life.
    SpriteRenderer* tick = cloneTickObject->GetComponent<SpriteRenderer>();
    tick->frameTime = cloneDuration * 0.125f;
    tick->loop = false;
  }
  const std::string& level = CurrentLevelName();
  cloneAllowed = CloneAllowedIn(level);
  footstepSound = FootstepsIn(level);
  if (!kMusicFromTheScene.Matches(level)) ChooseLevelMusic();
}

void PlayerBehaviour::Update() {
  // The clone's copy never acts: the hero's own script reads every key, whichever body
  // is controlled (the copy's controllable is never updated).
  if (frozen) return;
  if (!inputArmed) {
    inputArmed = true;
    for (int i = 0; i < 4; ++i) {
      if (arrowWaits[i] && !IsKeyDown(kWays[i].key)) arrowWaits[i] = false;
      inputArmed = inputArmed && !arrowWaits[i];
    }
  }
  // In the background every key has been let go (the focus loss's reset): the bodies
  // must not keep a speed to glide on when the window comes back.
  if (!ENGINE->windowActive) StandStill();
  if (IsKeyReleased(keys::kEscape)) {
    if (!controllable) return;
    OwnSound()->Pause();
    // An arrow let go in the menu is never read here (a level start forgets it), so the
    // walk stops now instead of waiting for it, and takes no further step.
    OwnBody()->velocity = glm::vec2(0.0f);
    if (clone) clone->GetComponent<RigidBody>()->velocity = glm::vec2(0.0f);
    returningFromPause = true;
    // The return from the menu must not fade.
    if (LevelTransitor* fade = Transitor(true, "the pause needs no fade")) fade->skipLevelStart = true;
    RequestLevel(levels::kPauseMenu);
    return;
  }
  if (!controllable) return;
  if (controllingPlayer && movementEnabled) MovePlayer();
  if ((IsKeyReleased(keys::kSpace) || IsKeyReleased(keys::kKeyC)) && cloneAllowed && movementEnabled)
    SwitchControl();
  if (clone && cloneActive && !controllingPlayer && movementEnabled) MoveClone();
  if (cloneActive) StepCloneTimer();
}

void PlayerBehaviour::ArmArrows() {
  inputArmed = true;
  for (int i = 0; i < 4; ++i) {
    arrowWaits[i] = IsKeyDown(kWays[i].key);
    inputArmed = inputArmed && !arrowWaits[i];
  }
}

void PlayerBehaviour::StandStill() {
  OwnBody()->velocity = glm::vec2(0.0f);
  HeroStop();
  if (!clone) return;
  clone->GetComponent<RigidBody>()->velocity = glm::vec2(0.0f);
  SpriteRenderer* cloneSprite = clone->GetComponent<SpriteRenderer>();
  cloneSprite->RestartAnimation();
  cloneSprite->play = false;
}

void PlayerBehaviour::HeroStep(int direction, const std::string& suffix) {
  const Way& way = kWays[direction];
  StepWay(way, OwnBody(), OwnSprite(), way.hero + suffix);
  if (footstepsStopped) {
    OwnSound()->PlaySound(footstepSound);
    footstepsStopped = false;
  }
}

void PlayerBehaviour::HeroStop() {
  SpriteRenderer* sprite = OwnSprite();
  sprite->RestartAnimation();
  sprite->play = false;
  OwnSound()->Stop();
  footstepsStopped = true;
}

void PlayerBehaviour::MovePlayer() {
  const std::string suffix = Contains(OwnSprite()->GetName(), "_sleepwear") ? "_sleepwear" : "";
  const int way = HeldWay(arrowWaits);
  if (way >= 0) HeroStep(way, suffix);
  else HeroStop();
  // Releasing any arrow stops the hero at once.
  if (AnyReleased(kStopOrder)) OwnBody()->velocity = glm::vec2(0.0f);
}

void PlayerBehaviour::MoveClone() {
  RigidBody* body = clone->GetComponent<RigidBody>();
  SpriteRenderer* sprite = clone->GetComponent<SpriteRenderer>();
  const int way = HeldWay(arrowWaits);
  if (way >= 0) {
    StepWay(kWays[way], body, sprite, kWays[way].clone);
  } else {
    sprite->RestartAnimation();
    sprite->play = false;
  }
  if (AnyReleased(kStopOrder)) body->velocity = glm::vec2(0.0f);
  PlaceTick();
}

void PlayerBehaviour::Walk(int direction) {
  if (direction >= kWalkLeft && direction <= kWalkDown) {
    HeroStep(direction, Contains(OwnSprite()->GetName(), "sleepwear") ? "_sleepwear" : "");
  } else if (direction == kWalkStop) {
    OwnBody()->velocity = glm::vec2(0.0f);
    HeroStop();
  }
}

void PlayerBehaviour::ResetToStart() {
  SpriteRenderer* sprite = OwnSprite();
  sprite->SetTexture("player_side", true);
  sprite->flipX = true;
  controllable = true;
  OwnTransform()->position = homePosition;
  OwnBody()->position = glm::vec2(homePosition.x, homePosition.y);
}

void PlayerBehaviour::SetControllable(bool on) {
  controllable = on;
  SpriteRenderer* warning =
      PartnerSprite(cloneTimerObject, "Clone Timer", cloneActive, "no last-seconds warning");
  SpriteRenderer* tick =
      PartnerSprite(cloneTickObject, "Clone_Tick", cloneActive, "the countdown is not shown");
  if (on) {
    if (clone && cloneActive) {
      clone->GetComponent<SoundComponent>()->Resume();
      if (warning && warning->visible) warning->play = true;
    }
    if (tick) tick->play = true;
    return;
  }
  SpriteRenderer* sprite = OwnSprite();
  sprite->RestartAnimation();
  sprite->play = false;
  OwnSound()->Stop();
  OwnBody()->velocity = glm::vec2(0.0f);
  if (clone) {
    clone->GetComponent<RigidBody>()->velocity = glm::vec2(0.0f);
    SpriteRenderer* cloneSprite = clone->GetComponent<SpriteRenderer>();
    cloneSprite->RestartAnimation();
    cloneSprite->play = false;
    if (cloneActive) {
      clone->GetComponent<SoundComponent>()->Pause();
      if (warning && warning->visible) warning->play = false;
    }
  }
  if (tick) tick->play = false;
}

void PlayerBehaviour::OnCollisionEnter(GameObject* other) {
  if (IsCloneCopy()) return;
  if (!Contains(other->name, kExitPrefix)) {
    OwnBody()->force = glm::vec2(0.0f);
    return;
  }
  // A name too short to hold a level requests "", which the level manager drops.
  const std::string level = ExitLevel(other->name);
  if (clone) clone->GetComponent<SoundComponent>()->Stop();
  OwnSound()->Stop();
  OwnBody()->velocity = glm::vec2(0.0f);
  // The door's own sound.
  if (SoundComponent* door = other->FindComponent<SoundComponent>()) door->Play();
  LevelTransitor* fade = Transitor(true, "room exits change room without a fade");
  if (!fade) {
    RequestLevel(level);
    return;
  }
  fade->StartTransition(level);
  movementEnabled = false;
  OwnSprite()->play = false;
  if (GameObject* door = RoomDoor()) {
    SpriteRenderer* picture = door->GetComponent<SpriteRenderer>();
    picture->SetTexture(kDoorOpening, true);
    picture->play = true;
    picture->loop = false;
    picture->frameTime = 0.1f;
    if (const char* says = RoomDoorRow()->says) std::printf("%s\n", says);
  }
}

void PlayerBehaviour::OnLevelStart() {
  if (IsCloneCopy()) return;
  if (GameObject* door = RoomDoor()) door->GetComponent<SpriteRenderer>()->SetTexture(kDoorClosed, false);
  if (returningFromPause) {
    // Back from the menu: nothing moves, the music and the clone carry on.
    if (clone && cloneActive) {
      clone->GetComponent<SoundComponent>()->Resume();
      if (SpriteRenderer* tick = PartnerSprite(cloneTickObject, "Clone_Tick", true,
                                               "the countdown is not shown"))
        tick->play = true;
    }
    returningFromPause = false;
    return;
  }
  ArmArrows();
  OwnSprite()->play = false;
  if (!kMusicFromTheScene.Matches(CurrentLevelName())) ChooseLevelMusic();
}

void PlayerBehaviour::OnLevelEnd() {
  if (IsCloneCopy()) return;
  SpriteRenderer* sprite = OwnSprite();
  if (returningFromPause) {
    if (clone && cloneActive) {
      clone->GetComponent<SoundComponent>()->Pause();
      if (SpriteRenderer* tick = PartnerSprite(cloneTickObject, "Clone_Tick", true,
                                               "the countdown is not shown"))
        tick->play = false;
    }
  } else {
    // Step back from the exit and turn round, so that the hero stands clear of it when
    // the room is entered again.
    Transform* t = OwnTransform();
    const std::string walk = sprite->GetName();
    const bool outfit = Contains(walk, "_new");
    // The turned walk keeps the pyjamas: a plain name here would undress the hero.
    const std::string pyjamas = Contains(walk, "_sleepwear") ? "_sleepwear" : "";
    if (Contains(walk, "_back")) {
      t->position.y -= 50.0f;
      sprite->SetTexture((outfit ? "player_front_new" : "player_front") + pyjamas, true);
    } else if (Contains(walk, "_front")) {
      t->position.y += 50.0f;
      sprite->SetTexture((outfit ? "player_back_new" : "player_back") + pyjamas, true);
    } else {
      t->position.x += sprite->flipX ? 50.0f : -50.0f;
    }
    OwnBody()->position = glm::vec2(t->position.x, t->position.y);
    sprite->flipX = !sprite->flipX;
    DespawnClone();
  }
  sprite->RestartAnimation();
  sprite->play = false;
  movementEnabled = true;
}

void PlayerBehaviour::ChooseLevelMusic() {
  bool chime = false;
  const std::string music = MusicOf(CurrentLevelName(), chime);
  if (chime) {
    // Twice at once: the two plays overlap.
    OwnSound()->PlaySound("awake chime.wav");
    OwnSound()->PlaySound("awake chime.wav");
  }
  if (SOUND) SOUND->PlayMusic(music);
}

void PlayerBehaviour::Dump(Json::Value& fields) const {
  fields["controllable"] = controllable;
  fields["movementEnabled"] = movementEnabled;
  fields["cloneActive"] = cloneActive;
  fields["controllingPlayer"] = controllingPlayer;
  fields["cloneTime"] = cloneTime;
  fields["cloneAllowed"] = cloneAllowed;
  fields["inputArmed"] = inputArmed;
  fields["frozen"] = frozen;
  fields["returningFromPause"] = returningFromPause;
  fields["footstepsStopped"] = footstepsStopped;
  fields["footstepSound"] = footstepSound;
  fields["homePosition"] = Transform::Vec3Value(homePosition);
}

void PlayerBehaviour::Uses(NameUses& out) const {
  for (const char* sound : {"FinalSomnel.wav", "Footsteps.wav", "Happy ending.wav",
                            "Home BGM BEST.wav", "Library1.wav", "School Ambience.wav",
                            "Somnel BGM 1.wav", "SomnelFootsteps.wav", "awake chime.wav",
                            "CloneSound1.wav", "clonetimer2.wav"})
    out.push_back({"sound", sound});
}
