#pragma once
// The camera distance "Kameraentfernung": the main follow camera's target
// zoom, half the visible height in world units. The settings slider (1 to 8)
// writes 11 minus its value, so 3 to 10; 0 means never written, and the
// first menu writes the default then.

#include <cstdint>

#include "platform/log.h"
#include "platform/settings_store.h"

namespace orbitrek {

inline constexpr int32_t kNearestCameraDistance = 3;
inline constexpr int32_t kFarthestCameraDistance = 10;

// The stored distance: 0 while unset, 3 to 10 as stored. Any other value
// (hand-edited or damaged) is played as the default distance 5 and the
// correction is logged; the store is not rewritten.
int32_t readCameraDistance(const SettingsStore& store, Log& log);

}  // namespace orbitrek
