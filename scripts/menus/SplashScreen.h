// The first level's script: holds the logo for a moment, fades it out and goes on to the
// title scene, sooner when Space is let go once the logo has been up for a while.
// Leans on the owner's SpriteRenderer and the sound system's music.
#pragma once
#include "logic/MonoBehaviour.h"

// Seconds of logic time the splash has run; advanced only by SplashScreen, never reset
// (not even by a reset of the game).
extern float splashClock;

class SplashScreen : public Script<SplashScreen> {
 public:
  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  float delay = 0.0f;  // seconds of splashClock before the fade and Space count
};
