// The engine system that owns the sound library: it loads every sound of the sound list
// once at start-up, keeps them by name, holds the music and effects groups and plays the
// background music. Scripts play effects through SoundComponent.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/System.h"
#include "sound/Channel.h"
#include "sound/ChannelGroup.h"
#include "sound/Sound.h"
#include "sound/SoundCore.h"

class SoundSystem : public System {
 public:
  // directoryPrefix: the "Level_dir" setting; the sound list is prefix + "SoundList.json"
  // and its files are under prefix + "Sounds/". silentReason: empty to play on the
  // machine's sound device, otherwise why the silent output is used (shown at start-up).
  SoundSystem(const std::string& directoryPrefix, const std::string& silentReason);
  ~SoundSystem() override;

  // The library's update, only while the window is active.
  void Update(float dt) override;
  // Starts the library, loads the sound list, makes the two groups at volume 0.25.
  void Initialize() override;
  // Sounds and groups live for the whole run.
  void Clear() override {}
  // Focus lost: both groups pause; focus back: they resume. Before Initialize there is
  // nothing to pause.
  void SendMessage(Message* message) override;

  // Switches the background music to name, looping endlessly from its start; nothing
  // happens when name is the music already playing. An unknown name plays nothing.
  void PlayMusic(const std::string& name);
  // Steps of 0.25 within 0..1.
  void MusicVolumeDown();
  void MusicVolumeUp();
  void EffectsVolumeDown();
  void EffectsVolumeUp();
  // Both groups muted: unmutes both; otherwise mutes both.
  void ToggleMute();

  std::unique_ptr<SoundCore> coreSystem;
  Sound* currentMusic = nullptr;  // SoundMap's; null before the first music or for an unknown one
  Channel musicChannel;
  ChannelGroup* musicGroup = nullptr;    // the core's; null before Initialize
  ChannelGroup* effectsGroup = nullptr;  // the core's; null before Initialize
  // Sounds by sound-list name, released by the destructor. Null entries play nothing: a
  // file that would not load, or a name looked up that the list does not hold.
  std::map<std::string, Sound*> SoundMap;
  // The name given to the last PlayMusic that switched the music; "" before the first.
  std::string currentMusicName;

 private:
  void LoadSoundList();

  std::string prefix_;
  std::string silentReason_;
};

extern SoundSystem* SOUND;
