// TextManager: the line table, typing, the X key, sequences and portraits.
#include "scripts/narrative/TextManager.h"

#include <json/value.h>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "engine/Trace.h"
#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/LevelTransitor.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/LineTables.h"
#include "scripts/player/PlayerBehaviour.h"

namespace {

// Text shown in a trace line: the first 40 characters, escaped so the line stays one
// line and the quotes stay balanced.
std::string TraceQuote(const std::string& text) {
  std::string out = "\"";
  for (char c : text.substr(0, 40)) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      default: out += c;
    }
  }
  return out + "\"";
}

// The portrait after each advance of a sequence, by level and sequence (null: any
// sequence); index is the number of the next line, so 3 means line 2 was just shown.
struct SequencePortraitRow {
  LevelRule rule;
  const char* sequence;
  const char* atThree;    // null: no change
  const char* otherwise;  // null: no change
};
const SequencePortraitRow kSequencePortraits[] = {
    {LevelRule::Exact(levels::kHomeLivingSomnel), nullptr, "INV", nullptr},
    {LevelRule::Exact(levels::kCourtyardAfter), "bosstaunt", "CloneFace", "BossFace"},
    {LevelRule::Exact(levels::kCourtyardAfter), "cagedfriend", TextManager::kDefaultPortrait,
     "CloneFace"},
    {LevelRule::Exact(levels::kCourtyardAfter), nullptr, "CloneFace", "CloneFace"},
    {LevelRule::Exact(levels::kClassRoomPast), nullptr, "ClassroomNPC5",
     TextManager::kDefaultPortrait},
};

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

void SetVisible(GameObject* object, bool on) {
  if (SpriteRenderer* sprite = SpriteOf(object)) sprite->visible = on;
}

void PlaceAt(GameObject* object, float x, float y) {
  Transform* t = object->GetComponent<Transform>();
  t->position.x = x;
  t->position.y = y;
}

}  // namespace

TextManager* FindTextManager() { return GetScript<TextManager>(FindObject("Text Manager")); }

SpriteRenderer* TextManager::Box() const { return owner->GetComponent<SpriteRenderer>(); }
TextRenderer* TextManager::Text() const { return owner->GetComponent<TextRenderer>(); }

void TextManager::Start() {
  player = FindObject(cast::kHero);
  prompt = FindObject("X");
  portrait = FindObject("Text_Sprite");
  cinematicTrigger = FindObject("CinematicTrigger");
  camera = FindObject("Camera");
  levelName = CurrentLevelName();

  TextRenderer* text = Text();
  text->alignment = 0;
  text->offsetX = 300.0f;
  characterInterval = kCharacterInterval;
  characterTimer = 0.0f;
  justOpened = false;
  lineTable = LineTables::LinesFor(levelName);
  inSequence = false;

  // Box along the bottom of the 1920 x 1080 interface, the prompt at its right end, the
  // portrait at its left; each keeps its z.
  PlaceAt(owner, 0.0f, -445.0f);
  if (prompt) {
    PlaceAt(prompt, 890.0f, -485.0f);
    prompt->GetComponent<Transform>()->scale = {60.0f, 60.0f, 0.0f};
  }
  if (portrait) {
    PlaceAt(portrait, -815.0f, -410.0f);
    Transform* t = portrait->GetComponent<Transform>();
    t->scale.x = 225.0f;
    t->scale.y = 225.0f;
  }
}

void TextManager::Update() {
  // X is ignored in the first step after a show, so the release that started an
  // interaction does not also close or advance its box.
  if (justOpened) {
    ++openCounter;
    if (openCounter >= 2) justOpened = false;
  }
  if (!Box()->visible) return;

  TextRenderer* text = Text();
  // A line shown as a room starts (the wake-up, an arrival) waits until the fade-in has
  // cleared half of the black cover, so that its first words can be read.
  const LevelTransitor* fade = GetScript<LevelTransitor>(FindObject("LevelTransitor"));
  if (!pendingText.empty() && !(fade && fade->FadeInStillDark())) {
    characterTimer += 1.0f / 60.0f;
    if (characterTimer >= characterInterval) {
      characterTimer = 0.0f;
      text->AppendText(pendingText.substr(0, 1));
      pendingText.erase(0, 1);
    }
  }

  if (justOpened || !IsKeyReleased(keys::kKeyX)) return;

  // X while typing completes the line; the next release acts on it.
  if (!pendingText.empty()) {
    characterTimer = 0.0f;
    text->AppendText(pendingText);
    pendingText.clear();
    return;
  }
  if (inSequence) {
    if (sequenceIndex != sequenceCount) {
      ShowText(sequenceKey + " " + std::to_string(sequenceIndex));
      ++sequenceIndex;
      UpdateSequencePortrait();
    } else {
      // The end of a sequence keeps the player frozen: its dialogue owner releases it.
      Close();
      closedByXFrame = static_cast<int64_t>(ENGINE->frame);
    }
    return;
  }
  if (player && !SceneRunning() && !TourHolds()) SetPlayerControllable(true);
  Close();
  closedByXFrame = static_cast<int64_t>(ENGINE->frame);
}

