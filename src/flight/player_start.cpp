// The level start of Player: the chosen lander model reads the player's
// progress, turns its upgrades and the planet into flight parameters, loads
// the coin time table, prepares the heads-up display and reports the start.
// The other models remove themselves.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "flight/coin_time_table.h"
#include "flight/flight_parameters.h"
#include "flight/player.h"
#include "flight/scene_lookup.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "progress/counters.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/tags.h"
#include "progress/text_keys.h"
#include "progress/upgrades.h"

namespace orbitrek {

namespace {

constexpr const char* kWho = "Player";
constexpr int kMaxStarsShown = 5;
// Levels 5, 10, 15 and 18 of every planet report their first start by name.
constexpr std::array<int, 4> kMilestoneLevels = {5, 10, 15, 18};
// After this many losses the coin bonus label shows the bare number.
constexpr int kBonusCaptionLosses = 15;
// The lander's centre of mass sits one unit below its origin, so that it
// hangs upright from its engine like a pendulum.
constexpr Vec2 kCentreOfMass{0, -1};

// The tutorial's own lander: tank and hull fully upgraded, or lander 3 as
// the tutorial lends it for the second pass.
constexpr int kTutorialUpgrade = 20;
constexpr int kTutorialLander = 3;
constexpr int kTutorialLander3TankHull = 19;
constexpr int kTutorialLander3EngineBrake = 5;

constexpr int kFirstEarthLevel = 901;

}  // namespace

Player::Player()
    : timeCoin(kCoinTimeEntries),
      timeCoinPluto(kCoinTimeEntries),
      timeCoinMars(kCoinTimeEntries),
      timeCoinErde(kCoinTimeEntries) {}

void Player::start() {
  parts_ = resolveLanderParts(gameObject());
  const bool german = isGermanLanguage(engine().services().appFacts().systemLanguage());
  isNotGerman = !german;
  if (german) sprache = "de";

  lander = readLander(engine().store(), engine().log());
  if (lander != id) {
    // Only the chosen model plays. It leaves play at once, not only when the
    // deferred destroy comes at the end of the frame, so that it is never
    // the object tagged "Player" and never flies.
    gameObject().setActive(false);
    scene().destroy(gameObject());
    return;
  }
  chosen_ = true;
  body_ = gameObject().get<Rigidbody2D>();
  if (!body_)
    engine().log().write("Player: the lander " + gameObject().path() + " has no Rigidbody2D");

  engine().services().adverts().initialize();
  readProgress();
  if (engine().store().getInt(keys::kSoundAus) != 0) engine().audio().masterVolume = 0;
  startposition = gameObject().position();
  sendLevelStartAnalytics();

  test = false;
  Info(std::string());
  hudPanel_ = lookUp(scene(), "PanelOberflaeche", kWho);
  setActive(lookUp(scene(), "BigInfo", kWho), false);
  setActive(lookUp(scene(), "PanelLanden", kWho), false);
  applyLevelPresets();
  lookUpHud();
  lookUpGaugeBars();

  schilderMax = levelSchilde + 1;
  turboMax = levelTurbos + 1;
  fuelMax = tankCapacity(lander, levelFuel);
  healthMax = hullCapacity(lander, levelHealth);
  health = healthMax;
  fuel = fuelMax;

  restCoin = static_cast<int>(scene().findAllWithTag(tags::kCoin).size());
  bonus = coinBonus(restCoin);
  const bool bareBonus = engine().store().getInt(keys::kTod) >= kBonusCaptionLosses;
  setText(lookUp(scene(), "CoinBonus", kWho),
          bareBonus ? std::to_string(bonus) : "Bonus " + std::to_string(bonus));

  sounds = gameObject().getAll<AudioSource>();
  setUpCoinTimer();
  if (body_) body_->setCenterOfMass(kCentreOfMass);
  punkteMax = static_cast<int>(timerCoin) + 30;

  setUpStockButton(ButtonSchild, schildLabel_, schilder, tooltipshild, "ButtonSchild/Tooltip");
  setUpStockButton(ButtonTurbo, turboLabel_, turbos, tooltipturbo, "ButtonTurbo/Tooltip");
  showStarRecord();

  setText(textPunkte, std::to_string(coins));
  refreshFuelBar();
  refreshHullBar();
  showTitle();
  applyPlanetConstants();
  removeTouchHints();
}

void Player::readProgress() {
  SettingsStore& store = engine().store();
  Log& log = engine().log();
  coins = readBalance(store, keys::kCoins, log);
  planet = readPlanet(store, log);
  schilder = store.getInt(keys::kSchilder);
  turbos = store.getInt(keys::kTurbos);
  level = readLevelCode(store, planet, log);
  levelSchilde = readUpgradeLevel(store, Upgrade::Schilde, lander, log);
  levelTurbos = readUpgradeLevel(store, Upgrade::Turbos, lander, log);
  levelFuel = readUpgradeLevel(store, Upgrade::Fuel, lander, log);
  levelHealth = readUpgradeLevel(store, Upgrade::Health, lander, log);
  levelPower = readUpgradeLevel(store, Upgrade::Power, lander, log);
  levelSteuerung = readUpgradeLevel(store, Upgrade::Steuerung, lander, log);
  leben = 0;  // extra lives are a run's, never carried into a level
  coinsGesammelt = store.getInt(keys::kCoinsGesammelt);
  tooltipnetxtlevel = store.getInt(keys::kTooltipnetxtlevel);
  tooltipshild = store.getInt(keys::kTooltipshild);
  tooltipturbo = store.getInt(keys::kTooltipturbo);
}

void Player::sendLevelStartAnalytics() {
  // Only levels never landed on are reported, so the reports show where
  // players get stuck.
  if (engine().store().getInt(keys::starRecord(level)) != 0) return;
  Analytics& analytics = engine().services().analytics();
  const AnalyticsData data = {{"coins", coins}, {"deaths", engine().store().getInt(keys::kTod)}};
  const int number = levelNumber(level);
  if (level != kTutorialCode &&
      std::find(kMilestoneLevels.begin(), kMilestoneLevels.end(), number) != kMilestoneLevels.end())
    analytics.customEvent("Level" + std::to_string(level));
  analytics.levelStart(std::to_string(level), scene().buildIndex(), data);
}

void Player::applyLevelPresets() {
  if (level == kFirstEarthLevel) {
    // The first level teaches the shield and the turbo with one of each.
    schilder = 1;
    turbos = 1;
    setActive(lookUp(scene(), "PfeilLanden", kWho), false);
  } else if (level == kTutorialCode) {
    BigInfo(engine().texts().text(text_keys::kBigInfoTutorial), 1);
    levelFuel = kTutorialUpgrade;
    levelHealth = kTutorialUpgrade;
    schilder = 0;
    turbos = 0;
    if (lander == kTutorialLander) {
      levelFuel = kTutorialLander3TankHull;
      levelHealth = kTutorialLander3TankHull;
      levelPower = kTutorialLander3EngineBrake;
      levelSteuerung = kTutorialLander3EngineBrake;
    }
    SetAufgabe(engine().store().getInt(keys::kAufgabe));
    engine().store().setInt(keys::kTutorialStarted, keys::kFlagSet);
  }
}

void Player::lookUpHud() {
  const Scene& s = scene();
  ProgressBarHealth = lookUpComponent<ProgressBar>(s, "UI ProgressBarHealth", kWho);
  ProgressBarFuel = lookUpComponent<ProgressBar>(s, "UI ProgressBarFuel", kWho);
  ButtonSchild = lookUpComponent<Button>(s, "ButtonSchild", kWho);
  ButtonTurbo = lookUpComponent<Button>(s, "ButtonTurbo", kWho);
  textTimerCoin = lookUpComponent<Text>(s, "TimerCoin", kWho);
  textAnzahlCoin = lookUpComponent<Text>(s, "RestCoin", kWho);
  textPunkte = lookUpComponent<Text>(s, "Punkte", kWho);
  schildLabel_ = ButtonSchild ? labelOf(&ButtonSchild->gameObject()) : nullptr;
  turboLabel_ = ButtonTurbo ? labelOf(&ButtonTurbo->gameObject()) : nullptr;
  starPanel_ = lookUpBelow(hudPanel_, "PanelStars", kWho);
  coinDisplay_ = lookUp(s, "ImageCoinsAnzahl", kWho);
}

std::vector<float>* Player::coinTableOf(int p) {
  // The record keeps one table per planet that has a coin timer.
  static constexpr std::array<std::vector<float> Player::*, kPlanetCount> kTables = {
      &Player::timeCoinErde, &Player::timeCoin, &Player::timeCoinPluto, &Player::timeCoinMars,
      nullptr};
  if (!isPlanet(p) || builtInCoinTimes(p).empty() || !kTables[p]) return nullptr;
  return &(this->*kTables[p]);
}

void Player::setUpCoinTimer() {
  if (builtInCoinTimes(planet).empty() && level != kTutorialCode) return;  // no coin timer
  std::vector<float> table = loadCoinTimeTable(engine().store(), planet, lander, engine().log());
  if (std::vector<float>* field = coinTableOf(planet)) *field = table;
  timerCoin = coinTimeFor(table, planet, level);
  shownCoinSeconds_ = static_cast<int>(timerCoin);
  setText(textTimerCoin, std::to_string(shownCoinSeconds_));
  setText(textAnzahlCoin, std::to_string(restCoin));
}

void Player::setUpStockButton(Button* button, Text* label, int stock, int tooltipSeen,
                              const char* tooltipPath) {
  if (!button) return;
  if (stock < 1) {
    button->gameObject().setActive(false);
    return;
  }
  setText(label, std::to_string(stock));
  if (tooltipSeen != 0 || level < 1) return;
  // The tooltip's text is the prefab's, in the player's language and for
  // the controls in use.
  setActive(lookUpBelow(hudPanel_, tooltipPath, kWho), true);
}

void Player::showStarRecord() {
  const int record = std::min(engine().store().getInt(keys::starRecord(level)), kMaxStarsShown);
  if (record < 1 || level < 1) return;
  setActive(starPanel_, true);
  setActive(lookUpBelow(starPanel_, "ImageStar6", kWho), false);
  // Exactly `record` of the five star images stay.
  for (int star = record + 1; star <= kMaxStarsShown; ++star)
    setActive(lookUpBelow(starPanel_, "ImageStar" + std::to_string(star), kWho), false);
}

void Player::showTitle() {
  GameObject* label = lookUp(scene(), "TextLevel", kWho);
  Text* text = label ? label->get<Text>() : nullptr;
  if (text) text->text = levelTitle(planet, level, text->text, engine().texts());
}

void Player::applyPlanetConstants() {
  const PlanetFlight& constants = planetFlight(planet);
  if (body_) {
    body_->setGravityScale(constants.gravityScale);
    body_->setDrag(constants.drag);
  }
  const Thrust base = baseThrust(planet, id);
  powery = engineForce(base.powery, levelPower);
  powerx = engineForce(base.powerx, levelPower);
}

void Player::removeTouchHints() {
  if (level < 1) return;
  // Only the tutorial points at the two halves of the screen; other levels
  // may carry the hints and need not.
  for (const char* hint : {"ImageLinks", "ImageRechts"})
    if (GameObject* image = scene().findIncludingHidden(hint)) scene().destroy(*image);
}

}  // namespace orbitrek
