#pragma once
// The command line of orbitrek-sim (see README.md for every flag).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace orbitrek {

struct SimOptions {
  std::string scene;
  std::string contentDir;     // empty: the built-in content folder
  std::string storeIn;        // FILE.json, FILE.db or :memory:; empty: a fresh store
  std::string storeOut;       // FILE.json written at the end
  StoreSnapshot initialStore; // what a fresh store holds when storeIn is empty (tests)
  std::string scriptPath;
  long frames = 1;
  double dt = 0.02;
  std::string lang = "en";
  uint32_t seed = 0;
  std::vector<std::string> dumps;
  bool autopilot = false;
  std::string ads = "fill";   // fill, fail, skip, none: how the stand-in advert networks behave
};

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// argv[0] is the program name. Throws OptionsError naming the fault.
SimOptions parseSimOptions(const std::vector<std::string>& args);

extern const char* const kSimUsage;

}  // namespace orbitrek
