// The text box of a level, on the object "Text Manager" (its SpriteRenderer is the box,
// its TextRenderer the text). It holds the level's line table, types a line one
// character per logic step, lets X complete, advance or close it (acting on the release
// of the key), runs numbered sequences for Dialogue_Manager, switches the speaker
// portrait ("Text_Sprite") and freezes the player while a box is open.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "logic/MonoBehaviour.h"

class GameObject;
class SpriteRenderer;
class TextRenderer;

class TextManager : public Script<TextManager> {
 public:
  static constexpr const char* kDefaultPortrait = "CorwinFaceandName";
  // Seconds per typed character; below one step, so one character per step.
  static constexpr float kCharacterInterval = 0.01f;

  // Finds the partners, fills the line table and places box, prompt and portrait.
  void Start() override;
  // Typing and the X key.
  void Update() override;
  // Hides box, text, prompt and portrait; nothing else changes.
  void OnLevelEnd() override;
  void Dump(Json::Value& fields) const override;

  // Shows the table's line for key; nothing when the key is missing or that line is
  // already the current text.
  void ShowText(const std::string& key);
  // Shows a literal text (freezing the player even when it is already shown).
  void ShowString(const std::string& text);
  // Shows "<key> 0" now and "<key> 1" .. "<key> <count-1>", one per release of X.
  void StartSequence(const std::string& key, int count);
  // Hides the box and ends a sequence.
  void Close();
  // A still portrait texture; "INV" hides the portrait.
  void SetPortrait(const std::string& name);
  // The portrait rule of a few levels, after each advance of a sequence.
  void UpdateSequencePortrait();
  // The box was closed by the release of X seen in this frame. A key's release stays
  // visible to every poll of its frame, so without this check an interaction area
  // updated after the box would take the same release and open its box again.
  bool ClosedByThisRelease() const;

  std::map<std::string, std::string> lineTable;  // every line of this level, by key
  GameObject* player = nullptr;            // "Player"; may be null
  GameObject* prompt = nullptr;            // "X"; may be null
  GameObject* portrait = nullptr;          // "Text_Sprite"; may be null
  GameObject* cinematicTrigger = nullptr;  // "CinematicTrigger"; may be null
  GameObject* camera = nullptr;            // "Camera"; may be null
  std::string levelName;
  int sequenceIndex = 0;  // number of the next line of the running sequence
  int sequenceCount = 0;
  std::string sequenceKey;
  bool inSequence = false;
  float characterInterval = kCharacterInterval;  // seconds
  float characterTimer = 0.0f;                   // seconds gathered toward the next character
  std::string pendingText;  // the part of the current line not typed yet
  std::string currentText;  // the whole line shown; empty when the box is closed
  bool justOpened = false;  // X is not accepted yet
  int openCounter = 0;      // logic steps since the last show
  bool active = false;      // a box is showing; polled by many scripts
  int64_t closedByXFrame = -1;  // engine frame in which X last closed the box

 private:
  // Opens the box on line (typing from nothing) and writes the trace line.
  void Open(const std::string& line, const std::string& traceKey);
  void SetPlayerControllable(bool on) const;
  // While a cinematic scene runs, the scene gives control back, not the box.
  bool SceneRunning() const;
  // While a camera tour holds, the camera gives control back, not the box.
  bool TourHolds() const;
  SpriteRenderer* Box() const;
  TextRenderer* Text() const;
};

// Who needs the box: the text manager of the current level, or null.
TextManager* FindTextManager();
