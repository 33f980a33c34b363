/*
 * Runs the game one frame at a time and swaps scenes between frames. Taps, slider drags and pad
 * moves end in click or slide, which change the control and pass its bindings through fireBinding
 * to send, where handlers are looked up by method name. Scenes are built completely by buildScene
 * before switchTo tears down the running one, so a failed load leaves the current scene untouched.
 * A requested load waits in pendingLoad_ until the frame's work is done, because a switch destroys
 * the objects whose code may be asking for it.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_loader.h"
#include "platform/services/services.h"
#include "platform/ui.h"

namespace orbitrek {

// The setup's log must be set, since the texts are loaded through it right here. A null services
// pointer is fine: services() fills it on first use. Component types are registered now because
// buildScene and instantiate hand the registry to the loader.
Engine::Engine(EngineSetup setup)
    : content_(std::move(setup.content)),
      store_(setup.store),
      log_(setup.log),
      services_(setup.services),
      random_(setup.seed),
      buildOrder_(std::move(setup.buildOrder)),
      physics_(std::make_unique<PhysicsWorld>()) {
  registerEngineComponents(registry_);
  texts_.load(content_, *log_);
}

// Objects are destroyed explicitly while every engine member still exists, so their handlers can
// still reach the log, the store and the physics.
Engine::~Engine() {
  if (scene_) {
    scene_->destroyAll();
    physics_->clear();
  }
}

Services& Engine::services() {
  // Without installed services every call reaches a stand-in that does
  // nothing and logs the call.
  if (!services_) {
    ownServices_ = std::make_unique<Services>(*log_);
    services_ = ownServices_.get();
  }
  return *services_;
}

std::unique_ptr<Scene> Engine::buildScene(std::string_view name, std::string& error) {
  if (!content_.hasScene(name)) {
    error = "no scene \"" + std::string(name) + "\" in " + content_.folder() + "/scenes";
    return nullptr;
  }
  // The index is the place in buildOrder_, counted from 0: with the order "menu", "level", the
  // scene "level" gets 1. A scene absent from the list still loads, with -1.
  int index = -1;
  auto it = std::find(buildOrder_.begin(), buildOrder_.end(), name);
  if (it != buildOrder_.end()) index = static_cast<int>(it - buildOrder_.begin());
  auto scene = std::make_unique<Scene>(*this, std::string(name), index);
  try {
    SceneLoader(content_, registry_).loadScene(*scene, std::string(name));
  } catch (const SceneLoadError& e) {
    error = e.what();
    return nullptr;
  }
  return scene;
}

// Expects a built, non-null scene, as next is used without a check once it has become scene_. The
// focus is dropped because it points into the old scene.
void Engine::switchTo(std::unique_ptr<Scene> next) {
  if (scene_) {
    scene_->destroyAll();
    physics_->clear();
  }
  focus_ = nullptr;
  // The old scene goes only after its objects heard onDestroy, so those
  // handlers may still read anything of it.
  scene_ = std::move(next);
  loads_.push_back(scene_->name());
  physics_->attach(scene_->root());
  // Before any start-up, so that what the components write wins.
  texts_.setLanguage(texts_.empty() ? "" : services().appFacts().systemLanguage());
  localiseTexts(scene_->root());
  playOnAwake(scene_->root());
  if (watcher_) watcher_->sceneBegins(*scene_);
  // Comes last, so start-up code finds the physics attached, the labels localised and the watcher
  // informed.
  scene_->startPending();
}

void Engine::playOnAwake(GameObject& object) {
  for (AudioSource* a : object.getInChildren<AudioSource>())
    if (a->playOnAwake && a->gameObject().activeInHierarchy()) a->play();
}

bool Engine::loadSceneNow(std::string_view name) {
  std::string error;
  auto next = buildScene(name, error);
  if (!next) {
    log_->write("loadScene: " + error);
    return false;
  }
  switchTo(std::move(next));
  return true;
}

// Only checks that the scene exists. A file that turns out to be broken is found at the end of the
// frame, when runFrame builds it, logs the error and stays in the current scene.
void Engine::loadScene(std::string_view name) {
  if (!content_.hasScene(name)) {
    log_->write("loadScene: no scene \"" + std::string(name) + "\"; staying in " +
                (scene_ ? scene_->name() : std::string("no scene")));
    return;
  }
  pendingLoad_ = std::string(name);
}

GameObject* Engine::instantiate(std::string_view prefab, Vec3 position, GameObject* parent) {
  if (!scene_) return nullptr;
  try {
    GameObject& object =
        SceneLoader(content_, registry_).instantiate(*scene_, std::string(prefab), parent);
    // The position is in world space, whatever the parent, and is set before the physics takes the
    // object in.
    object.setPosition(position);
    physics_->attach(object);
    localiseTexts(object);
    playOnAwake(object);
    return &object;
  } catch (const SceneLoadError& e) {
    log_->write(std::string("instantiate: ") + e.what());
    return nullptr;
  }
}

void Engine::setControls(Controls controls) {
  if (controls == texts_.controls()) return;
  texts_.setControls(controls);
  if (scene_) localiseTexts(scene_->root());
}

void Engine::localiseTexts(GameObject& root) {
  if (!texts_.empty()) localise(root, texts_);
}

void Engine::onObjectAddedAtRunTime(GameObject& object) { physics_->attach(object); }

void Engine::send(GameObject& target, std::string_view method, const MessageArg& arg) {
  bool handled = false;
  // Copy: a handler may add components to the object.
  std::vector<Component*> receivers;
  for (const auto& c : target.components()) receivers.push_back(c.get());
  for (Component* c : receivers) {
    if (!c->info()) continue;
    auto it = c->info()->handlers.find(method);
    if (it == c->info()->handlers.end()) continue;
    handled = true;
    it->second(*c, arg);
  }
  if (!handled)
    log_->write("send: no receiver for " + std::string(method) + " on " + target.path());
}

// An argument stored in the binding wins. Only a binding without one passes on the control's own
// value, such as 1 for a toggle just switched on.
void Engine::fireBinding(GameObject& control, const UiBinding& binding, const MessageArg& value) {
  GameObject* target = scene_->findIncludingHidden(binding.object);
  if (!target) {
    log_->write("button " + control.path() + ": no object " + binding.object + " for " +
                binding.method);
    return;
  }
  send(*target, binding.method,
       std::holds_alternative<std::monostate>(binding.arg) ? value : binding.arg);
}

bool Engine::click(GameObject& control) {
  if (!scene_ || !control.activeInHierarchy()) return false;
  if (auto* button = control.get<Button>()) {
    if (!button->interactable) return false;
    focus_ = &control;                // as a tap selects the button it hits
    auto bindings = button->onClick;  // a handler may change the button
    for (const auto& b : bindings) fireBinding(control, b, {});
    return true;
  }
  if (auto* toggle = control.get<Toggle>()) {
    if (!toggle->interactable) return false;
    // Flipped before the bindings fire, so a handler that reads the toggle sees the new state.
    toggle->isOn = !toggle->isOn;
    auto bindings = toggle->onValueChanged;
    for (const auto& b : bindings) fireBinding(control, b, toggle->isOn ? 1 : 0);
    return true;
  }
  return false;
}

bool Engine::slide(GameObject& control, float value) {
  auto* slider = control.get<Slider>();
  if (!scene_ || !slider || !slider->interactable || !control.activeInHierarchy()) return false;
  // std::clamp needs its lower bound first, so the ends are sorted; a slider running from 10 down
  // to 0 works too.
  value = std::clamp(value, std::min(slider->min, slider->max), std::max(slider->min, slider->max));
  if (slider->wholeNumbers) value = std::round(value);
  slider->value = value;
  auto bindings = slider->onValueChanged;
  for (const auto& b : bindings) fireBinding(control, b, value);
  return true;
}

void Engine::clickUnder(Vec2 position) {
  // The control drawn last (the latest in tree order) is on top.
  GameObject* hit = nullptr;
  // Parents are visited before their children and a later hit replaces an earlier one. An inactive
  // object hides its whole subtree. A control that is not interactable still counts as a hit, so
  // the tap does not fall through to one beneath it.
  auto visit = [&](auto&& self, GameObject& o) -> void {
    if (!o.activeSelf()) return;
    bool control = o.get<Button>() || o.get<Toggle>() || o.get<Slider>();
    if (control && isOnCanvas(o) &&
        screenRectOf(o, input_.screenWidth(), input_.screenHeight()).contains(position))
      hit = &o;
    for (size_t i = 0; i < o.childCount(); ++i) self(self, *o.child(i));
  };
  visit(visit, scene_->root());
  if (!hit) return;
  if (auto* slider = hit->get<Slider>()) {
    Rect r = screenRectOf(*hit, input_.screenWidth(), input_.screenHeight());
    // A tap at x 150 on a slider starting at 100 and 200 wide gives 0.25, which on a range of 0 to
    // 10 sets 2.5. A slider without width goes to its min.
    float t = r.w > 0 ? (position.x - r.x) / r.w : 0;
    slide(*hit, slider->min + t * (slider->max - slider->min));
  } else {
    click(*hit);
  }
}

void Engine::navigate() {
  if (input_.navigation().empty() && !input_.submitPressed()) return;
  float w = input_.screenWidth(), h = input_.screenHeight();
  auto controls = navigableControls(*scene_, w, h);
  bool reachable = std::find(controls.begin(), controls.end(), focus_) != controls.end();
  for (NavigationMove move : input_.navigation()) {
    // Left and right on a focused slider move its value, a tenth at a time.
    if (auto* slider = reachable ? focus_->get<Slider>() : nullptr;
        slider && (move == NavigationMove::Left || move == NavigationMove::Right)) {
      float step = (slider->max - slider->min) / 10;
      // A range of 0 to 3 gives 0.3, which rounds to 0 and would never move a whole-number slider,
      // hence at least 1.
      if (slider->wholeNumbers) step = std::max(1.0f, std::round(step));
      slide(*focus_, slider->value + (move == NavigationMove::Right ? step : -step));
      continue;
    }
    focus_ = moveFocus(controls, focus_, move, w, h);
    reachable = focus_ != nullptr;
  }
  if (input_.submitPressed() && reachable && focus_ && !focus_->get<Slider>()) click(*focus_);
}

// Components read the fixed step from deltaTime during the step; the frame's own value is put back
// afterwards for update and the audio clocks.
void Engine::fixedStep() {
  time_.inFixedStep = true;
  float frameDelta = time_.deltaTime;
  time_.deltaTime = Time::kFixedDeltaTime;
  scene_->startPending();
  scene_->forEachActiveFixedUpdater([](Component& c) { c.fixedUpdate(); });
  // What fixedUpdate showed or added starts before this step's contacts reach it.
  scene_->startPending();
  physics_->sync(*scene_);
  physics_->dispatchEvents();  // leave events of colliders switched off by the game
  physics_->step(Time::kFixedDeltaTime);
  physics_->dispatchEvents();
  ++time_.fixedStepCount;
  time_.deltaTime = frameDelta;
  time_.inFixedStep = false;
}

void Engine::runFrame(double realSeconds) {
  if (onFrameStart) onFrameStart();
  if (!scene_) return;
  double real = std::clamp(realSeconds, 0.0, Time::kMaxFrameSeconds);
  // With captureFramerate 50 each frame advances the game by 0.02 s times timeScale, however long
  // it really took.
  double scaled = time_.captureFramerate > 0 ? (1.0 / time_.captureFramerate) * time_.timeScale
                                             : real * time_.timeScale;
  time_.unscaledDeltaTime = static_cast<float>(real);
  time_.realtime += real;
  time_.deltaTime = static_cast<float>(scaled);
  ++time_.frameCount;
  if (watcher_) watcher_->frameBegins(real);

  scene_->startPending();
  for (Vec2 p : input_.releases()) clickUnder(p);
  navigate();

  accumulator_ += scaled;
  // A little slack so that 0.02 s frames make exactly one step each despite
  // the rounding of binary fractions.
  constexpr double kSlack = 1e-7;
  // A scaled frame of 0.05 s makes two steps and carries 0.01 s over. At timeScale 0 nothing
  // accumulates, while update still runs.
  while (accumulator_ + kSlack >= Time::kFixedDeltaTime) {
    accumulator_ -= Time::kFixedDeltaTime;
    fixedStep();
  }
  // The slack can let a step through slightly early and leave a tiny negative rest, which is
  // dropped.
  if (accumulator_ < 0) accumulator_ = 0;

  scene_->startPending();
  scene_->forEachActiveUpdater([](Component& c) { c.update(); });
  time_.time += scaled;
  // Only a playing source has a clock to run.
  for (AudioSource* a : scene_->audioSources())
    if (a->isPlaying() && a->gameObject().activeInHierarchy()) a->advance(time_.deltaTime);
  scene_->runDueDestroys(time_.time);
  if (watcher_) watcher_->frameEnds();
  input_.endFrame();
  store_->commitFrame();

  if (!pendingLoad_.empty()) {
    // Taken out before the switch, so a loadScene call from onDestroy or start-up is kept for the
    // end of the next frame.
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    std::string error;
    auto next = buildScene(name, error);
    if (next)
      switchTo(std::move(next));
    else
      log_->write("loadScene: " + error);
    store_->commitFrame();  // what onDestroy and start wrote
  }
}

}  // namespace orbitrek
