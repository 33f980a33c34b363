#pragma once
// A share sheet that records what it was asked to share.

#include <string>
#include <vector>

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
    shared_.push_back({std::string(title), std::string(text)});
  }
  const std::vector<Shared>& shared() const { return shared_; }

 private:
  std::vector<Shared> shared_;
};

}  // namespace orbitrek
