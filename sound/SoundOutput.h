// What the core needs from an output: a fixed number of voices, each playing one sound
// at a gain and pitch, running or held. The core keeps the channels, groups and handles
// and tells the output only what each voice must do, so the device output (OpenAL
// Soft) and the silent output (lengths on the engine clock) behave alike above it.
#pragma once
#include <string>

class Sound;
class SoundFile;

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Starts the output with at most maxVoices voices. False, with error, when it cannot.
  virtual bool Open(int maxVoices, std::string& error) = 0;
  virtual int VoiceCount() const = 0;
  // "silent output", or the device's name and the library version.
  virtual std::string Describe() const = 0;
  virtual std::string Version() const = 0;

  // Makes sound playable from file (the device output decodes it into a buffer, on a
  // worker, by the first Start of it; file may be moved from).
  virtual bool Load(Sound& sound, SoundFile& file, std::string& error) = 0;
  // Frees what Load made. The core has stopped every voice playing it first.
  virtual void Unload(Sound& sound) = 0;

  // Sets voice up to play sound from its start: held, gain 1, pitch 1, no looping.
  virtual void Start(int voice, Sound& sound) = 0;
  // Runs or holds voice. A voice that has ended stays ended.
  virtual void SetRunning(int voice, bool running) = 0;
  // Ends voice at once and lets go of its sound.
  virtual void Stop(int voice) = 0;
  virtual void SetGain(int voice, float gain) = 0;    // >= 0
  virtual void SetPitch(int voice, float pitch) = 0;  // >= 0; 1 is the sound's own rate
  virtual void SetLooping(int voice, bool looping) = 0;
  // The voice has played its sound to the end, or was stopped.
  virtual bool Ended(int voice) = 0;

  // Once per engine frame while the window is active; dt in seconds.
  virtual void Update(float dt) = 0;
};
