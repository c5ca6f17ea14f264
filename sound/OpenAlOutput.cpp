// OpenAL Soft playback.
#include "sound/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstring>

#include "engine/Diagnostic.h"
#include "sound/Sound.h"
#include "sound/SoundFile.h"

namespace {

// The list of device names, or null: the full list where OpenAL offers it.
const ALCchar* DeviceList(ALCdevice* device) {
  const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT") == ALC_TRUE;
  return alcGetString(device, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER);
}

}  // namespace

OpenAlOutput::~OpenAlOutput() { Close(); }

int OpenAlOutput::DeviceCount() {
  // The list is a run of NUL-terminated names ending with an empty one.
  int count = 0;
  for (const ALCchar* name = DeviceList(nullptr); name && *name; name += std::strlen(name) + 1)
    ++count;
  return count;
}

bool OpenAlOutput::Open(int maxVoices, std::string& error) {
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    error = "the sound device could not be opened";
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || alcMakeContextCurrent(context_) != ALC_TRUE) {
    Close();
    error = "the sound device would not start";
    return false;
  }
  const ALCchar* name = DeviceList(device_);
  deviceName_ = name ? name : "";

  alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
  alListenerf(AL_GAIN, 1.0f);
  alGetError();
  for (int i = 0; i < maxVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) break;
    // On the listener wherever it is: no panning, no distance attenuation.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    sources_.push_back(source);
  }
  if (sources_.empty()) {
    Close();
    error = "the sound device gave no voices";
    return false;
  }
  return true;
}

void OpenAlOutput::Close() {
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  sources_.clear();
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  // Closing is also what completes files written by OpenAL's wave writer.
  if (device_) alcCloseDevice(device_);
  device_ = nullptr;
}

std::string OpenAlOutput::Describe() const {
  return "\"" + deviceName_ + "\" (OpenAL " + Version() + ")";
}

std::string OpenAlOutput::Version() const {
  const ALchar* version = context_ ? alGetString(AL_VERSION) : nullptr;
  return version ? version : "";
}

bool OpenAlOutput::Load(Sound& sound, SoundFile& file, std::string&) {
  // Most sounds first play long after start-up, so their decoding waits for no one.
  decodes_->Begin(&sound, std::move(file));
  return true;
}

void OpenAlOutput::Fill(Sound& sound) {
  std::vector<int16_t> samples;
  const int64_t frames = decodes_->Take(&sound, samples);
  if (frames <= 0) {
    Diagnose("sound", sound.GetName(), "cannot load the sound (its samples could not be read); it plays nothing");
    return;
  }
  // A damaged file plays what could be read; the length follows.
  sound.frames = frames;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const ALenum format = sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alBufferData(buffer, format, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sound.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    Diagnose("sound", sound.GetName(), "cannot load the sound (OpenAL would not take its samples); it plays nothing");
    return;
  }
  sound.buffer = buffer;
}

void OpenAlOutput::Unload(Sound& sound) {
  if (decodes_->Pending(&sound)) {
    std::vector<int16_t> unused;
    decodes_->Take(&sound, unused);
  }
  if (!sound.buffer) return;
  // Stop() has detached it from every source: an attached buffer cannot be deleted.
  ALuint buffer = sound.buffer;
  alDeleteBuffers(1, &buffer);
  sound.buffer = 0;
}

void OpenAlOutput::Start(int voice, Sound& sound) {
  if (decodes_->Pending(&sound)) Fill(sound);
  const ALuint source = sources_[voice];
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(sound.buffer));
  alSourcei(source, AL_LOOPING, AL_FALSE);
  alSourcef(source, AL_PITCH, 1.0f);
  alSourcef(source, AL_GAIN, 1.0f);
  // Back to the initial state: held at the start, not yet ended.
  alSourceRewind(source);
}

void OpenAlOutput::SetRunning(int voice, bool running) {
  const ALuint source = sources_[voice];
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  // Playing a stopped source would start it again from the beginning.
  if (running && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
  if (!running && state == AL_PLAYING) alSourcePause(source);
}

void OpenAlOutput::Stop(int voice) {
  alSourceStop(sources_[voice]);
  alSourcei(sources_[voice], AL_BUFFER, 0);
}

void OpenAlOutput::SetGain(int voice, float gain) { alSourcef(sources_[voice], AL_GAIN, gain); }

void OpenAlOutput::SetPitch(int voice, float pitch) { alSourcef(sources_[voice], AL_PITCH, pitch); }

void OpenAlOutput::SetLooping(int voice, bool looping) {
  alSourcei(sources_[voice], AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

bool OpenAlOutput::Ended(int voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(sources_[voice], AL_SOURCE_STATE, &state);
  return state == AL_STOPPED;
}
