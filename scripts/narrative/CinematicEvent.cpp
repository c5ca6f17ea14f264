// CinematicEvent: the table of scenes, the trigger, the bars and the beat vocabulary.
// The beats of each level live in the level's own function (the morning register in
// CinematicClassRoom.cpp).
#include "scripts/narrative/CinematicEvent.h"

#include <cstdio>
#include <json/value.h>

#include "engine/Diagnostic.h"
#include "engine/Trace.h"
#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/LevelTransitor.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

namespace {
// Wait adds this fixed amount per call instead of measuring time, so its beats are timed in logic
// steps: about 60 calls make one second.
constexpr float kStep = 1.0f / 60.0f;
}

// The table is static, so a returned row stays valid between levels. The first matching rule wins,
// and null means the level has no scene, which callers must check before using a row.
const CinematicEvent::Row* CinematicEvent::RowFor(const std::string& levelName) {
  // A chapter adds its scene as one row: cast, trigger part, bar rule and beats.
  static const Row kRows[] = {
      {LevelRule::Exact(levels::kClassRoom),
       {cast::kHero, "Teacher", "Wall_extra", "Front Door", "LevelTransitor", "Dialogue Trigger_0"},
       &CinematicEvent::ClassRoomExtras, &CinematicEvent::TriggerClassRoom, true, nullptr,
       &CinematicEvent::ClassRoomAtRest, &CinematicEvent::SceneClassRoom},
      {LevelRule::Exact(levels::kHomeRoomEnd), {cast::kHero}, nullptr, nullptr, false,
       &CinematicEvent::HoldBarsWeeks, nullptr, &CinematicEvent::SceneHomeRoomEnd},
      {LevelRule::Exact(levels::kHomeLivingEnd), {cast::kHero}, nullptr, nullptr, false, nullptr,
       nullptr, &CinematicEvent::SceneHomeLivingEnd},
      {LevelRule::Exact(levels::kHomeLivingSomnelEnd), {cast::kHero}, nullptr, nullptr, false,
       &CinematicEvent::HoldBarsEyes, nullptr, &CinematicEvent::SceneHomeLivingSomnelEnd},
      {LevelRule::Exact(levels::kDungeonAB), {cast::kHero, "Boss", "Lights_boss", "Door_C"}, nullptr,
       &CinematicEvent::TriggerDungeon, false, nullptr, &CinematicEvent::DungeonAtRest,
       &CinematicEvent::SceneDungeonAB},
      {LevelRule::Exact(levels::kDungeonD), {cast::kHero, "Boss", "Lights_boss"}, nullptr,
       &CinematicEvent::TriggerDungeon, false, nullptr, &CinematicEvent::DungeonAtRest,
       &CinematicEvent::SceneDungeonD},
      {LevelRule::Exact(levels::kCourtyardAfter),
       {cast::kHero, "Boss", "Boss_temp", "clone", "Cinematic_point_0", "Cinematic_point_1"},
       nullptr, nullptr, false, nullptr, nullptr, &CinematicEvent::SceneCourtyardAfter},
      {LevelRule::Exact(levels::kClassRoomSomnelAfter), {cast::kHero, "Flashback", "campos"},
       nullptr, nullptr, false, &CinematicEvent::HoldBarsLightOff, nullptr,
       &CinematicEvent::SceneClassRoomSomnelAfter},
      {LevelRule::Exact(levels::kClassRoomPast), {cast::kHero, "Flashback", "Npc_2"}, nullptr,
       nullptr, true, nullptr, nullptr, &CinematicEvent::SceneClassRoomPast},
  };
  for (const Row& row : kRows)
    if (row.rule.Matches(levelName)) return &row;
  return nullptr;
}

void CinematicEvent::Start() {
  triggered = barsIn = barsOut = secondScene = running = dialogueRequest = false;
  releasePending = awaitingReturn = false;
  timer = flickerTimer = 0.0f;
  flickerCount = 0;
  step = 0;
  // The name has to be set before FindCast, because both RowFor and Report read it.
  levelName = CurrentLevelName();
  castComplete = FindCast();
}

