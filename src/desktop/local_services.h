#pragma once
// The small local stand-ins: sharing copies to the clipboard, web pages open
// in the system's browser, screenshots are PNG files, analytics events are
// JSON lines in the data folder, and the app facts come from SDL.

#include <SDL.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "desktop/overlay.h"
#include "platform/log.h"
#include "platform/services/analytics_json.h"
#include "platform/services/app_facts.h"
#include "platform/services/screen_capture.h"
#include "platform/services/share_sheet.h"
#include "platform/services/url_opener.h"
#include "platform/texts.h"

namespace orbitrek {

class ClipboardShare : public ShareSheet {
 public:
  ClipboardShare(Notices& notices, Log& log, const Texts& texts)
      : notices_(notices), log_(log), texts_(texts) {}
  void share(std::string_view title, std::string_view text) override;
  const std::string& lastShared() const { return last_; }

 private:
  Notices& notices_;
  Log& log_;
  const Texts& texts_;
  std::string last_;
};

// Hands accepted addresses (UrlOpener lets only http and https through) to
// the system's browser. `open` can be replaced, for tests and for runs that
// must not start a browser.
class SystemUrlOpener : public UrlOpener {
 public:
  using Open = std::function<bool(const std::string& url)>;
  SystemUrlOpener(Notices& notices, Log& log, const Texts& texts, Open open = {});
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  void openWebAddress(std::string_view url) override;
  Notices& notices_;
  const Texts& texts_;
  Open open_;
  std::vector<std::string> opened_;
};

// Saves the next drawn frame to PNG files, as the game asks.
class PngScreenCapture : public ScreenCapture {
 public:
  explicit PngScreenCapture(Log& log) : log_(log) {}
  void captureScreen(const std::string& path, int sizeMultiplier) override;
  bool directoryExists(const std::string& path) const override;
  bool createDirectory(const std::string& path) override;

  // Called by the program after a frame is drawn, before it is shown.
  void saveRequested(SDL_Renderer* renderer);
  size_t pending() const { return requests_.size(); }

 private:
  struct Request {
    std::string path;
    int multiplier;
  };
  Log& log_;
  std::vector<Request> requests_;
  bool failureLogged_ = false;
};

// Reads the frame on the renderer and writes it as a PNG file, scaled by
// `multiplier`. Returns an error text, empty on success.
std::string saveRendererPng(SDL_Renderer* renderer, const std::string& path, int multiplier = 1);

// Analytics switched off by the player (config.json): every event is
// dropped without a trace, in the log included.
class SwitchedOffAnalytics : public Analytics {
 public:
  void customEvent(std::string_view, const AnalyticsData&) override {}
  void levelStart(std::string_view, int, const AnalyticsData&) override {}
  void levelComplete(std::string_view, int, const AnalyticsData&) override {}
  void tutorialStart(std::string_view) override {}
  void tutorialStep(int, std::string_view) override {}
  void tutorialComplete(std::string_view) override {}
  void firstInteraction(std::string_view) override {}
};

class FileAnalytics : public JsonAnalytics {
 public:
  FileAnalytics(const std::string& path, Log& log);

 protected:
  void record(nlohmann::json event) override;

 private:
  std::ofstream out_;
  std::string path_;
  Log& log_;
  bool failed_ = false;
};

class DesktopAppFacts : public AppFacts {
 public:
  // `language` from --lang, or empty for the system's preferred locale.
  DesktopAppFacts(std::string language, std::string applicationId);
  std::string systemLanguage() const override { return language_; }
  std::string versionString() const override;
  std::string applicationId() const override { return applicationId_; }
  void requestQuit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }

 private:
  std::string language_;
  std::string applicationId_;
  bool quit_ = false;
};

// The first of SDL's preferred locales ("de", "en_GB"), "en" when unknown.
std::string preferredSystemLanguage();

}  // namespace orbitrek
