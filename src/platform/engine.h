#pragma once
// The engine the game runs on: one scene at a time, the frame loop with its
// fixed physics steps, time, input, messages by name, and the services the
// components reach (settings store, log, outside services, randomness).
//
// A frame, in order: start-up of components that have not started; buttons
// under released fingers fire; fixed steps while the accumulator holds
// 0.02 s (each: fixedUpdate of every active behaviour, one physics step, the
// contact events of that step); update of every active behaviour; audio
// clocks; due destroys; then a scene load, if one was asked for.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/component_registry.h"
#include "platform/content.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/message.h"
#include "platform/physics_world.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/texts.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace orbitrek {

class Services;

// Watches the frames of the running game from outside it, as a recorder
// does: it hears of every scene before that scene's start-up, of every frame
// before anything of it runs (the input set for the frame is all there), and
// of the frame's end just before the store commits the frame's writes.
class FrameWatcher {
 public:
  virtual ~FrameWatcher() = default;
  virtual void sceneBegins(Scene& scene) = 0;
  virtual void frameBegins(double realSeconds) = 0;
  virtual void frameEnds() = 0;
};

struct EngineSetup {
  Content content;
  SettingsStore* store = nullptr;  // required
  Log* log = nullptr;              // required
  Services* services = nullptr;    // null: stand-ins that log each call
  uint32_t seed = 0;
  // Scene names in build order, for a scene's build index (-1 when absent).
  std::vector<std::string> buildOrder;
};

class Engine {
 public:
  explicit Engine(EngineSetup setup);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  ComponentRegistry& registry() { return registry_; }
  const Content& content() const { return content_; }

  // Loads a scene at once. An unknown scene name or a broken scene file is
  // logged and changes nothing; returns whether the scene was loaded.
  bool loadSceneNow(std::string_view name);
  // The two halves of loadSceneNow, for a caller that must know a scene is
  // sound before it opens what the scene's start-up touches (the store):
  // buildScene reads the file and changes nothing (null and `error` on a
  // fault); enterScene makes the built scene the running one.
  std::unique_ptr<Scene> buildScene(std::string_view name, std::string& error);
  void enterScene(std::unique_ptr<Scene> scene) { switchTo(std::move(scene)); }
  // Loads a scene at the end of this frame (the last request wins).
  void loadScene(std::string_view name);
  bool hasScene() const { return scene_ != nullptr; }
  Scene& scene() { return *scene_; }
  // Every scene loaded since the engine started, in order.
  const std::vector<std::string>& loads() const { return loads_; }

  // A new object from a prefab ("coin"), below `parent` or as a root object.
  // Null (and a log line) when the prefab is missing or broken.
  GameObject* instantiate(std::string_view prefab, Vec3 position, GameObject* parent = nullptr);

  void runFrame(double realSeconds);
  // Called at the very start of every frame, before anything else (the
  // outside services deliver their callbacks there).
  std::function<void()> onFrameStart;
  // The one frame watcher (the game's flight recorder); null: none. Hands
  // back the one it replaces.
  std::unique_ptr<FrameWatcher> watchFrames(std::unique_ptr<FrameWatcher> watcher) {
    return std::exchange(watcher_, std::move(watcher));
  }
  FrameWatcher* frameWatcher() const { return watcher_.get(); }

  // Calls every handler of that name on the object's components; logs one
  // line when there is none.
  void send(GameObject& target, std::string_view method, const MessageArg& arg = {});
  // Fires a button's (or a toggle's) bindings as a tap would; false when the
  // object is not an active, interactable control.
  bool click(GameObject& control);
  // Sets a slider's value as a drag would, and fires its bindings.
  bool slide(GameObject& slider, float value);

  Time& time() { return time_; }
  Input& input() { return input_; }
  AudioState& audio() { return audio_; }
  PhysicsWorld& physics() { return *physics_; }
  SettingsStore& store() { return *store_; }
  void setStore(SettingsStore& store) { store_ = &store; }
  Log& log() { return *log_; }
  Services& services();
  Random& random() { return random_; }
  // The game's texts in the player's language, which each scene load takes
  // from the system language again.
  const Texts& texts() const { return texts_; }
  // The player picked up another device: every keyed label of the scene
  // names the controls of that one from now on.
  void setControls(Controls controls);

  // The UI control that has the focus (a selected button), or null. Keyboard
  // and pad navigation move it (platform/ui_navigation.h).
  GameObject* focus() const { return focus_; }
  void setFocus(GameObject* object) { focus_ = object; }

  // For components added at run time: brings their physics in.
  void onObjectAddedAtRunTime(GameObject& object);

 private:
  void switchTo(std::unique_ptr<Scene> next);
  void fixedStep();
  void fireBinding(GameObject& control, const UiBinding& binding, const MessageArg& value);
  void clickUnder(Vec2 position);
  void navigate();
  void playOnAwake(GameObject& object);
  void localiseTexts(GameObject& root);

  Content content_;
  SettingsStore* store_;
  Log* log_;
  Services* services_;
  std::unique_ptr<Services> ownServices_;
  Random random_;
  Texts texts_;
  std::vector<std::string> buildOrder_;
  ComponentRegistry registry_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Scene> scene_;
  std::string pendingLoad_;
  std::vector<std::string> loads_;
  Time time_;
  Input input_;
  AudioState audio_;
  GameObject* focus_ = nullptr;
  double accumulator_ = 0;
  std::unique_ptr<FrameWatcher> watcher_;
};

}  // namespace orbitrek
