// The options screen: four rows picked with Up and Down (window mode, mute, music
// volume, effects volume). Space toggles the window mode or mute; Left and Right step a
// volume by a quarter, shown by four bars. Every entry re-reads the real window and
// sound state, so the screen never shows stale settings. Escape goes back.
#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "logic/MonoBehaviour.h"

class GameObject;

class OptionMenu : public Script<OptionMenu> {
 public:
  void Start() override;
  void Update() override;
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;

  GameObject* cursor = nullptr;       // "Menu_Button"; not owned
  GameObject* muteLabel = nullptr;    // "Mute_Button"; not owned
  GameObject* windowLabel = nullptr;  // "Window_Button"; not owned
  std::vector<GameObject*> musicBars;   // "BGM_1" to "BGM_4"; not owned
  std::vector<GameObject*> effectBars;  // "SFX_1" to "SFX_4"; not owned
  std::vector<GameObject*> arrows;      // "Arrow_right", "Arrow_left"; not owned
  glm::vec3 topPosition{0.0f};     // the cursor's file position: row 1
  glm::vec3 volumePosition{0.0f};  // x of rows 3 and 4, y of row 4
  bool muted = false;       // both sound groups are muted
  bool fullscreen = false;  // the window covers the screen
  int musicLevel = 1;       // 0 to 4 lit music bars
  int effectLevel = 1;      // 0 to 4 lit effects bars
  int row = 1;              // 1 window, 2 mute, 3 music, 4 effects
  float blinkTimer = 0.3f;  // seconds to the next blink of the cursor
  bool blinkOn = false;     // the next blink shows the cursor

 private:
  // Finds the partners and the layout once, where first needed: after a reset
  // OnLevelStart runs before Start. The other fields start at Start's values.
  void EnsureFound();
  void NextRow();
  void PreviousRow();
  // Cursor x and arrows for the row the cursor is on.
  void PlaceForRow();
  void UpdateWindowLabel();
  void UpdateMuteLabel();
  void StepUp();
  void StepDown();
  // Lights (or dims) bar index of a group; effects bars sit 80.5 lower.
  void SetBar(std::vector<GameObject*>& bars, int index, bool lit, bool effects);
  // Shows the bars of a group for a new level, from the level shown so far.
  void ShowLevel(std::vector<GameObject*>& bars, int& shown, int level, bool effects);

  bool found_ = false;
};
