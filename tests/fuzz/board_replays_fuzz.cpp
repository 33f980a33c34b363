// Fuzzes the board's reader of a score's replays: any request body is read
// or refused with a status and a message, never flown, and what is read is
// one finished flight a level, each of the board's planet.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "board/replay_verifier.h"
#include "platform/base64.h"
#include "progress/levels.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The base64 the replays come in: whatever decodes encodes to text that
  // decodes to the same bytes.
  std::string bytes, fault;
  if (fromBase64(text, bytes, fault)) {
    std::string again;
    if (!fromBase64(toBase64(bytes), again, fault) || again != bytes) std::abort();
  } else if (fault.empty()) {
    std::abort();
  }

  const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
  if (body.is_discarded() || !body.is_object() || !body.contains("replays")) return 0;
  std::vector<int> levels;
  if (auto l = body.find("levels"); l != body.end() && l->is_array())
    for (const auto& code : *l)
      if (code.is_number_integer()) levels.push_back(code.get<int>());
  for (LeaderboardNames board :
       {LeaderboardNames::Earth, LeaderboardNames::Moon, LeaderboardNames::Pluto,
        LeaderboardNames::Mars, LeaderboardNames::Lander1}) {
    board::ReadReplays read = board::readReplays(body["replays"], board, levels, {});
    if (read.refusal) {
      const board::Refusal& r = *read.refusal;
      if ((r.status != 400 && r.status != 413) || r.code.empty() || r.message.empty()) std::abort();
      continue;
    }
    std::set<int> seen;
    for (const board::ClaimedFlight& f : read.flights) {
      if (!f.flight.outcome.isFinished() ||
          !isLevelOfPlanet(f.flight.level, static_cast<int>(board)) ||
          !seen.insert(f.flight.level).second)
        std::abort();
    }
    if (read.flights.size() > static_cast<size_t>(kLevelsPerPlanet)) std::abort();
  }
  return 0;
}
