#pragma once
// Opens a web page outside the game. Every implementation goes through
// open(), which lets only http and https addresses through (web_address.h)
// and logs each refused one; implementations only say how an accepted
// address is opened. The opener reports nothing back.

#include <string_view>

#include "platform/log.h"

namespace orbitrek {

class UrlOpener {
 public:
  explicit UrlOpener(Log& log) : log_(log) {}
  virtual ~UrlOpener() = default;

  // Returns whether the address was handed on (not whether a page opened).
  bool open(std::string_view url);

 protected:
  Log& log() { return log_; }

 private:
  virtual void openWebAddress(std::string_view url) = 0;
  Log& log_;
};

}  // namespace orbitrek
