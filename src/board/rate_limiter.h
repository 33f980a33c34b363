#pragma once
// Each player's submissions, limited: a bucket of `burst` submissions that
// refills at `perMinute` a minute. A player who empties it is refused until
// it has refilled by one. Safe from any thread.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orbitrek::board {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst) {}

  // True, and one submission taken, when the player may submit at `now`;
  // otherwise false and `retryAfter` the seconds until one is free.
  bool take(const std::string& player, Clock::time_point now, double& retryAfter);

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
