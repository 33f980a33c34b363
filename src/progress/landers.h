#pragma once
// The four lander models. A lander is a number 1 to 4, stored under
// "Lander"; a stored 0 means never chosen and plays as lander 1.

#include <cstdint>
#include <string_view>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "progress/leaderboards.h"

namespace orbitrek {

inline constexpr int kLanderCount = 4;

struct LanderInfo {
  int lander;
  int32_t priceCoins;          // 0: free
  std::string_view ownedKey;   // holds -1 once bought; empty: always owned
  std::string_view imageName;  // resource shown for the lander and its lives
  LeaderboardNames leaderboard;
};

bool isLander(int lander);

// The lander's entry. A number outside 1 to 4 gets lander 1's, the same rule
// as readLander() but without its log line.
const LanderInfo& landerInfo(int lander);

// "Lander" from the store, 1 to 4. A 0 (never chosen) is lander 1 without a
// word; any other value outside 1 to 4 also plays as lander 1 and is logged.
// The store is not rewritten: the hangar and the level select do that.
int readLander(const SettingsStore& store, Log& log);

// Lander 1 always; landers 2 to 4 once their key holds -1.
bool isLanderOwned(const SettingsStore& store, int lander);

}  // namespace orbitrek
