#pragma once
// The command line of the desktop game.
//
//   orbitrek [--scene NAME] [--content DIR] [--store PATH|:memory:] [--data DIR]
//            [--lang en|de|...] [--ads fill|nofill|broken] [--size WxH] [--fullscreen]
//            [--screenshot FILE --frames N [--script FILE]] [--help] [--version]

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/local_adverts.h"
#include "game/command_line.h"

namespace orbitrek {

// scene (empty: "MainMenu" when the content has it, else "Level901"),
// contentDir, scriptPath and lang (empty: the system's language) are read as
// orbitrek-sim reads them (game/command_line.h).
struct GameOptions : SharedOptions {
  std::string storePath;  // empty: progress.db in the data folder; ":memory:" keeps nothing
  std::string dataDir;    // empty: SDL's pref path for the game
  AdvertFill ads = AdvertFill::Normal;
  int width = 1280, height = 720;
  bool fullscreen = false;
  // The check mode: run `frames` frames of 0.02 s, fed by `script`, then
  // save the last frame to `screenshot` and end.
  std::string screenshot;
  long frames = 0;
};

using GameOptionsError = CommandLineError;

// argv[0] is the program name. Throws GameOptionsError naming the fault.
GameOptions parseGameOptions(const std::vector<std::string>& args);

extern const char* const kGameUsage;

}  // namespace orbitrek
