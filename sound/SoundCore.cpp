// The system object: output choice, the channel pool and the channel rules.
#include "sound/SoundCore.h"

#include <algorithm>
#include <filesystem>

#include "engine/Fatal.h"
#include "sound/OpenAlOutput.h"
#include "sound/SilentOutput.h"
#include "sound/SoundFile.h"

// Turns play requests into voices of whichever output Init could start. voices_ matches the
// output's voices index for index, and a Channel holds an index and a generation that Find checks
// on use. Setters store the new value first, then an Apply method works out from the stored state
// what the output must do. Init has to succeed before sounds can be loaded or played.
SoundCore::SoundCore() = default;

SoundCore::~SoundCore() {
  // Voices stop before their sounds are unloaded, and the output goes last because both steps call
  // it.
  for (uint32_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].live) Retire(i);
  if (output_)
    for (auto& sound : sounds_) output_->Unload(*sound);
  sounds_.clear();
  groups_.clear();
  output_.reset();
}

std::string SoundCore::GetVersion() const { return output_ ? output_->Version() : ""; }

int SoundCore::GetNumDrivers() const { return OpenAlOutput::DeviceCount(); }

void SoundCore::SetOutput(OutputType type, const std::string& why) {
  type_ = type;
  silentReason_ = type == OutputType::Silent ? why : "";
}

bool SoundCore::Init(int maxChannels) {
  std::string error;
  if (type_ == OutputType::Device) {
    output_ = std::make_unique<OpenAlOutput>();
    if (!output_->Open(maxChannels, error)) {
      // OpenAL does not fall back by itself: with no sound card the open simply fails.
      SetOutput(OutputType::Silent, error);
      // Dropping the failed device lets the next branch start the silent output, just as if it had
      // been chosen.
      output_.reset();
    }
  }
  if (!output_) {
    output_ = std::make_unique<SilentOutput>();
    if (!output_->Open(maxChannels, error)) {
      output_.reset();
      return false;
    }
  }
  // Sized by what the output really offers, which may be fewer than maxChannels, so each index
  // here is valid there too.
  voices_.assign(static_cast<size_t>(output_->VoiceCount()), Voice{});
  return true;
}

std::string SoundCore::Describe() const {
  if (type_ == OutputType::Silent)
    return silentReason_.empty() ? "silent output" : "silent output (" + silentReason_ + ")";
  return output_ ? output_->Describe() : "no output";
}

void SoundCore::Update(float dt) {
  if (!output_) return;
  output_->Update(dt);
  // Runs after the output has moved on, so a sound that ends in this update frees its voice at
  // once.
  for (uint32_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].live && output_->Ended(static_cast<int>(i))) Retire(i);
}

Sound* SoundCore::CreateSound(const std::string& path, std::string& error) {
  if (!output_) {
    error = "the sound output is not started";
    return nullptr;
  }
  SoundFile file;
  if (!file.Open(path, error)) return nullptr;
  auto sound = std::make_unique<Sound>(this, std::filesystem::path(path).filename().string(),
                                       file.Frames(), file.SampleRate(), file.Channels());
  if (!output_->Load(*sound, file, error)) return nullptr;
  sounds_.push_back(std::move(sound));
  return sounds_.back().get();
}

ChannelGroup* SoundCore::CreateChannelGroup() {
  groups_.push_back(std::make_unique<ChannelGroup>(this));
  return groups_.back().get();
}

Channel SoundCore::PlaySound(Sound* sound, ChannelGroup* group, bool paused) {
  if (!sound || !group || !output_) return Channel();
  uint32_t index = 0;
  // Takes the first voice that is free, or whose play has ended without being retired yet. With 0
  // and 1 playing and 2 ended, the search stops at 2. A playing voice is never cut off to make
  // room.
  while (index < voices_.size() && voices_[index].live && !output_->Ended(static_cast<int>(index)))
    ++index;
  if (index == voices_.size()) return Channel();
  if (voices_[index].live) Retire(index);

  Voice& voice = voices_[index];
  voice.live = true;
  voice.sound = sound;
  voice.group = group;
  voice.paused = paused;
  voice.mode = Channel::Mode::LoopOff;
  voice.loopCount = -1;
  voice.frequency = static_cast<float>(sound->sampleRate);
  // Start leaves the voice held, so the group's gain is in place before ApplyRunning can let it
  // sound. Pitch and looping need no call: Start's defaults match the values set above.
  output_->Start(static_cast<int>(index), *sound);
  ApplyGain(index);
  ApplyRunning(index);
  return Channel(this, index, voice.generation);
}

