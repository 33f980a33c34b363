#pragma once
// The frames of a recorded flight: what the player did in each frame, and
// their coding as groups of like frames, each told by what changed since
// the group before (README.md, "Replay files").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/ui_navigation.h"
#include "platform/vec.h"

namespace orbitrek {

struct FlightRecording;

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
  explicit FrameReader(const FlightRecording& flight);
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
