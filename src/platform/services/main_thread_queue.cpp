#include "platform/services/main_thread_queue.h"

#include <iterator>
#include <utility>

namespace orbitrek {

void MainThreadQueue::post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::drain(const ErrorHandler& onError) {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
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
