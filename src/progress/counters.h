#pragma once
// The store's counters ("Coins", "CoinsGesammelt", "Diamanten", "Tod", the
// finish records, …) are 32-bit. Every addition to one saturates at the
// 32-bit limits instead of wrapping: a purse near the limit stays full
// rather than turning negative, and a wrapped signed sum would have no
// meaning in C++ at all.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace orbitrek {

constexpr int32_t saturatingAdd(int32_t value, int32_t amount) {
  const int64_t sum = int64_t{value} + int64_t{amount};
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Adds `amount` to the integer kept under `key`, saturating, and returns
// the value written.
int32_t addToStoredCounter(SettingsStore& store, std::string_view key, int32_t amount);

// A balance ("Coins") as stored. The game never leaves one below 0; a
// negative one (hand-edited or damaged) is played as 0 and logged, so that
// no price minus the balance can overflow. The store is not rewritten.
int32_t readBalance(const SettingsStore& store, std::string_view key, Log& log);

}  // namespace orbitrek
