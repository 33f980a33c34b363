/*
 * Works out which scores and names a board accepts. scoreRange finds whether a board belongs to a
 * planet and, if so, adds up mostLevelPoints over the levels concerned; nameFault checks a display
 * name in one pass over its bytes. The functions keep no state and report a misfit in their
 * result, as an empty optional or a fault text.
 */
#include "board/board_rules.h"

#include "platform/utf8.h"
#include "progress/levels.h"
#include "progress/planets.h"

namespace orbitrek::board {

namespace {

constexpr int64_t kMostStars = 5;
constexpr int64_t kTimePointsBeyondCoinTime = 30;

}  // namespace

std::optional<int64_t> mostLevelPoints(int planet, int code) {
  if (code == kTutorialCode || !isLevelCode(code) || !isLevelOfPlanet(code, planet))
    return std::nullopt;
  std::span<const float> times = builtInCoinTimes(planet);
  int number = levelNumber(code);
  // The table is indexed by the level number itself, so entry 0 is not read, and a number past its
  // end has no points.
  if (number < 1 || static_cast<size_t>(number) >= times.size()) return std::nullopt;
  // The cast drops the fraction of the coin time: 60.5 gives 5 * (60 + 30 - 1) = 445.
  return kMostStars *
         (static_cast<int64_t>(times[static_cast<size_t>(number)]) + kTimePointsBeyondCoinTime - 1);
}

RangeOrFault scoreRange(LeaderboardNames board, std::span<const int> levelCodes) {
  const std::optional<int> planetOfBoard = leaderboardPlanet(board);
  if (!planetOfBoard) {
    // Codes are checked on a lander board too, but they do not change its range.
    for (int code : levelCodes)
      if (code == kTutorialCode || !isLevelCode(code))
        return {std::nullopt, "level " + std::to_string(code) + " is no flight level"};
    return {ScoreRange{1, kMostRunCoins}, {}};
  }
  const int planet = *planetOfBoard;
  int64_t most = 0;
  if (levelCodes.empty()) {
    for (int number = 1; number <= kLevelsPerPlanet; ++number)
      most += mostLevelPoints(planet, levelCode(planet, number)).value_or(0);
  } else {
    for (size_t i = 0; i < levelCodes.size(); ++i) {
      const int code = levelCodes[i];
      auto points = mostLevelPoints(planet, code);
      if (!points)
        return {std::nullopt, "level " + std::to_string(code) + " is no level of " +
                                  std::string(leaderboardName(board))};
      // A level named twice would be added twice and raise the highest score allowed.
      for (size_t k = 0; k < i; ++k)
        if (levelCodes[k] == code)
          return {std::nullopt, "level " + std::to_string(code) + " is named twice"};
      most += *points;
    }
  }
  return {ScoreRange{1, most}, {}};
}

std::string nameFault(std::string_view name) {
  // Checked first, so that the scan below can rely on whole, well-formed sequences.
  if (!isValidUtf8(name)) return "the name is not valid UTF-8";
  size_t characters = 0;
  bool onlySpaces = true;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    // Continuation bytes (10xxxxxx) are not counted, so C3 BC is one character.
    if ((byte & 0xC0) != 0x80) ++characters;
    if (byte < 0x20 || byte == 0x7F) return "the name holds a control character";
    // C1 controls: U+0080 to U+009F, encoded C2 80 to C2 9F.
    if (byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) <= 0x9F)
      return "the name holds a control character";
    if (byte != ' ') onlySpaces = false;
  }
  if (characters == 0 || onlySpaces) return "the name is empty";
  if (characters > kMostNameCharacters)
    return "the name is longer than " + std::to_string(kMostNameCharacters) + " characters";
  return {};
}

}  // namespace orbitrek::board
