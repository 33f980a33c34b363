/*
 * Carries out the game's requests to the system through SDL, the file system and a log. Sharing
 * and opening pages act at once and tell the player the result in a notice. Screenshots are queued
 * first and written when saveRequested() runs with a drawn frame. Failures of screenshots and
 * analytics go to the log and do not stop the game.
 */
#include "desktop/local_services.h"

#include <SDL_image.h>

#include <filesystem>

#include "game/game_version.h"
#include "platform/services/web_address.h"

namespace orbitrek {

namespace fs = std::filesystem;

void ClipboardShare::share(std::string_view title, std::string_view text) {
  // Kept without the title, and even when the clipboard then fails.
  last_ = std::string(text);
  std::string all = title.empty() ? last_ : std::string(title) + "\n" + last_;
  if (SDL_SetClipboardText(all.c_str()) == 0) {
    notices_.show(texts_.text("desktop.share.copied"));
  } else {
    log_.write(std::string("Share: the clipboard cannot be reached (") + SDL_GetError() + ")");
    notices_.show(texts_.text("desktop.share.impossible"));
  }
}

SystemUrlOpener::SystemUrlOpener(Notices& notices, Log& log, const Texts& texts, Open open)
    : UrlOpener(log), notices_(notices), texts_(texts), open_(std::move(open)) {
  // SDL_OpenURL returns 0 on success, which becomes true here.
  if (!open_) open_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

void SystemUrlOpener::openWebAddress(std::string_view url) {
  std::string address(url);
  // Recorded before the attempt, so opened() also lists addresses whose browser did not start.
  opened_.push_back(address);
  if (open_(address)) {
    notices_.show(texts_.text("desktop.browser.opened"));
  } else {
    log().write("URL opener: the browser did not start for \"" + addressForLog(url) + "\"");
    notices_.show(texts_.text("desktop.browser.failed"));
  }
}

void PngScreenCapture::captureScreen(const std::string& path, int sizeMultiplier) {
  // Only queues the request. The multiplier is held within 1 to 8: 0 becomes 1 and 20 becomes 8.
  requests_.push_back({path, std::clamp(sizeMultiplier, 1, 8)});
}

bool PngScreenCapture::directoryExists(const std::string& path) const {
  std::error_code ec;
  // With an error code the call does not throw; a path that cannot be examined counts as no
  // directory.
  return fs::is_directory(path, ec);
}

bool PngScreenCapture::createDirectory(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (ec) log_.write("Screen capture: cannot create " + path + " (" + ec.message() + ")");
  // A directory that exists already is no error, so the answer is then true as well.
  return !ec;
}

void PngScreenCapture::saveRequested(SDL_Renderer* renderer) {
  for (const Request& r : requests_) {
    std::string error = saveRendererPng(renderer, r.path, r.multiplier);
    // Screenshot failures are not the game's business; one line says why.
    if (!error.empty() && !failureLogged_) {
      log_.write("Screen capture: " + error);
      failureLogged_ = true;
    }
  }
  // Failed requests are dropped too and not tried again.
  requests_.clear();
}

std::string saveRendererPng(SDL_Renderer* renderer, const std::string& path, int multiplier) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
    return std::string("no frame to save (") + SDL_GetError() + ")";
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!frame) return SDL_GetError();
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, frame->pixels,
                           frame->pitch) != 0) {
    std::string e = std::string("cannot read the frame (") + SDL_GetError() + ")";
    SDL_FreeSurface(frame);
    return e;
  }
  // The frame is opaque; whatever alpha the renderer left must not make the file see-through.
  auto* px = static_cast<uint8_t*>(frame->pixels);
  // Rows are stepped by pitch, which may be larger than w * 4. Alpha is the fourth byte of each
  // pixel on a little-endian machine, so pixel 2 of the first row has it at offset 11.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px[y * frame->pitch + x * 4 + 3] = 255;
  SDL_Surface* out = frame;
  if (multiplier > 1) {
    out = SDL_CreateRGBSurfaceWithFormat(0, w * multiplier, h * multiplier, 32,
                                         SDL_PIXELFORMAT_ABGR8888);
    // If the larger surface cannot be made, the frame is saved at its own size.
    if (out)
      SDL_BlitScaled(frame, nullptr, out, nullptr);
    else
      out = frame;
  }
  std::string error;
  if (IMG_SavePNG(out, path.c_str()) != 0)
    error = "cannot write " + path + " (" + IMG_GetError() + ")";
  // Both pointers may name the same surface, which must be freed only once.
  if (out != frame) SDL_FreeSurface(out);
  SDL_FreeSurface(frame);
  return error;
}

FileAnalytics::FileAnalytics(const std::string& path, Log& log) : path_(path), log_(log) {
  // Append mode keeps the events of earlier runs.
  out_.open(path, std::ios::app);
  if (!out_) {
    log_.write("Analytics: cannot write " + path + "; events are dropped");
    failed_ = true;
  }
}

// After the first failure every later event is dropped, so the log gets one line and not one per
// event.
void FileAnalytics::record(nlohmann::json event) {
  if (failed_) return;
  char stamp[32] = "";
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  // An event that brings its own time keeps it.
  if (!event.contains("time")) event["time"] = stamp;
  // dump() without an indent escapes line breaks inside strings, so each event stays on one line.
  out_ << event.dump() << '\n';
  out_.flush();
  if (!out_) {
    log_.write("Analytics: writing " + path_ + " failed; further events are dropped");
    failed_ = true;
  }
}

std::string preferredSystemLanguage() {
  std::string language = "en";
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) {
      language = locales[0].language;
      // "en" with country "GB" gives "en_GB"; without a country the language stands alone.
      if (locales[0].country) language += std::string("_") + locales[0].country;
    }
    // The strings belong to this one allocation, so they are copied before it is freed.
    SDL_free(locales);
  }
  return language;
}

// The language is settled once here; a later change of the system's locale is not seen.
DesktopAppFacts::DesktopAppFacts(std::string language, std::string applicationId)
    : language_(language.empty() ? preferredSystemLanguage() : std::move(language)),
      applicationId_(std::move(applicationId)) {}

std::string DesktopAppFacts::versionString() const { return gameVersion(); }

}  // namespace orbitrek
