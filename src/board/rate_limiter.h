#pragma once
// Each player's submissions, limited: a bucket of `burst` submissions that
// refills at `perMinute` a minute. A player who empties it is refused until
// it has refilled by one. The same bucket counts other costs too (the frames
// of replays to fly). Safe from any thread.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orbitrek::board {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst) {}

  // True, and `cost` taken, when the player has that much left at `now`;
  // otherwise false and `retryAfter` the seconds until it has (never, for a
  // cost beyond the burst: see fits()).
  bool take(const std::string& player, Clock::time_point now, double& retryAfter, double cost = 1);
  bool fits(double cost) const { return cost <= burst_; }

 private:
  struct Bucket {
    double level;
    Clock::time_point at;
  };
  std::mutex mutex_;
  double perSecond_;
  double burst_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace orbitrek::board
