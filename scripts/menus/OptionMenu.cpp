// Rows are 80.5 units apart from the cursor's file y (79.7), which puts rows 3 and 4 on
// the lit bars (-81.3 and -161.8). Dim bars sit 10 units above or below, alternately.
#include "scripts/menus/OptionMenu.h"

#include <algorithm>
#include <json/value.h>
#include <string>

#include "engine/InputSys.h"
#include "engine/UserFiles.h"
#include "engine/UserSettings.h"
#include "engine/WindowsSystem.h"
#include "graphics/TextRenderer.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/menus/MenuObjects.h"
#include "sound/SoundSystem.h"

namespace {

constexpr const char* kUnit = "OptionMenu";
constexpr float kRowStep = 80.5f;
constexpr float kVolumeX = -154.8f;
// Three row steps (3 * 80.5), so row 4 lands at 79.7 - 241.5 = -161.8; it must change together
// with kRowStep.
constexpr float kRowFourBelowTop = 241.5f;
constexpr float kWindowedX = -140.8f;  // row 1 in a window, beside "Fullscreen"
constexpr float kMuteX = -90.0f;       // row 2 beside "Mute"
constexpr float kUnmuteX = -114.0f;    // row 2 beside "Unmute"
constexpr float kBlinkShown = 0.3f;    // seconds
constexpr float kBlinkHidden = 0.1f;   // seconds
constexpr int kBars = 4;
constexpr float kLitAlpha = 255.0f;
constexpr float kDimAlpha = 100.0f;

// Bar y for music and effects: lit, dim at an odd index, dim at an even index.
struct BarRow {
  float lit;
  float dimOdd;
  float dimEven;
};
// The two groups are staggered in opposite directions: a dim bar at an odd index sits 10 lower for
// music and 10 higher for effects.
constexpr BarRow kMusicBars{-81.3f, -91.3f, -71.3f};
constexpr BarRow kEffectBars{-161.8f, -151.8f, -171.8f};

TextRenderer& TextOf(GameObject* object) { return MenuObjects::Text(object); }
Transform& PlaceOf(GameObject* object) { return *object->GetComponent<Transform>(); }

void SetLabel(GameObject* label, const char* text) {
  TextRenderer& t = TextOf(label);
  t.text = text;
  t.Rebuild();
}

// Volume as lit bars: 0.25 per bar, truncated.
int LevelOf(const ChannelGroup* group) {
  if (!group) return 0;
  // A volume of 0.5 gives 2 bars and 0.7 also gives 2 (2.8 truncated). The clamp keeps the level
  // within the four bars that SetBar can index.
  return std::clamp(static_cast<int>(group->GetVolume() * 4.0f), 0, kBars);
}

}  // namespace

void OptionMenu::EnsureFound() {
  if (found_) return;
  found_ = true;
  cursor = MenuObjects::Require("Menu_Button", kUnit);
  muteLabel = MenuObjects::Require("Mute_Button", kUnit);
  windowLabel = MenuObjects::Require("Window_Button", kUnit);
  musicBars.clear();
  effectBars.clear();
  for (int i = 1; i <= kBars; ++i) {
    // Object names count from 1 but the vectors from 0, so "BGM_1" is index 0.
    musicBars.push_back(MenuObjects::Require("BGM_" + std::to_string(i), kUnit));
    effectBars.push_back(MenuObjects::Require("SFX_" + std::to_string(i), kUnit));
  }
  arrows = {MenuObjects::Require("Arrow_right", kUnit), MenuObjects::Require("Arrow_left", kUnit)};
  // Read before any row change moves the cursor; found_ keeps a later level start from taking a
  // moved position as row 1.
  topPosition = PlaceOf(cursor).position;
  volumePosition = {kVolumeX, topPosition.y - kRowFourBelowTop, topPosition.z};
}

void OptionMenu::Start() { EnsureFound(); }

void OptionMenu::OnLevelStart() {
  EnsureFound();
  // The screen counts as muted only when both groups exist and both are muted; one muted group
  // alone shows "Mute".
  muted = SOUND && SOUND->musicGroup && SOUND->effectsGroup && SOUND->musicGroup->GetMute() &&
          SOUND->effectsGroup->GetMute();
  fullscreen = WINDOW && WINDOW->isFullscreen;
  row = 1;
  UpdateMuteLabel();
  UpdateWindowLabel();
  // The label updates set only x. Without this line the cursor would stay at the height of the row
  // it was left on at the last visit.
  PlaceOf(cursor).position.y = topPosition.y;
  for (GameObject* arrow : arrows) TextOf(arrow).visible = false;
  // musicLevel goes in as the level drawn so far and comes out as the real one, so only the bars
  // that differ are touched.
  ShowLevel(musicBars, musicLevel, LevelOf(SOUND ? SOUND->musicGroup : nullptr), false);
  ShowLevel(effectBars, effectLevel, LevelOf(SOUND ? SOUND->effectsGroup : nullptr), true);
}

