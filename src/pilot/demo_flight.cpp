/*
 * Lends the engine a scratch store and takes out its analytics and game services for the length of
 * one piloted flight. start() makes the swap and loads the level, steer() decides before each
 * frame whether to fly on, and stop() undoes the swap. The members hold what has to go back, so a
 * failed load and the destructor end through stop() as well.
 */
#include "pilot/demo_flight.h"

#include "flight/player.h"
#include "platform/engine.h"
#include "platform/memory_store.h"
#include "platform/scene.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/scenes.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {
// How long the lander is shown resting on the target (or lost) before the
// flight ends, and the longest flight, in physics steps.
constexpr int kShowRestSteps = 100;
// 30,000 calls of steer(), ten minutes at 50 a second.
constexpr long kLongestFlightSteps = 50L * 60 * 10;
}  // namespace

DemoFlight::DemoFlight(Engine& engine) : engine_(engine), pilot_(engine) {}

DemoFlight::~DemoFlight() {
  if (running_) stop();
}

bool DemoFlight::start(DemoLevel level, std::string returnScene) {
  // Without this, playerStore_ would become the old scratch store, which is freed a few lines on.
  if (running_) stop();
  level_ = level;
  returnScene_ = std::move(returnScene);
  levelScene_ = levelSceneName(level.code);
  playerStore_ = &engine_.store();
  scratch_ = std::make_unique<MemoryStore>(playerStore_->snapshot());
  scratch_->setInt(keys::kPlanet, level.planet);
  scratch_->setInt(keys::kLevel, level.code);
  scratch_->setInt(keys::kLander, level.lander);
  engine_.setStore(*scratch_);
  Services& services = engine_.services();
  analytics_ = services.takeAnalytics();
  gameServices_ = services.takeGameServices();
  // Set before the load, because stop() does nothing unless a flight is running and a failed load
  // relies on it to put everything back.
  running_ = true;
  restingSteps_ = 0;
  steps_ = 0;
  if (!engine_.loadSceneNow(levelScene_)) {
    stop();
    return false;
  }
  engine_.log().write("Demo flight of " + levelScene_ + " begins");
  return true;
}

void DemoFlight::steer() {
  if (!running_) return;
  if (!engine_.hasScene() || engine_.scene().name() != levelScene_ ||
      ++steps_ > kLongestFlightSteps) {
    stop();
    return;
  }
  GameObject* lander = engine_.scene().findWithTag(tags::kPlayer);
  const Player* player = lander ? lander->get<Player>() : nullptr;
  // A halt with coins still to collect is no ending; only the step limit cuts that short.
  if (player && (player->isTod || (player->stop && player->restCoin == 0))) {
    if (++restingSteps_ > kShowRestSteps) stop();
    engine_.input().setAxis("Vertical", 0);
    engine_.input().setAxis("Horizontal", 0);
    return;
  }
  pilot_.steer();
}

void DemoFlight::stop() {
  if (!running_) return;
  running_ = false;
  // The level goes while the scratch store is still the engine's: what the
  // lander saves as it is destroyed lands there.
  engine_.enterScene(std::make_unique<Scene>(engine_, "", -1));
  // Has to come before scratch_ is freed, or the engine would be left on a dead store.
  engine_.setStore(*playerStore_);
  Services& services = engine_.services();
  if (analytics_) services.setAnalytics(std::move(analytics_));
  if (gameServices_) services.setGameServices(std::move(gameServices_));
  scratch_.reset();
  engine_.input().setAxis("Vertical", 0);
  engine_.input().setAxis("Horizontal", 0);
  engine_.log().write("Demo flight of " + levelScene_ + " ends");
  if (!returnScene_.empty()) engine_.loadSceneNow(returnScene_);
}

}  // namespace orbitrek
