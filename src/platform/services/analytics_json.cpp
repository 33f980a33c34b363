/*
 * Builds one flat JSON object for each analytics call and passes it to record, which a derived
 * class supplies. Custom and level events merge the caller's data in makeEvent. The tutorial and
 * first-interaction events carry no such data and are written out in place.
 */
#include "platform/services/analytics_json.h"

#include <string>

namespace orbitrek {
namespace {

nlohmann::json makeEvent(std::string_view name, const AnalyticsData& data) {
  nlohmann::json event = nlohmann::json::object();
  for (const auto& [key, value] : data) event[key] = value;
  // Set after the data is copied, so that a data key "event" is overwritten by the name.
  event["event"] = std::string(name);
  return event;
}

nlohmann::json levelEvent(std::string_view name, std::string_view levelName, int buildIndex,
                          const AnalyticsData& data) {
  nlohmann::json event = makeEvent(name, data);
  // Also set after the data: a caller's "level" of 7 gives way to levelName.
  event["level"] = std::string(levelName);
  event["buildIndex"] = buildIndex;
  return event;
}

}  // namespace

void JsonAnalytics::customEvent(std::string_view name, const AnalyticsData& data) {
  record(makeEvent(name, data));
}

void JsonAnalytics::levelStart(std::string_view levelName, int buildIndex,
                               const AnalyticsData& data) {
  record(levelEvent("level_start", levelName, buildIndex, data));
}

void JsonAnalytics::levelComplete(std::string_view levelName, int buildIndex,
                                  const AnalyticsData& data) {
  record(levelEvent("level_complete", levelName, buildIndex, data));
}

void JsonAnalytics::tutorialStart(std::string_view tutorialId) {
  // A braced list made up of pairs that each start with a string becomes a JSON object, not an
  // array.
  record({{"event", "tutorial_start"}, {"tutorialId", std::string(tutorialId)}});
}

void JsonAnalytics::tutorialStep(int stepIndex, std::string_view tutorialId) {
  record(
      {{"event", "tutorial_step"}, {"step", stepIndex}, {"tutorialId", std::string(tutorialId)}});
}

void JsonAnalytics::tutorialComplete(std::string_view tutorialId) {
  record({{"event", "tutorial_complete"}, {"tutorialId", std::string(tutorialId)}});
}

void JsonAnalytics::firstInteraction(std::string_view actionId) {
  record({{"event", "first_interaction"}, {"actionId", std::string(actionId)}});
}

}  // namespace orbitrek