void OptionMenu::Update() {
  using namespace keys;
  // Rows change before the other keys are read, so a Right or Space released in the same step acts
  // on the new row.
  if (IsKeyReleased(kDown)) NextRow();
  if (IsKeyReleased(kUp)) PreviousRow();
  if (row == 3 || row == 4) {
    if (IsKeyReleased(kRight)) StepUp();
    if (IsKeyReleased(kLeft)) StepDown();
  }
  if ((row == 1 || row == 2) && IsKeyReleased(kSpace)) {
    MenuObjects::TraceChoice(std::to_string(row));
    if (row == 1) {
      // The flag is flipped here rather than read back from the window; the next OnLevelStart
      // takes the real state again.
      fullscreen = !fullscreen;
      if (WINDOW) WINDOW->ToggleFullscreen();
      UpdateWindowLabel();
    } else {
      muted = !muted;
      if (SOUND) SOUND->ToggleMute();
      UpdateMuteLabel();
    }
  }
  if (IsKeyReleased(kEscape)) {
    // Kept for the next start; a run that keeps no files has no path and writes nothing.
    UserSettings{fullscreen, muted, musicLevel, effectLevel}.Save(UserFiles::SettingsPath());
    RequestLevel(LEVELMANAGER->PreviousLevelName());
  }

  blinkTimer -= kFixedStep;
  if (blinkTimer < 0.0f) {
    // blinkOn says what this expiry does, and the new time belongs to the state just entered: 0.3
    // s shown, then 0.1 s hidden.
    TextOf(cursor).color.a = blinkOn ? 255.0f : 0.0f;
    blinkTimer = blinkOn ? kBlinkShown : kBlinkHidden;
    blinkOn = !blinkOn;
  }
}

void OptionMenu::NextRow() {
  Transform& T = PlaceOf(cursor);
  ++row;
  T.position.y -= kRowStep;
  // Going down from row 4 gives 5, which wraps to row 1; the top height then replaces the step
  // just taken.
  if (row > 4) {
    row = 1;
    T.position.y = topPosition.y;
  }
  PlaceForRow();
}

void OptionMenu::PreviousRow() {
  Transform& T = PlaceOf(cursor);
  --row;
  T.position.y += kRowStep;
  // Going up from row 1 gives 0, which wraps to row 4 at the height EnsureFound worked out.
  if (row < 1) {
    row = 4;
    T.position.y = volumePosition.y;
  }
  PlaceForRow();
}

// Sets x only and copies the cursor's y to the arrows, so the callers must have moved the cursor
// to its new height first. On rows 1 and 2 the arrows move too, but hidden.
void OptionMenu::PlaceForRow() {
  Transform& T = PlaceOf(cursor);
  const bool volumeRow = row == 3 || row == 4;
  if (row == 1) T.position.x = fullscreen ? topPosition.x : kWindowedX;
  else if (row == 2) T.position.x = muted ? kUnmuteX : kMuteX;
  else T.position.x = volumePosition.x;
  for (GameObject* arrow : arrows) {
    TextOf(arrow).visible = volumeRow;
    PlaceOf(arrow).position.y = T.position.y;
  }
}

void OptionMenu::UpdateWindowLabel() {
  // Places the cursor whatever the row is, so this may run only while the cursor is on row 1, as
  // it is at a level start and after Space on that row.
  PlaceOf(cursor).position.x = fullscreen ? topPosition.x : kWindowedX;
  SetLabel(windowLabel, fullscreen ? "Windowscreen" : "Fullscreen");
}

// The cursor follows the label's width only while it is on the mute row; at a level
// start the window label, which comes next, places it on row 1.
void OptionMenu::UpdateMuteLabel() {
  if (row == 2) PlaceOf(cursor).position.x = muted ? kUnmuteX : kMuteX;
  SetLabel(muteLabel, muted ? "Unmute" : "Mute");
}

void OptionMenu::StepUp() {
  const bool effects = row == 4;
  int& level = effects ? effectLevel : musicLevel;
  ++level;
  // At four bars the level is put back and the sound system is not called, so the volume steps and
  // the bars stay in step.
  if (level > kBars) {
    level = kBars;
    return;
  }
  if (SOUND) {
    if (effects) SOUND->EffectsVolumeUp();
    else SOUND->MusicVolumeUp();
  }
  // The bar to light is the one below the new level: going from 2 to 3 lights index 2.
  SetBar(effects ? effectBars : musicBars, level - 1, true, effects);
}

void OptionMenu::StepDown() {
  const bool effects = row == 4;
  int& level = effects ? effectLevel : musicLevel;
  --level;
  if (level < 0) {
    level = 0;
    return;
  }
  if (SOUND) {
    if (effects) SOUND->EffectsVolumeDown();
    else SOUND->MusicVolumeDown();
  }
  // The new level is itself the index of the bar that goes out: going from 3 to 2 dims index 2,
  // the one StepUp had lit.
  SetBar(effects ? effectBars : musicBars, level, false, effects);
}

void OptionMenu::SetBar(std::vector<GameObject*>& bars, int index, bool lit, bool effects) {
  const BarRow& rows = effects ? kEffectBars : kMusicBars;
  GameObject* bar = bars.at(static_cast<size_t>(index));
  TextOf(bar).color.a = lit ? kLitAlpha : kDimAlpha;
  // Lit bars of a group share one height, while dim ones alternate by index: effects bar 1 dims to
  // -151.8 and bar 2 to -171.8.
  PlaceOf(bar).position.y = lit ? rows.lit : (index % 2 == 1 ? rows.dimOdd : rows.dimEven);
}

void OptionMenu::ShowLevel(std::vector<GameObject*>& bars, int& shown, int level, bool effects) {
  // At most one of the two loops does anything. From 1 shown to level 3 the first lights indexes 1
  // and 2; from 3 to 1 the second dims the same two; equal levels change nothing. This relies on
  // shown matching the bars as they are drawn.
  for (int i = shown; i < level; ++i) SetBar(bars, i, true, effects);
  for (int i = level; i < shown; ++i) SetBar(bars, i, false, effects);
  shown = level;
}

void OptionMenu::Dump(Json::Value& fields) const {
  fields["muted"] = muted;
  fields["fullscreen"] = fullscreen;
  fields["musicLevel"] = musicLevel;
  fields["effectLevel"] = effectLevel;
  fields["row"] = row;
  fields["blinkOn"] = blinkOn;
}
