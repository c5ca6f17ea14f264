// The hospital's title card ("HospitalEnding", the event of the object "title"): run two
// seconds after the opening dialogue, it fades in the title screen and its plain-words
// line, types the doctors' verdict and Corwin's resolve, and after fifteen seconds fades
// out to the library. Until then it keeps the heart monitor beeping.
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "scripts/kit/LevelNames.h"

class GameObject;
class SoundComponent;
class TextRenderer;

class HospitalEnding : public Script<HospitalEnding, BaseEvent> {
 public:
  // Seconds after RunEvent.
  static constexpr float kTitleFade = 1.0f;     // the card's sprite fades in over 0 to 1
  static constexpr float kFullFrom = 0.9f;      // a fade jumps to 255 this far into it
  static constexpr float kFirstParagraph = 2.0f;
  static constexpr float kSecondParagraph = 5.0f;  // or when the first ends, if later
  static constexpr float kLeave = 15.0f;
  static constexpr float kCharacterTime = 0.01f;  // below one step: one character a step
  static constexpr const char* kNextLevel = levels::kLibrary1;
  static constexpr const char* kTypingSound = "Typewriter.wav";
  static const char* const kFirstText;
  static const char* const kSecondText;

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void RunEvent() override { active = true; }
  void Dump(Json::Value& fields) const override;

  GameObject* title = nullptr;        // "title": the owner; may be null
  GameObject* definition = nullptr;   // "definition"; may be null
  GameObject* explanation = nullptr;  // "explanation"; may be null
  GameObject* transitor = nullptr;    // "LevelTransitor"; may be null
  GameObject* monitor = nullptr;      // "Monitor"; may be null
  float timer = 0.0f;                 // seconds since RunEvent
  float characterTimer = 0.0f;        // seconds since the last typed character
  bool active = false;
  bool soundIdle = true;              // the typing sound is not running
  std::string firstParagraph;         // what is still to type, front first
  std::string secondParagraph;
  bool done = false;

 private:
  void FadeIn();
  // Types the paragraph's next character into target; true when one was typed.
  bool TypeOne(std::string& paragraph, GameObject* target);
  void Leave();
  TextRenderer* Text(GameObject* object) const;
  SoundComponent* Typing();  // on "SoundManager", found when first typed

  GameObject* soundManager_ = nullptr;  // "SoundManager"; may be null
  DiagnoseOnce once_;
};
