// The component through which objects and their scripts play effects and jingles. It
// remembers only its newest channel: an earlier play goes on to its end, but only the
// newest can be paused, resumed or stopped.
#pragma once
#include <string>

#include "objects/Component.h"
#include "sound/Channel.h"

class Sound;

class SoundComponent : public Component {
 public:
  static constexpr ComponentType kType = ComponentType::SoundComponent;
  static constexpr const char* kTypeName = "SoundComponent";

  SoundComponent() : Component(kType) {}

  // Keys: "SoundComponent": {"sound_": a sound-list name, "BGM": play on the music
  // group}. An instance block holding "sound_" gives both keys; otherwise both come from
  // the archetype. A name the list does not hold plays nothing.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  // Sound components are read only from level and archetype entries.
  void Serialize(const Json::Value&) override {}
  void SerializeFile(const std::string&) override {}
  // Copies every field, the channel handle too; no system keeps a list of these.
  Component* Clone() const override { return new SoundComponent(*this); }
  Component* CloneDetached() const override { return new SoundComponent(*this); }
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override;
  void Uses(NameUses& out) const override;

  // Plays sound on the music group when isMusic, else on the effects group.
  void Play();
  // Plays the named sound on the effects group, whatever isMusic says; it becomes the
  // component's sound. A name not in the sound list is a fatal data error.
  void PlaySound(const std::string& name);
  // Pause twice and resume once leaves the channel running: only the first pause counts.
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const;
  // Raises the newest channel's frequency by delta Hz (and so its pitch).
  void ShiftFrequency(float delta);

  bool isMusic = false;
  bool paused = false;     // paused through Pause() and not resumed since
  Sound* sound = nullptr;  // SOUND's; null plays nothing
  std::string listedName;  // the "sound_" name read, listed or not
  Channel channel;         // the newest play; empty before the first
};
