#include "platform/services/main_thread_queue.h"

#include <iterator>
#include <utility>

namespace orbitrek {

void MainThreadQueue::post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  queued_.store(tasks_.size(), std::memory_order_release);
}

size_t MainThreadQueue::drain(const ErrorHandler& onError) {
  // A task posted just after this look is run by the next drain.
  if (queued_.load(std::memory_order_acquire) == 0) return 0;
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
    queued_.store(0, std::memory_order_release);
  }
  // Tasks run outside the lock: they may post, and a network thread must
  // never wait for game code.
  for (size_t i = 0; i < batch.size(); ++i) {
    try {
      if (batch[i]) batch[i]();
    } catch (...) {
      if (onError) {
        onError(std::current_exception());
        continue;
      }
      // Put the tasks not yet run back in front of anything posted meanwhile.
      std::lock_guard lock(mutex_);
      tasks_.insert(tasks_.begin(), std::make_move_iterator(batch.begin() + i + 1),
                    std::make_move_iterator(batch.end()));
      queued_.store(tasks_.size(), std::memory_order_release);
      throw;
    }
  }
  return batch.size();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace orbitrek
