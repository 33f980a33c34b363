#pragma once
// A recorded flight: everything that decides how a level flight goes — the
// level scene, the store it started from, the random seed and the game
// clock at its start — and then what the player did in each frame, enough to
// fly it again exactly. Its bytes are the replay file of orbitrek-sim
// (--record, --replay) and the best flight of a level kept in the store;
// README.md, "Replay files", tells the format.
//
//   FlightRecording flight = decodeFlight(bytes);   // throws FlightFormatError
//   FrameReader frames(flight);
//   while (auto f = frames.next()) { f->applyTo(engine.input()); engine.runFrame(f->seconds); }

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/recorded_frames.h"
#include "platform/settings_store.h"
#include "platform/vec.h"

namespace orbitrek {

// The format's version, the byte after "ORBF". A reader refuses a newer one.
inline constexpr int kFlightFormatVersion = 1;

// How a flight ended, as the board and --replay compare it.
struct FlightOutcome {
  bool ended = false;      // the level ended (touchdown with its evaluation, or the finish zone)
  bool lost = false;       // the lander was lost
  long frame = 0;          // frames from the flight's first to the one it ended in
  float levelTime = 0;     // the level timer at the end, seconds
  int coins = 0;           // the coin balance
  int coinsGesammelt = 0;  // coins collected in the run
  int restCoin = 0;        // coins left uncollected
  int stars = 0;
  Vec2 position;  // where the lander stood

  bool operator==(const FlightOutcome&) const = default;
  // Beats `other` as a best flight: every coin, no loss, a shorter time.
  bool beats(const FlightOutcome& other) const;
  bool isFinished() const { return ended && !lost && restCoin == 0; }
};

struct FlightRecording {
  std::string gameVersion;
  std::string scene;  // the level scene flown
  int level = 0;      // level code
  int planet = 0;
  int lander = 0;
  // Upgrade levels of the lander: hull, tank, engine, brakes, shields, turbos, lives.
  std::array<int, 7> upgrades{};
  uint32_t seed = 0;  // the game's random numbers at the start
  double clock = 0;   // the game clock at the start, seconds
  float screenWidth = 1280;
  float screenHeight = 720;
  StoreSnapshot startStore;  // the numbers of the store (no flights) at the start
  FlightOutcome outcome;     // as recorded
  long frameCount = 0;
  std::string frames;  // the frames, encoded (see FrameWriter)

  bool operator==(const FlightRecording&) const = default;
};

// A recording that cannot be read: the message names what is wrong and where.
class FlightFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string encodeFlight(const FlightRecording& flight);
// Checks everything, the frames too; never reads past the bytes given.
FlightRecording decodeFlight(const std::string& bytes);
FlightRecording readFlightFile(const std::string& path);
void writeFlightFile(const std::string& path, const FlightRecording& flight);

}  // namespace orbitrek
