#include "desktop/options.h"

#include <cerrno>
#include <cstdlib>

namespace orbitrek {

const char* const kGameUsage =
    "usage: orbitrek [--scene NAME] [--content DIR] [--store PATH|:memory:] [--data DIR]\n"
    "                [--lang en|de] [--ads fill|nofill|broken] [--size WIDTHxHEIGHT] [--fullscreen]\n"
    "                [--screenshot FILE.png --frames N [--script FILE]]\n"
    "  F11 switches full screen; Escape is the back key; arrows or WASD fly, 1 and 2 fire\n"
    "  the shield and the turbo.\n";

namespace {

long wholeNumber(const std::string& flag, const std::string& value, long min, long max) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || end != value.c_str() + value.size() || errno != 0 || v < min || v > max)
    throw GameOptionsError(flag + ": expected a whole number from " + std::to_string(min) + " to " +
                           std::to_string(max) + ", got \"" + value + "\"");
  return v;
}

}  // namespace

GameOptions parseGameOptions(const std::vector<std::string>& args) {
  GameOptions o;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        throw GameOptionsError(flag + ": expected a value after it");
      return args[++i];
    };
    if (flag == "--scene") o.scene = value();
    else if (flag == "--content") o.contentDir = value();
    else if (flag == "--store") o.storePath = value();
    else if (flag == "--data") o.dataDir = value();
    else if (flag == "--script") o.scriptPath = value();
    else if (flag == "--screenshot") o.screenshot = value();
    else if (flag == "--frames") o.frames = wholeNumber(flag, value(), 1, 10'000'000);
    else if (flag == "--fullscreen") o.fullscreen = true;
    else if (flag == "--help" || flag == "-h") o.help = true;
    else if (flag == "--lang") {
      o.lang = value();
      if (o.lang != "en" && o.lang != "de") throw GameOptionsError("--lang: expected en or de, got \"" + o.lang + "\"");
    } else if (flag == "--ads") {
      const std::string& v = value();
      if (!parseAdvertFill(v, o.ads))
        throw GameOptionsError("--ads: expected fill, nofill or broken, got \"" + v + "\"");
    } else if (flag == "--size") {
      const std::string& v = value();
      size_t x = v.find('x');
      if (x == std::string::npos) throw GameOptionsError("--size: expected WIDTHxHEIGHT, got \"" + v + "\"");
      o.width = static_cast<int>(wholeNumber("--size", v.substr(0, x), 320, 7680));
      o.height = static_cast<int>(wholeNumber("--size", v.substr(x + 1), 240, 4320));
    } else {
      throw GameOptionsError("unknown argument \"" + flag + "\"");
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
