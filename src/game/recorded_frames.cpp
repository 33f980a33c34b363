/*
 * Turns each frame's input into compact bytes and back. FrameWriter keeps one group open, counts
 * like frames into it and writes it when a differing frame or a flush closes it; FrameReader
 * decodes a group and hands out its frames one at a time. Both sides start from a default
 * RecordedFrame and tell changes against the last group, so they must agree on field order and
 * flags, and reading has to run from the start.
 */
#include "game/recorded_frames.h"

#include <bit>
#include <cmath>

#include "game/flight_recording.h"
#include "game/recording_bytes.h"

namespace orbitrek {

using recording::ByteReader;
using recording::putBits;
using recording::putSigned;
using recording::putVarint;

namespace {

// A frame's time in the recording: tenths of a millisecond.
constexpr double kUnitsPerSecond = 10000;
// Bounds that keep a damaged or made-up file from asking for the absurd.
constexpr uint64_t kMaxEventsPerFrame = 64;
// When reading, this bounds both the stored change in time and the frame time that results.
constexpr int64_t kMaxFrameUnits = 10000;  // one second

// The head byte of a group of frames.
constexpr uint8_t kTouchLeft = 1 << 0;
constexpr uint8_t kTouchRight = 1 << 1;
constexpr uint8_t kAxesChange = 1 << 2;
constexpr uint8_t kSecondsChange = 1 << 3;
constexpr uint8_t kEvents = 1 << 4;
constexpr uint8_t kRepeats = 1 << 5;
// Bits 0 to 5, together 63. A further flag must widen this mask, or next() refuses its frames.
constexpr uint8_t kKnownHeadBits = (1 << 6) - 1;

// An axis in two bits: most are 0 or full (keys, the autopilot), a pad's
// stick in between takes its float.
enum AxisCode : uint8_t { kAxisZero = 0, kAxisPlus = 1, kAxisMinus = 2, kAxisFloat = 3 };

int64_t unitsOf(double seconds) { return std::llround(seconds * kUnitsPerSecond); }

// Zero is tested by its bits because -0.0f == 0.0f: a negative zero goes out as a float and keeps
// its sign.
AxisCode axisCode(float v) {
  if (std::bit_cast<uint32_t>(v) == 0) return kAxisZero;
  if (v == 1.0f) return kAxisPlus;
  if (v == -1.0f) return kAxisMinus;
  return kAxisFloat;
}

// A frame with these touches, axes and time would be counted with `b`
// (events aside).
bool sameState(bool touchLeft, bool touchRight, float vertical, float horizontal, double seconds,
               const RecordedFrame& b) {
  // Equal seconds skip the rounding; otherwise units decide, so 0.01998 s and 0.02 s, both 200
  // units, count as the same.
  return touchLeft == b.touchLeft && touchRight == b.touchRight &&
         std::bit_cast<uint32_t>(vertical) == std::bit_cast<uint32_t>(b.vertical) &&
         std::bit_cast<uint32_t>(horizontal) == std::bit_cast<uint32_t>(b.horizontal) &&
         (seconds == b.seconds || unitsOf(seconds) == unitsOf(b.seconds));
}

bool sameState(const RecordedFrame& a, const RecordedFrame& b) {
  return sameState(a.touchLeft, a.touchRight, a.vertical, a.horizontal, a.seconds, b);
}

bool hasEvents(const RecordedFrame& f) {
  return !f.keys.empty() || !f.releases.empty() || !f.moves.empty() || f.submit;
}

// One group of frames: `f` and the `repeats` frames after it that are like
// it, told as changes against `previous`, the group written before.
void writeGroup(std::string& out, const RecordedFrame& f, const RecordedFrame& previous,
                long repeats) {
  const bool axes =
      std::bit_cast<uint32_t>(f.vertical) != std::bit_cast<uint32_t>(previous.vertical) ||
      std::bit_cast<uint32_t>(f.horizontal) != std::bit_cast<uint32_t>(previous.horizontal);
  const int64_t units = unitsOf(f.seconds);
  const bool seconds = units != unitsOf(previous.seconds);
  // A left touch held for five frames, with axes and time as in the previous group, gives 1 + 32 =
  // 33 and then the repeat count 4: two bytes in all.
  uint8_t head = (f.touchLeft ? kTouchLeft : 0) | (f.touchRight ? kTouchRight : 0) |
                 (axes ? kAxesChange : 0) | (seconds ? kSecondsChange : 0) |
                 (hasEvents(f) ? kEvents : 0) | (repeats > 0 ? kRepeats : 0);
  out += static_cast<char>(head);
  if (axes) {
    const AxisCode v = axisCode(f.vertical), h = axisCode(f.horizontal);
    // Vertical takes the low two bits and horizontal the next two: 1 and -1 give 1 | (2 << 2) = 9.
    // Any floats follow in that order, as next() reads them.
    out += static_cast<char>(v | (h << 2));
    if (v == kAxisFloat) putBits(out, f.vertical);
    if (h == kAxisFloat) putBits(out, f.horizontal);
  }
  // The change is taken between rounded units, so rounding errors cannot add up from group to
  // group: 0.02 s after 0.0167 s is 200 - 167 = 33.
  if (seconds) putSigned(out, units - unitsOf(previous.seconds));
  if (hasEvents(f)) {
    putVarint(out, f.keys.size());
    for (Key k : f.keys) out += static_cast<char>(k);
    putVarint(out, f.releases.size());
    for (Vec2 p : f.releases) {
      putBits(out, p.x);
      putBits(out, p.y);
    }
    putVarint(out, f.moves.size());
    for (NavigationMove m : f.moves) out += static_cast<char>(m);
    out += static_cast<char>(f.submit ? 1 : 0);
  }
  if (repeats > 0) putVarint(out, static_cast<uint64_t>(repeats));
}

// Halves as the flight control tells them apart (Move::touchState).
void touchedHalves(const Input& input, bool& left, bool& right) {
  // The width is halved as a whole number: at 801 the border is 400, and a touch at x = 400 counts
  // as right.
  const float half = static_cast<float>(static_cast<int>(input.screenWidth()) / 2);
  for (const Touch& t : input.touches()) (t.position.x < half ? left : right) = true;
}

}  // namespace

double recordableFrameSeconds(double seconds) {
  // The same division as in FrameReader::next, so a frame run with this time is replayed with the
  // identical double: 0.01666 s becomes 167 units, then 0.0167 s.
  return static_cast<double>(unitsOf(seconds)) / kUnitsPerSecond;
}

RecordedFrame RecordedFrame::of(const Input& input, double seconds) {
  RecordedFrame f;
  f.seconds = seconds;
  touchedHalves(input, f.touchLeft, f.touchRight);
  f.vertical = input.vertical();
  f.horizontal = input.horizontal();
  // Most frames have no key down, no release and no move: nothing to copy.
  if (input.anyKeyDown())
    for (Key k : {Key::Escape, Key::Digit1, Key::Digit2})
      if (input.keyDown(k)) f.keys.push_back(k);
  if (!input.releases().empty()) f.releases = input.releases();
  if (!input.navigation().empty()) f.moves = input.navigation();
  f.submit = input.submitPressed();
  return f;
}

void RecordedFrame::applyTo(Input& input) const {
  // A finger in the middle of each half touched, low on the screen where no
  // button of a flight lies.
  std::vector<Touch> touches;
  // The fingers are placed by the current screen size, so that has to be set first. At a width of
  // 800 they land at x = 200 and 600, either side of the border at 400.
  const float w = input.screenWidth(), h = input.screenHeight();
  if (touchLeft) touches.push_back({0, {w * 0.25f, h * 0.5f}});
  // The id is 1 beside a left finger and 0 alone, so two fingers never share one.
  if (touchRight) touches.push_back({static_cast<int>(touches.size()), {w * 0.75f, h * 0.5f}});
  input.setTouches(std::move(touches));
  input.setAxis("Vertical", vertical);
  input.setAxis("Horizontal", horizontal);
  for (Key k : keys) input.pressKey(k);
  for (Vec2 p : releases) input.addRelease(p);
  for (NavigationMove m : moves) input.addNavigation(m);
  if (submit) input.pressSubmit();
}

// The bytes are held by reference: the recording must outlive the reader.
FrameReader::FrameReader(const FlightRecording& flight)
    : bytes_(flight.frames), left_(flight.frameCount) {}

void FrameWriter::add(const RecordedFrame& frame) {
  ++flight_.frameCount;
  // The group's first frame may carry events, since next() strips them from the repeats; a frame
  // with events of its own has to open a new group.
  if (pending_ && sameState(frame, *pending_) && !hasEvents(frame)) {
    ++repeats_;
    return;
  }
  flush();
  pending_ = frame;
}

bool FrameWriter::addRepeat(const Input& input, double seconds) {
  // Nothing is counted until every test has passed, so after a false the same frame can go through
  // add without counting twice.
  if (!pending_ || input.anyKeyDown() || !input.releases().empty() || !input.navigation().empty() ||
      input.submitPressed())
    return false;
  bool left = false, right = false;
  touchedHalves(input, left, right);
  if (!sameState(left, right, input.vertical(), input.horizontal(), seconds, *pending_))
    return false;
  ++flight_.frameCount;
  ++repeats_;
  return true;
}

void FrameWriter::flush() {
  if (!pending_) return;
  // The group must be written before written_ moves on, or it would be compared with itself and
  // its changes lost. A second flush in a row finds nothing pending and writes nothing.
  writeGroup(flight_.frames, *pending_, written_, repeats_);
  written_ = *pending_;
  pending_.reset();
  repeats_ = 0;
}

FlightRecording FrameWriter::flushedCopy() const {
  FlightRecording copy = flight_;
  if (pending_) writeGroup(copy.frames, *pending_, written_, repeats_);
  return copy;
}

std::optional<RecordedFrame> FrameReader::next() {
  if (left_ <= 0) return std::nullopt;
  // Counted off before the group is read, so left_ then bounds the repeats below: with 10 frames
  // left, this one can have at most 9.
  --left_;
  if (repeats_ > 0) {
    --repeats_;
    RecordedFrame same = last_;
    same.keys.clear();
    same.releases.clear();
    same.moves.clear();
    same.submit = false;
    return same;
  }
  ByteReader in(bytes_, at_, "frames");
  const uint8_t head = in.byte();
  if (head & ~kKnownHeadBits) in.fail("a frame with unknown flags");
  RecordedFrame f;
  f.touchLeft = head & kTouchLeft;
  f.touchRight = head & kTouchRight;
  f.vertical = last_.vertical;
  f.horizontal = last_.horizontal;
  f.seconds = last_.seconds;
  if (head & kAxesChange) {
    const uint8_t codes = in.byte();
    if (codes >> 4) in.fail("unknown axis codes");
    auto axis = [&](uint8_t code) {
      switch (code) {
        case kAxisZero: return 0.0f;
        case kAxisPlus: return 1.0f;
        case kAxisMinus: return -1.0f;
        default: {
          float v = in.finiteFloat();
          // finiteFloat has already refused NaN, which would slip through both comparisons.
          if (v < -1 || v > 1) in.fail("an axis outside -1 to 1");
          return v;
        }
      }
    };
    f.vertical = axis(codes & 3);
    f.horizontal = axis((codes >> 2) & 3);
  }
  if (head & kSecondsChange) {
    // The sum needs its own check, as a change within bounds can still lead outside them: 200 +
    // 9900 = 10100 units is refused.
    const int64_t units = unitsOf(last_.seconds) + in.signedNumber(-kMaxFrameUnits, kMaxFrameUnits);
    if (units < 0 || units > kMaxFrameUnits)
      in.fail("a frame shorter than 0 or longer than a second");
    f.seconds = static_cast<double>(units) / kUnitsPerSecond;
  }
  if (head & kEvents) {
    for (uint64_t n = in.varint(kMaxEventsPerFrame); n > 0; --n) {
      uint8_t k = in.byte();
      if (k > static_cast<uint8_t>(Key::Digit2)) in.fail("an unknown key");
      f.keys.push_back(static_cast<Key>(k));
    }
    for (uint64_t n = in.varint(kMaxEventsPerFrame); n > 0; --n) {
      float x = in.finiteFloat();
      float y = in.finiteFloat();
      f.releases.push_back({x, y});
    }
    for (uint64_t n = in.varint(kMaxEventsPerFrame); n > 0; --n) {
      uint8_t m = in.byte();
      if (m > static_cast<uint8_t>(NavigationMove::Previous)) in.fail("an unknown menu move");
      f.moves.push_back(static_cast<NavigationMove>(m));
    }
    uint8_t submit = in.byte();
    if (submit > 1) in.fail("expected 0 or 1 for the submit key");
    f.submit = submit == 1;
  }
  if (head & kRepeats) {
    repeats_ = static_cast<long>(in.varint(static_cast<uint64_t>(left_)));
    // writeGroup sets the flag only for a count above zero, so zero here means bytes it did not
    // write.
    if (repeats_ == 0) in.fail("a repeat of no frames");
  }
  // The next group starts at this byte and tells its changes against this frame, which also serves
  // as the model for the repeats.
  at_ = in.at();
  last_ = f;
  return f;
}

}  // namespace orbitrek
