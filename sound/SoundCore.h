// Our sound library: the one system object through which everything sounds. It picks
// an output (the machine's device through OpenAL Soft, or the silent output), loads
// sounds, makes channel groups and plays sounds into them as channels from a fixed
// pool. The channel rules live here, the same for both outputs: a channel runs only
// while neither it nor its group is paused, plays at its group's gain (0 when muted),
// and its handle goes stale when the play ends.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/Channel.h"
#include "sound/ChannelGroup.h"
#include "sound/Sound.h"
#include "sound/SoundOutput.h"

class SoundCore {
 public:
  enum class OutputType { Device, Silent };

  SoundCore();
  // Stops every channel, frees every sound and group still held and closes the output.
  ~SoundCore();
  SoundCore(const SoundCore&) = delete;
  SoundCore& operator=(const SoundCore&) = delete;

  // The library version as the output reports it; empty before Init.
  std::string GetVersion() const;
  // How many sound devices the machine lists. Asks OpenAL, so it is never called for
  // runs that are silent anyway.
  int GetNumDrivers() const;
  // Before Init: Device (the default) or Silent, with the reason shown at start-up.
  void SetOutput(OutputType type, const std::string& why = "");
  OutputType GetOutput() const { return type_; }
  // Starts the chosen output with maxChannels channels. A device that cannot be opened
  // is replaced by the silent output. False only when not even that starts.
  bool Init(int maxChannels);
  // One line for the start-up report: the device and version, or the silent output and why.
  std::string Describe() const;
  // Once per frame while the window is active; the silent output measures time by dt
  // (seconds). Channels that have ended give their voices back.
  void Update(float dt);

  // Loads the whole file, not looping. Null, with error saying why, when it cannot.
  Sound* CreateSound(const std::string& path, std::string& error);
  ChannelGroup* CreateChannelGroup();
  // Plays sound into group, paused or not. An empty handle when sound is null or every
  // channel is busy.
  Channel PlaySound(Sound* sound, ChannelGroup* group, bool paused);

 private:
  friend class Channel;
  friend class ChannelGroup;
  friend class Sound;

  struct Voice {
    bool live = false;
    uint32_t generation = 0;  // moves on each time a play on this voice ends
    Sound* sound = nullptr;
    ChannelGroup* group = nullptr;
    bool paused = false;  // the channel's own pause, apart from its group's
    Channel::Mode mode = Channel::Mode::LoopOff;
    int loopCount = -1;
    float frequency = 0.0f;  // Hz
  };

  // The voice a handle still refers to, or null (also for an empty handle); a play that
  // has ended is retired here.
  static Voice* Find(const Channel& channel);
  void Retire(uint32_t index);
  void ApplyGain(uint32_t index);
  void ApplyRunning(uint32_t index);
  void ApplyLooping(uint32_t index);
  void ApplyPitch(uint32_t index);
  void ApplyGroup(const ChannelGroup* group);
  void ReleaseSound(Sound* sound);

  OutputType type_ = OutputType::Device;
  std::string silentReason_;  // why the silent output plays; empty with a device
  std::unique_ptr<SoundOutput> output_;
  std::vector<Voice> voices_;
  std::vector<std::unique_ptr<Sound>> sounds_;
  std::vector<std::unique_ptr<ChannelGroup>> groups_;
};
