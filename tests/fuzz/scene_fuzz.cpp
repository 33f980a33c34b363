// Fuzzes the scene and prefab reader: any document either loads or is
// refused with a SceneLoadError, and whatever loads the physics engine
// takes without aborting. Prefabs the document names come from the real
// content, so the reader's prefab expansion and "set" are fuzzed too.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/content_folder.h"
#include "game/game_components.h"
#include "platform/engine.h"
#include "platform/json_text.h"
#include "platform/memory_store.h"
#include "platform/scene_loader.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static MemoryStore store;
  static Log log;
  static Engine* engine = [] {
    EngineSetup setup;
    setup.content = Content(builtInContentDir());
    setup.store = &store;
    setup.log = &log;
    auto* e = new Engine(std::move(setup));
    registerGameComponents(e->registry());
    return e;
  }();
  log.clear();

  const std::string file = "fuzz.json";
  JsonFile read = parseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), file);
  if (!read.error.empty()) return 0;
  Scene scene(*engine, "Fuzz", -1);
  try {
    SceneLoader(engine->content(), engine->registry()).loadSceneDocument(scene, read.value, file);
  } catch (const SceneLoadError&) {
    return 0;
  }
  // What the reader let through must be something Box2D accepts.
  engine->physics().attach(scene.root());
  for (int i = 0; i < 3; ++i) engine->physics().step(0.02f);
  scene.destroyAll();
  engine->physics().clear();
  return 0;
}
