/*
 * Looks up upgrade prices: index -1 costs 100, index 25 costs 9999999.
 */
#include "progress/prices.h"

#include <algorithm>

namespace orbitrek {

int32_t levelpreis(int index) { return kLevelpreise[std::clamp(index, 0, kLevelpreiseCount - 1)]; }

}  // namespace orbitrek
