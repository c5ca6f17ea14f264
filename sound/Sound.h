// One sound loaded from a file, made by SoundCore::CreateSound and owned by the core
// until released. The samples themselves live in the output (an OpenAL buffer); the
// silent output keeps only the length.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

class SoundCore;

class Sound {
 public:
  Sound(SoundCore* owner, std::string fileName, int64_t lengthFrames, int rate, int channelCount)
      : core(owner),
        name(std::move(fileName)),
        frames(lengthFrames),
        sampleRate(rate),
        channels(channelCount) {}
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // The file name without its directory.
  const std::string& GetName() const { return name; }
  // Stops every channel playing this sound and frees it: the pointer is dead afterwards.
  void Release();

  SoundCore* core;  // not owned
  std::string name;
  int64_t frames;       // length in frames (one sample per channel)
  int sampleRate;       // frames per second at frequency = sampleRate
  int channels;         // 1 or 2
  uint32_t buffer = 0;  // the output's handle for the samples; 0 in the silent output
};
