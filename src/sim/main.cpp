// orbitrek-sim: runs a scene headless with a scripted input and prints the
// result as one JSON document. Exit status 2 on bad input, nothing written.

#include <cstdio>
#include <iostream>

#include "sim/options.h"
#include "sim/runner.h"

int main(int argc, char** argv) {
  using namespace orbitrek;
  std::vector<std::string> args(argv, argv + argc);
  try {
    SimOptions options = parseSimOptions(args);
    if (options.help) {
      std::cout << kSimUsage;
      return 0;
    }
    if (options.version) {
      std::cout << versionLine("orbitrek-sim") << "\n";
      return 0;
    }
    SimRunner sim(std::move(options));
    sim.runAll();
    sim.writeRecording();
    sim.finish();
    // Script and dump paths are checked for UTF-8 before the run; text from
    // anywhere else that is not UTF-8 is printed with U+FFFD in its place
    // rather than failing after the store has been written.
    std::cout << sim.result().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    return 0;
  } catch (const OptionsError& e) {
    std::cerr << "orbitrek-sim: " << e.what() << "\nTry 'orbitrek-sim --help' for the options.\n";
  } catch (const SimError& e) {
    std::cerr << "orbitrek-sim: " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "orbitrek-sim: " << e.what() << "\n";
  }
  return 2;
}
