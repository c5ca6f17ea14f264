// Opening and decoding sound files.
#include "sound/SoundFile.h"

#include <sndfile.h>

// Wraps one libsndfile handle: Open checks the format and records the length, ReadAll decodes the
// samples, and the destructor closes the file. Moving takes the handle and nulls the source's, so
// only one object closes it.
SoundFile::~SoundFile() {
  if (file_) sf_close(file_);
}

SoundFile::SoundFile(SoundFile&& other) noexcept
    : file_(other.file_),
      frames_(other.frames_),
      sampleRate_(other.sampleRate_),
      channels_(other.channels_) {
  other.file_ = nullptr;
}

bool SoundFile::Open(const std::string& path, std::string& error) {
  SF_INFO info{};
  file_ = sf_open(path.c_str(), SFM_READ, &info);
  if (!file_) {
    error = sf_strerror(nullptr);
    return false;
  }
  if (info.channels < 1 || info.channels > 2) {
    error = "it has " + std::to_string(info.channels) + " channels; only mono and stereo play";
    return false;
  }
  if (info.frames <= 0 || info.samplerate <= 0) {
    error = "it holds no samples";
    return false;
  }
  frames_ = info.frames;
  sampleRate_ = info.samplerate;
  channels_ = info.channels;
  return true;
}

int64_t SoundFile::ReadAll(std::vector<int16_t>& samples) {
  samples.assign(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0);
  if (!file_) return 0;
  const sf_count_t read = sf_readf_short(file_, samples.data(), frames_);
  const int64_t got = read > 0 ? read : 0;
  // Cuts off the zeros a short read leaves behind: 900 of 1000 stereo frames keep 1800 of 2000
  // samples.
  samples.resize(static_cast<size_t>(got) * static_cast<size_t>(channels_));
  return got;
}
