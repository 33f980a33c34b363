#pragma once
// The engine as the game runs on it, headless or in a window: every game
// class registered, scenes numbered in build order, and the outside services
// moved on at the start of every frame (their callbacks arrive there).

#include <cstdint>
#include <memory>

#include "platform/engine.h"

namespace orbitrek {

std::unique_ptr<Engine> makeGameEngine(Content content, SettingsStore& store, Log& log,
                                       Services& services, uint32_t seed);

}  // namespace orbitrek
