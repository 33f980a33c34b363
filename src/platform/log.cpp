#include "platform/log.h"

namespace orbitrek {

void Log::write(std::string line) {
  if (sink_) sink_(line);
  // Bounded so that a message logged every frame cannot eat memory in a
  // long session; the newest lines are the ones worth keeping.
  constexpr size_t kMaxLines = 20000;
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
  lines_.push_back(std::move(line));
}

}  // namespace orbitrek
