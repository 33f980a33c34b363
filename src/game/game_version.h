#pragma once
// The game's version, as CMake's project() gives it ("1.2.0"): shown by
// --version, in the settings, and written into every recorded flight.

namespace orbitrek {

const char* gameVersion();

// What the game's physics were built for: the processor and the system
// ("x86_64-linux", "wasm32-web"). Builds of one version for two platforms
// can differ in the last digits of a float; the shared board tells a replay
// of another platform from an altered one by it.
const char* gamePlatform();

}  // namespace orbitrek
