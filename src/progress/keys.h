#pragma once
// Every key of the settings store. All of the player's progress lives there
// and scenes hand data to each other only through it, so a key is spelled in
// this file and nowhere else.
//
// Fixed keys are constants. Composed keys are a prefix followed by numbers in
// plain decimal, without separators: "Levelgeschafft" + lander + code gives
// "Levelgeschafft2105" for lander 2 and code 105. They cannot collide only
// because a lander is a single digit, so the composers expect a lander of 1
// to 4 (readLander() in progress/landers.h gives one), a level code of
// progress/levels.h and an array index of 0 to 19.

#include <cstdint>
#include <string>
#include <string_view>

namespace orbitrek::keys {

// Flag values. Unlocks and ownership ("Mars", "Merkur", "Lander2" to
// "Lander4") and the switches "SoundAus", "MusikAus", "LinksRechts" hold -1
// for yes; every other flag holds 1 for yes. 0 is no everywhere.
inline constexpr int32_t kUnlocked = -1;
inline constexpr int32_t kSwitchOn = -1;
inline constexpr int32_t kFlagSet = 1;

// Purse and current run.
inline constexpr std::string_view kCoins = "Coins";
inline constexpr std::string_view kDiamanten = "Diamanten";
inline constexpr std::string_view kLeben = "Leben";
inline constexpr std::string_view kCoinsGesammelt = "CoinsGesammelt";
inline constexpr std::string_view kSchilder = "Schilder";
inline constexpr std::string_view kTurbos = "Turbos";
inline constexpr std::string_view kMerkeFuel = "MerkeFuel";  // float
inline constexpr std::string_view kMerkeHealth = "MerkeHealth";

// Choice of planet, level and lander. Read them through readPlanet(),
// readLevelCode() and readLander(), which correct values out of range.
inline constexpr std::string_view kPlanet = "Planet";
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kLander = "Lander";

// Unlocks and upgrades.
inline constexpr std::string_view kMars = "Mars";
inline constexpr std::string_view kMerkur = "Merkur";
inline constexpr std::string_view kLander2 = "Lander2";
inline constexpr std::string_view kLander3 = "Lander3";
inline constexpr std::string_view kLander4 = "Lander4";
inline constexpr std::string_view kWerbungAus = "WerbungAus";

inline constexpr std::string_view kLevelHealthPrefix = "LevelHealth";
inline constexpr std::string_view kLevelFuelPrefix = "LevelFuel";
inline constexpr std::string_view kLevelPowerPrefix = "LevelPower";
inline constexpr std::string_view kLevelSteuerungPrefix = "LevelSteuerung";
inline constexpr std::string_view kLevelSchildePrefix = "LevelSchilde";
inline constexpr std::string_view kLevelTurbosPrefix = "LevelTurbos";
inline constexpr std::string_view kLevelLebenPrefix = "LevelLeben";

std::string levelHealth(int lander);     // hull upgrade level, 0 to 20
std::string levelFuel(int lander);       // tank upgrade level, 0 to 20
std::string levelPower(int lander);      // engine upgrade level, 0 to 20
std::string levelSteuerung(int lander);  // brake thrust upgrade level, 0 to 20
std::string levelSchilde(int lander);    // shield upgrade level, 0 to 9
std::string levelTurbos(int lander);     // turbo upgrade level, 0 to 9
std::string levelLeben(int lander);      // lives upgrade level, 0 to 4

// Per-level results.
inline constexpr std::string_view kLevelgeschafftPrefix = "Levelgeschafft";

// Finish record of a level with a lander. Lander 1's record of a level is also
// the level's star record for every lander (see starRecord()).
std::string levelgeschafft(int lander, int code);
// The best landing stars of a level, whoever landed: lander 1's record.
std::string starRecord(int code);
// "Levelgeschafft10": 0 until the tutorial has first been started.
inline constexpr std::string_view kTutorialStarted = "Levelgeschafft10";
// The bare prefix, no lander and no code: the number of distinct levels
// finished, rewritten at every level end.
inline constexpr std::string_view kLevelsFinished = "Levelgeschafft";

// The level's best times in whole seconds, place 1 (best) to 3.
std::string high(int place, int code);
// The best flight of a level with a lander, recorded ("Flight2105"); the
// store keeps it apart from the numbers (SettingsStore::getFlight).
std::string flight(int lander, int code);
// The level's points as last computed at its end.
std::string punkte(int code);

// Best planet totals; planetInfo(p).totalKey names the one of a planet.
inline constexpr std::string_view kPunkteEarth = "PunkteEarth";
inline constexpr std::string_view kPunkteMoon = "PunkteMoon";
inline constexpr std::string_view kPunktePluto = "PunktePluto";
inline constexpr std::string_view kPunkteMars = "PunkteMars";

// Coin time tables (floats) of Earth, Moon, Pluto and Mars, per lander and
// indexed by level number; planetInfo(p).coinTimePrefix names the one of a
// planet.
inline constexpr std::string_view kTimeCoinErde = "timeCoinErde";
inline constexpr std::string_view kTimeCoinMoon = "timeCoin";
inline constexpr std::string_view kTimeCoinPluto = "timeCoinPluto";
inline constexpr std::string_view kTimeCoinMars = "timeCoinMars";
std::string timeCoin(std::string_view tablePrefix, int lander, int index);

// Per-lander run highscores: the best coin counts of one run, place 1 to 3.
std::string highLander(int place, int lander);

// Settings.
inline constexpr std::string_view kSoundAus = "SoundAus";
inline constexpr std::string_view kMusikAus = "MusikAus";
inline constexpr std::string_view kLinksRechts = "LinksRechts";
inline constexpr std::string_view kKameraentfernung = "Kameraentfernung";
// kSwitchOn: no ghost of the best flight flies beside the player; 0 (never
// written): ghosts fly.
inline constexpr std::string_view kGhostsOff = "GhostsOff";

// Tutorial, hints and prompts.
inline constexpr std::string_view kAufgabe = "Aufgabe";
inline constexpr std::string_view kTooltipshild = "tooltipshild";
inline constexpr std::string_view kTooltipturbo = "tooltipturbo";
inline constexpr std::string_view kTooltipnetxtlevel = "tooltipnetxtlevel";
inline constexpr std::string_view kTod = "Tod";
inline constexpr std::string_view kBewertet = "Bewertet";
inline constexpr std::string_view kGamesAngeschaut = "GamesAngeschaut";
inline constexpr std::string_view kUrsprung = "Ursprung";
inline constexpr std::string_view kGameServiceLogin = "GameServiceLogin";

// Values of "Ursprung": the result panel a rewarded advert was started from.
inline constexpr int32_t kUrsprungLevelEnd = -1;
inline constexpr int32_t kUrsprungRunEnd = -2;

// Values of "GameServiceLogin".
inline constexpr int32_t kLoginNeverTried = 0;
inline constexpr int32_t kLoginSucceeded = 1;
inline constexpr int32_t kLoginFirstFailed = -1;

// "GamesAngeschaut" once the player opened the other game's store page.
inline constexpr int32_t kGamesAngeschautOpened = 99;

// The camera distance that a menu writes when it reads 0.
inline constexpr int32_t kKameraentfernungDefault = 5;

}  // namespace orbitrek::keys
