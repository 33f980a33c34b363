#pragma once
// Hands work from any thread to the game thread. A network client that calls
// back on its own thread posts the callback here; the engine drains the queue
// at the start of every frame, so game code only ever runs on the game thread
// and needs no locks of its own.

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace orbitrek {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;
  using ErrorHandler = std::function<void(std::exception_ptr)>;

  // Safe from any thread.
  void post(Task task);

  // Runs, on the calling (game) thread, every task posted before the call, in
  // the order they were posted. A task posted while draining waits for the
  // next drain, so a callback that posts again cannot keep a frame from
  // ending. A task that throws is handed to onError and the rest still run;
  // without onError the ones behind it stay queued for the next drain and
  // the exception goes to the caller. Returns how many tasks were run.
  size_t drain(const ErrorHandler& onError = nullptr);

  size_t pending() const;
  // Nothing queued, as a drain would see it; takes no lock.
  bool idle() const { return queued_.load(std::memory_order_acquire) == 0; }

 private:
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
  // How many tasks wait, written under the lock: a drain with nothing
  // queued (nearly every frame) reads it and takes no lock.
  std::atomic<size_t> queued_{0};
};

}  // namespace orbitrek
