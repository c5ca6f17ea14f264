// Sound lengths on the engine clock.
#include "sound/SilentOutput.h"

#include <cmath>

#include "sound/Sound.h"

// Plays nothing and only counts frames: Start clears a voice and leaves it held, Update moves the
// running ones on, and a voice whose sound pointer is null counts as ended.
bool SilentOutput::Open(int maxVoices, std::string& error) {
  if (maxVoices < 1) {
    error = "no channels asked for";
    return false;
  }
  voices_.assign(static_cast<size_t>(maxVoices), Voice{});
  return true;
}

void SilentOutput::Start(int voice, Sound& sound) {
  voices_[voice] = Voice{};
  voices_[voice].sound = &sound;
}

void SilentOutput::Update(float dt) {
  for (Voice& voice : voices_) {
    if (!voice.sound || !voice.running) continue;
    const double length = static_cast<double>(voice.sound->frames);
    voice.position += static_cast<double>(dt) * voice.pitch * voice.sound->sampleRate;
    if (voice.position < length) continue;
    // With 1000 frames, a position of 1050 wraps to 50, so the overshoot is kept.
    if (voice.looping)
      voice.position = std::fmod(voice.position, length);
    else
      voice = Voice{};
  }
}