// The search goes on after a missing partner, so one pass reports every absent name. The result
// lands in castComplete, which StartScene checks before it lets a scene run.
bool CinematicEvent::FindCast() {
  const Row* row = RowFor(levelName);
  if (!row) {
    Report("no scene for this level; the trigger plays nothing");
    return false;
  }
  bool complete = true;
  auto need = [&](const std::string& name, const char* use) {
    GameObject* found = FindObject(name);
    if (!found) {
      Report("no object \"" + name + "\"; " + use);
      complete = false;
    }
    return found;
  };
  bars.clear();
  for (const char* name : {"CinematicBorder_1", "CinematicBorder_2"})
    bars.push_back(need(name, "the scene does not start"));
  barSpeed = kBarSpeed;
  // Only the top bar is measured, as PlaceBars derives the bottom one from it. A rest position of
  // 460, for example, gives an inner position of 460 - 200 = 260.
  if (bars[0]) barRestY = bars[0]->GetComponent<Transform>()->position.y;
  barInY = barRestY - kBarTravel;

  actors.clear();
  extras.clear();
  camera = need("Camera", "the scene does not start");
  textManager = need("Text Manager", "the scene does not start");
  dialogueManager = need("Dialogue Manager", "the scene does not start");
  // A missing actor is still pushed as null, so the indexes keep matching the row's cast and
  // Actor(0) stays the hero.
  for (const char* name : row->cast) actors.push_back(need(name, "the scene does not start"));
  if (row->extras)
    for (const std::string& name : row->extras()) extras.push_back(need(name, "the scene does not start"));
  return complete;
}

void CinematicEvent::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHero(other) || triggered) return;
  StartScene();
}

// This does not look at triggered itself; only the collision path does, so a script calling it
// directly restarts the beats at 0. The hero is frozen before the level's own trigger part runs,
// which can therefore still change his state.
void CinematicEvent::StartScene() {
  const Row* row = RowFor(levelName);
  // MoveBars uses both bars without a null check and relies on this test keeping running false
  // while a partner is missing.
  if (!row || !castComplete) return;  // reported at Start; the hero keeps his controls
  triggered = true;
  running = true;
  barsOut = false;
  step = 0;
  Trace("scene", "start " + levelName);
  if (PlayerBehaviour* hero = Hero()) hero->SetControllable(false);
  if (row->onTrigger) (this->*row->onTrigger)();
}

void CinematicEvent::Rearm() {
  triggered = false;
  if (LevelRule::Exact(levels::kCourtyardAfter).Matches(levelName)) secondScene = true;
}

// A dialogue asked for while leaving for another level waits for the return here: a long
// frame may run further steps before the level changes.
void CinematicEvent::OnLevelStart() { awaitingReturn = false; }

// The dialogue request and the release of the hero come before the running test, so they also work
// when no scene is playing. Both can happen in one step: if no text is showing once Dialogue
// returns, control comes back at once.
void CinematicEvent::Update() {
  if (dialogueRequest && !awaitingReturn) {
    Dialogue(3);
    dialogueRequest = false;
    releasePending = true;
  }
  if (releasePending && !TextShowing()) {
    if (PlayerBehaviour* hero = Hero()) hero->SetControllable(true);
    releasePending = false;
  }
  if (!running) return;
  const Row* row = RowFor(levelName);
  if (!row) return;
  // barsIn is tested afresh on the next line, so the step that brings the bars in also plays the
  // first beat. The scene function is still called while the bars slide out, so a last beat must
  // bear being repeated; the home scenes test barsOut before requesting a level for this reason.
  if (!barsIn) MoveBars();
  if (barsIn) (this->*row->scene)();
  if (barsOut) MoveBars();
}

void CinematicEvent::Advance() {
  ++step;
  Trace("scene", "step " + std::to_string(step) + " " + levelName);
}

// barsOut picks the direction. The row's holdBars is asked first both ways, so a hold that is
// meant only for the start has to return false once barsOut is set, as HoldBarsEyes does.
void CinematicEvent::MoveBars() {
  const Row* row = RowFor(levelName);
  if (row && row->holdBars && (this->*row->holdBars)()) return;
  Transform* top = bars[0]->GetComponent<Transform>();
  Transform* bottom = bars[1]->GetComponent<Transform>();
  // At 100 units per second a step moves each bar about 1.67 units, so the travel of 200 takes
  // about 120 steps, or two seconds.
  const float delta = barSpeed / 60.0f;
  if (barsOut) {
    top->position.y += delta;
    bottom->position.y -= delta;
    if (top->position.y >= barRestY) {
      // The last step usually overshoots, so the bars are set exactly on the rest position.
      // EndScene gives control back before atRest runs, which leaves the level's own part the last
      // word.
      PlaceBars(barRestY);
      EndScene();
      if (row && row->atRest) (this->*row->atRest)();
      Trace("scene", "end " + levelName);
    }
    return;
  }
  if (row && row->barsInAtOnce) {
    PlaceBars(barInY);
    barsIn = true;
    return;
  }
  top->position.y -= delta;
  bottom->position.y += delta;
  if (top->position.y <= barInY) {
    PlaceBars(barInY);
    barsIn = true;
  }
}

// The bottom bar mirrors the top one around y = 0: a top of 260 puts the bottom at -260. The
// level's bars must therefore rest symmetrically, or the bottom one jumps here.
void CinematicEvent::PlaceBars(float topY) {
  bars[0]->GetComponent<Transform>()->position.y = topY;
  bars[1]->GetComponent<Transform>()->position.y = -topY;
}

