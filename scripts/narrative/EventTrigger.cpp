// EventTrigger: occupants, walk-in and press-to-inspect areas, and what firing shows.
#include "scripts/narrative/EventTrigger.h"

#include "engine/InputSys.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "platform/Keys.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/EventManager.h"
#include "scripts/narrative/NPC.h"
#include "scripts/narrative/TextData.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"

namespace {

using R = LevelRule;

constexpr const char* kCloneFace = "CloneFace";

// Who speaks when a character is talked to, by level and trigger object.
struct CharacterPortraitRow {
  LevelRule rule;
  const char* trigger;
  const char* portrait;
};
const CharacterPortraitRow kCharacterPortraits[] = {
    {R::Exact(levels::kClassRoom), "npc3_350_Interaction", "ClassroomNPC"},
    {R::Exact(levels::kClassRoom), "NPC2_Interaction", "ClassroomNPC3"},
    {R::Exact(levels::kClassRoom), "NPC_Interaction", "ClassroomNPC1"},
    {R::Exact(levels::kClassRoom), "NPC1_Interaction", "ClassroomNPC5"},
    {R::Exact(levels::kLibrary1), "npc1_525_Interaction", "LibNPC5"},
    {R::Exact(levels::kLibrary2), "npc_812_Interaction", "LibNPC1"},
    {R::Exact(levels::kLibrary2), "NPC_Interaction", "LibNPC5"},
    {R::Exact(levels::kLibrary3), "npc_200_Interaction", "LibNPC4"},
    {R::Exact(levels::kLibrary3), "npc_0_Interaction", "LibNPC2"},
    {R::Exact(levels::kLibrary3), "NPC_Interaction", "ClassroomNPC4"},
};

// Levels where a trigger that has fired stays silent on later entries: every trigger,
// or only the one with the given key.
struct FireOnceRow {
  LevelRule rule;
  const char* key;  // null: every trigger of the level
};
const FireOnceRow kFireOnce[] = {
    {R::Exact(levels::kClassRoomSomnel), "Front Door"},
    {R::Exact(levels::kHomeLivingSomnel), nullptr},
};

// The morning class counts the classmates talked to.
const LevelRule kCountsClassmates = R::Exact(levels::kClassRoom);

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

void CutAt(std::string& s, const char* part) {
  const size_t at = s.find(part);
  if (at != std::string::npos) s.erase(at);
}

}  // namespace

void EventTrigger::Start() {
  textManager = FindObject("Text Manager");
  eventManager = FindObject("Event Manager");
  player = FindObject(cast::kHero);
  key = owner->name;
  fired = false;
  CutAt(key, "_Trigger");
  isInteraction = Contains(key, "_Interaction");
  CutAt(key, "_Interaction");
  inside = false;
}

void EventTrigger::OnCollisionEnter(GameObject* other) {
  const bool hero = cast::IsHero(other);
  const bool clone = cast::IsClone(other);
  if (!hero && !clone) return;
  if (hero) occupants = occupants == 2 ? 3 : 1;
  if (clone) occupants = occupants == 1 ? 3 : 2;

  if (fired) {
    const std::string& level = CurrentLevelName();
    for (const FireOnceRow& row : kFireOnce)
      if (row.rule.Matches(level) && (!row.key || key == row.key)) return;
  }
  if (isInteraction) {
    inside = true;
    return;
  }
  // Walk-in: fires on every entry.
  RunEventFor(clone);
  fired = true;
}

void EventTrigger::OnCollisionPersist(GameObject* other) {
  if (cast::IsHeroOrClone(other)) inside = true;
}

void EventTrigger::OnCollisionExit(GameObject* other) {
  const bool hero = cast::IsHero(other);
  const bool clone = cast::IsClone(other);
  if (hero) occupants = occupants == 3 ? 2 : 0;
  if (clone) occupants = occupants == 3 ? 1 : 0;
  // A body still inside sets it again in its next persist step.
  if (inside && (hero || clone)) inside = false;
}

void EventTrigger::Update() {
  if (!isInteraction || !inside) return;
  auto* hero = GetScript<PlayerBehaviour>(player);
  if (!hero || !hero->controllable) return;
  TextManager* text = GetScript<TextManager>(textManager);
  if (text && text->active) return;
  // Polled only when it could act: the key counts as pressed only if polled while held.
  if (!IsKeyReleased(keys::kKeyX)) return;
  // The release that just closed a box is not a new press.
  if (text && text->ClosedByThisRelease()) return;
  // The body under control must be the one standing here.
  const bool heroInside = occupants == 1 || occupants == 3;
  const bool cloneInside = occupants == 2 || occupants == 3;
  if (hero->controllingPlayer ? !heroInside : !cloneInside) return;

  hero->SetControllable(false);
  const bool ran = RunEventFor(!hero->controllingPlayer);
  // An interaction that opened no box (no event, no TextData, a key missing from the
  // table) must not leave the player frozen with nothing to dismiss.
  if (!ran && !(text && text->active)) hero->SetControllable(true);
  fired = true;
  if (kCountsClassmates.Matches(CurrentLevelName())) TellClassroomCutscene();
}

bool EventTrigger::RunEventFor(bool clone) {
  TextManager* text = GetScript<TextManager>(textManager);
  bool ran = false;
  if (auto* events = GetScript<EventManager>(eventManager)) {
    ran = events->TriggerEvent(key);
    if (clone && text) text->SetPortrait(kCloneFace);
  }
  if (!text || ran) return ran;
  ShowOwnText();
  if (isInteraction) {
    if (Contains(key, "npc") && Contains(key, "_")) {
      TalkToCharacter();
      ChoosePortrait();
    } else if (Contains(key, "NPC")) {
      ChoosePortrait();
    }
  }
  if (clone) text->SetPortrait(kCloneFace);
  return ran;
}

void EventTrigger::ShowOwnText() {
  TextManager* text = GetScript<TextManager>(textManager);
  if (auto* data = owner->FindComponent<TextData>())
    text->ShowString(data->text);
  else
    text->ShowText(key);
}

void EventTrigger::TalkToCharacter() {
  if (auto* character = GetScript<NPC>(FindObject(key))) character->StartTalking(player);
}

void EventTrigger::ChoosePortrait() {
  TextManager* text = GetScript<TextManager>(textManager);
  const std::string& level = CurrentLevelName();
  for (const CharacterPortraitRow& row : kCharacterPortraits) {
    if (row.rule.Matches(level) && owner->name == row.trigger) {
      text->SetPortrait(row.portrait);
      return;
    }
  }
}

void EventTrigger::TellClassroomCutscene() {
  // Without the object or its script nothing is counted.
  if (auto* cutscene = GetScript<Cutscene>(FindObject("Classroom_trigger")))
    cutscene->CollectClassmate(key);
}

void EventTrigger::Dump(Json::Value& fields) const {
  fields["key"] = key;
  fields["isInteraction"] = isInteraction;
  fields["inside"] = inside;
  fields["fired"] = fired;
  fields["occupants"] = occupants;
}
