// The Player record read back by name, every field in its declared order:
// orbitrek-sim's --dump Lander1:Player.fuel and the tests see the level's
// state the way the flight code does. A reference reads as its object's
// name; the sounds as their clip names.

#include "flight/player_record.h"

#include "flight/player.h"

namespace orbitrek {

namespace {

// Backs the "sounds" entry of the record below. The result has the length and order of p.sounds,
// which Player::start fills from the AudioSource components on the lander, so an index here is the
// same index there.
nlohmann::json soundClips(const Player& p) {
  // Starting from an explicit array makes a lander without sounds read as [] and not as null.
  nlohmann::json clips = nlohmann::json::array();
  // A null pointer keeps its slot as JSON null, so later clips do not move up: engine, null, crash
  // reads as ["engine", null, "crash"]. Wrapping the clip in json gives both branches of the
  // conditional one type.
  for (const AudioSource* sound : p.sounds)
    clips.push_back(sound ? nlohmann::json(sound->clip) : nullptr);
  return clips;
}

}  // namespace

// Binds names to member pointers, not to values, so it needs no Player instance. A renamed member
// breaks the build here, but a changed string breaks only those who read the field by that name.
void registerPlayerRecord(ComponentType<Player> type) {
  // Many values are worked out in Player::start and may differ from the store. With timerCoin at
  // 45.5, punkteMax reads 75, the whole seconds plus 30; with levelSchilde at 3, schilderMax reads
  // 4. In the tutorial levelFuel reads the preset 20, or 19 for lander 3, whatever upgrade was
  // bought. A model that was not chosen leaves start early, so its coins, level and fuel were not
  // loaded there. The entry for sounds goes through a function because it is computed from
  // pointers; the others name a member directly. ende reads 2 while the wrap-up is due and 1 once
  // it has run.
  type.reads("test", &Player::test)
      .reads("LebenImage", &Player::LebenImage)
      .reads("lebenAnzeige", &Player::lebenAnzeige)
      .reads("Lander2", &Player::Lander2)
      .reads("Lander3", &Player::Lander3)
      .reads("Lander4", &Player::Lander4)
      .reads("punkteMax", &Player::punkteMax)
      .reads("punkte", &Player::punkte)
      .reads("ende", &Player::ende)
      .reads("coins", &Player::coins)
      .reads("isfehlendeCoins", &Player::isfehlendeCoins)
      .reads("statusFuel", &Player::statusFuel)
      .reads("statusHealth", &Player::statusHealth)
      .reads("welcherplatz", &Player::welcherplatz)
      .reads("isNotGerman", &Player::isNotGerman)
      .reads("highscore", &Player::highscore)
      .reads("health", &Player::health)
      .reads("healthMax", &Player::healthMax)
      .reads("fuel", &Player::fuel)
      .reads("fuelMax", &Player::fuelMax)
      .reads("lifes", &Player::lifes)
      .reads("powery", &Player::powery)
      .reads("powerx", &Player::powerx)
      .reads("traegheit", &Player::traegheit)
      .reads("ProgressBarFuel", &Player::ProgressBarFuel)
      .reads("ProgressBarHealth", &Player::ProgressBarHealth)
      .reads("ButtonTurbo", &Player::ButtonTurbo)
      .reads("ButtonSchild", &Player::ButtonSchild)
      .reads("textPunkte", &Player::textPunkte)
      .reads("rauch", &Player::rauch)
      .reads("level", &Player::level)
      .reads("levelRelativ", &Player::levelRelativ)
      .reads("textTimerCoin", &Player::textTimerCoin)
      .reads("coinsGesammelt", &Player::coinsGesammelt)
      .reads("nextLevelEnd", &Player::nextLevelEnd)
      .reads("laseraktiv", &Player::laseraktiv)
      .reads("startposition", &Player::startposition)
      .reads("coinsCollectInTime", &Player::coinsCollectInTime)
      .reads("starBonus", &Player::starBonus)
      .reads("stop", &Player::stop)
      .reads("biginfoTime", &Player::biginfoTime)
      .reads("isLandeanflug", &Player::isLandeanflug)
      .reads("isGelandet", &Player::isGelandet)
      .reads("textAnzahlCoin", &Player::textAnzahlCoin)
      .reads("schutzKurz", &Player::schutzKurz)
      .reads("schilder", &Player::schilder)
      .reads("turbos", &Player::turbos)
      .reads("stoerung", &Player::stoerung)
      .reads("canvas", &Player::canvas)
      .reads("id", &Player::id)
      .reads("sounds", std::function<nlohmann::json(const Player&)>(soundClips))
      .reads("sprache", &Player::sprache)
      .reads("timerCoin", &Player::timerCoin)
      .reads("isTod", &Player::isTod)
      .reads("timeCoin", &Player::timeCoin)
      .reads("timeCoinPluto", &Player::timeCoinPluto)
      .reads("timeCoinMars", &Player::timeCoinMars)
      .reads("timeCoinErde", &Player::timeCoinErde)
      .reads("LandingY", &Player::LandingY)
      .reads("LandingX", &Player::LandingX)
      .reads("LandingPos", &Player::LandingPos)
      .reads("levelSchilde", &Player::levelSchilde)
      .reads("levelTurbos", &Player::levelTurbos)
      .reads("levelFuel", &Player::levelFuel)
      .reads("levelHealth", &Player::levelHealth)
      .reads("levelPower", &Player::levelPower)
      .reads("levelSteuerung", &Player::levelSteuerung)
      .reads("isgrounded", &Player::isgrounded)
      .reads("nextLevel", &Player::nextLevel)
      .reads("gravityNebel", &Player::gravityNebel)
      .reads("forwardNebel", &Player::forwardNebel)
      .reads("restCoin", &Player::restCoin)
      .reads("coinDazu", &Player::coinDazu)
      .reads("lander", &Player::lander)
      .reads("planet", &Player::planet)
      .reads("tooltipturbo", &Player::tooltipturbo)
      .reads("tooltipshild", &Player::tooltipshild)
      .reads("tooltipnetxtlevel", &Player::tooltipnetxtlevel)
      .reads("schadenAktiv", &Player::schadenAktiv)
      .reads("isSchildaktiv", &Player::isSchildaktiv)
      .reads("isTurbo", &Player::isTurbo)
      .reads("aufgabe", &Player::aufgabe)
      .reads("schilderMax", &Player::schilderMax)
      .reads("turboMax", &Player::turboMax)
      .reads("leben", &Player::leben)
      .reads("bonus", &Player::bonus)
      .reads("stars", &Player::stars)
      .reads("pause", &Player::pause);
}

}  // namespace orbitrek
