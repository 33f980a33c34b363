#pragma once
// The command line of orbitrek-sim (see README.md for every flag).

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/command_line.h"
#include "platform/settings_store.h"

namespace orbitrek {

class Engine;
class FakeServices;

// scene, contentDir, scriptPath and lang are read as the desktop game reads
// them (game/command_line.h); lang is "en" unless asked otherwise.
struct SimOptions : SharedOptions {
  SimOptions() { lang = "en"; }
  std::string storeIn;         // FILE.json, FILE.db or :memory:; empty: a fresh store
  std::string storeOut;        // FILE.json written at the end
  StoreSnapshot initialStore;  // what a fresh store holds when storeIn is empty (tests)
  // Tests: called once the engine is made, before the first scene is built,
  // to register stand-in components or set up the fakes. An empty scene
  // (never from the command line) loads none: the caller loads its own.
  std::function<void(Engine&, FakeServices&)> prepare;
  long frames = 1;
  double dt = 0.02;
  uint32_t seed = 0;
  std::vector<std::string> dumps;
  bool autopilot = false;
  // A recorded flight to fly again (its scene, store, seed and inputs), and
  // where to write the flight this run flies.
  std::string replayPath;
  std::string recordPath;
  std::string ads = "fill";  // fill, fail, skip, none: how the stand-in advert networks behave
  // The stand-in game services: "yes" signed in from the start, "no" signed
  // out (a sign-in succeeds), "fails" signed out with every sign-in failing.
  std::string signedIn = "no";
  // A shared leaderboard server the scores go to besides the stand-in's
  // local record; empty: none.
  std::string board;
  // Folders the stand-in screen capture takes as existing already.
  std::vector<std::string> existingFolders;
};

using OptionsError = CommandLineError;

// argv[0] is the program name. Throws OptionsError naming the fault.
SimOptions parseSimOptions(const std::vector<std::string>& args);

extern const char* const kSimUsage;

}  // namespace orbitrek
