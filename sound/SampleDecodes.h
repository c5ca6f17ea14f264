// The device output's sounds decoded off the game's thread: a sound's samples are read on
// a worker from the moment it is listed, and taken (waiting for them, or decoding them
// right here when no worker has started yet) the first time it plays. Threads: a worker
// touches only its own Job, under the lock; the table of jobs is the game thread's.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "sound/SoundFile.h"

class Sound;
class WorkerPool;

class SampleDecodes {
 public:
  SampleDecodes();
  // Drops the decodes not started and joins the workers.
  ~SampleDecodes();
  SampleDecodes(const SampleDecodes&) = delete;
  SampleDecodes& operator=(const SampleDecodes&) = delete;

  // file (opened, its header read) is decoded for sound from now on.
  void Begin(const Sound* sound, SoundFile file);
  bool Pending(const Sound* sound) const { return jobs_.count(sound) != 0; }
  // sound's samples, channels interleaved; the frames read (0: none could be).
  int64_t Take(const Sound* sound, std::vector<int16_t>& samples);

 private:
  struct Job {
    bool started = false;
    bool done = false;
    std::unique_ptr<SoundFile> file;
    std::vector<int16_t> samples;
    int64_t frames = 0;
  };
  void Run(Job& job, bool claimed);

  std::map<const Sound*, std::shared_ptr<Job>> jobs_;
  std::mutex mutex_;
  std::condition_variable done_;
  std::unique_ptr<WorkerPool> pool_;  // stopped first
};
