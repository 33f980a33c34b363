/*
 * Builds recordings in memory, encodes them to bytes and checks that decoding gives back the same
 * start state, outcome and frames. everyKindOfFrame supplies the input, recordingOf packs it
 * through a FrameWriter, and a FrameReader unpacks it one frame at a time. Damaged copies of the
 * same bytes must be refused with a FlightFormatError. The last test works without bytes and
 * compares flight outcomes with each other.
 */
#include "game/flight_recording.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orbitrek {
namespace {

RecordedFrame frame(double seconds, bool left, bool right, float vertical = 0,
                    float horizontal = 0) {
  RecordedFrame f;
  f.seconds = seconds;
  f.touchLeft = left;
  f.touchRight = right;
  f.vertical = vertical;
  f.horizontal = horizontal;
  return f;
}

// Frames of every kind: held touches and axes, a pad's stick in between,
// keys, taps and menu moves, frames of changing length, long runs alike.
std::vector<RecordedFrame> everyKindOfFrame() {
  std::vector<RecordedFrame> frames;
  // 500 equal frames make one long run. The tap then differs from it in every field, 30 equal
  // frames form a shorter run, and two single frames of other lengths end the list: 533 frames in
  // all.
  for (int i = 0; i < 500; ++i) frames.push_back(frame(0.02, true, true));
  RecordedFrame tap = frame(0.0167, false, false, 0.25f, -1);
  tap.keys = {Key::Digit1, Key::Escape};
  tap.releases = {{1180.5f, 40}};
  tap.moves = {NavigationMove::Down, NavigationMove::Previous};
  tap.submit = true;
  frames.push_back(tap);
  for (int i = 0; i < 30; ++i) frames.push_back(frame(0.0167, false, true, 1, -1));
  frames.push_back(frame(0.0331, true, false, -0.5f, 0));
  frames.push_back(frame(0, false, false));  // a frame while the window was held
  return frames;
}

FlightRecording recordingOf(const std::vector<RecordedFrame>& frames) {
  FlightRecording f;
  f.gameVersion = "1.0";
  f.scene = "Level901";
  f.level = 901;
  f.lander = 2;
  f.upgrades = {1, 2, 3, 4, 5, 6, 0};
  f.seed = 1234567;
  f.clock = 12.34;
  f.startStore.ints = {{"Coins", 300}, {"Level", 901}, {"Negative", -5}};
  f.startStore.floats = {{"MerkeFuel", 80.5f}};
  f.outcome = {.ended = true,
               .frame = 530,
               .levelTime = 10.6f,
               .coins = 40,
               .coinsGesammelt = 6,
               .stars = 4,
               .position = {3.5f, -1.25f}};
  // The writer works on f itself, so every frame has to be added and flushed before f is returned.
  FrameWriter writer(f);
  for (const RecordedFrame& r : frames) writer.add(r);
  writer.flush();
  return f;
}

TEST(FlightRecording, EveryFrameAndTheStartReadBackAsRecorded) {
  const std::vector<RecordedFrame> frames = everyKindOfFrame();
  const FlightRecording written = recordingOf(frames);
  const FlightRecording read = decodeFlight(encodeFlight(written));
  EXPECT_EQ(read, written);
  FrameReader reader(read);
  for (size_t i = 0; i < frames.size(); ++i) {
    auto f = reader.next();
    ASSERT_TRUE(f) << i;
    RecordedFrame expected = frames[i];
    // Frame lengths are stored rounded, so the expected length goes through the same rounding. All
    // other fields must match exactly.
    expected.seconds = recordableFrameSeconds(expected.seconds);
    EXPECT_EQ(*f, expected) << "frame " << i;
  }
  // The reader must stop after the last recorded frame and not invent one more.
  EXPECT_FALSE(reader.next());
  // 500 frames alike cost a few bytes; the whole of these frames well under 100.
  EXPECT_LT(written.frames.size(), 100u);
}

TEST(FlightRecording, AFrameLastsWholeTenthsOfAMillisecondAndTheStepStaysExact) {
  // These compare exactly, without tolerance: 0.02 is 200 tenths of a millisecond and must come
  // back as the very same double, or a replay would step differently. 0.016666 is 166.66 tenths,
  // rounds to 167 and gives 0.0167.
  EXPECT_EQ(recordableFrameSeconds(0.02), 0.02);
  EXPECT_EQ(recordableFrameSeconds(0.016666), 0.0167);
  EXPECT_EQ(recordableFrameSeconds(0), 0);
}

TEST(FlightRecording, BadBytesAreRefusedNamingTheFault) {
  const std::string good = encodeFlight(recordingOf(everyKindOfFrame()));
  struct Case {
    std::string bytes, fault;
  };
  std::string newer = good;
  // The byte at offset 4 holds the format number, which the error message has to repeat.
  newer[4] = 9;
  std::string badHead = good;
  // The first frame's head sits right after the frames' length, at the end minus their size.
  const FlightRecording parsed = decodeFlight(good);
  // The frames are the last part of the bytes, so the size minus their length is the index of
  // their first byte. 0xc0 sets its two highest bits, which the reader must refuse.
  badHead[good.size() - parsed.frames.size()] = static_cast<char>(0xc0);
  const Case cases[] = {
      {"", "not a recorded flight"},
      {"{\"ints\": {}}", "not a recorded flight"},
      {newer, "recorded by a newer game (format 9"},
      {good + "x", "bytes after the end of the recording"},
      {good.substr(0, good.size() - 1), "ends too early"},
      {badHead, "(frames): a frame with unknown flags"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    try {
      decodeFlight(c.bytes);
      ADD_FAILURE() << "read without complaint";
    } catch (const FlightFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
  // Cut anywhere, a recording is refused and never read past its end.
  for (size_t n = 0; n < good.size(); ++n)
    EXPECT_THROW(decodeFlight(good.substr(0, n)), FlightFormatError) << n;
}

TEST(FlightOutcome, BeatsAnotherOnlyWithEveryCoinNoLossAndAShorterTime) {
  const FlightOutcome fast{.ended = true, .frame = 900, .levelTime = 18, .position = {}};
  const FlightOutcome slow{.ended = true, .frame = 1000, .levelTime = 20, .position = {}};
  FlightOutcome missing = fast;
  missing.restCoin = 1;
  FlightOutcome lost = fast;
  lost.lost = true;
  EXPECT_TRUE(fast.beats(slow));
  EXPECT_FALSE(slow.beats(fast));
  // The comparison is strict: an equal flight does not beat itself, so a tie changes nothing.
  EXPECT_FALSE(fast.beats(fast));
  EXPECT_FALSE(missing.beats(slow));
  EXPECT_FALSE(lost.beats(slow));
  // Completeness counts before time: 20 seconds with every coin beat 18 seconds with one coin
  // left.
  EXPECT_TRUE(slow.beats(missing));
  EXPECT_TRUE(slow.beats(FlightOutcome{}));
}

}  // namespace
}  // namespace orbitrek
