#pragma once
// A URL opener that records the addresses it opened. Refused addresses never
// get here: UrlOpener::open logs and drops them.

#include <string>
#include <vector>

#include "platform/services/fakes/service_journal.h"
#include "platform/services/url_opener.h"

namespace orbitrek {

class FakeUrlOpener : public UrlOpener {
 public:
  explicit FakeUrlOpener(Log& log) : UrlOpener(log) {}
  const std::vector<std::string>& opened() const { return opened_; }
  void setJournal(ServiceJournal* journal) { journal_ = journal; }

 private:
  void openWebAddress(std::string_view url) override {
    opened_.emplace_back(url);
    journal(journal_, "urlOpener", "open", {{"address", url}});
  }
  std::vector<std::string> opened_;
  ServiceJournal* journal_ = nullptr;
};

}  // namespace orbitrek
