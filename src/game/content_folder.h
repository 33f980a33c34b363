#pragma once
// The content folder the game was built with (scenes, prefabs, config.json):
// what orbitrek and orbitrek-sim play when no --content is given, and where
// a scene's prefabs are looked up when the scene's own folder lacks them.

#include <string>

namespace orbitrek {

std::string builtInContentDir();

}  // namespace orbitrek
