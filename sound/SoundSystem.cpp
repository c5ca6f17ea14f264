// Library start-up, the sound list, music and the group volumes.
#include "sound/SoundSystem.h"

#include <algorithm>

#include "engine/Diagnostic.h"
#include "engine/Engine.h"
#include "engine/Fatal.h"
#include "engine/Message.h"
#include "engine/Trace.h"
#include "objects/JsonRead.h"

// Starts the sound core and keeps its sounds by name, its two groups and the current music. The
// constructor publishes the object through SOUND, but music and volume calls must wait for
// Initialize, which makes the core and groups they use. On loss of focus the groups pause, and
// Update passes no time on while the window is inactive.
SoundSystem* SOUND = nullptr;

namespace {

constexpr int kChannels = 100;
constexpr float kStartVolume = 0.25f;
constexpr float kVolumeStep = 0.25f;

void StepVolume(ChannelGroup* group, float step) {
  // From the starting 0.25, one step down reaches 0 and three steps up reach 1; further steps stay
  // there.
  group->SetVolume(std::clamp(group->GetVolume() + step, 0.0f, 1.0f));
}

}  // namespace

SoundSystem::SoundSystem(const std::string& directoryPrefix, const std::string& silentReason)
    : prefix_(directoryPrefix), silentReason_(silentReason) {
  SOUND = this;
}

SoundSystem::~SoundSystem() {
  // Release works through the core, so this has to come before coreSystem.reset().
  for (auto& entry : SoundMap)
    if (entry.second) entry.second->Release();
  SoundMap.clear();
  coreSystem.reset();
  // Leaves the pointer alone if another SoundSystem has taken it over since.
  if (SOUND == this) SOUND = nullptr;
}

void SoundSystem::Update(float dt) {
  if (ENGINE->windowActive) coreSystem->Update(dt);
}

void SoundSystem::SendMessage(Message* message) {
  if (message->id != MessageId::Focus || !musicGroup) return;
  const bool paused = !static_cast<FocusMsg*>(message)->active;
  musicGroup->SetPaused(paused);
  effectsGroup->SetPaused(paused);
}

void SoundSystem::Initialize() {
  coreSystem = std::make_unique<SoundCore>();
  if (!silentReason_.empty())
    coreSystem->SetOutput(SoundCore::OutputType::Silent, silentReason_);
  else if (coreSystem->GetNumDrivers() == 0)
    coreSystem->SetOutput(SoundCore::OutputType::Silent, "no sound device");
  if (!coreSystem->Init(kChannels))
    FatalCheck("coreSystem->Init(100)", "SoundSystem", "sound output",
               "not even the silent output could start");
  Diagnose("sound", "", "%s", coreSystem->Describe().c_str());

  // Must follow Init, because CreateSound refuses to load without a started output.
  LoadSoundList();

  effectsGroup = coreSystem->CreateChannelGroup();
  musicGroup = coreSystem->CreateChannelGroup();
  musicGroup->SetVolume(kStartVolume);
  effectsGroup->SetVolume(kStartVolume);
}

void SoundSystem::LoadSoundList() {
  // The list is a JSON array of file names under "Sounds/"; each name is also the key.
  // Without a readable list the game runs with no sounds.
  const std::string path = prefix_ + "SoundList.json";
  Json::Value list;
  std::string error;
  const JsonRead::FileResult result = JsonRead::ParseFile(path, list, error);
  if (result == JsonRead::FileResult::CannotOpen) {
    Diagnose("sound", path, "cannot open the sound list; no sounds loaded");
    return;
  }
  if (result == JsonRead::FileResult::Unparsable || !list.isArray()) {
    Diagnose("sound", path, "not a list of sound files (%s); no sounds loaded",
             error.empty() ? "not an array" : error.c_str());
    return;
  }
  JsonRead::Source source(path);
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const std::string key = JsonRead::AsString(list[i], "sound list entry");
    // An element that is no name at all was reported by AsString.
    if (key.empty() && !list[i].isString()) continue;
    if (SoundMap.count(key)) {
      Diagnose("sound", path, "\"%s\" is listed twice; loaded once", key.c_str());
      continue;
    }
    const std::string file = prefix_ + "Sounds/" + key;
    Sound* sound = coreSystem->CreateSound(file, error);
    if (!sound)
      Diagnose("sound", file, "cannot load the sound (%s); it plays nothing", error.c_str());
    // A failed file is stored as null too: SoundComponent::PlaySound then finds the name and stays
    // silent instead of stopping with a fatal error, and a repeated entry is not tried again.
    SoundMap[key] = sound;
  }
}

void SoundSystem::PlayMusic(const std::string& name) {
  // Compares names, not channels, so asking again for music that failed to load does nothing
  // either.
  if (name == currentMusicName) return;
  // The old music is stopped, not just paused: nothing ever resumes it, and paused
  // looping channels would pile up until the pool runs out.
  musicChannel.Stop();
  currentMusic = SoundMap[name];
  currentMusicName = name;
  musicChannel = coreSystem->PlaySound(currentMusic, musicGroup, false);
  // For an unknown name the handle is empty and both calls do nothing, so no test is needed. They
  // come after PlaySound because each play starts with looping off.
  musicChannel.SetMode(Channel::Mode::LoopNormal);
  musicChannel.SetLoopCount(-1);
  Trace("music", name);
}

void SoundSystem::MusicVolumeDown() { StepVolume(musicGroup, -kVolumeStep); }
void SoundSystem::MusicVolumeUp() { StepVolume(musicGroup, kVolumeStep); }
void SoundSystem::EffectsVolumeDown() { StepVolume(effectsGroup, -kVolumeStep); }
void SoundSystem::EffectsVolumeUp() { StepVolume(effectsGroup, kVolumeStep); }

void SoundSystem::ToggleMute() {
  // With only one group muted this gives true, so both end up muted and the next call unmutes
  // both.
  const bool mute = !(musicGroup->GetMute() && effectsGroup->GetMute());
  musicGroup->SetMute(mute);
  effectsGroup->SetMute(mute);
}
