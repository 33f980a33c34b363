#include "sim/options.h"

#include <cmath>
#include <cstdlib>

#include "platform/utf8.h"

namespace orbitrek {

const char* const kSimUsage =
    "usage: orbitrek-sim --scene NAME [--content DIR] [--store IN.json|FILE.db|:memory:]\n"
    "                    [--store-out OUT.json] [--script FILE] [--frames N] [--dt SECONDS]\n"
    "                    [--lang en|de|...] [--seed N] [--dump OBJECT_PATH ...] [--autopilot]\n"
    "                    [--ads fill|fail|skip|none] [--signed-in yes|no|fails]\n"
    "                    [--existing-folders NAME ...]\n";

SimOptions parseSimOptions(const std::vector<std::string>& args) {
  SimOptions o;
  CommandLine line(args);
  while (line.next()) {
    if (line.readShared(o)) continue;
    if (line.is("--store")) o.storeIn = line.value();
    else if (line.is("--store-out")) o.storeOut = line.value();
    else if (line.is("--frames")) o.frames = line.wholeNumber(0, 100000000);
    else if (line.is("--seed")) o.seed = static_cast<uint32_t>(line.wholeNumber(0, 4294967295L));
    else if (line.is("--dt")) {
      const std::string& v = line.value();
      char* end = nullptr;
      double dt = std::strtod(v.c_str(), &end);
      if (v.empty() || end != v.c_str() + v.size() || !std::isfinite(dt) || dt <= 0 || dt > 1)
        throw OptionsError("--dt: expected seconds above 0 and at most 1, got \"" + v + "\"");
      o.dt = dt;
    } else if (line.is("--ads")) {
      o.ads = line.value();
      if (o.ads != "fill" && o.ads != "fail" && o.ads != "skip" && o.ads != "none")
        throw OptionsError("--ads: expected fill, fail, skip or none, got \"" + o.ads + "\"");
    } else if (line.is("--signed-in")) {
      o.signedIn = line.value();
      if (o.signedIn != "yes" && o.signedIn != "no" && o.signedIn != "fails")
        throw OptionsError("--signed-in: expected yes, no or fails, got \"" + o.signedIn + "\"");
    } else if (line.is("--existing-folders")) {
      for (std::string& folder : line.words("one or more folder names")) o.existingFolders.push_back(std::move(folder));
    } else if (line.is("--dump")) {
      for (std::string& path : line.words("one or more object paths")) {
        // The paths are the keys of the output's "objects", which is UTF-8.
        if (!isValidUtf8(path))
          throw OptionsError("--dump: expected object paths in UTF-8, got one with other bytes");
        o.dumps.push_back(std::move(path));
      }
    } else if (line.is("--autopilot")) {
      o.autopilot = true;
    } else {
      line.unknown();
    }
  }
  if (o.scene.empty()) throw OptionsError("--scene: a scene name is required");
  if (!o.storeOut.empty() && (o.storeOut.size() < 5 || o.storeOut.substr(o.storeOut.size() - 5) != ".json"))
    throw OptionsError("--store-out: expected a FILE.json, got \"" + o.storeOut + "\"");
  return o;
}

}  // namespace orbitrek
