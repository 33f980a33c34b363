#include "progress/scenes.h"

#include "progress/levels.h"
#include "progress/planets.h"

namespace orbitrek {

namespace {

constexpr std::string_view kLevelScenePrefix = "Level";

}  // namespace

std::string levelSceneName(int code) {
  return std::string(kLevelScenePrefix) + std::to_string(code);
}

std::optional<int> levelCodeOfScene(std::string_view sceneName) {
  if (!sceneName.starts_with(kLevelScenePrefix)) return std::nullopt;
  const std::string_view digits = sceneName.substr(kLevelScenePrefix.size());
  // Level codes have at most three digits, so this also keeps the number small.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  int code = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    code = code * 10 + (c - '0');
  }
  // Only the canonical spelling names a scene: "Level05" is not "Level5".
  if (levelSceneName(code) != sceneName || !isLevelCode(code)) return std::nullopt;
  return code;
}

int planetOfScene(std::string_view sceneName, int storedPlanet) {
  return planetOfLevelCode(levelCodeOfScene(sceneName), storedPlanet);
}

}  // namespace orbitrek
