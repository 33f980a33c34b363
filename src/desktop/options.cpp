/*
 * Turns the command line into a GameOptions record and holds the help text. parseGameOptions walks
 * the arguments once through a CommandLine, which first tries the shared options and then leaves
 * the rest to the desktop ones. Rules that tie several options together are checked after the
 * walk, so the order of the arguments does not matter to them. Faults found here are thrown as
 * GameOptionsError.
 */
#include "desktop/options.h"

namespace orbitrek {

// Adjacent literals join into one string, so a printed line ends only where \n stands. The text
// repeats values kept elsewhere, such as the 1280x720 of GameOptions, and has to follow when they
// change.
const char* const kGameUsage =
    "usage: orbitrek [--scene NAME] [--content DIR] [--store PATH|:memory:] [--data DIR]\n"
    "                [--lang en|de|...] [--ads fill|nofill|broken] [--size WIDTHxHEIGHT] "
    "[--fullscreen]\n"
    "                [--screenshot FILE.png --frames N [--script FILE]] [--help] [--version]\n"
    "Orbitrek, a two-dimensional lander game. A value goes after the option or after an\n"
    "equals sign: --scene Level901 or --scene=Level901.\n"
    "\n"
    "  --scene NAME        start in this scene (default: the main menu)\n"
    "  --content DIR       play the scenes, prefabs and texts of DIR (default: the installed "
    "ones)\n"
    "  --store PATH        keep progress in this SQLite file; :memory: keeps nothing\n"
    "                      (default: progress.db in the data folder)\n"
    "  --data DIR          the data folder: progress, config.json, analytics.jsonl, the logs\n"
    "                      (default: ~/.local/share/Orbitrek/orbitrek)\n"
    "  --lang CODE         play in this language (default: the system's)\n"
    "  --ads MODE          the stand-in adverts: fill, nofill or broken\n"
    "  --size WxH          the window's size in pixels (default 1280x720)\n"
    "  --fullscreen        start in full screen\n"
    "  --screenshot FILE.png --frames N [--script FILE]\n"
    "                      the check mode: N frames of 0.02 s fed by the script, then the last\n"
    "                      frame saved as a PNG; SDL_VIDEODRIVER=offscreen runs it without a "
    "display\n"
    "  -h, --help          print this and end\n"
    "  --version           print the version and end\n"
    "\n"
    "Controls\n"
    "  Touch or mouse      a finger on the left half pushes left, on the right half pushes\n"
    "                      right, both halves fire the main engine; tap a button to press it\n"
    "  Keyboard            arrows or WASD fly (up or W fires the main engine);\n"
    "                      1 fires the shield, 2 the turbo; Escape goes back (out of a level, "
    "too);\n"
    "                      Tab and Shift+Tab (and the arrows in menus) move between buttons,\n"
    "                      Enter or Space presses one; F11 switches full screen\n"
    "  Game pad            the left stick or the cross flies (and moves between buttons in\n"
    "                      menus); A fires the shield, B or X the turbo; Y presses the focused\n"
    "                      button; Back or Start goes back\n"
    "A level pauses when the window loses focus or is minimised; the pause button plays on.\n";

GameOptions parseGameOptions(const std::vector<std::string>& args) {
  GameOptions o;
  CommandLine line(args);
  while (line.next()) {
    // True means the option has been dealt with, so the chain below sees only what the shared
    // reader left.
    if (line.readShared(o)) continue;
    if (line.is("--store"))
      o.storePath = line.value();
    else if (line.is("--data"))
      o.dataDir = line.value();
    else if (line.is("--screenshot"))
      o.screenshot = line.value();
    else if (line.is("--frames"))
      o.frames = line.wholeNumber(1, 10'000'000);
    else if (line.is("--fullscreen"))
      o.fullscreen = true;
    else if (line.is("--ads")) {
      const std::string& v = line.value();
      if (!parseAdvertFill(v, o.ads))
        throw GameOptionsError("--ads: expected fill, nofill or broken, got \"" + v + "\"");
    } else if (line.is("--size")) {
      const std::string& v = line.value();
      // Splits at the first small x: "800x600" gives "800" and "600", while "800X600" has none and
      // is refused.
      size_t x = v.find('x');
      if (x == std::string::npos)
        throw GameOptionsError("--size: expected WIDTHxHEIGHT, got \"" + v + "\"");
      // The limits passed lie far inside the range of int, so the narrowing casts lose nothing.
      o.width = static_cast<int>(CommandLine::wholeNumber("--size", v.substr(0, x), 320, 7680));
      o.height = static_cast<int>(CommandLine::wholeNumber("--size", v.substr(x + 1), 240, 4320));
    } else {
      line.unknown();
    }
  }
  // Help and version end the program, so the checks on combinations are skipped: "--frames 5
  // --help" is accepted and prints the help.
  if (o.help || o.version) return o;
  // Any of the three options asks for the check mode, which then needs both a file and a frame
  // count. A count still at its default 0 means --frames was not given, so --script alone is
  // refused.
  bool checkMode = !o.screenshot.empty() || o.frames > 0 || !o.scriptPath.empty();
  if (checkMode && (o.screenshot.empty() || o.frames <= 0))
    throw GameOptionsError("--screenshot FILE and --frames N go together (--script is optional)");
  // A scene is a bare name, so anything with a slash, backslash or dot is refused, "Level901.json"
  // included. An empty name stands for the default scene and passes.
  if (!o.scene.empty() && o.scene.find_first_of("/\\.") != std::string::npos)
    throw GameOptionsError("--scene: expected a scene name, got \"" + o.scene + "\"");
  return o;
}

}  // namespace orbitrek
