// A sound file read through libsndfile: its length and format up front, and on request
// every sample as a 16-bit integer, whatever the file stores (8-, 16-, 24- or 32-bit and
// float WAV, OGG, FLAC). Both outputs measure sounds with it, so they agree on lengths.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

class SoundFile {
 public:
  SoundFile() = default;
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;
  // The open file moves along (to the thread that decodes it).
  SoundFile(SoundFile&& other) noexcept;

  // False, with error saying why, when path cannot be read as a sound, holds no samples
  // or has more than two channels (only mono and stereo play).
  bool Open(const std::string& path, std::string& error);

  int64_t Frames() const { return frames_; }
  int SampleRate() const { return sampleRate_; }  // frames per second
  int Channels() const { return channels_; }      // 1 or 2

  // Every sample, channels interleaved. Returns the frames actually read, which is
  // fewer than Frames() only for a damaged file.
  int64_t ReadAll(std::vector<int16_t>& samples);

 private:
  sf_private_tag* file_ = nullptr;
  int64_t frames_ = 0;
  int sampleRate_ = 0;
  int channels_ = 0;
};
