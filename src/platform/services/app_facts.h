#pragma once
// What the game asks about the application and the device it runs on, and
// the request to leave the game.

#include <string>
#include <string_view>

namespace orbitrek {

class AppFacts {
 public:
  virtual ~AppFacts() = default;
  // The device's language as a language code: "de", "en", or with a region
  // ("de_AT", "en-GB").
  virtual std::string systemLanguage() const = 0;
  virtual std::string versionString() const = 0;
  virtual std::string applicationId() const = 0;
  // The program ends after the frame in which quit was requested.
  virtual void requestQuit() = 0;
  virtual bool quitRequested() const = 0;
};

// True for German in any region ("de", "DE", "de_CH", "de-AT").
bool isGermanLanguage(std::string_view languageCode);

}  // namespace orbitrek
