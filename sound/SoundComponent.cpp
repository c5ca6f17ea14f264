// Reading sound components and playing through them.
#include "sound/SoundComponent.h"

#include "engine/Fatal.h"
#include "engine/Trace.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"

// Connects a game object to the sound list: Serialize picks a sound and its group by name, Play
// and PlaySound start it on the core and keep the returned handle, and pausing, stopping and pitch
// shifts act through that handle. The paused flag is kept here, apart from the voice's own, and
// each new play clears it.
void SoundComponent::Serialize(const Json::Value& archetype, const Json::Value& instance) {
  const Json::Value& own = JsonRead::Object(instance, "SoundComponent");
  const Json::Value& block =
      JsonRead::Has(own, "sound_") ? own : JsonRead::Object(archetype, "SoundComponent");
  listedName = JsonRead::String(block, "sound_");
  isMusic = JsonRead::Bool(block, "BGM");
  // The lookup adds an empty entry for an unknown name, as every sound lookup does.
  sound = SOUND ? SOUND->SoundMap[listedName] : nullptr;
}

void SoundComponent::Play() {
  // Started paused and resumed at once, as effects always are.
  channel =
      SOUND->coreSystem->PlaySound(sound, isMusic ? SOUND->musicGroup : SOUND->effectsGroup, true);
  channel.SetPaused(false);
  paused = false;
  Trace("sound", sound ? sound->GetName() : "");
}

void SoundComponent::PlaySound(const std::string& name) {
  auto found = SOUND->SoundMap.find(name);
  if (found == SOUND->SoundMap.end()) {
    FatalCheck("SOUND->SoundMap.find(name) != SOUND->SoundMap.end()", "SoundComponent",
               "\"" + name + "\"",
               "not in the sound list (played by object \"" + (owner ? owner->name : "") + "\")");
  }
  // Replaces the listed sound, so a later Play() repeats this one, while Uses() still reports
  // listedName. The entry may be null for a file that did not load; the play then gives an empty
  // handle.
  sound = found->second;
  channel = SOUND->coreSystem->PlaySound(sound, SOUND->effectsGroup, false);
  paused = false;
  Trace("sound", name);
}

void SoundComponent::Pause() {
  if (paused) return;
  channel.SetPaused(true);
  paused = true;
}

void SoundComponent::Resume() {
  if (!paused) return;
  channel.SetPaused(false);
  paused = false;
}

void SoundComponent::Stop() { channel.Stop(); }

bool SoundComponent::IsPlaying() const { return channel.IsPlaying(); }

void SoundComponent::ShiftFrequency(float delta) {
  // Shifts add up: 44100 Hz with -4100 gives 40000. Once the play has ended the frequency reads 0
  // and the set finds no voice, so nothing changes.
  channel.SetFrequency(channel.GetFrequency() + delta);
}

void SoundComponent::Uses(NameUses& out) const {
  if (!listedName.empty()) out.push_back({"sound", listedName});
}

void SoundComponent::Dump(Json::Value& out) const {
  out["sound"] = sound ? sound->GetName() : "";
  out["paused"] = paused;
  out["playing"] = channel.IsPlaying();
}
