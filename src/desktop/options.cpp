#include "desktop/options.h"

namespace orbitrek {

const char* const kGameUsage =
    "usage: orbitrek [--scene NAME] [--content DIR] [--store PATH|:memory:] [--data DIR]\n"
    "                [--lang en|de|...] [--ads fill|nofill|broken] [--size WIDTHxHEIGHT] [--fullscreen]\n"
    "                [--screenshot FILE.png --frames N [--script FILE]]\n"
    "  F11 switches full screen; Escape is the back key; arrows or WASD fly, 1 and 2 fire\n"
    "  the shield and the turbo.\n";

GameOptions parseGameOptions(const std::vector<std::string>& args) {
  GameOptions o;
  CommandLine line(args);
  while (line.next()) {
    if (line.readShared(o)) continue;
    if (line.is("--store")) o.storePath = line.value();
    else if (line.is("--data")) o.dataDir = line.value();
    else if (line.is("--screenshot")) o.screenshot = line.value();
    else if (line.is("--frames")) o.frames = line.wholeNumber(1, 10'000'000);
    else if (line.is("--fullscreen")) o.fullscreen = true;
    else if (line.is("--help") || line.is("-h")) o.help = true;
    else if (line.is("--ads")) {
      const std::string& v = line.value();
      if (!parseAdvertFill(v, o.ads))
        throw GameOptionsError("--ads: expected fill, nofill or broken, got \"" + v + "\"");
    } else if (line.is("--size")) {
      const std::string& v = line.value();
      size_t x = v.find('x');
      if (x == std::string::npos) throw GameOptionsError("--size: expected WIDTHxHEIGHT, got \"" + v + "\"");
      o.width = static_cast<int>(CommandLine::wholeNumber("--size", v.substr(0, x), 320, 7680));
      o.height = static_cast<int>(CommandLine::wholeNumber("--size", v.substr(x + 1), 240, 4320));
    } else {
      line.unknown();
    }
  }
  bool checkMode = !o.screenshot.empty() || o.frames > 0 || !o.scriptPath.empty();
  if (checkMode && (o.screenshot.empty() || o.frames <= 0))
    throw GameOptionsError("--screenshot FILE and --frames N go together (--script is optional)");
  if (!o.scene.empty() && o.scene.find_first_of("/\\.") != std::string::npos)
    throw GameOptionsError("--scene: expected a scene name, got \"" + o.scene + "\"");
  return o;
}

}  // namespace orbitrek