// triggered stays set, so the scene does not replay until Rearm. barsOut also stays set until the
// next StartScene clears it.
void CinematicEvent::EndScene() {
  if (PlayerBehaviour* hero = Hero()) hero->SetControllable(true);
  running = false;
  barsIn = false;
  timer = 0.0f;
}

// ---- Beat vocabulary ----

void CinematicEvent::HeroWalk(int direction) {
  if (PlayerBehaviour* hero = Hero()) hero->Walk(direction);
}

// The step rises at once, but a scene that switches on step plays the next beat only on its
// following call.
void CinematicEvent::HeroStop() {
  HeroWalk(PlayerBehaviour::kWalkStop);
  Advance();
}

// A missing camera or target counts as arrived, so a beat waiting on the pan moves on instead of
// hanging.
bool CinematicEvent::PanTo(GameObject* target) {
  Camera* view = View();
  if (!view || !target) return true;
  view->snapToTarget = true;
  view->PanTo(kPanSpeed, target->GetComponent<Transform>()->position);
  return view->arrived;
}

// Undoes what PanTo set up, clearing the focus and the flags before Follow is called.
void CinematicEvent::ReleaseCamera() {
  Camera* view = View();
  if (!view) return;
  view->focus = nullptr;
  view->snapToTarget = false;
  view->cinematic = view->arrived = false;
  view->Follow();
}

// Call it once per step, since each call adds a step. It shares timer with the beats that count
// for themselves, so timer must be 0 when a wait begins; success zeroes it for the next one.
bool CinematicEvent::Wait(float seconds) {
  timer += kStep;
  if (timer <= seconds) return false;
  timer = 0.0f;
  return true;
}

void CinematicEvent::Dialogue(int index) {
  if (Dialogue_Manager* dialogue = GetScript<Dialogue_Manager>(dialogueManager))
    dialogue->StartDialogue(index, true);
}

// Without a text manager this is false, so beats that wait for the box to close go on.
bool CinematicEvent::TextShowing() {
  TextManager* text = Text();
  return text && text->active;
}

// A beat may call this every step without restarting the sound. A different sound is dropped too
// while one is still playing.
void CinematicEvent::HeroSound(const char* name) {
  GameObject* hero = Actor(0);
  SoundComponent* sound = hero ? hero->FindComponent<SoundComponent>() : nullptr;
  if (sound && !sound->IsPlaying()) sound->PlaySound(name);
}

void CinematicEvent::ShowText(const char* key) {
  if (TextManager* text = Text()) text->ShowText(key);
}

void CinematicEvent::SetPortrait(const char* name) {
  if (TextManager* text = Text()) text->SetPortrait(name);
}

// ---- Partners ----

GameObject* CinematicEvent::Actor(size_t index) const {
  return index < actors.size() ? actors[index] : nullptr;
}

// In a level without a row FindCast returns before filling the actors, so the hero is then looked
// up by name. Update needs this to release him after a requested dialogue.
PlayerBehaviour* CinematicEvent::Hero() const {
  GameObject* hero = Actor(0);
  return GetScript<PlayerBehaviour>(hero ? hero : FindObject(cast::kHero));
}

Camera* CinematicEvent::View() const { return GetScript<Camera>(camera); }
TextManager* CinematicEvent::Text() const { return GetScript<TextManager>(textManager); }

LevelTransitor* CinematicEvent::Transitor() const {
  return GetScript<LevelTransitor>(FindObject("LevelTransitor"));
}

// The text is passed as an argument of "%s", so a percent sign in an object name is not read as a
// format. Prop can call this on every step, and once_ keeps that to one report.
void CinematicEvent::Report(const std::string& what) {
  once_.Report(what, "CinematicEvent", LevelSubject(levelName), "%s", what.c_str());
}

// castComplete is not written out; a scene refused for a missing partner shows as triggered still
// false.
void CinematicEvent::Dump(Json::Value& fields) const {
  fields["triggered"] = triggered;
  fields["barsIn"] = barsIn;
  fields["barsOut"] = barsOut;
  fields["running"] = running;
  fields["step"] = step;
  fields["timer"] = timer;
  fields["flickerCount"] = flickerCount;
  fields["flickerTimer"] = flickerTimer;
  fields["secondScene"] = secondScene;
  fields["dialogueRequest"] = dialogueRequest;
  fields["releasePending"] = releasePending;
  fields["awaitingReturn"] = awaitingReturn;
}

// The list is kept by hand and covers scenes in other files, such as the two television sounds of
// "Home_Living_End", so a new sound in a scene needs an entry here.
void CinematicEvent::Uses(NameUses& out) const {
  for (const char* sound : {"Awake.wav", "Paper.wav", "TV_SkippingChannels.wav",
                            "TV_WhiteNoise.wav", "Electric_Startle.wav", "GhostAppear.wav",
                            "SwitchRepeat.wav", "Rewind1.wav", "Shuffle.wav"})
    out.push_back({"sound", sound});
}
