// A few threads that run jobs off the game's thread (decoding pictures). Jobs run in the
// order given, a job put first runs before every waiting one; a job must touch nothing
// the game's thread uses without the lock of whoever handed it out. Stop (and the
// destructor) drops the jobs still waiting and joins the threads once the running ones
// are done, so a quit, a reset or SIGTERM never leaves a thread behind.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  // threads 0: one fewer than the processors this process may run on (at least one).
  explicit WorkerPool(int threads = 0);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Add(std::function<void()> job);
  // Runs before every job that waits (a picture the next frame cannot do without).
  void AddFirst(std::function<void()> job);
  void Stop();
  int Threads() const { return static_cast<int>(threads_.size()); }

  // The processors this process may run on (taskset narrows it).
  static int UsableProcessors();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};
