#include "sim/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace orbitrek {

const char* const kSimUsage =
    "usage: orbitrek-sim --scene NAME [--content DIR] [--store IN.json|FILE.db|:memory:]\n"
    "                    [--store-out OUT.json] [--script FILE] [--frames N] [--dt SECONDS]\n"
    "                    [--lang en|de] [--seed N] [--dump OBJECT_PATH ...] [--autopilot]\n"
    "                    [--ads fill|fail|skip|none]\n";

namespace {

long parseCount(const std::string& flag, const std::string& value, long min, long max) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || end != value.c_str() + value.size() || errno != 0 || v < min || v > max)
    throw OptionsError(flag + ": expected a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", got \"" + value + "\"");
  return v;
}

}  // namespace

SimOptions parseSimOptions(const std::vector<std::string>& args) {
  SimOptions o;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& flag = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        throw OptionsError(flag + ": expected a value after it");
      return args[++i];
    };
    if (flag == "--scene") o.scene = value();
    else if (flag == "--content") o.contentDir = value();
    else if (flag == "--store") o.storeIn = value();
    else if (flag == "--store-out") o.storeOut = value();
    else if (flag == "--script") o.scriptPath = value();
    else if (flag == "--frames") o.frames = parseCount(flag, value(), 0, 100000000);
    else if (flag == "--seed") o.seed = static_cast<uint32_t>(parseCount(flag, value(), 0, 4294967295L));
    else if (flag == "--dt") {
      const std::string& v = value();
      char* end = nullptr;
      double dt = std::strtod(v.c_str(), &end);
      if (v.empty() || end != v.c_str() + v.size() || !std::isfinite(dt) || dt <= 0 || dt > 1)
        throw OptionsError("--dt: expected seconds above 0 and at most 1, got \"" + v + "\"");
      o.dt = dt;
    } else if (flag == "--lang") {
      o.lang = value();
      if (o.lang != "en" && o.lang != "de") throw OptionsError("--lang: expected en or de, got \"" + o.lang + "\"");
    } else if (flag == "--ads") {
      o.ads = value();
      if (o.ads != "fill" && o.ads != "fail" && o.ads != "skip" && o.ads != "none")
        throw OptionsError("--ads: expected fill, fail, skip or none, got \"" + o.ads + "\"");
    } else if (flag == "--dump") {
      // Every word up to the next flag is a path.
      size_t before = o.dumps.size();
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.dumps.push_back(args[++i]);
      if (o.dumps.size() == before) throw OptionsError("--dump: expected one or more object paths");
    } else if (flag == "--autopilot") {
      o.autopilot = true;
    } else {
      throw OptionsError("unknown argument \"" + flag + "\"");
    }
  }
  if (o.scene.empty()) throw OptionsError("--scene: a scene name is required");
  if (!o.storeOut.empty() && (o.storeOut.size() < 5 || o.storeOut.substr(o.storeOut.size() - 5) != ".json"))
    throw OptionsError("--store-out: expected a FILE.json, got \"" + o.storeOut + "\"");
  return o;
}

}  // namespace orbitrek
