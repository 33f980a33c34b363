/*
 * Maps planets and landers to their leaderboards, and leaderboards to names and back. Input
 * without a board gives nullopt, and a board value outside the enum gives an empty name, so
 * callers have to test the result before using it.
 */
#include "progress/leaderboards.h"

#include <gtest/gtest.h>
#include <optional>

namespace orbitrek {

// Merkur (4) exists but has no board, so it gets the same answer as the unknown indexes 5 and -1.
TEST(Leaderboards, PlanetBoardsAndNoneForMerkur) {
  struct Case {
    int planet;
    std::optional<LeaderboardNames> board;
  };
  const Case cases[] = {
      {0, LeaderboardNames::Earth}, {1, LeaderboardNames::Moon}, {2, LeaderboardNames::Pluto},
      {3, LeaderboardNames::Mars},  {4, std::nullopt},           {5, std::nullopt},
      {-1, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(planetLeaderboard(c.planet), c.board) << c.planet;
}

TEST(Leaderboards, LanderBoardsAreLanderPlusThree) {
  struct Case {
    int lander;
    std::optional<LeaderboardNames> board;
  };
  const Case cases[] = {
      {1, LeaderboardNames::Lander1},
      {2, LeaderboardNames::Lander2},
      {3, LeaderboardNames::Lander3},
      {4, LeaderboardNames::Lander4},
      {0, std::nullopt},
      {5, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(landerLeaderboard(c.lander), c.board) << c.lander;
  // Pins the enum's numbers: lander 1 is 1 + 3 = 4 and lander 4 is 7, right after the planet
  // boards 0 to 3.
  EXPECT_EQ(static_cast<int>(*landerLeaderboard(1)), 4);
  EXPECT_EQ(static_cast<int>(*landerLeaderboard(4)), 7);
}

TEST(Leaderboards, NamesRoundTrip) {
  const char* names[] = {"Earth",   "Moon",    "Pluto",   "Mars",
                         "Lander1", "Lander2", "Lander3", "Lander4"};
  // names follows the enum's order, and i runs up to kLeaderboardCount, so a new board needs its
  // name added here at the same position.
  for (int i = 0; i < kLeaderboardCount; ++i) {
    const auto board = static_cast<LeaderboardNames>(i);
    EXPECT_EQ(leaderboardName(board), names[i]);
    EXPECT_EQ(leaderboardFromName(names[i]), board);
  }
  EXPECT_EQ(leaderboardFromName("Merkur"), std::nullopt);
  EXPECT_EQ(leaderboardFromName(""), std::nullopt);
  EXPECT_EQ(leaderboardName(static_cast<LeaderboardNames>(8)), "");
}

}  // namespace orbitrek
