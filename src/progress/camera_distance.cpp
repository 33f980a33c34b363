/*
 * Reads the camera distance and replaces an out-of-range value for the caller, leaving the store
 * as it is.
 */
#include "progress/camera_distance.h"

#include <string>

#include "progress/keys.h"

namespace orbitrek {

int32_t readCameraDistance(const SettingsStore& store, Log& log) {
  const int32_t stored = store.getInt(keys::kKameraentfernung);
  // An unset 0 passes unlogged so callers can recognise it; a stored 11 is logged and returned as
  // 5.
  if (stored == 0 || (stored >= kNearestCameraDistance && stored <= kFarthestCameraDistance))
    return stored;
  log.write("\"Kameraentfernung\" in the store is " + std::to_string(stored) + ", outside " +
            std::to_string(kNearestCameraDistance) + " to " +
            std::to_string(kFarthestCameraDistance) + ": using " +
            std::to_string(keys::kKameraentfernungDefault));
  return keys::kKameraentfernungDefault;
}

}  // namespace orbitrek