// Static because the handle brings its own core. If a handle carries generation 3 and its play has
// ended, the voice has moved on to 4, so the handle finds nothing even when the voice is playing
// again. Even a plain query such as IsPlaying can retire a voice here.
SoundCore::Voice* SoundCore::Find(const Channel& channel) {
  SoundCore* core = channel.core_;
  if (!core || channel.voice_ >= core->voices_.size()) return nullptr;
  Voice& voice = core->voices_[channel.voice_];
  if (!voice.live || voice.generation != channel.generation_) return nullptr;
  if (core->output_->Ended(static_cast<int>(channel.voice_))) {
    core->Retire(channel.voice_);
    return nullptr;
  }
  return &voice;
}

void SoundCore::Retire(uint32_t index) {
  output_->Stop(static_cast<int>(index));
  Voice& voice = voices_[index];
  voice.live = false;
  voice.sound = nullptr;
  voice.group = nullptr;
  // This is what makes the handles to the finished play stale; without it they would control the
  // next sound on this voice.
  ++voice.generation;
}

void SoundCore::ApplyGain(uint32_t index) {
  output_->SetGain(static_cast<int>(index), std::max(0.0f, voices_[index].group->Gain()));
}

void SoundCore::ApplyRunning(uint32_t index) {
  const Voice& voice = voices_[index];
  // The two pauses are stored apart, so resuming a group does not start a channel that was paused
  // by itself.
  output_->SetRunning(static_cast<int>(index), !voice.paused && !voice.group->GetPaused());
}

void SoundCore::ApplyLooping(uint32_t index) {
  const Voice& voice = voices_[index];
  // Looping needs both the mode and a non-zero count. New plays start with count -1, so
  // SetMode(LoopNormal) alone is enough, and a count of 0 turns looping off again.
  output_->SetLooping(static_cast<int>(index),
                      voice.mode == Channel::Mode::LoopNormal && voice.loopCount != 0);
}

void SoundCore::ApplyPitch(uint32_t index) {
  const Voice& voice = voices_[index];
  // A 44100 Hz sound set to 22050 Hz gets pitch 0.5 and lasts twice as long.
  const float pitch = voice.frequency / static_cast<float>(voice.sound->sampleRate);
  // Neither output plays backwards: a frequency of 0 or below holds the sound still.
  output_->SetPitch(static_cast<int>(index), pitch > 0.0f ? pitch : 0.0f);
}

void SoundCore::ApplyGroup(const ChannelGroup* group) {
  // Before Init the group just keeps its new value; PlaySound reads it when a play starts.
  if (!output_) return;
  for (uint32_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].live || voices_[i].group != group) continue;
    ApplyGain(i);
    ApplyRunning(i);
  }
}

void SoundCore::ReleaseSound(Sound* sound) {
  // Voices go first: Unload expects that nothing plays the sound any more, and a live voice would
  // be left pointing at a deleted Sound.
  for (uint32_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].live && voices_[i].sound == sound) Retire(i);
  auto it = std::find_if(sounds_.begin(), sounds_.end(),
                         [sound](const std::unique_ptr<Sound>& s) { return s.get() == sound; });
  if (it == sounds_.end()) return;
  output_->Unload(*sound);
  sounds_.erase(it);
}

// --- The handle, group and sound operations, all routed through the core.

void Channel::SetPaused(bool paused) {
  if (SoundCore::Voice* voice = SoundCore::Find(*this)) {
    voice->paused = paused;
    core_->ApplyRunning(voice_);
  }
}

void Channel::Stop() {
  // Find returns null for an empty handle, so core_ is set whenever Retire is reached.
  if (SoundCore::Find(*this)) core_->Retire(voice_);
}

bool Channel::IsPlaying() const { return SoundCore::Find(*this) != nullptr; }

void Channel::SetMode(Mode mode) {
  if (SoundCore::Voice* voice = SoundCore::Find(*this)) {
    voice->mode = mode;
    core_->ApplyLooping(voice_);
  }
}

void Channel::SetLoopCount(int count) {
  RULE_CHECK(count <= 0, "only endless (-1) and single (0) plays are supported");
  if (SoundCore::Voice* voice = SoundCore::Find(*this)) {
    voice->loopCount = count < 0 ? -1 : 0;
    core_->ApplyLooping(voice_);
  }
}

float Channel::GetFrequency() const {
  const SoundCore::Voice* voice = SoundCore::Find(*this);
  return voice ? voice->frequency : 0.0f;
}

void Channel::SetFrequency(float hz) {
  if (SoundCore::Voice* voice = SoundCore::Find(*this)) {
    voice->frequency = hz;
    core_->ApplyPitch(voice_);
  }
}

void ChannelGroup::SetPaused(bool paused) {
  paused_ = paused;
  core_->ApplyGroup(this);
}

void ChannelGroup::SetVolume(float volume) {
  volume_ = volume;
  core_->ApplyGroup(this);
}

void ChannelGroup::SetMute(bool mute) {
  muted_ = mute;
  core_->ApplyGroup(this);
}

// ReleaseSound deletes this object when the core holds it, so nothing here may touch a member
// after the call.
void Sound::Release() { core->ReleaseSound(this); }
