/*
 * Turns the argument list of the headless runner into one SimOptions and holds its help text. A
 * loop offers each argument to the reader shared with the desktop game, then to a chain of
 * comparisons that checks single values. What depends on several options is checked after the
 * loop, since they may come in any order. A fault found here is thrown as OptionsError, which
 * main() turns into a message and exit status 2.
 */
#include "sim/options.h"

#include <cmath>
#include <cstdlib>

#include "platform/utf8.h"

namespace orbitrek {

// The defaults, ranges and words in this text are repeated by hand from SimOptions and the checks
// below, so a change to one needs the other.
const char* const kSimUsage =
    "usage: orbitrek-sim --scene NAME [--content DIR] [--store IN.json|FILE.db|:memory:]\n"
    "                    [--store-out OUT.json] [--script FILE] [--frames N] [--dt SECONDS]\n"
    "                    [--lang en|de|...] [--seed N] [--dump OBJECT_PATH ...] [--autopilot]\n"
    "                    [--ads fill|fail|skip|none] [--signed-in yes|no|fails]\n"
    "                    [--existing-folders NAME ...] [--board URL] [--record FILE]\n"
    "                    [--help] [--version]\n"
    "       orbitrek-sim --replay FILE [--content DIR] [--dump OBJECT_PATH ...]\n"
    "Plays a scene without a window for a number of frames, fed by an input script, and\n"
    "prints the result as JSON. A value goes after the option or after an equals sign:\n"
    "--scene Level901 or --scene=Level901.\n"
    "\n"
    "  --scene NAME             the scene to play (required)\n"
    "  --content DIR            the content folder (default: the installed one)\n"
    "  --store IN               start from this store: a JSON snapshot, a SQLite file or\n"
    "                           :memory: (default: a fresh store)\n"
    "  --store-out OUT.json     write the store's end state there\n"
    "  --script FILE            the input script, one FRAME COMMAND ARGS a line\n"
    "  --frames N               frames to play (default 1)\n"
    "  --dt SECONDS             each frame's real time, above 0 and at most 1 (default 0.02)\n"
    "  --lang CODE              the language (default en)\n"
    "  --seed N                 the random seed (default 0)\n"
    "  --dump PATH ...          objects (PATH or PATH:Component.field) to report\n"
    "  --autopilot              the game's pilot flies the level: every coin, then a\n"
    "                           gentle landing; the output adds its plan\n"
    "  --record FILE            write the flight of the run there (a replay file)\n"
    "  --replay FILE            fly a recorded flight again from its own scene, store and\n"
    "                           inputs, and tell whether it ended as recorded\n"
    "  --ads MODE               the stand-in adverts: fill, fail, skip or none\n"
    "  --signed-in MODE         the stand-in game services: yes, no or fails\n"
    "  --existing-folders NAME ...  folders the screen capture takes as existing\n"
    "  --board URL              send the scores to this leaderboard server (http://HOST:PORT)\n"
    "  -h, --help               print this and end\n"
    "  --version                print the version and end\n"
    "\n"
    "Script commands: touch X,Y ... (pixels of 1280x720; none lifts every finger),\n"
    "axis Horizontal|Vertical V, key escape|1|2, click PATH, send PATH MESSAGE [ARG],\n"
    "timescale S, navigate up|down|left|right|next|previous, submit.\n";

SimOptions parseSimOptions(const std::vector<std::string>& args) {
  SimOptions o;
  CommandLine line(args);
  while (line.next()) {
    // True means a shared option was taken; without the continue it would run on through the chain
    // to unknown().
    if (line.readShared(o)) continue;
    if (line.is("--store"))
      o.storeIn = line.value();
    else if (line.is("--store-out"))
      o.storeOut = line.value();
    else if (line.is("--frames"))
      o.frames = line.wholeNumber(0, 100000000);
    else if (line.is("--seed"))
      o.seed = static_cast<uint32_t>(line.wholeNumber(0, 4294967295LL));
    else if (line.is("--dt")) {
      const std::string& v = line.value();
      char* end = nullptr;
      double dt = std::strtod(v.c_str(), &end);
      // strtod() stops at the first character it cannot use, so for "0.02s" end points at the s,
      // short of the end. An empty text gets its own test because its start is also its end, and
      // NaN needs isfinite() because it is neither <= 0 nor > 1.
      if (v.empty() || end != v.c_str() + v.size() || !std::isfinite(dt) || dt <= 0 || dt > 1)
        throw OptionsError("--dt: expected seconds above 0 and at most 1, got \"" + v + "\"");
      o.dt = dt;
    } else if (line.is("--ads")) {
      o.ads = line.value();
      if (o.ads != "fill" && o.ads != "fail" && o.ads != "skip" && o.ads != "none")
        throw OptionsError("--ads: expected fill, fail, skip or none, got \"" + o.ads + "\"");
    } else if (line.is("--signed-in")) {
      o.signedIn = line.value();
      // SimRunner compares only with "yes" and "fails", so a misspelt word let through here would
      // quietly count as "no".
      if (o.signedIn != "yes" && o.signedIn != "no" && o.signedIn != "fails")
        throw OptionsError("--signed-in: expected yes, no or fails, got \"" + o.signedIn + "\"");
    } else if (line.is("--existing-folders")) {
      for (std::string& folder : line.words("one or more folder names"))
        o.existingFolders.push_back(std::move(folder));
    } else if (line.is("--dump")) {
      for (std::string& path : line.words("one or more object paths")) {
        // The paths are the keys of the output's "objects", which is UTF-8.
        if (!isValidUtf8(path))
          throw OptionsError("--dump: expected object paths in UTF-8, got one with other bytes");
        o.dumps.push_back(std::move(path));
      }
    } else if (line.is("--board")) {
      o.board = line.value();
      // rfind() from position 0 can match only at the very start, which makes this a prefix test.
      if (o.board.rfind("http://", 0) != 0 && o.board.rfind("https://", 0) != 0)
        throw OptionsError("--board: expected an http:// or https:// address, got \"" + o.board +
                           "\"");
    } else if (line.is("--autopilot")) {
      o.autopilot = true;
    } else if (line.is("--replay")) {
      o.replayPath = line.value();
    } else if (line.is("--record")) {
      o.recordPath = line.value();
    } else {
      line.unknown();
    }
  }
  // Help and version need no scene, so they leave before the checks on the whole set.
  if (o.help || o.version) return o;
  if (!o.replayPath.empty()) {
    // The recording says what to fly and from which store.
    if (!o.scene.empty() || !o.storeIn.empty() || !o.scriptPath.empty() || o.autopilot)
      throw OptionsError(
          "--replay: flies the recording's own scene, store and inputs; "
          "--scene, --store, --script and --autopilot do not go with it");
  } else if (o.scene.empty()) {
    // SimRunner itself accepts an empty scene, for callers that load their own; only the command
    // line insists on one.
    throw OptionsError("--scene: a scene name is required");
  }
  // The length test has to come first: for "a", 1 - 5 wraps round to a huge position and substr()
  // would throw std::out_of_range instead of this message.
  if (!o.storeOut.empty() &&
      (o.storeOut.size() < 5 || o.storeOut.substr(o.storeOut.size() - 5) != ".json"))
    throw OptionsError("--store-out: expected a FILE.json, got \"" + o.storeOut + "\"");
  return o;
}

}  // namespace orbitrek
