// A handle to one play of a sound: a voice of the core's pool and the generation that
// voice had when the play began. Once the play has ended (stopped, or run to its end)
// the voice's generation moves on, so every call through an old handle, like every call
// through an empty one, does nothing: IsPlaying() is false and GetFrequency() 0.
// Handles are plain values; copies refer to the same play. Valid while the core lives.
#pragma once
#include <cstdint>

class SoundCore;

class Channel {
 public:
  enum class Mode { LoopOff, LoopNormal };

  Channel() = default;

  // A channel runs only while neither it nor its group is paused. Resuming never
  // restarts a play that has ended.
  void SetPaused(bool paused);
  void Stop();
  // True from the play's start until it is stopped or has run to its end; a paused
  // channel counts as playing.
  bool IsPlaying() const;
  // LoopOff (the default for every new play) or LoopNormal.
  void SetMode(Mode mode);
  // With LoopNormal: -1 (the default) loops endlessly, 0 plays once. Only those two are
  // supported: the device output cannot count passes.
  void SetLoopCount(int count);
  // Playback frequency in Hz; a new play starts at its sound's sample rate. Setting it
  // changes the pitch (and so the length) by frequency / sample rate.
  float GetFrequency() const;
  void SetFrequency(float hz);

  bool IsEmpty() const { return core_ == nullptr; }
  // The same play (or both empty).
  bool operator==(const Channel&) const = default;

 private:
  friend class SoundCore;
  Channel(SoundCore* core, uint32_t voice, uint32_t generation)
      : core_(core), voice_(voice), generation_(generation) {}

  SoundCore* core_ = nullptr;  // not owned; null for an empty handle
  uint32_t voice_ = 0;
  uint32_t generation_ = 0;
};
