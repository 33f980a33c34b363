// The final approach and the touchdown: the approach zone above the target
// platform, the three landing gauges and their stars, the evaluation of a
// touchdown and the delay before the level evaluation.

#include <algorithm>
#include <cmath>
#include <string>

#include "flight/level_results.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/scenes.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";
// The lander stands still on the platform this many physics steps (2.8 s)
// before its level is evaluated; the level timer runs on meanwhile.
constexpr int kEvaluationDelaySteps = 140;
constexpr int kTutorialFirstPassTask = 3;
constexpr int kTutorialSecondPassTask = 4;
constexpr int kTutorialLastTask = 5;
constexpr int kTutorialSecondPassLander = 3;
constexpr int kFirstReport = 1;

constexpr Color kStarLit{255, 255, 255, 255};
constexpr Color kStarDark{0, 0, 0, 255};

}  // namespace

void Player::enterApproachZone() {
  // With coins missing the zone means nothing, even once the last coin has
  // been collected inside it.
  if (restCoin != 0) return;
  setActive(lookUpBelow(hudPanel_, "PanelLanden", kWho), true);
  isLandeanflug = true;
}

void Player::leaveApproachZone() {
  if (!isLandeanflug) return;
  isLandeanflug = false;
  setActive(lookUpBelow(hudPanel_, "PanelLanden", kWho), false);
}

void Player::updateLandingGauges() {
  if (!body_) return;
  const Vec2 v = body_->velocity();
  GameObject* ziel = scene().findIncludingHidden("Ziel");
  float offset = 0;
  if (ziel) offset = body_->position().x - ziel->position().x;
  const LandingGauges g = gradeApproach(v.x, v.y, offset);
  LandingY = g.sinkRate;
  LandingX = g.drift;
  LandingPos = g.distance;

  GameObject* panel = lookUpBelow(hudPanel_, "PanelLanden", kWho);
  auto bar = [&](const char* path, int gauge) {
    // A perfect value leaves the bar at its full length.
    if (GameObject* o = lookUpBelow(panel, path, kWho))
      o->setLocalPosition(Vec3{static_cast<float>(kGaugeCeiling - gauge), 0, 0});
  };
  bar("Vertikal/Panel", LandingY);
  bar("Horizontal/Panel", LandingX);
  bar("Position/Panel", LandingPos);

  stars = starsForGaugeSum(g.sum());
  // The first star is always lit: every landing earns one.
  for (int k = 2; k <= 5; ++k) {
    GameObject* star = lookUpBelow(panel, "Stars/Star" + std::to_string(k), kWho);
    if (Image* image = star ? star->get<Image>() : nullptr)
      image->color = stars >= k ? kStarLit : kStarDark;
  }
  punkte = std::max(0, punkteMax - static_cast<int>(highscore));
  setText(lookUpBelow(panel, "Stars/Text", kWho), std::to_string(punkte) + " Pt");
}

void Player::Gelandet() {
  if (ende != 0 || stop) return;
  SettingsStore& store = engine().store();
  statusHealth = health;
  statusFuel = static_cast<int>(fuel);
  if (store.getInt(keys::starRecord(level)) == 0) Analyse(kFirstReport);

  if (body_) {
    body_->sleep();
    body_->setVelocity({0, 0});
    body_->setGravityScale(0);
  }
  health = healthMax;
  fuel = fuelMax;
  refreshFuelBar();
  stop = true;

  if (level == kTutorialCode) {
    store.setInt(keys::kTutorialStarted, keys::kFlagSet);
    if (aufgabe == kTutorialSecondPassTask) {
      SetAufgabe(kTutorialLastTask);
    } else if (aufgabe == kTutorialFirstPassTask) {
      // The second pass flies the tutorial's own upgraded lander 3.
      store.setInt(keys::kLander, kTutorialSecondPassLander);
      store.setInt(keys::kLevel, kTutorialCode);
      engine().loadScene(kTutorialScene);
    }
  }

  if (restCoin != 0) {
    Ende(0);
    return;
  }
  if (store.getInt(keys::starRecord(level)) < stars) store.setInt(keys::starRecord(level), stars);
  // The tutorial's last landing ends with its last instruction panel, which
  // chooses lander 1 again; a wrap-up behind the open panel would leave the
  // borrowed lander 3 chosen.
  if (level == kTutorialCode && aufgabe == kTutorialLastTask) return;
  pause = kEvaluationDelaySteps;
}

void Player::evaluationDelayStep() {
  if (pause < 1) return;
  pause -= 1;
  if (pause == 0) Ende(static_cast<int>(highscore));
}

void Player::Analyse(int status) {
  if (status != kFirstReport) return;
  const AnalyticsData data = {{"Restcoin", restCoin},
                              {"Restzeit", static_cast<int>(timerCoin)},
                              {"Tank", statusFuel},
                              {"Huelle", statusHealth}};
  engine().services().analytics().levelComplete(std::to_string(level), scene().buildIndex(), data);
}

}  // namespace orbitrek
