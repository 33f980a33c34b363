#pragma once
// Level numbers and level codes. Every planet has levels 1 to 18; a level's
// code is its number plus the planet factor (900, 0, 100, 200, 200 for
// planets 0 to 4), so Earth's levels are 901 to 918 and Merkur shares the
// Mars codes 201 to 218. Code 0 is the tutorial, which belongs to no planet.
// The code names the level's scene and its keys in the store.

#include <array>
#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/texts.h"

namespace orbitrek {

inline constexpr int kLevelsPerPlanet = 18;
inline constexpr int kTutorialCode = 0;
// The tutorial and eighteen levels each of Earth, Moon, Pluto and Mars.
inline constexpr int kLevelCodeCount = 1 + 4 * kLevelsPerPlanet;

// 0, 1 to 18, 101 to 118, 201 to 218 or 901 to 918.
bool isLevelCode(int code);

// Every level code: the tutorial first, then Moon, Pluto, Mars and Earth in
// ascending order.
const std::array<int, kLevelCodeCount>& allLevelCodes();

// number + planet factor. Earth level 1 is 901; code 1 is Moon level 1.
int levelCode(int planet, int number);

// The number shown to the player, 1 to 18, of a flight level's code; 0 for
// the tutorial and for anything that is not a level code.
int levelNumber(int code);

// The built-in coin time of level `code` on `planet`: the most a stored one
// can be, as a coin time only shrinks in play. 0 on a planet without a coin
// timer; a code that is no level reads the table's placeholder entry 0.
float builtInCoinTime(int planet, int code);

// True for the tutorial and the planet's own codes (Merkur's are Mars').
bool isLevelOfPlanet(int code, int planet);

// "Level" from the store. The tutorial and every level code pass as they are;
// a code of another planet than the given one is logged. Any other value is
// moved to the nearest level of the given planet (beyond its last level to
// level 18, before its first to level 1) and logged. The store is not
// rewritten.
int readLevelCode(const SettingsStore& store, int planet, Log& log);

// The caption of a level-select button: "Level " and the number.
std::string levelButtonText(int number, const Texts& texts);

// The in-level title in the player's language: the planet's prefix and the
// level number with at least two digits ("Earth - 03", "Mond - 12"), or
// "Tutorial" for code 0. Merkur's scenes carry their own German title
// ("Merkur - 05"); it gets the prefix of the player's language, and a title
// of another form stays as the scene has it.
std::string levelTitle(int planet, int code, const std::string& sceneTitle, const Texts& texts);

// Finished with any of the four landers: a finish record that is not 0.
bool isLevelFinished(const SettingsStore& store, int code);

// Distinct flight levels finished, the value kept under the bare key
// "Levelgeschafft". Mars and Merkur share their codes and count once; the
// tutorial does not count.
int countFinishedLevels(const SettingsStore& store);

}  // namespace orbitrek
