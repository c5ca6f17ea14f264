// A group of channels sharing a volume, a mute switch and a pause switch (the game has
// two: music and effects). Made and owned by SoundCore; every change applies at once to
// every live channel of the group.
#pragma once

class SoundCore;

class ChannelGroup {
 public:
  explicit ChannelGroup(SoundCore* owner) : core_(owner) {}
  ChannelGroup(const ChannelGroup&) = delete;
  ChannelGroup& operator=(const ChannelGroup&) = delete;

  // Pauses or resumes the whole group; a channel paused on its own stays paused.
  void SetPaused(bool paused);
  bool GetPaused() const { return paused_; }
  // 0..1 by convention; GetVolume returns the last value set.
  void SetVolume(float volume);
  float GetVolume() const { return volume_; }
  void SetMute(bool mute);
  bool GetMute() const { return muted_; }

  // The gain the group's channels play at.
  float Gain() const { return muted_ ? 0.0f : volume_; }

 private:
  SoundCore* core_;  // not owned
  float volume_ = 1.0f;
  bool muted_ = false;
  bool paused_ = false;
};
