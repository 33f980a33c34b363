#pragma once
// A level scene from tests/fixtures/flight/contacts (built from the game's
// own prefabs) with the chosen lander, for the contact tests: the test world
// (tests/support), and the lander's contact handlers called with an object
// of the scene as the physics would call them.

#include <gtest/gtest.h>
#include <string>

#include "flight/player.h"
#include "support/test_world.h"

namespace orbitrek::test {

inline const std::string kContactFixtures = testFixtures("flight/contacts");

class ContactsWorld : public TestWorld {
 public:
  explicit ContactsWorld(const std::string& scene, const StoreSnapshot& store,
                         const std::string& language = "en")
      : TestWorld({.scene = scene, .content = kContactFixtures, .store = store, .lang = language}) {
  }

  Rigidbody2D& body() { return *lander().get<Rigidbody2D>(); }
  // How often a sound of the lander played: sound(&LanderParts::coinSound).
  int sound(AudioSource* LanderParts::*part) { return (player().parts().*part)->playCount(); }

  // The lander's trigger enters or leaves the object.
  void enter(const std::string& path) { player().onTriggerEnter(object(path)); }
  void leave(const std::string& path) { player().onTriggerLeave(object(path)); }
};

}  // namespace orbitrek::test
