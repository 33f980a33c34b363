#pragma once
// The eight online leaderboards of the game-services client: one per planet
// total (Merkur has none) and one per lander's best coins of a run. Which
// identifier of the service stands behind each name is the client's
// configuration.

#include <optional>
#include <string_view>

namespace orbitrek {

enum class LeaderboardNames {
  Earth = 0,
  Moon = 1,
  Pluto = 2,
  Mars = 3,
  Lander1 = 4,
  Lander2 = 5,
  Lander3 = 6,
  Lander4 = 7,
};

inline constexpr int kLeaderboardCount = 8;

// The board of a planet's total: Earth to Mars for planets 0 to 3, none for
// Merkur and for any other value, so nothing is submitted to a wrong board.
std::optional<LeaderboardNames> planetLeaderboard(int planet);

// The planet whose total the board keeps, 0 to 3 for Earth to Mars; none
// for a lander's board and for any other value.
std::optional<int> leaderboardPlanet(LeaderboardNames board);

// The board of a lander's run highscore: Lander1 to Lander4 for landers 1 to
// 4, none for any other value.
std::optional<LeaderboardNames> landerLeaderboard(int lander);

// "Earth", "Moon", ..., "Lander4": the name under which configuration and the
// local leaderboard know a board.
std::string_view leaderboardName(LeaderboardNames board);
std::optional<LeaderboardNames> leaderboardFromName(std::string_view name);

}  // namespace orbitrek
