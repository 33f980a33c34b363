/*
 * Turns a FlightRecording into bytes and back, and wraps both for files. encodeFlight and
 * decodeFlight carry no field names, so they have to go through the fields in the same order and
 * with the same encodings; a change to one needs the same change in the other. Decoding checks
 * ranges as it reads and finally runs through the frames, so a recording it returns has been read
 * to its end.
 */
#include "game/flight_recording.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "game/recording_bytes.h"

namespace orbitrek {

using recording::ByteReader;
using recording::putBits;
using recording::putSigned;
using recording::putText;
using recording::putVarint;

namespace {

constexpr char kMagic[4] = {'O', 'R', 'B', 'F'};
// Bounds that keep a damaged or made-up file from asking for the absurd.
constexpr size_t kMaxText = 256;
constexpr uint64_t kMaxKeys = 100000;
constexpr long kMaxFrames = 100000000;

}  // namespace

bool FlightOutcome::beats(const FlightOutcome& other) const {
  if (!isFinished()) return false;
  if (!other.isFinished()) return true;
  if (levelTime != other.levelTime) return levelTime < other.levelTime;
  return frame < other.frame;
}

std::string encodeFlight(const FlightRecording& flight) {
  std::string out(kMagic, sizeof kMagic);
  out += static_cast<char>(kFlightFormatVersion);
  putText(out, flight.gameVersion);
  putText(out, flight.scene);
  putSigned(out, flight.level);
  putSigned(out, flight.planet);
  putSigned(out, flight.lander);
  // No count is written: the array's fixed size is part of the format, so another upgrade would
  // shift everything after it.
  for (int u : flight.upgrades) putSigned(out, u);
  putBits(out, flight.seed);
  putBits(out, flight.clock);
  putBits(out, flight.screenWidth);
  putBits(out, flight.screenHeight);
  putVarint(out, flight.startStore.ints.size());
  for (const auto& [key, value] : flight.startStore.ints) {
    putText(out, key);
    putSigned(out, value);
  }
  putVarint(out, flight.startStore.floats.size());
  for (const auto& [key, value] : flight.startStore.floats) {
    putText(out, key);
    // Floats go out as their bits, not as text, so they come back exactly.
    putBits(out, value);
  }
  const FlightOutcome& o = flight.outcome;
  // Bit 0 is ended and bit 1 is lost: a landing gives 1, a loss alone 2, both 3.
  out += static_cast<char>((o.ended ? 1 : 0) | (o.lost ? 2 : 0));
  putVarint(out, static_cast<uint64_t>(o.frame));
  putBits(out, o.levelTime);
  putSigned(out, o.coins);
  putSigned(out, o.coinsGesammelt);
  putSigned(out, o.restCoin);
  putSigned(out, o.stars);
  putBits(out, o.position.x);
  putBits(out, o.position.y);
  putVarint(out, static_cast<uint64_t>(flight.frameCount));
  putText(out, flight.frames);
  return out;
}

FlightRecording decodeFlight(const std::string& bytes) {
  // Five bytes are the four of the mark plus the version. The size is tested first, so that
  // neither memcmp nor bytes[4] reads past a short input.
  if (bytes.size() < 5 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    throw FlightFormatError("not a recorded flight (it does not start with ORBF)");
  // Where char is signed, a byte of 200 would turn into -56 and slip under the newer-format test;
  // the cast keeps it at 200.
  const int version = static_cast<uint8_t>(bytes[4]);
  if (version > kFlightFormatVersion)
    throw FlightFormatError("recorded by a newer game (format " + std::to_string(version) +
                            ", this game reads up to " + std::to_string(kFlightFormatVersion) +
                            ")");
  if (version == 0) throw FlightFormatError("format 0 does not exist");
  FlightRecording f;
  ByteReader in(bytes, 5, "header");
  f.gameVersion = in.text(kMaxText);
  f.scene = in.text(kMaxText);
  if (f.scene.empty()) in.fail("no scene");
  f.level = in.wholeNumber();
  f.planet = in.wholeNumber();
  f.lander = in.wholeNumber();
  for (int& u : f.upgrades) u = in.wholeNumber();
  f.seed = in.bits<uint32_t>();
  f.clock = in.bits<double>();
  // A NaN compares false with everything, so the sign test alone would let it through.
  if (!std::isfinite(f.clock) || f.clock < 0) in.fail("expected a game clock of 0 seconds or more");
  f.screenWidth = in.finiteFloat();
  f.screenHeight = in.finiteFloat();
  if (f.screenWidth < 1 || f.screenHeight < 1 || f.screenWidth > 100000 || f.screenHeight > 100000)
    in.fail("expected a screen size of 1 to 100000 pixels");
  in.part("store");
  for (uint64_t n = in.varint(kMaxKeys); n > 0; --n) {
    std::string key = in.text(kMaxText);
    // Assigning by key means that a key written twice keeps its last value.
    f.startStore.ints[key] = in.wholeNumber();
  }
  for (uint64_t n = in.varint(kMaxKeys); n > 0; --n) {
    std::string key = in.text(kMaxText);
    f.startStore.floats[key] = in.bits<float>();  // a store may hold a NaN
  }
  in.part("outcome");
  const uint8_t flags = in.byte();
  // Two bits are defined, so 3 is the highest valid value; a byte of 4 is refused rather than
  // having its extra bit dropped.
  if (flags > 3) in.fail("unknown outcome flags");
  f.outcome.ended = flags & 1;
  f.outcome.lost = flags & 2;
  f.outcome.frame = static_cast<long>(in.varint(kMaxFrames));
  f.outcome.levelTime = in.finiteFloat();
  f.outcome.coins = in.wholeNumber();
  f.outcome.coinsGesammelt = in.wholeNumber();
  f.outcome.restCoin = in.wholeNumber();
  f.outcome.stars = in.wholeNumber();
  f.outcome.position.x = in.finiteFloat();
  f.outcome.position.y = in.finiteFloat();
  in.part("frames");
  f.frameCount = static_cast<long>(in.varint(kMaxFrames));
  // The encoded frames can be far longer than kMaxText, so the limit is the size of the whole
  // input, which no part of it can exceed.
  f.frames = in.text(bytes.size());
  if (!in.atEnd()) in.fail("bytes after the end of the recording");
  // Every frame is read once here, so that a replay never stops half-way on
  // a fault; the frames' own byte positions count from their start.
  FrameReader frames(f);
  while (frames.next()) {}
  return f;
}

FlightRecording readFlightFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened raises the same type as a damaged one, so callers need a single
  // catch for both.
  if (!in) throw FlightFormatError(path + ": cannot be read (" + std::strerror(errno) + ")");
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw FlightFormatError(path + ": cannot be read (" + std::strerror(errno) + ")");
  try {
    return decodeFlight(bytes);
  } catch (const FlightFormatError& e) {
    // Thrown anew to put the path in front, since decodeFlight knows only the bytes.
    throw FlightFormatError(path + ": " + e.what());
  }
}

void writeFlightFile(const std::string& path, const FlightRecording& flight) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = encodeFlight(flight);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing writes out what is still buffered, so a failure there, such as a full disk, shows in
  // the test that follows. It throws a plain runtime_error, which a catch of FlightFormatError
  // does not take.
  out.close();
  if (!out) throw std::runtime_error(path + ": cannot be written (" + std::strerror(errno) + ")");
}

}  // namespace orbitrek
