#pragma once
// The engine as the game runs on it, headless or in a window: every game
// class registered, scenes numbered in build order, and the outside services
// moved on at the start of every frame (their callbacks arrive there).
//
//   Engine engine(gameEngineSetup(Content(dir), store, log, services));
//   prepareForGame(engine, services);
// or, owned: auto engine = makeGameEngine(Content(dir), store, log, services, seed);

#include <cstdint>
#include <memory>

#include "platform/engine.h"

namespace orbitrek {

EngineSetup gameEngineSetup(Content content, SettingsStore& store, Log& log, Services& services,
                            uint32_t seed = 0);
// Registers the game classes and hooks the services to the frame start.
void prepareForGame(Engine& engine, Services& services);

std::unique_ptr<Engine> makeGameEngine(Content content, SettingsStore& store, Log& log,
                                       Services& services, uint32_t seed);

}  // namespace orbitrek
