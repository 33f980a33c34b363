#include "game/content_folder.h"

#ifndef ORBITREK_CONTENT_DIR
#define ORBITREK_CONTENT_DIR "content"
#endif

namespace orbitrek {

std::string builtInContentDir() { return ORBITREK_CONTENT_DIR; }

}  // namespace orbitrek
