#pragma once
// The coin time tables: per planet and lander, the seconds allowed for
// collecting every coin of a level for the time bonus, indexed by level
// number. Earth, Moon, Pluto and Mars have one; Merkur has none. A table is
// kept in the store and replaced by the built-in one when it looks unset.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "progress/planets.h"

namespace orbitrek {

// Entries read from the store: index 0 (a placeholder) to 19.
inline constexpr int kCoinTimeEntries = 20;
// The tutorial has this much coin time on every planet.
inline constexpr float kTutorialCoinTime = 999;

// True when a stored table reads as unset and must be rebuilt: one of the
// planet's unset marks matches (progress/planets.cpp): Earth's entry 1 is 0;
// the Moon's entry 17 is 0; Pluto's entry 16 is 0 or 999; Mars' entry 17 is
// 0 or its entry 16 is 999.
bool coinTableNeedsRebuild(int planet, const std::vector<float>& table);

// The table index of a level code on the planet, or none when the code has
// no entry there (another planet's level, the tutorial, Merkur).
std::optional<int> coinTimeIndex(int planet, int code);

// A stored entry beyond this many seconds either way, or one that is not a
// number at all, is no coin time (a damaged or hand-edited store): it would
// not even convert to whole seconds.
inline constexpr float kMostCoinTime = 1e6f;

// Reads the table of the planet and lander from the store (a missing entry
// reads 0). An entry that is not a number or lies beyond kMostCoinTime is
// played as the built-in entry (0 where there is none) and logged. When the
// table then reads as unset, the built-in table replaces it and is written
// back. Empty for a planet without a table.
std::vector<float> loadCoinTimeTable(SettingsStore& store, int planet, int lander, Log& log);

// The coin time of a level: 999 seconds for the tutorial, the table's entry
// for a level of the planet, and 0 (no coin timer) for a code without an
// entry, so that such a code never reads outside the table.
float coinTimeFor(const std::vector<float>& table, int planet, int code);

}  // namespace orbitrek
