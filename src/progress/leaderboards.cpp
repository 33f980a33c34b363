/*
 * Converts between leaderboards, planet indices, lander numbers and board names by plain
 * arithmetic on the enum's numeric values, with a single name table read in both directions. Input
 * that fits no board gives an empty result instead of a neighbouring board.
 */
#include "progress/leaderboards.h"

#include <array>

namespace orbitrek {

namespace {

// Indexed by the enum's numeric value, so the order here must follow LeaderboardNames.
constexpr std::array<std::string_view, kLeaderboardCount> kNames = {
    "Earth", "Moon", "Pluto", "Mars", "Lander1", "Lander2", "Lander3", "Lander4",
};

}  // namespace

std::optional<LeaderboardNames> planetLeaderboard(int planet) {
  if (planet < 0 || planet > 3) return std::nullopt;
  return static_cast<LeaderboardNames>(planet);
}

std::optional<int> leaderboardPlanet(LeaderboardNames board) {
  const int index = static_cast<int>(board);
  if (index < 0 || index > 3) return std::nullopt;
  return index;
}

std::optional<LeaderboardNames> landerLeaderboard(int lander) {
  if (lander < 1 || lander > 4) return std::nullopt;
  // Lander boards come after the four planet boards: lander 1 gives 4, which is Lander1.
  return static_cast<LeaderboardNames>(lander + 3);
}

std::string_view leaderboardName(LeaderboardNames board) {
  const int index = static_cast<int>(board);
  // A value cast in from outside the enumeration has no name of its own.
  if (index < 0 || index >= kLeaderboardCount) return {};
  return kNames[index];
}

std::optional<LeaderboardNames> leaderboardFromName(std::string_view name) {
  for (int i = 0; i < kLeaderboardCount; ++i) {
    if (kNames[i] == name) return static_cast<LeaderboardNames>(i);
  }
  return std::nullopt;
}

}  // namespace orbitrek
