/*
 * Holds the fixed table of landers and answers which one is chosen and which are owned. Lander
 * numbers count from 1 and table positions from 0, and landerInfo does the conversion.
 */
#include "progress/landers.h"

#include <array>
#include <string>

#include "progress/keys.h"
#include "progress/prices.h"

namespace orbitrek {

namespace {

// Entries must stay in order of lander number, because landerInfo finds them by position.
constexpr std::array<LanderInfo, kLanderCount> kLanders = {{
    {1, 0, "", "Lander1", LeaderboardNames::Lander1},
    {2, kKostenLander2, keys::kLander2, "Lander2", LeaderboardNames::Lander2},
    {3, kKostenLander3, keys::kLander3, "Lander3", LeaderboardNames::Lander3},
    {4, kKostenLander4, keys::kLander4, "Lander4", LeaderboardNames::Lander4},
}};

}  // namespace

bool isLander(int lander) { return lander >= 1 && lander <= kLanderCount; }

// A number out of range gets lander 1's entry, so the reference is always valid.
const LanderInfo& landerInfo(int lander) { return kLanders[isLander(lander) ? lander - 1 : 0]; }

int readLander(const SettingsStore& store, Log& log) {
  const int32_t stored = store.getInt(keys::kLander);
  if (isLander(stored)) return stored;
  if (stored != 0) {
    log.write("\"Lander\" in the store is " + std::to_string(stored) +
              ", outside 1 to 4: playing lander 1");
  }
  return 1;
}

bool isLanderOwned(const SettingsStore& store, int lander) {
  // Without this check, lander 9 would be judged by lander 1's entry.
  if (!isLander(lander)) return false;
  const std::string_view key = landerInfo(lander).ownedKey;
  return key.empty() || store.getInt(key) == keys::kUnlocked;
}

}  // namespace orbitrek
