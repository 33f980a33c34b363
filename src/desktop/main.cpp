// orbitrek: the desktop game. See desktop/options.h for the command line.

#include <iostream>

#include "desktop/desktop_game.h"
#ifdef __EMSCRIPTEN__
#include "desktop/browser_loop.h"
#endif
#include "desktop/options.h"

// Returns 0 after help or version, 1 without a display and 2 for bad options or a game that cannot
// start; otherwise the run supplies the code.
int main(int argc, char** argv) {
  using namespace orbitrek;
  GameOptions options;
  try {
    options = parseGameOptions(std::vector<std::string>(argv, argv + argc));
  } catch (const GameOptionsError& e) {
    std::cerr << "orbitrek: " << e.what() << "\nTry 'orbitrek --help' for the options.\n";
    return 2;
  }
  // Help and version are answered before a DesktopGame exists, so neither needs a display.
  if (options.help) {
    std::cout << kGameUsage;
    return 0;
  }
  if (options.version) {
    std::cout << versionLine("orbitrek") << "\n";
    return 0;
  }
  try {
#ifdef __EMSCRIPTEN__
    // The page's animation frames drive the game; main returns at once.
    if (options.screenshot.empty()) return runInBrowser(std::make_unique<DesktopGame>(options));
#endif
    DesktopGame game(options);
    // A screenshot name selects the check mode, the one mode that gets this far in the browser
    // build.
    return options.screenshot.empty() ? game.run() : game.runCheck();
  } catch (const NoDisplayError& e) {
    std::cerr << "orbitrek: " << e.what() << "\n";
    return 1;
  } catch (const GameStartError& e) {
    std::cerr << "orbitrek: " << e.what() << "\n";
    return 2;
  }
}
