#pragma once
// A small world for the advert and social tests: the test world
// (tests/support) over a fixture scene folder, with no scene until the test
// loads one. The
// services move on at the start of every frame, as in the game, so advert
// events arrive on the game thread a fixed number of frames after the call
// that caused them (platform/services/fakes/fake_ad_mode.h).
//
// The fixtures stand in for the lander and the menu controller with a
// MessageRecorder (tagged "Player" or "Menue2"): it answers the messages the
// adverts send by writing "<object> got <message>" to the log, so that what
// arrived is still readable after its scene is gone.

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "progress/keys.h"
#include "support/test_world.h"

namespace orbitrek::test {

class MessageRecorder : public Component {
 public:
  void record(const char* message) {
    engine().log().write(gameObject().name() + " got " + message);
  }
  void closeHighscore() { record("CloseHighscore"); }
  void closeHighscoreLander() { record("CloseHighscoreLander"); }
  void updateDiamanten() { record("UpdateDiamanten"); }
};

class ServicesWorld : public TestWorld {
 public:
  ServicesWorld(const std::string& fixtures, const std::string& language = "en", uint32_t seed = 0)
      : TestWorld({.content = testFixtures(fixtures),
                   .lang = language,
                   .seed = seed,
                   .prepare = addRecorder}) {}

  int diamanten() { return store().getInt(keys::kDiamanten); }
  Button& button(const std::string& path) { return component<Button>(path); }
  std::string text(const std::string& path) { return component<Text>(path).text; }
  // Shows a hidden panel, as the level does when it opens it.
  void show(const std::string& path) { object(path).setActive(true); }

  // The messages the recorders got, in order ("Lander got CloseHighscore").
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& line : log().lines())
      if (line.find(" got ") != std::string::npos) out.push_back(line);
    return out;
  }

 private:
  static void addRecorder(Engine& engine, FakeServices&) {
    engine.registry()
        .add<MessageRecorder>("MessageRecorder")
        .handler("CloseHighscore", &MessageRecorder::closeHighscore)
        .handler("CloseHighscoreLander", &MessageRecorder::closeHighscoreLander)
        .handler("UpdateDiamanten", &MessageRecorder::updateDiamanten);
  }
};

}  // namespace orbitrek::test
