/*
 * Builds the composed store keys by appending decimal numbers to a prefix. The two compose
 * overloads do the joining and the named functions fix the prefix and the order of the numbers.
 * Changing either would leave values already stored under the old key unread.
 */
#include "progress/keys.h"

namespace orbitrek::keys {

namespace {

std::string compose(std::string_view prefix, int number) {
  std::string key(prefix);
  key += std::to_string(number);
  return key;
}

// The numbers join without padding or separator, so their order is part of the key.
std::string compose(std::string_view prefix, int first, int second) {
  std::string key = compose(prefix, first);
  key += std::to_string(second);
  return key;
}

}  // namespace

std::string levelHealth(int lander) { return compose(kLevelHealthPrefix, lander); }
std::string levelFuel(int lander) { return compose(kLevelFuelPrefix, lander); }
std::string levelPower(int lander) { return compose(kLevelPowerPrefix, lander); }
std::string levelSteuerung(int lander) { return compose(kLevelSteuerungPrefix, lander); }
std::string levelSchilde(int lander) { return compose(kLevelSchildePrefix, lander); }
std::string levelTurbos(int lander) { return compose(kLevelTurbosPrefix, lander); }
std::string levelLeben(int lander) { return compose(kLevelLebenPrefix, lander); }

std::string levelgeschafft(int lander, int code) {
  return compose(kLevelgeschafftPrefix, lander, code);
}

// Shares its entry with levelgeschafft for lander 1, so writing one changes the other: code 105
// gives "Levelgeschafft1105".
std::string starRecord(int code) { return levelgeschafft(1, code); }

// The place comes first: place 2 of code 105 is "High2105".
std::string high(int place, int code) { return compose("High", place, code); }

std::string flight(int lander, int code) { return compose("Flight", lander, code); }

std::string punkte(int code) { return compose("Punkte", code); }

std::string timeCoin(std::string_view tablePrefix, int lander, int index) {
  return compose(tablePrefix, lander, index);
}

// The word between the numbers keeps these apart from the keys of high(): place 1 with lander 2 is
// "High1Lander2".
std::string highLander(int place, int lander) {
  std::string key = compose("High", place);
  key += "Lander";
  key += std::to_string(lander);
  return key;
}

}  // namespace orbitrek::keys
