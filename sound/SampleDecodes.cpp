// Sound samples read on a worker thread.
#include "sound/SampleDecodes.h"

#include "platform/WorkerPool.h"

namespace {
// Reading samples waits on the disk more than on a processor.
constexpr int kThreads = 2;
}  // namespace

SampleDecodes::SampleDecodes() : pool_(std::make_unique<WorkerPool>(kThreads)) {}

// Workers lock mutex_ and signal done_, so the pool has to go while both still exist.
SampleDecodes::~SampleDecodes() { pool_.reset(); }

void SampleDecodes::Begin(const Sound* sound, SoundFile file) {
  auto job = std::make_shared<Job>();
  job->file = std::make_unique<SoundFile>(std::move(file));
  jobs_[sound] = job;
  // The lambda shares ownership of the job, so it outlives its removal from jobs_ in Take.
  pool_->Add([this, job] { Run(*job, false); });
}

void SampleDecodes::Run(Job& job, bool claimed) {
  if (!claimed) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (job.started) return;
    job.started = true;
  }
  // The file is this job's alone once started.
  std::vector<int16_t> samples;
  // Read outside the lock, so a long decode does not hold up other jobs.
  const int64_t frames = job.file->ReadAll(samples);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job.samples = std::move(samples);
    job.frames = frames;
    job.file.reset();
    job.done = true;
  }
  done_.notify_all();
}

int64_t SampleDecodes::Take(const Sound* sound, std::vector<int16_t>& samples) {
  auto found = jobs_.find(sound);
  if (found == jobs_.end()) return 0;
  const std::shared_ptr<Job> job = found->second;
  jobs_.erase(found);
  bool claim = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Whoever sets started first decodes. If that is this thread, a worker reaching the job later
    // returns at once.
    claim = !job->started;
    if (claim) job->started = true;
  }
  if (claim) Run(*job, true);
  std::unique_lock<std::mutex> lock(mutex_);
  // done_ serves all jobs, so a wake-up may be for another one; a job already done does not wait.
  done_.wait(lock, [&] { return job->done; });
  samples = std::move(job->samples);
  return job->frames;
}
