#pragma once
// The scenes in build order: the menus, the tutorial, then every level by
// planet. A scene's build index is its place here (analytics report it).

#include <string>
#include <vector>

namespace orbitrek {

std::vector<std::string> sceneBuildOrder();

}  // namespace orbitrek
