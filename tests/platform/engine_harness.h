#pragma once
// An engine over a small fixture content folder, and the Recorder: a test
// component that writes every call it gets into one shared list, as
// "label:event" ("Crate:triggerEnter:Zone", "A:SetInt(7)"), so that a test
// can read back the order in which the engine called things.

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/physics.h"
#include "platform/scene.h"

namespace orbitrek::test {

class Recorder;

// Every call any Recorder got since the last clear.
inline std::vector<std::string>& recorded() {
  static std::vector<std::string> calls;
  return calls;
}

// Runs after a Recorder wrote an event ("start", "update", ...), so that a
// test can make a component act at one precise point of the frame.
using RecorderScript = std::function<void(Recorder&, const std::string& event)>;
inline RecorderScript& recorderScript() {
  static RecorderScript script;
  return script;
}

class Recorder : public Component {
 public:
  std::string label;
  int number = 0;
  float amount = 0;
  bool flag = false;
  Vec2 force;          // added to this object's body in every fixedUpdate
  Vec2 startVelocity;  // given to this object's body in start
  std::vector<int> list;

  void start() override {
    if (!(startVelocity == Vec2{}))
      if (auto* rb = gameObject().get<Rigidbody2D>()) rb->setVelocity(startVelocity);
    note("start");
  }
  void update() override { note("update"); }
  void fixedUpdate() override {
    if (!(force == Vec2{}))
      if (auto* rb = gameObject().get<Rigidbody2D>()) rb->addForce(force);
    note("fixedUpdate");
  }
  void onTriggerEnter(GameObject& other) override { note("triggerEnter:" + other.name()); }
  void onTriggerLeave(GameObject& other) override { note("triggerLeave:" + other.name()); }
  void onCollisionEnter(GameObject& other) override { note("collisionEnter:" + other.name()); }
  void onCollisionLeave(GameObject& other) override { note("collisionLeave:" + other.name()); }
  void onDestroy() override { note("onDestroy"); }

  void ping() { note("Ping"); }
  void setInt(int v) { note("SetInt(" + std::to_string(v) + ")"); }
  void setFloat(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    note(std::string("SetFloat(") + text + ")");
  }
  void setText(const std::string& v) { note("SetText(" + v + ")"); }

 private:
  void note(const std::string& event) {
    recorded().push_back(label + ":" + event);
    if (recorderScript()) recorderScript()(*this, event);
  }
};

inline void registerRecorder(ComponentRegistry& registry) {
  registry.add<Recorder>("Recorder")
      .field("label", &Recorder::label)
      .field("number", &Recorder::number)
      .field("amount", &Recorder::amount)
      .field("flag", &Recorder::flag)
      .field("force", &Recorder::force)
      .field("startVelocity", &Recorder::startVelocity)
      .field("list", &Recorder::list)
      .handler("Ping", &Recorder::ping)
      .handler("SetInt", &Recorder::setInt)
      .handler("SetFloat", &Recorder::setFloat)
      .handler("SetText", &Recorder::setText);
}

inline std::string fixtureFolder(const std::string& name) {
  return std::string(ORBITREK_TEST_FIXTURES) + "/platform/" + name;
}

// An engine over tests/fixtures/platform/engine with the Recorder registered.
// The recorded calls and the script are reset for every test.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(setup(store_, log_)) {
    registerRecorder(engine_.registry());
    recorded().clear();
    recorderScript() = nullptr;
  }
  ~EngineTest() override { recorderScript() = nullptr; }

  static EngineSetup setup(SettingsStore& store, Log& log) {
    EngineSetup s;
    s.content = Content(fixtureFolder("engine"));
    s.store = &store;
    s.log = &log;
    s.buildOrder = {"First", "Second"};
    return s;
  }

  void load(const std::string& scene) {
    ASSERT_TRUE(engine_.loadSceneNow(scene)) << (log_.lines().empty() ? "" : log_.lines().back());
  }
  void frames(int count, double seconds = 0.02) {
    for (int i = 0; i < count; ++i) engine_.runFrame(seconds);
  }
  // An object by path, hidden ones included; fails the test when missing.
  GameObject& object(const std::string& path) {
    GameObject* o = engine_.scene().findIncludingHidden(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o ? *o : engine_.scene().root();
  }
  // The calls one label got, without the label ("start", "update", ...).
  static std::vector<std::string> callsOf(const std::string& label) {
    std::vector<std::string> result;
    for (const auto& call : recorded())
      if (call.rfind(label + ":", 0) == 0) result.push_back(call.substr(label.size() + 1));
    return result;
  }
  // The calls, without per-frame and per-step ones: what is left is the
  // story of starts, contacts, messages and destroys.
  static std::vector<std::string> events() {
    std::vector<std::string> result;
    for (const auto& call : recorded()) {
      bool frameCall = call.ends_with(":update") || call.ends_with(":fixedUpdate");
      if (!frameCall) result.push_back(call);
    }
    return result;
  }

  MemoryStore store_;
  Log log_;
  Engine engine_;
};

}  // namespace orbitrek::test
