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
// The level has ended and needs no wrap-up of its own: no second landing,
// no level timer, no loss.
constexpr int kTutorialEnded = 1;

constexpr Color kStarLit{255, 255, 255, 255};
constexpr Color kStarDark{0, 0, 0, 255};

// The bars of the landing panel, in the order of the gauges.
constexpr const char* kGaugeBarPaths[] = {"Vertikal/Panel", "Horizontal/Panel", "Position/Panel"};
// A bar's colour turns from the scene's (a perfect value) through amber to
// red as its gauge worsens.
constexpr Color kGaugeAmber{240, 190, 60, 255};
constexpr Color kGaugeRed{225, 70, 55, 255};

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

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
  const int gauges[] = {LandingY, LandingX, LandingPos};
  for (size_t i = 0; i < gaugeBars_.size(); ++i) {
    // The bar's own position keeps the gauge's reading: 100 less the gauge.
    if (GameObject* o = lookUpBelow(panel, kGaugeBarPaths[i], kWho))
      o->setLocalPosition(Vec3{static_cast<float>(kGaugeCeiling - gauges[i]), 0, 0});
    showGauge(gaugeBars_[i], gauges[i]);
  }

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

void Player::lookUpGaugeBars() {
  GameObject* panel = lookUpBelow(hudPanel_, "PanelLanden", kWho);
  for (size_t i = 0; i < gaugeBars_.size(); ++i) {
    GameObject* o = lookUpBelow(panel, kGaugeBarPaths[i], kWho);
    GaugeBar& bar = gaugeBars_[i];
    bar.rect = o ? o->get<RectTransform>() : nullptr;
    bar.image = o ? o->get<Image>() : nullptr;
    if (bar.rect) bar.fullLength = bar.rect->size.x;
    if (bar.image) bar.fullColor = bar.image->color;
  }
}

void Player::showGauge(GaugeBar& bar, int gauge) {
  // What the canvas draws is the bar's rectangle: a perfect value leaves it
  // at its full length, the ceiling empties it.
  const float left = static_cast<float>(kGaugeCeiling - std::clamp(gauge, 0, kGaugeCeiling)) /
                     static_cast<float>(kGaugeCeiling);
  if (bar.rect) bar.rect->size.x = bar.fullLength * left;
  if (bar.image) {
    bar.image->color = left >= 0.5f ? mix(kGaugeAmber, bar.fullColor, (left - 0.5f) * 2)
                                    : mix(kGaugeRed, kGaugeAmber, left * 2);
  }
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
  if (level == kTutorialCode && aufgabe == kTutorialLastTask) {
    // The second pass ends here. Its level end is this landing: it counts
    // the tutorial now, and the last instruction panel is the way out (its
    // close chooses lander 1 again and goes to the main menu). A delayed
    // wrap-up behind the open panel would lead to the level select with the
    // borrowed lander 3 still chosen, or, closed first, never count at all.
    countTutorialEnd();
    ende = kTutorialEnded;
    return;
  }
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
