#pragma once
// Analytics that keeps every event, in order, as {"event": NAME, ...its data}
// (analytics_json.h). orbitrek-sim prints them.

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/services/analytics_json.h"

namespace orbitrek {

class FakeAnalytics : public JsonAnalytics {
 public:
  const std::vector<nlohmann::json>& events() const { return events_; }
  void clear() { events_.clear(); }

 protected:
  void record(nlohmann::json event) override { events_.push_back(std::move(event)); }

 private:
  std::vector<nlohmann::json> events_;
};

}  // namespace orbitrek
