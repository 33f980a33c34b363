/*
 * Judges the replays sent with a planet total in two stages. readReplays() decodes and checks them
 * without flying anything; verifyReplays() then flies each one again, compares it with its
 * recording and adds up the points. Flights are flown as the first of their level, so that the
 * points found afterwards come from that flight and not from earlier play. Either stage stops at
 * its first refusal and hands it back in its result. The functions share no state of their own.
 */
#include "board/replay_verifier.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "board/board_rules.h"
#include "game/flight_replayer.h"
#include "game/game_version.h"
#include "platform/base64.h"
#include "platform/engine.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/levels.h"
#include "progress/planets.h"
#include "progress/scenes.h"

namespace orbitrek::board {

namespace {

using nlohmann::json;

// One physics step: the time a replay flown on other physics may be off by.
constexpr float kOneStep = 0.02f;
// What a float sum of frame times gathers in error over a long flight.
constexpr float kTimeSlack = 1e-3f;

std::string planetCaption(int planet) {
  if (auto board = planetInfo(planet).leaderboard; board && isPlanet(planet))
    return std::string(leaderboardName(*board));
  return std::string(planetInfo(planet).germanName);
}

std::string seconds2(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

Refusal bad(const std::string& code, const std::string& message) { return {400, code, message}; }

// Checks what can be told from the recording alone, before any time is spent on flying it. `i`
// counts from 0, while the messages count from 1.
std::optional<Refusal> checkFlight(const FlightRecording& f, size_t i, int planet,
                                   std::span<const int> levelCodes, const ReplayLimits& limits) {
  const std::string which = "replay " + std::to_string(i + 1);
  if (f.planet != planet || f.level == kTutorialCode || !isLevelCode(f.level) ||
      !isLevelOfPlanet(f.level, planet))
    return bad("wrong_level", which + " flies level " + std::to_string(f.level) + " on " +
                                  planetCaption(f.planet) + ", not a level of " +
                                  planetCaption(planet));
  // An empty list means that the score named no levels, and then any level of the planet will do.
  if (!levelCodes.empty() &&
      std::find(levelCodes.begin(), levelCodes.end(), f.level) == levelCodes.end())
    return bad("wrong_level", which + " flies level " + std::to_string(f.level) +
                                  ", which is not among the score's \"levels\"");
  if (f.scene != levelSceneName(f.level))
    return bad("bad_replay", which + " names the scene \"" + f.scene + "\", not level " +
                                 std::to_string(f.level) + "'s");
  if (!isLander(f.lander))
    return bad("bad_replay", which + " flies lander " + std::to_string(f.lander));
  // The level starts from what its start store says, not from the header:
  // both must tell the same flight.
  auto stored = [&](std::string_view key) {
    auto it = f.startStore.ints.find(std::string(key));
    return it == f.startStore.ints.end() ? 0 : it->second;
  };
  if (stored(keys::kLevel) != f.level || stored(keys::kPlanet) != f.planet ||
      stored(keys::kLander) != f.lander)
    return bad("bad_replay", which + "'s start store does not fly the level, planet and lander " +
                                 "its recording names");
  // This is the outcome the recording claims; reflyAsFirstFlight() finds out later whether the
  // flight really ends that way.
  if (!f.outcome.isFinished())
    return bad("unfinished", which + " did not finish level " + std::to_string(f.level) +
                                 " (every coin and the level's end, without a loss)");

  // The frame limit bounds the work one replay can cause. With a coin time of 60 s, 10 extra
  // seconds and 100 frames a second it would be (60 + 30 + 10) * 100 = 10000 frames.
  const double mostSeconds = builtInCoinTime(planet, f.level) + 30 + limits.extraSeconds;
  const double mostFrames = std::ceil(mostSeconds * limits.mostFramesPerSecond);
  if (static_cast<double>(f.frameCount) > mostFrames)
    return bad("too_long", which + " has " + std::to_string(f.frameCount) + " frames; level " +
                               std::to_string(f.level) + " allows " +
                               std::to_string(static_cast<long>(mostFrames)) +
                               " (it gives no points after " +
                               std::to_string(static_cast<long>(mostSeconds)) + " s)");
  return std::nullopt;
}

// The flight as the first of its level: the level's own results (star
// record, best times, points) taken out of its start store, and a coin time
// above the built-in one brought down to it.
FlightRecording asFirstFlight(const FlightRecording& flight) {
  FlightRecording first = flight;
  std::map<std::string, int32_t>& ints = first.startStore.ints;
  const int level = flight.level;
  // Left in, an earlier star record or earlier points could be taken for the result of the flight
  // flown here.
  ints.erase(keys::starRecord(level));
  ints.erase(keys::punkte(level));
  for (int place = 1; place <= 3; ++place) ints.erase(keys::high(place, level));
  // A coin time only shrinks in play: one above the built-in is no player's.
  const PlanetInfo& planet = planetInfo(flight.planet);
  if (!planet.coinTimePrefix.empty()) {
    const std::string key =
        keys::timeCoin(planet.coinTimePrefix, flight.lander, levelNumber(level));
    const float most = builtInCoinTime(flight.planet, level);
    // Written as !(x <= most) rather than x > most so that a NaN is brought down too. A lower time
    // stays, because it shapes the flight that was recorded; a missing one is not added.
    if (auto it = first.startStore.floats.find(key);
        it != first.startStore.floats.end() && !(it->second <= most))
      it->second = most;
  }
  return first;
}

// How a flight flown here as the first of its level differs from its
// recording, in what the board judges; empty when it flew as recorded.
std::string differenceFromRecording(const FlightOutcome& flown, const FlightRecording& flight) {
  const FlightOutcome& recorded = flight.outcome;
  // The stars of a flight that set the level's record are its own; one that
  // did not shows the earlier record, which the first flight here lacks.
  const auto storedRecord = flight.startStore.ints.find(keys::starRecord(flight.level));
  const int recordBefore = storedRecord == flight.startStore.ints.end() ? 0 : storedRecord->second;
  // With a record of 2 before and 3 recorded, the 3 stars are this flight's own and are compared.
  // With 3 before and 3 recorded they may be the earlier record, so the stars are not judged.
  const bool starsOwn = recordBefore < recorded.stars;
  std::string difference;
  // The parts are worded to follow "it" or "flew differently here:" in the messages of
  // verifyReplays().
  auto differs = [&difference](const std::string& what) {
    difference += (difference.empty() ? "" : ", ") + what;
  };
  if (flown.ended != recorded.ended || flown.lost != recorded.lost)
    differs(std::string(flown.lost ? "lost the lander" : flown.ended ? "ended" : "did not end"));
  if (flown.restCoin != recorded.restCoin || flown.coinsGesammelt != recorded.coinsGesammelt)
    differs(std::to_string(flown.restCoin) + " coins left");
  // Times may differ by up to 0.021 s: one physics step plus the rounding slack.
  if (std::abs(flown.levelTime - recorded.levelTime) > kOneStep + kTimeSlack)
    differs(seconds2(flown.levelTime) + " s, recorded " + seconds2(recorded.levelTime) + " s");
  if (starsOwn && flown.stars != recorded.stars)
    differs(std::to_string(flown.stars) + " stars, recorded " + std::to_string(recorded.stars));
  return difference;
}

}  // namespace

// The total to fly for all replays, known without flying them since it comes from the recordings'
// frame counts.
long ReadReplays::frames() const {
  long total = 0;
  for (const ClaimedFlight& f : flights) total += f.flight.frameCount;
  return total;
}

// On a refusal, `flights` may already hold the replays read before the faulty one, so callers must
// look at `refusal` first.
ReadReplays readReplays(const json& replays, LeaderboardNames board,
                        std::span<const int> levelCodes, const ReplayLimits& limits) {
  ReadReplays out;
  const std::optional<int> planet = leaderboardPlanet(board);
  if (!planet) {
    out.refusal = bad("no_replays_here", "the " + std::string(leaderboardName(board)) +
                                             " board keeps the coins of a run; replays prove "
                                             "only a planet's total");
    return out;
  }
  if (!replays.is_array() || replays.size() > static_cast<size_t>(kLevelsPerPlanet)) {
    out.refusal = bad("bad_replays", "\"replays\" must be a list of at most " +
                                         std::to_string(kLevelsPerPlanet) +
                                         " recorded flights in base64, one a level");
    return out;
  }
  // Base64 turns every 3 bytes begun into 4 characters: a limit of 10 bytes allows (10 + 2) / 3 *
  // 4 = 16. Measuring the text first keeps an oversized replay from being decoded at all.
  const size_t mostText = (limits.mostReplayBytes + 2) / 3 * 4;
  for (size_t i = 0; i < replays.size(); ++i) {
    const std::string which = "replay " + std::to_string(i + 1);
    const json& r = replays[i];
    if (!r.is_string()) {
      out.refusal = bad("bad_replay", which + " is not a text of base64");
      return out;
    }
    // get_ref() throws for any other JSON type, so the is_string() check has to come first. It
    // reads the text in place, without a copy.
    const std::string& text = r.get_ref<const std::string&>();
    if (text.size() > mostText) {
      out.refusal = {
          413, "replay_too_big",
          which + " is bigger than " + std::to_string(limits.mostReplayBytes) + " bytes"};
      return out;
    }
    std::string bytes, fault;
    if (!fromBase64(text, bytes, fault)) {
      out.refusal = bad("bad_replay", which + " is not base64: " + fault);
      return out;
    }
    ClaimedFlight claimed;
    try {
      claimed.flight = decodeFlight(bytes);
    } catch (const FlightFormatError& e) {
      out.refusal = bad("bad_replay", which + " cannot be read: " + e.what());
      return out;
    }
    if (auto refusal = checkFlight(claimed.flight, i, *planet, levelCodes, limits)) {
      out.refusal = refusal;
      return out;
    }
    // A level flown twice would have its points added twice to the total. The list holds at most
    // one flight a level, so a plain search is enough.
    for (const ClaimedFlight& earlier : out.flights)
      if (earlier.flight.level == claimed.flight.level) {
        out.refusal =
            bad("wrong_level", which + " flies level " + std::to_string(claimed.flight.level) +
                                   " again; send one flight a level");
        return out;
      }
    out.flights.push_back(std::move(claimed));
  }
  return out;
}

ReflownFlight reflyAsFirstFlight(const FlightRecording& flight, const std::string& contentDir) {
  // The replayer gets the altered copy; the recording itself stays as sent, for the comparison
  // below.
  FlightReplayer replay(asFirstFlight(flight), contentDir);
  replay.flyAll();
  ReflownFlight out;
  out.outcome = replay.replayed();
  if (out.outcome.isFinished()) {
    // The points are read from the engine's store, where the finished flight left them, and held
    // between 0 and the most the level can give. A level without a known maximum gives 0.
    const int64_t most = mostLevelPoints(flight.planet, flight.level).value_or(0);
    out.points = static_cast<int>(
        std::clamp<int64_t>(replay.engine().store().getInt(keys::punkte(flight.level)), 0, most));
  }
  // Needs the original recording, not the first-flight copy, because the star record that was
  // erased there decides whether the stars are compared.
  out.difference = differenceFromRecording(out.outcome, flight);
  out.asRecorded = out.difference.empty();
  return out;
}

// A client that names no platform is taken to be on this server's own, and so is held to the
// strict comparison in verifyReplays(). On failure `fault` is set and the result is empty;
// otherwise `fault` is left alone.
std::string readPlatform(const json* platform, std::string& fault) {
  if (!platform) return gamePlatform();
  constexpr size_t kMostCharacters = 64;
  const bool text = platform->is_string();
  const std::string name = text ? platform->get<std::string>() : "";
  bool plain = text && !name.empty() && name.size() <= kMostCharacters;
  // The name ends up in the note of a flagged proof, hence the narrow set of characters. The cast
  // matters: std::isalnum is undefined for negative char values.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
      plain = false;
  if (!plain) {
    fault = "\"platform\" must be 1 to 64 letters, digits, '.', '_' or '-'";
    return "";
  }
  return name;
}

Verdict verifyReplays(const std::vector<ClaimedFlight>& flights, int64_t claimed,
                      const std::string& contentDir, const std::string& platform) {
  Verdict verdict;
  std::string flagged;
  for (const ClaimedFlight& claim : flights) {
    const FlightRecording& f = claim.flight;
    ReflownFlight flown = reflyAsFirstFlight(f, contentDir);
    const std::string level = "level " + std::to_string(f.level);
    if (!flown.asRecorded) {
      // The same game version on the same platform should repeat the flight, so a difference
      // refuses the whole score. On any other build the physics may differ slightly, and the
      // flight is only flagged.
      if (f.gameVersion == gameVersion() && platform == gamePlatform()) {
        verdict.refusal = {
            422, "replay_mismatch",
            "the replay of " + level + " does not fly as recorded: it " + flown.difference};
        return verdict;
      }
      flagged += (flagged.empty() ? "" : "; ") + level + " recorded on " + f.gameVersion + " (" +
                 platform + ") flew differently here: " + flown.difference;
    }
    verdict.provenPoints += flown.points;
  }
  // The total is held against the claim only when every flight flew as recorded, since a flagged
  // flight's points here say little about those it earned there. Flights of 901 and 902 points
  // prove any claim up to 1803; 1804 is refused.
  if (flagged.empty() && verdict.provenPoints < claimed) {
    verdict.refusal = {422, "replay_lower",
                       "the replays give " + std::to_string(verdict.provenPoints) +
                           " points, not the " + std::to_string(claimed) + " claimed"};
    return verdict;
  }
  // One flagged flight flags the whole score, and the note lists each such level with its
  // difference.
  verdict.proof = flagged.empty() ? Proof{ProofKind::Verified, {}}
                                  : Proof{ProofKind::Flagged, std::move(flagged)};
  return verdict;
}

}  // namespace orbitrek::board
