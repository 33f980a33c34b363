/*
 * Builds the list of scene names whose positions serve as build indices; code 0 is skipped among
 * the levels.
 */
#include "game/build_order.h"

#include "progress/levels.h"
#include "progress/scenes.h"

namespace orbitrek {

std::vector<std::string> sceneBuildOrder() {
  std::vector<std::string> order;
  for (const auto& menu : kMenuScenes) order.emplace_back(menu.name);
  order.emplace_back(kTutorialScene);
  for (int code : allLevelCodes())
    if (code != 0) order.push_back(levelSceneName(code));
  return order;
}

}  // namespace orbitrek
