// The output for runs without a sound device (none listed, none that opens, headless
// or virtual-clock runs). Nothing is heard, but every voice lasts its sound's real
// length, measured on the engine clock it is updated with and scaled by its pitch, so
// scripts that wait for a sound to end behave as with a device, and replays stay exact.
#pragma once
#include <vector>

#include "sound/SoundOutput.h"

class SilentOutput : public SoundOutput {
 public:
  bool Open(int maxVoices, std::string& error) override;
  int VoiceCount() const override { return static_cast<int>(voices_.size()); }
  std::string Describe() const override { return "silent output"; }
  std::string Version() const override { return "silent"; }

  bool Load(Sound&, SoundFile&, std::string&) override { return true; }
  void Unload(Sound&) override {}

  void Start(int voice, Sound& sound) override;
  void SetRunning(int voice, bool running) override { voices_[voice].running = running; }
  void Stop(int voice) override { voices_[voice] = Voice{}; }
  void SetGain(int, float) override {}
  void SetPitch(int voice, float pitch) override { voices_[voice].pitch = pitch; }
  void SetLooping(int voice, bool looping) override { voices_[voice].looping = looping; }
  bool Ended(int voice) override { return voices_[voice].sound == nullptr; }

  // Advances every running voice by dt seconds times its pitch.
  void Update(float dt) override;

 private:
  struct Voice {
    const Sound* sound = nullptr;  // null once ended or stopped
    double position = 0.0;         // frames played
    float pitch = 1.0f;
    bool running = false;
    bool looping = false;
  };
  std::vector<Voice> voices_;
};
