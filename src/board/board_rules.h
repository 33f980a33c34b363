#pragma once
// What the shared boards accept: the game's eight boards, each with the
// range of scores the game can reach on it, and the players' display names.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "progress/leaderboards.h"

namespace orbitrek::board {

// A name has 1 to this many characters (code points).
inline constexpr size_t kMostNameCharacters = 24;

// Coins of one run: far more than every coin of every level flown in one
// run several times over, and still well inside 32 bits.
inline constexpr int64_t kMostRunCoins = 100000;

// The most points a level can give: five stars times the time points of a
// level finished in one second (its built-in coin time plus 30, less 1). A
// coin time only shrinks in play, so the built-in one is the highest.
// None for a code that is no flight level of the planet.
std::optional<int64_t> mostLevelPoints(int planet, int code);

struct ScoreRange {
  int64_t lowest = 0;
  int64_t highest = 0;
};

// The scores the board can hold. A planet board's total is the sum of its
// levels' points, so its highest is the sum of their most points: of the
// given level codes when there are any, of all eighteen otherwise. A lander
// board holds the coins of a run. The fault names what does not fit (a code
// that is no level of the board's planet).
struct RangeOrFault {
  std::optional<ScoreRange> range;
  std::string fault;
};
RangeOrFault scoreRange(LeaderboardNames board, std::span<const int> levelCodes);

// Empty when the name can be shown on a board: valid UTF-8, 1 to
// kMostNameCharacters characters, no control characters, not only spaces.
// Otherwise what is wrong with it.
std::string nameFault(std::string_view name);

}  // namespace orbitrek::board
