#pragma once
// The device's share sheet. It reports nothing back; the game does not wait.

#include <string_view>

namespace orbitrek {

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(std::string_view title, std::string_view text) = 0;
};

}  // namespace orbitrek
