#pragma once
// A small world for the advert and social tests: an engine with every game
// class and the fake outside services, over a fixture scene folder. The
// services move on at the start of every frame, as in the game, so advert
// events arrive on the game thread a fixed number of frames after the call
// that caused them (platform/services/fakes/fake_ad_mode.h).
//
// The fixtures stand in for the lander and the menu controller with a
// MessageRecorder (tagged "Player" or "Menue2"): it answers the messages the
// adverts send by writing "<object> got <message>" to the log, so that what
// arrived is still readable after its scene is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "platform/engine.h"
#include "game/content_folder.h"
#include "game/game_engine.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/ui.h"
#include "progress/keys.h"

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

class ServicesWorld {
 public:
  ServicesWorld(const std::string& fixtureFolder, const std::string& language = "en",
                uint32_t seed = 0)
      : fakes_(log_), engine_(gameEngineSetup(Content(std::string(ORBITREK_TEST_FIXTURES) + "/" + fixtureFolder,
                                                      builtInContentDir()),
                                      store_, log_, fakes_.services(), seed)) {
    fakes_.appFacts().setLanguage(language);
    prepareForGame(engine_, fakes_.services());
    engine_.registry()
        .add<MessageRecorder>("MessageRecorder")
        .handler("CloseHighscore", &MessageRecorder::closeHighscore)
        .handler("CloseHighscoreLander", &MessageRecorder::closeHighscoreLander)
        .handler("UpdateDiamanten", &MessageRecorder::updateDiamanten);
  }

  // Loads a scene at once; the test fails when the fixture does not load.
  void load(const std::string& scene) {
    ASSERT_TRUE(engine_.loadSceneNow(scene)) << (log_.lines().empty() ? "" : log_.lines().back());
  }

  // Frames of 0.02 s: one physics step each, and one frame of the fakes.
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) engine_.runFrame(0.02);
  }

  Engine& engine() { return engine_; }
  FakeServices& fakes() { return fakes_; }
  MemoryStore& store() { return store_; }
  Log& log() { return log_; }
  int diamanten() const { return store_.getInt(keys::kDiamanten); }

  GameObject& object(const std::string& path) {
    GameObject* o = engine_.scene().findIncludingHidden(path);
    if (!o) throw std::runtime_error("no object " + path + " in the fixture");
    return *o;
  }
  template <class T>
  T& component(const std::string& path) {
    T* c = object(path).get<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  Button& button(const std::string& path) { return component<Button>(path); }
  std::string text(const std::string& path) { return component<Text>(path).text; }
  // Shows a hidden panel, as the level does when it opens it.
  void show(const std::string& path) { object(path).setActive(true); }
  // A tap on a button; false when it was not active and interactable.
  bool click(const std::string& path) { return engine_.click(object(path)); }

  // The messages the recorders got, in order ("Lander got CloseHighscore").
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& line : log_.lines())
      if (line.find(" got ") != std::string::npos) out.push_back(line);
    return out;
  }
  bool logHas(const std::string& line) const {
    const auto& lines = log_.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  long logCount(const std::string& line) const {
    const auto& lines = log_.lines();
    return std::count(lines.begin(), lines.end(), line);
  }

 private:
  MemoryStore store_;
  Log log_;
  FakeServices fakes_;
  Engine engine_;
};

}  // namespace orbitrek::test
