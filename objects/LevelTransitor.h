// The fade between rooms ("LevelTransition", on the object "LevelTransitor"): it fades
// its owner's screen-sized cover sprite to opaque, requests the next level, and fades
// the cover away again when a level starts. Other scripts start it or set its flags.
#pragma once
#include <string>

#include "logic/MonoBehaviour.h"

class SpriteRenderer;

class LevelTransitor : public Script<LevelTransitor> {
 public:
  // Alpha change per 1/60 s step (0..255): a full fade takes about 61 steps.
  static constexpr float kFadeStep = 4.166667f;

  void Update() override;
  void Start() override {}
  // A level start clears the cover (unless told to skip it or not to fade in).
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;

  // Fades to opaque, then requests level.
  void StartTransition(const std::string& level);
  // True while the cover that fades in after a level start is still more than half
  // opaque: a line typed under it would not be read.
  bool FadeInStillDark() const;

  std::string targetLevel;  // requested once the cover is opaque
  bool fadeOnly = false;    // a finished fade-out turns back instead of changing level
  bool noFadeIn = false;    // the next level start does not fade in
  bool skipLevelStart = false;  // the next level start is ignored, once
  bool fading = false;
  bool fadingIn = true;  // direction: towards transparent (true) or opaque

 private:
  SpriteRenderer* Cover() const;
};