bool TextManager::ClosedByThisRelease() const {
  return closedByXFrame == static_cast<int64_t>(ENGINE->frame);
}

void TextManager::OnLevelEnd() {
  Box()->visible = false;
  Text()->visible = false;
  SetVisible(prompt, false);
  SetVisible(portrait, false);
}

void TextManager::ShowText(const std::string& key) {
  auto found = lineTable.find(key);
  if (found == lineTable.end() || found->second == currentText) return;
  Open(found->second, key);
}

void TextManager::ShowString(const std::string& text) {
  justOpened = true;
  openCounter = 0;
  active = true;
  SetPlayerControllable(false);
  // The same text again only re-arms X. An empty text while the box is closed opens an
  // empty box instead, which the next X closes: otherwise the player would stay frozen
  // with nothing on screen to dismiss.
  if (text == currentText && (!text.empty() || Box()->visible)) return;
  Open(text, "string");
}

void TextManager::Open(const std::string& line, const std::string& traceKey) {
  active = true;
  justOpened = true;
  openCounter = 0;
  TextRenderer* text = Text();
  text->text.clear();
  text->Rebuild();
  pendingText = line;
  currentText = line;
  characterTimer = 0.0f;
  text->visible = true;
  Box()->visible = true;
  SetVisible(prompt, true);
  SetPlayerControllable(false);
  SetVisible(portrait, true);
  Trace("text", traceKey + " " + TraceQuote(line));
}

void TextManager::StartSequence(const std::string& key, int count) {
  sequenceIndex = 1;
  sequenceKey = key;
  // Never equal to a line, so the first line shows even if it is the one on screen.
  currentText = key;
  sequenceCount = count;
  inSequence = true;
  ShowText(key + " 0");
}

void TextManager::Close() {
  Box()->visible = false;
  Text()->visible = false;
  active = false;
  SetVisible(prompt, false);
  if (SpriteRenderer* sprite = SpriteOf(portrait)) {
    sprite->visible = false;
    sprite->SetTexture(kDefaultPortrait, false);
  }
  inSequence = false;
  currentText.clear();
}

void TextManager::SetPortrait(const std::string& name) {
  SpriteRenderer* sprite = SpriteOf(portrait);
  if (!sprite) return;
  if (name == "INV")
    sprite->visible = false;
  else
    sprite->SetTexture(name, false);
}

void TextManager::UpdateSequencePortrait() {
  for (const SequencePortraitRow& row : kSequencePortraits) {
    if (!row.rule.Matches(levelName) || (row.sequence && sequenceKey != row.sequence)) continue;
    const char* name = sequenceIndex == 3 ? row.atThree : row.otherwise;
    if (name) SetPortrait(name);
    return;
  }
}

void TextManager::SetPlayerControllable(bool on) const {
  if (auto* hero = GetScript<PlayerBehaviour>(player)) hero->SetControllable(on);
}

bool TextManager::SceneRunning() const {
  // A level without "CinematicTrigger" (or without its script) has no scene.
  const CinematicEvent* scene = GetScript<CinematicEvent>(cinematicTrigger);
  return scene && scene->running;
}

bool TextManager::TourHolds() const {
  // A level without "Camera" (or without its script) has no tour.
  const Camera* view = GetScript<Camera>(camera);
  return view && view->holdAndReturn;
}

void TextManager::Dump(Json::Value& fields) const {
  fields["active"] = active;
  fields["currentText"] = currentText;
  fields["pendingText"] = pendingText;
  fields["justOpened"] = justOpened;
  fields["inSequence"] = inSequence;
  fields["sequenceKey"] = sequenceKey;
  fields["sequenceIndex"] = sequenceIndex;
  fields["sequenceCount"] = sequenceCount;
  fields["lines"] = static_cast<int>(lineTable.size());
}
