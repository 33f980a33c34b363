#include "game/board_replays.h"

#include "game/flight_recording.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/leaderboards.h"
#include "progress/levels.h"

namespace orbitrek {

namespace {

// The points a recording says its flight earned as a first flight: its stars
// times the time points left of the level's built-in coin time. Only to
// choose among the landers' flights; the board works out the real ones.
double recordedPoints(const FlightRecording& flight) {
  const double coinTime = builtInCoinTime(flight.planet, flight.level);
  return flight.outcome.stars * (coinTime + 30 - flight.outcome.levelTime);
}

}  // namespace

std::vector<std::string> boardReplays(const SettingsStore& store, std::string_view board) {
  std::vector<std::string> replays;
  const auto which = leaderboardFromName(board);
  const std::optional<int> planetOfBoard = which ? leaderboardPlanet(*which) : std::nullopt;
  if (!planetOfBoard) return replays;
  const int planet = *planetOfBoard;
  for (int number = 1; number <= kLevelsPerPlanet; ++number) {
    const int code = levelCode(planet, number);
    std::string best;
    double bestPoints = 0;
    for (int lander = 1; lander <= kLanderCount; ++lander) {
      std::string bytes = store.getFlight(keys::flight(lander, code));
      if (bytes.empty()) continue;
      try {
        const FlightRecording flight = decodeFlight(bytes);
        // A flight kept on Merkur flies the Mars scenes, but no Mars total.
        if (flight.planet != planet || !flight.outcome.isFinished()) continue;
        const double points = recordedPoints(flight);
        if (best.empty() || points > bestPoints) {
          best = std::move(bytes);
          bestPoints = points;
        }
      } catch (const FlightFormatError&) {
        // A kept flight that cannot be read proves nothing; the recorder
        // replaces it with the next flight of the level that finishes.
      }
    }
    if (!best.empty()) replays.push_back(std::move(best));
  }
  return replays;
}

}  // namespace orbitrek
