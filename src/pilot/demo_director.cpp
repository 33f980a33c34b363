/*
 * Decides between frames when the pilot takes over. Each frame without a demo first updates the
 * tally of losses kept per level scene, then shows or hides the level's button from that tally,
 * then advances the idle clock of the main menu. Both the button and the clock end in the same
 * demo flight, and while it runs none of this bookkeeping happens.
 */
#include "pilot/demo_director.h"

#include <vector>

#include "flight/player.h"
#include "pilot/show_me_button.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/scenes.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {

// The level's own button for "Show me", beside the pause button.
constexpr std::string_view kShowMeButton = "PanelOberflaeche/ButtonShowMe";

const Player* playerOf(Engine& engine) {
  if (!engine.hasScene()) return nullptr;
  GameObject* lander = engine.scene().findWithTag(tags::kPlayer);
  return lander ? lander->get<Player>() : nullptr;
}

}  // namespace

bool DemoDirector::beforeFrame(double realSeconds, bool playerActed) {
  if (demo_.running()) {
    if (!playerActed) return false;
    demo_.stop();
    idle_ = 0;
    return true;
  }
  // Goes first because it renews the button pointer after a scene load, and offerShowMe() uses
  // that pointer.
  watchLevel();
  offerShowMe();
  const bool onMenu = engine_.hasScene() && engine_.scene().name() == kMainMenuScene;
  idle_ = (onMenu && !playerActed) ? idle_ + realSeconds : 0;
  if (idle_ >= kIdleSeconds) {
    idle_ = 0;
    demo_.start(levelForMenuDemo(), std::string(kMainMenuScene));
    ++demosShown_;
  }
  return false;
}

void DemoDirector::steer() { demo_.steer(); }

void DemoDirector::watchLevel() {
  if (!engine_.hasScene()) return;
  // Counting loads, not comparing names, also notices the same level started again.
  if (engine_.loads().size() != loadsSeen_) {
    loadsSeen_ = engine_.loads().size();
    outcomeCounted_ = false;
    showMeButton_ = engine_.scene().findIncludingHidden(kShowMeButton);
  }
  const Player* p = playerOf(engine_);
  if (!p || p->level == kTutorialCode || outcomeCounted_) return;
  const std::string& scene = engine_.scene().name();
  if (p->isTod) {
    ++lossesInRow_[scene];
    // The lander stays lost for many frames; without this flag each would count as another loss.
    outcomeCounted_ = true;
  } else if (p->stop && p->restCoin == 0 && p->ende == 0 && p->pause > 0) {
    // Two losses, a landing and one more loss leave 1, not 3.
    lossesInRow_[scene] = 0;
    outcomeCounted_ = true;
  }
}

void DemoDirector::offerShowMe() {
  if (!showMeButton_) return;
  const bool offered = showMeOffered();
  if (showMeButton_->activeSelf() != offered) showMeButton_->setActive(offered);
  auto* button = showMeButton_->get<ShowMeButton>();
  // The press is taken before the offer is tested, so one made while nothing is offered does not
  // linger.
  if (button && button->takePress() && offered) showMe();
}

bool DemoDirector::showMeOffered() const {
  if (demo_.running() || !engine_.hasScene()) return false;
  const auto it = lossesInRow_.find(engine_.scene().name());
  if (it == lossesInRow_.end() || it->second < kLossesBeforeShowMe) return false;
  const Player* p = playerOf(engine_);
  return p && p->ende == 0 && !p->stop;
}

void DemoDirector::showMe() {
  const Player* p = playerOf(engine_);
  if (!p || demo_.running()) return;
  const std::string scene = engine_.scene().name();
  // It is shown once; the next three losses offer it again.
  lossesInRow_[scene] = 0;
  demo_.start({.planet = p->planet, .code = p->level, .lander = p->lander}, scene);
}

DemoLevel DemoDirector::levelForMenuDemo() const {
  // The planet last chosen, if it is open, and one of its levels the player
  // can start: the first, and each after a finished one, in turn.
  const SettingsStore& store = engine_.store();
  int planet = readPlanet(store, engine_.log());
  if (!isPlanetOpen(store, planet)) planet = kPlanetEarth;
  const int factor = planetFactor(planet);
  std::vector<int> open = {factor + 1};
  // Stops one short, as the last level has no next one to open.
  for (int n = 1; n < kLevelsPerPlanet; ++n)
    if (isLevelFinished(store, factor + n)) open.push_back(factor + n + 1);
  // With levels 1 and 2 finished, three are open; after four demos 4 % 3 = 1 picks the second. The
  // list always holds the first level, so the divisor is never 0.
  return {.planet = planet, .code = open[demosShown_ % open.size()], .lander = 1};
}

}  // namespace orbitrek
