#pragma once
// The game's version, as CMake's project() gives it ("1.2.0"): shown by
// --version, in the settings, and written into every recorded flight.

namespace orbitrek {

const char* gameVersion();

}  // namespace orbitrek
