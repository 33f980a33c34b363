// Fuzzes the replay reader: any bytes are read or refused with a
// FlightFormatError, and a recording that was read encodes to bytes that
// read back as the same recording, frame for frame.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/flight_recording.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  FlightRecording flight;
  try {
    flight = decodeFlight(bytes);
  } catch (const FlightFormatError&) {
    return 0;
  }
  const std::string again = encodeFlight(flight);
  // A store may hold a NaN, which equals nothing: compare by the bytes.
  if (encodeFlight(decodeFlight(again)) != again) std::abort();
  FrameReader frames(flight);
  long count = 0;
  while (frames.next()) ++count;
  if (count != flight.frameCount) std::abort();
  return 0;
}
