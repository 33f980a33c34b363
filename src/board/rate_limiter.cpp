/*
 * Keeps one bucket per player, refilled from the time that passed whenever take() is called, so no
 * timer is needed.
 */
#include "board/rate_limiter.h"

#include <algorithm>

namespace orbitrek::board {

bool RateLimiter::take(const std::string& player, Clock::time_point now, double& retryAfter,
                       double cost) {
  std::lock_guard lock(mutex_);
  auto [it, fresh] = buckets_.try_emplace(player, Bucket{burst_, now});
  Bucket& b = it->second;
  if (!fresh) {
    const double elapsed = std::chrono::duration<double>(now - b.at).count();
    b.level = std::min(burst_, b.level + std::max(0.0, elapsed) * perSecond_);
    // A `now` older than the last one refills nothing and does not turn the bucket's time back, so
    // no span is credited twice.
    b.at = std::max(b.at, now);
  }
  if (b.level >= cost) {
    b.level -= cost;
    retryAfter = 0;
    return true;
  }
  // At 30 a minute, a level of 0.25 and a cost of 1 give 0.75 / 0.5 = 1.5 s.
  retryAfter = perSecond_ > 0 ? (cost - b.level) / perSecond_ : 60;
  return false;
}

}  // namespace orbitrek::board
