#pragma once
// A level scene run headless for the landing, level-end, run-end and
// tutorial tests: the test world (tests/support) over the game's content or
// the scenes of tests/fixtures/flight/landing (which use the game's
// prefabs), with helpers to look at the end panels.

#include <gtest/gtest.h>
#include <string>

#include "flight/player.h"
#include "support/test_world.h"

namespace orbitrek::test {

inline const std::string kLandingFixtures = testFixtures("flight/landing");

struct LandingSetup {
  std::string scene = "Sky";
  StoreSnapshot store;
  bool fixture = true;  // false: the game's own content
  std::string lang = "en";
  std::string ads = "fill";
};

class LandingWorld : public TestWorld {
 public:
  explicit LandingWorld(LandingSetup setup = {})
      : TestWorld({.scene = setup.scene,
                   .content = setup.fixture ? kLandingFixtures : std::string(),
                   .store = setup.store,
                   .lang = setup.lang,
                   .ads = setup.ads}) {}

  Rigidbody2D& body() { return *player().body(); }
  const std::vector<std::string>& loads() { return engine().loads(); }
  int analyticsCount(const std::string& event) { return eventCount(event); }
  // Taps a button as a finger would.
  void click(const std::string& path) {
    GameObject* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    engine().click(*o);
  }
};

}  // namespace orbitrek::test
