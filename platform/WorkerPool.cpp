// The worker threads.
#include "platform/WorkerPool.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace {
// More threads than this only wait on the memory bus.
constexpr int kMostThreads = 8;
}  // namespace

int WorkerPool::UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

WorkerPool::WorkerPool(int threads) {
  // The clamp covers both ends: 1 usable processor gives 0, raised to 1 thread, and 16 give 15,
  // cut to 8. A positive count from the caller is used as given, without the cap.
  if (threads <= 0) threads = std::clamp(UsableProcessors() - 1, 1, kMostThreads);
  for (int i = 0; i < threads; ++i) {
    threads_.emplace_back([this] { Run(); });
    // The benchmark tells the game's threads from the renderer's by name.
    pthread_setname_np(threads_.back().native_handle(), "ostrels-worker");
  }
}

WorkerPool::~WorkerPool() { Stop(); }

void WorkerPool::Add(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::AddFirst(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    jobs_.push_front(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  // Joined with mutex_ released, because a waking worker must take it to see stopping_. A job must
  // not call Stop itself, since its thread would then join itself.
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
  threads_.clear();
}

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs with mutex_ released, so other workers can fetch jobs meanwhile and the job itself may
    // call Add. An exception leaving the job would end the process.
    job();
  }
}
