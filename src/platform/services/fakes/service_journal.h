#pragma once
// Every call the game made to an outside service, and every answer a
// service gave back, in order, each with the frame it happened in. The fakes
// write here when they are given a journal; orbitrek-sim prints it as
// "services", so that a run shows what a player's device would have been
// asked to do.
//
// An entry is {"frame": F, "service": S, "call": C, ...its details}, with S
// one of "adverts", "videoAdverts", "gameServices", "shareSheet",
// "urlOpener", "screenCapture", "appFacts" (the Services accessors).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace orbitrek {

class ServiceJournal {
 public:
  // The frame that the entries from now on belong to.
  void setFrame(long frame) { frame_ = frame; }
  long frame() const { return frame_; }

  void record(std::string_view service, std::string_view call,
              nlohmann::json details = nlohmann::json::object()) {
    nlohmann::json entry = {{"frame", frame_}, {"service", service}, {"call", call}};
    for (auto& [key, value] : details.items()) entry[key] = std::move(value);
    entries_.push_back(std::move(entry));
  }

  const std::vector<nlohmann::json>& entries() const { return entries_; }

 private:
  long frame_ = 0;
  std::vector<nlohmann::json> entries_;
};

// Records into a journal that may be missing: fakes without one record nothing.
inline void journal(ServiceJournal* j, std::string_view service, std::string_view call,
                    nlohmann::json details = nlohmann::json::object()) {
  if (j) j->record(service, call, std::move(details));
}

}  // namespace orbitrek
