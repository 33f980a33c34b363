/*
 * Turns each share call into a stored title and text, which can be compared by value, and into a
 * journal entry if a journal was set.
 */
#pragma once
// A share sheet that records what it was asked to share.

#include <string>
#include <vector>

#include "platform/services/fakes/service_journal.h"
#include "platform/services/share_sheet.h"

namespace orbitrek {

class FakeShareSheet : public ShareSheet {
 public:
  struct Shared {
    std::string title;
    std::string text;
    bool operator==(const Shared&) const = default;
  };

  void share(std::string_view title, std::string_view text) override {
    // Copies both texts, since the views need not outlive the call.
    shared_.push_back({std::string(title), std::string(text)});
    journal(journal_, "shareSheet", "share", {{"title", title}, {"text", text}});
  }
  const std::vector<Shared>& shared() const { return shared_; }
  void setJournal(ServiceJournal* journal) { journal_ = journal; }

 private:
  std::vector<Shared> shared_;
  ServiceJournal* journal_ = nullptr;
};

}  // namespace orbitrek
