// The staged moments of several levels, on one trigger object per level ("CutScene"):
// a wake-up or a flash with a dialogue when the hero first touches the trigger, the
// classroom's count of classmates spoken to, and the comics of three levels. What
// happens differs by level: each level's part of Start and of Update is a small
// function chosen by the level's name from one table.
#pragma once
#include <glm/vec3.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"
#include "scripts/kit/LevelRule.h"

class GameObject;
class SoundComponent;

class Cutscene : public Script<Cutscene> {
 public:
  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  // "ClassRoom": EventTrigger reports every interaction key; the four classmates'
  // keys mark who has been spoken to.
  void CollectClassmate(const std::string& key);

  // The level's part of the cutscene; null for a level without one.
  struct Branch {
    LevelRule rule;               // the levels the branch is for
    void (Cutscene::*setUp)();  // Start's part for the level; may be null
    void (Cutscene::*step)();   // Update's part for the level; may be null
    int dialogue;               // started with the hold when triggered; -1: none
    bool startsFlash;           // the trigger starts and shows the flash object
    const char* enterSound;     // played on the own SoundComponent when triggered; may be null
    const char* nextLevel;      // requested once after the flash; may be null
    // A comic: the level's steps (one call per logic step, acting on comicStep), its last
    // step (Escape's target) and the object whose SoundComponent plays its sounds (null:
    // the own one).
    void (Cutscene::*comicSteps)();
    int lastComicStep;
    const char* comicSoundObject;
    // The comic's end gives control back to the hero; false where its last step has
    // already asked for the next level (a pause then would bring back a dead room).
    bool endGivesControl = true;
  };
  static const Branch* BranchFor(const std::string& levelName);

  // The comic moves on to step n (Escape's jump included).
  void SetComicStep(int n);

  GameObject* animation = nullptr;        // "splitanimation", "wakeupanimation"; may be null
  GameObject* player = nullptr;           // "Player"; may be null
  GameObject* flash = nullptr;            // "Flash", or "wakeupblur" in "Home_Room"; may be null
  GameObject* dialogueManager = nullptr;  // "Dialogue Manager"; may be null
  GameObject* comicBackground = nullptr;  // "BGcomic" in comic levels, else null
  GameObject* camera = nullptr;           // "Camera"; may be null
  std::string levelName;
  float timer = 0.0f;  // seconds; shared by the steps of each level
  bool started = false;  // the cutscene has been triggered
  bool done = false;     // the flash or wake-up part has ended; also blocks a second trigger
  bool comic = false;    // the level has a comic
  int comicStep = 1;     // from 1
  float glideDistance = 0.0f;  // units left at the start of the glide step
  float glideSpeed = 2.0f;     // units per step: 1 for an object named exactly "block"
  bool finished = false;       // the comic has ended
  glm::vec3 glideDirection{0.0f};  // normalised
  std::vector<GameObject*> panels;  // "panel0", "panel1", ...; entries may be null
  std::vector<GameObject*> blocks;  // the level's "block" objects; entries may be null
  std::vector<bool> spokenTo;  // "ClassRoom": which of the four classmates were talked to
  bool allSpokenTo = true;     // "ClassRoom": all four have been
  bool armed = true;           // the trigger may fire ("ClassRoom": once all are spoken to)
  bool requested = false;      // the next level has been asked for
  bool handedBack = false;     // control came back after the cutscene
  int comicPhase = 0;          // the part of the current comic step (fading in, holding, out)

 private:
  // Start's part, by level.
  void SetUpClassRoom();
  void SetUpWakeWhereHeSlept();
  void SetUpSchoolFloor2();
  void SetUpHomeRoom();
  void SetUpCourtyard();
  void SetUpLibraryRoof();
  void SetUpDungeonFinal();
  // Update's part, by level.
  void StepHomeRoom();
  // "ClassRoom": the classmates, dialogue "C", then the seat's flash and the dream.
  void StepClassRoom();
  // The dream wake-up: the flash, then control back whenever no text shows.
  void StepWakeUp();
  // After the flash and with the text closed, the branch's next level, once.
  void StepFlashThenRequest();
  // The shared comic step: Escape, the level's comic steps, the tidy-up at the end.
  void StepComic();
  // "School_Floor_2": the split, steps 1 to 9.
  void ComicSchoolFloor2();
  void ComicLibraryRoof();
  // "Dungeon_Final": the pursuer lured onto the trapdoor, steps 1 to 6.
  void ComicDungeonFinal();

  // Comic vocabulary: alpha per second, units per step.
  void FadeIn(GameObject* object, float rate);
  void FadeOut(GameObject* object, float rate = 90.0f);
  float Alpha(GameObject* object) const;
  void Glide(GameObject* object, float x, float y);
  void PlaceX(GameObject* object, float x);
  float X(GameObject* object) const;
  bool Wait(float seconds);  // counts the timer; true (timer reset) once past seconds
  void ComicSound(const char* name, bool whenSilent);
  void StopComicSound();
  SoundComponent* ComicSoundComponent();
  // Every panel, block and the background exist; a missing one is reported once.
  bool ComicComplete();
  void EndComic();
  void HandBack();  // the "done" trace, once per level load
  void Report(const std::string& what);
  bool TextShowing();

  void CollectPanels(int count);
  void CollectBlocks(std::initializer_list<const char*> names);
  bool FlashPlaying() const;
  GameObject* Player();
  void SetPlayerControllable(bool on);

  DiagnoseOnce once_;
};

// Starts the comic of the current level: the Cutscene on "BGcomic" freezes and hides
// the hero and shows the comic (the final lever calls it). Nothing without "BGcomic".
void StartComic();
