#pragma once
// An analytics reporter that writes each event as one JSON object,
// {"event": NAME, ...its data}: the fake keeps them for orbitrek-sim and the
// tests, the desktop game appends them to a file. The fixed events are named
// "level_start", "level_complete", "tutorial_start", "tutorial_step",
// "tutorial_complete" and "first_interaction"; a custom event is named as
// sent. Where a data key equals one of the event's own fields ("event",
// "level", "buildIndex"), the event's field wins.

#include <nlohmann/json.hpp>

#include "platform/services/analytics.h"

namespace orbitrek {

class JsonAnalytics : public Analytics {
 public:
  void customEvent(std::string_view name, const AnalyticsData& data = {}) override;
  void levelStart(std::string_view levelName, int buildIndex,
                  const AnalyticsData& data = {}) override;
  void levelComplete(std::string_view levelName, int buildIndex,
                     const AnalyticsData& data = {}) override;
  void tutorialStart(std::string_view tutorialId) override;
  void tutorialStep(int stepIndex, std::string_view tutorialId) override;
  void tutorialComplete(std::string_view tutorialId) override;
  void firstInteraction(std::string_view actionId) override;

 protected:
  virtual void record(nlohmann::json event) = 0;
};

}  // namespace orbitrek
