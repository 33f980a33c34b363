/*
 * Sets the game's engine up in two steps that must keep their order: gameEngineSetup gathers what
 * the engine is built from, and prepareForGame then adds the game classes, the services' frame
 * hook and the flight recorder to the built engine. makeGameEngine does both.
 */
#include "game/game_engine.h"

#include "game/build_order.h"
#include "game/flight_recorder.h"
#include "game/game_components.h"
#include "platform/services/services.h"

namespace orbitrek {

EngineSetup gameEngineSetup(Content content, SettingsStore& store, Log& log, Services& services,
                            uint32_t seed) {
  EngineSetup setup;
  setup.content = std::move(content);
  // Store, log and services are held by bare pointer, so they must outlive the engine's use of
  // them.
  setup.store = &store;
  setup.log = &log;
  setup.services = &services;
  setup.seed = seed;
  setup.buildOrder = sceneBuildOrder();
  return setup;
}

void prepareForGame(Engine& engine, Services& services) {
  registerGameComponents(engine.registry());
  engine.onFrameStart = [&services] { services.advanceFrame(); };
  engine.watchFrames(std::make_unique<FlightRecorder>(engine));
}

std::unique_ptr<Engine> makeGameEngine(Content content, SettingsStore& store, Log& log,
                                       Services& services, uint32_t seed) {
  auto engine =
      std::make_unique<Engine>(gameEngineSetup(std::move(content), store, log, services, seed));
  prepareForGame(*engine, services);
  return engine;
}

}  // namespace orbitrek
