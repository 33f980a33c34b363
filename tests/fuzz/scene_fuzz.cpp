// Fuzzes the scene and prefab reader: any document either loads or is
// refused with a SceneLoadError, and whatever loads is played for a few
// frames (start-up of every component, physics steps, contacts) without a
// crash or a sanitizer report. Prefabs the document names come from the
// real content, so the reader's prefab expansion and "set" are fuzzed too.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/content_folder.h"
#include "game/game_engine.h"
#include "platform/engine.h"
#include "platform/json_text.h"
#include "platform/memory_store.h"
#include "platform/scene_loader.h"
#include "platform/services/services.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Log log;
  static Services services(log);
  static auto store = std::make_unique<MemoryStore>();
  static std::unique_ptr<Engine> engine =
      makeGameEngine(Content(builtInContentDir()), *store, log, services, 0);
  log.clear();

  const std::string file = "fuzz.json";
  JsonFile read = parseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), file);
  if (!read.error.empty()) return 0;
  auto scene = std::make_unique<Scene>(*engine, "Fuzz", -1);
  try {
    SceneLoader(engine->content(), engine->registry()).loadSceneDocument(*scene, read.value, file);
  } catch (const SceneLoadError&) {
    return 0;
  }
  // Every input starts from an empty store, as a first start of the game.
  auto fresh = std::make_unique<MemoryStore>();
  engine->setStore(*fresh);
  store = std::move(fresh);
  engine->enterScene(std::move(scene));
  for (int i = 0; i < 3; ++i) engine->runFrame(0.02);
  return 0;
}
