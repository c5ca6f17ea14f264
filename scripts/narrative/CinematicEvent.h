// The cinematic scenes ("Cinematic_Event", on the object "CinematicTrigger"): when the hero
// walks into the trigger the controls are taken away, two black bars close over the top
// and bottom of the screen and the level's scene plays its beats; then the bars slide
// away and control comes back, or the scene requests another level. What differs by
// level (the cast, what the trigger does, how the bars behave and the beats) is one row
// of one table; a level without a row plays nothing.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"
#include "scripts/kit/LevelRule.h"

class Camera;
class GameObject;
class LevelTransitor;
class PlayerBehaviour;
class SpriteRenderer;
class TextManager;

class CinematicEvent : public Script<CinematicEvent> {
 public:
  static constexpr float kBarSpeed = 100.0f;   // units per second
  static constexpr float kBarTravel = 200.0f;  // from the rest position to the inner one
  static constexpr float kPanSpeed = 6.0f;     // camera units per step of a scripted pan

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  // A level's part of the scenes.
  struct Row {
    LevelRule rule;                       // the levels the scene plays in
    std::vector<const char*> cast;        // actors, in index order
    std::vector<std::string> (*extras)();  // names of the extras; may be null
    void (CinematicEvent::*onTrigger)();  // the level's part of the trigger; may be null
    bool barsInAtOnce;                    // the bars jump in instead of sliding
    bool (CinematicEvent::*holdBars)();   // true: the level moves (or holds) the bars itself
                                          // this step; may be null
    void (CinematicEvent::*atRest)();     // after the bars are back at rest; may be null
    void (CinematicEvent::*scene)();      // the beats; run only while the bars are in
  };
  static const Row* RowFor(const std::string& levelName);

  // Moves the scene on by one beat (the scene itself, or a node walked into).
  void Advance();
  // The trigger may fire again; in "Courtyard_After" it then plays the second scene.
  void Rearm();
  // What the trigger does when it fires, for a script that starts the scene itself (the
  // cage): the hero frozen, step 0, and the level's trigger part.
  void StartScene();
  void OnLevelStart() override;

  bool triggered = false;     // fired; not again until re-armed
  bool barsIn = false;        // the bars are in; beats run only while set
  bool barsOut = false;       // the scene has ended and the bars are going out
  std::string levelName;
  std::vector<GameObject*> actors;  // the row's cast; entries may be null (reported)
  std::vector<GameObject*> extras;  // "ClassRoom": the classmates' two sets and the walker
  GameObject* camera = nullptr;           // "Camera"
  GameObject* textManager = nullptr;      // "Text Manager"
  GameObject* dialogueManager = nullptr;  // "Dialogue Manager"
  std::vector<GameObject*> bars;  // "CinematicBorder_1" (top), "CinematicBorder_2" (bottom)
  float barSpeed = kBarSpeed;
  float barRestY = 0.0f;  // the top bar's y at level start
  float barInY = 0.0f;    // barRestY - kBarTravel
  float timer = 0.0f;        // seconds in the current beat
  float flickerTimer = 0.0f;  // seconds since the last light flicker
  int flickerCount = 0;       // light flickers done
  bool secondScene = false;   // a level with two scenes plays its second one
  bool dialogueRequest = false;  // start dialogue 3 on the next logic step
  bool releasePending = false;   // give control back when the text box closes
  bool running = false;          // a scene is playing (read by the text box and the nodes)
  int step = 0;                  // the current beat

 private:
  // Beat vocabulary shared by the scenes.
  void HeroWalk(int direction);
  void HeroStop();  // stops him and moves on
  bool PanTo(GameObject* target);  // true once the camera has arrived
  void ReleaseCamera();
  bool Wait(float seconds);  // counts the timer; true (timer reset) once past seconds
  void Dialogue(int index);
  bool TextShowing();
  void HeroSound(const char* name);  // on the hero, only when his sound is silent
  void ShowText(const char* key);
  void SetPortrait(const char* name);

  void MoveBars();
  void PlaceBars(float topY);
  void EndScene();
  // Finds the partners, reporting each missing one once; false when the scene cannot play.
  bool FindCast();
  GameObject* Actor(size_t index) const;
  PlayerBehaviour* Hero() const;
  Camera* View() const;
  TextManager* Text() const;
  LevelTransitor* Transitor() const;
  void Report(const std::string& what);

  // "ClassRoom": the morning register.
  static std::vector<std::string> ClassRoomExtras();
  void TriggerClassRoom();
  void ClassRoomAtRest();
  void SceneClassRoom();
  void TeacherWalk(int direction);
  void SetDoorAndBarrier(bool solid);

  // The ending at home (CinematicHome.cpp). Props there are looked up when used, each
  // missing one reported once.
  GameObject* Prop(const char* name, const char* without);
  bool HoldBarsWeeks();
  void SceneHomeRoomEnd();
  void SceneHomeLivingEnd();
  bool HoldBarsEyes();
  void SceneHomeLivingSomnelEnd();
  bool lineShown = false;        // "Home_Room_End": "scene 0" has been shown
  bool secondLineShown = false;  // "Home_Room_End": "scene 1" has been shown

  // The pursuer in the dungeon (CinematicDungeon.cpp): cast "Player", "Boss",
  // "Lights_boss" (and "Door_C" in "Dungeon_A_B").
  void TriggerDungeon();
  bool Flicker();  // the red lights: on and off four times, then on; true once done
  void LeaveDungeonRoom(const char* next);
  void SceneDungeonAB();
  void SceneDungeonD();
  void DungeonAtRest();

  // The last dream (CinematicDream.cpp): the courtyard's two scenes, the dark classroom
  // and its lights-on flashback, and the memory itself.
  void SceneCourtyardAfter();
  void CourtyardFirst();
  void CourtyardSecond();
  bool HoldBarsLightOff();
  bool LightsOff();
  void SceneClassRoomSomnelAfter();
  void DarkClassroom();
  void LightsOn();
  void SceneClassRoomPast();
  void Jiggle(bool withSound, int pushStep);
  bool FadeFlashback(float delta);  // true once past its end (clamped to 0..255)
  bool awaitingReturn = false;  // "bully" waits for this level to start again

  bool castComplete = false;  // every partner the row needs was found at Start
  DiagnoseOnce once_;
};
