/*
 * Starts a level from the level select: the stored planet's factor plus the button's own level
 * gives the code that is saved and then picks the scene.
 */
#include "menu/button_level.h"

#include "platform/engine.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/planets.h"
#include "progress/scenes.h"

namespace orbitrek {

void ButtonLevel::Play() {
  SettingsStore& store = engine().store();
  lander = readLander(store, engine().log());
  planet = readPlanet(store, engine().log());
  planetlevelfaktor = planetFactor(planet);
  const int code = level + planetlevelfaktor;
  store.setInt(keys::kLevel, code);
  engine().loadScene(levelSceneName(code));
}

}  // namespace orbitrek
