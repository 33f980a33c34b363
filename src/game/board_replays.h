#pragma once
// The replays a planet's total goes to the shared board with: for each level
// of the planet, the best flight kept of the four landers (the one whose
// recording gives the most points). The board flies them again and keeps the
// total verified when they give it (board/replay_verifier.h).

#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace orbitrek {

// The recordings' bytes, in level order; none for a board that is no
// planet's (a lander's run) or a planet with no flight kept.
std::vector<std::string> boardReplays(const SettingsStore& store, std::string_view board);

}  // namespace orbitrek
