// The device output: OpenAL Soft on the machine's default device, one source per voice,
// each sound decoded once (on a worker, by its first play) into a buffer of 16-bit
// samples. Everything is heard in two dimensions: sources sit on the listener, who stays
// at the origin.
#pragma once
#include <memory>
#include <vector>

#include "sound/SampleDecodes.h"
#include "sound/SoundOutput.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

class OpenAlOutput : public SoundOutput {
 public:
  OpenAlOutput() = default;
  ~OpenAlOutput() override;
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  // The devices OpenAL lists (0 with no sound card and no usable driver).
  static int DeviceCount();

  // Opens the default device; as many voices as it grants, up to maxVoices.
  bool Open(int maxVoices, std::string& error) override;
  int VoiceCount() const override { return static_cast<int>(sources_.size()); }
  std::string Describe() const override;
  std::string Version() const override;

  bool Load(Sound& sound, SoundFile& file, std::string& error) override;
  void Unload(Sound& sound) override;

  // The first start of a sound waits for its samples.
  void Start(int voice, Sound& sound) override;
  void SetRunning(int voice, bool running) override;
  void Stop(int voice) override;
  void SetGain(int voice, float gain) override;
  void SetPitch(int voice, float pitch) override;
  void SetLooping(int voice, bool looping) override;
  bool Ended(int voice) override;
  // OpenAL mixes on its own thread in real time: nothing to do per frame.
  void Update(float) override {}

 private:
  void Close();
  // The samples of a sound whose decode was begun go into its buffer.
  void Fill(Sound& sound);

  ALCdevice_struct* device_ = nullptr;    // ALCdevice
  ALCcontext_struct* context_ = nullptr;  // ALCcontext
  std::vector<unsigned int> sources_;     // ALuint source names, one per voice
  std::string deviceName_;
  std::unique_ptr<SampleDecodes> decodes_ = std::make_unique<SampleDecodes>();
};
