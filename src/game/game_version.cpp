#include "game/game_version.h"

#ifndef ORBITREK_VERSION
#define ORBITREK_VERSION "unknown"
#endif

namespace orbitrek {

const char* gameVersion() { return ORBITREK_VERSION; }

}  // namespace orbitrek
