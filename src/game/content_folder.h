#pragma once
// Where the game's own files are: the content folder (scenes, prefabs,
// texts, config.json) that orbitrek and orbitrek-sim play when no --content
// is given, and where a scene's prefabs are looked up when the scene's own
// folder lacks them; and the folder of the fonts the game ships.
//
// An installed program finds them beside itself, in PREFIX/share/orbitrek
// for PREFIX/bin/orbitrek, wherever PREFIX is. A program run from its build
// folder plays the source tree's content and the fonts the build copied.

#include <string>

namespace orbitrek {

std::string builtInContentDir();
std::string builtInFontDir();

// The share folder an installed program at `program` (a path to the
// executable) finds its files in: PREFIX/share/orbitrek.
std::string installedShareDir(const std::string& program);

}  // namespace orbitrek
