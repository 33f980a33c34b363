/*
 * Changes and reads the stored counters, keeping sums within 32 bits and balances at 0 or above.
 */
#include "progress/counters.h"

#include <string>

namespace orbitrek {

int32_t addToStoredCounter(SettingsStore& store, std::string_view key, int32_t amount) {
  // With 2147483000 stored, adding 1000 writes 2147483647.
  const int32_t value = saturatingAdd(store.getInt(key), amount);
  store.setInt(key, value);
  return value;
}

int32_t readBalance(const SettingsStore& store, std::string_view key, Log& log) {
  const int32_t stored = store.getInt(key);
  if (stored >= 0) return stored;
  log.write("\"" + std::string(key) + "\" in the store is " + std::to_string(stored) +
            ", below 0: playing 0");
  return 0;
}

}  // namespace orbitrek
