#pragma once
// The analytics reporter. Data values are plain JSON scalars (the game sends
// integers and texts). JsonAnalytics turns each call into one JSON event.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orbitrek {

using AnalyticsData = std::map<std::string, nlohmann::json>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void customEvent(std::string_view name, const AnalyticsData& data = {}) = 0;
  virtual void levelStart(std::string_view levelName, int buildIndex,
                          const AnalyticsData& data = {}) = 0;
  virtual void levelComplete(std::string_view levelName, int buildIndex,
                             const AnalyticsData& data = {}) = 0;
  virtual void tutorialStart(std::string_view tutorialId) = 0;
  virtual void tutorialStep(int stepIndex, std::string_view tutorialId) = 0;
  virtual void tutorialComplete(std::string_view tutorialId) = 0;
  virtual void firstInteraction(std::string_view actionId) = 0;
};

}  // namespace orbitrek
