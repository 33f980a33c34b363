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
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/settings_store.h"
#include "platform/ui_navigation.h"
#include "platform/vec.h"

namespace orbitrek {

// The format's version, the byte after "ORBF". A reader refuses a newer one.
inline constexpr int kFlightFormatVersion = 1;

// Frames last whole tenths of a millisecond in a recording, so that a
// frame's time takes two bytes or less; a program that records rounds its
// frame time with this before running the frame (0.02 s stays exactly 0.02).
double recordableFrameSeconds(double seconds);

// What the player did in one frame, as the flight sees it: the halves of
// the screen touched, the keyboard or pad axes, and what happened once
// (keys that went down, taps, menu moves).
struct RecordedFrame {
  double seconds = 0;          // the frame's real time
  bool touchLeft = false;      // a finger on the left half
  bool touchRight = false;     // a finger on the right half
  float vertical = 0;          // the "Vertical" axis
  float horizontal = 0;        // the "Horizontal" axis
  std::vector<Key> keys;       // went down this frame
  std::vector<Vec2> releases;  // fingers lifted here (taps on buttons: pause, shield, turbo)
  std::vector<NavigationMove> moves;
  bool submit = false;

  bool operator==(const RecordedFrame&) const = default;
  // The frame as it was at the moment it began, from the engine's input.
  static RecordedFrame of(const Input& input, double seconds);
  // Sets the input as the frame had it; a finger stands for each half.
  void applyTo(Input& input) const;
};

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

// Appends frames to a recording's bytes: a frame like the one before it
// (same touches, axes and time, nothing happening once) costs nothing but a
// count, a change a byte or a few.
class FrameWriter {
 public:
  explicit FrameWriter(FlightRecording& flight) : flight_(flight) {}
  void add(const RecordedFrame& frame);
  // Counts the frame the input stands for as one more of the group being
  // counted, as add would, when it is like that group and nothing happened
  // in it (no key, release, move or submit): most frames of a flight. False
  // when it is not, and nothing was counted: then it goes through add.
  bool addRepeat(const Input& input, double seconds);
  // Writes the repeats still held back; call before encoding the flight.
  void flush();
  // The flight as it would be after a flush, leaving this writer's counting
  // as it is (a flight looked at mid-air encodes as it will at its end).
  FlightRecording flushedCopy() const;

 private:
  FlightRecording& flight_;
  std::optional<RecordedFrame> pending_;  // the group being counted
  RecordedFrame written_;                 // the last group written: changes are told against it
  long repeats_ = 0;
};

// Reads the frames back in order.
class FrameReader {
 public:
  explicit FrameReader(const FlightRecording& flight)
      : bytes_(flight.frames), left_(flight.frameCount) {}
  // The next frame, or none after the last. Throws FlightFormatError.
  std::optional<RecordedFrame> next();

 private:
  const std::string& bytes_;
  size_t at_ = 0;
  long left_;
  long repeats_ = 0;
  RecordedFrame last_;
};

}  // namespace orbitrek
