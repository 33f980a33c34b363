/*
 * Turns strings into SDL textures and keeps them for reuse. A request goes through get(): a hit in
 * entries_ is stamped with the current frame and returned, a miss takes a font from font(),
 * renders a surface, adds the shadow if wanted and uploads the result. endFrame() advances the
 * frame counter that those stamps are measured against, so it has to run once per frame for old
 * textures to go. When the constructor finds no usable font, ready_ stays false and the other
 * methods return empty or fallback values.
 */
#include "desktop/text_cache.h"

#include <algorithm>
#include <filesystem>

#include "game/content_folder.h"
#include "platform/log.h"

namespace orbitrek {

namespace {

// Frames a texture may go unused before it is freed; text that blinks or
// counts keeps its few recent forms.
constexpr uint64_t kKeepFrames = 120;
// A soft limit: endFrame() spares what was used within the last two frames even above it.
constexpr size_t kMaxEntries = 600;

}  // namespace

std::string fontFile(bool bold) {
  return builtInFontDir() + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

TextCache::TextCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      log_.write(std::string("Text: SDL_ttf cannot start (") + TTF_GetError() +
                 "); no text is drawn");
      return;
    }
    ownsTtf_ = true;
  }
  // Just the regular face is required, because font() falls back to it when the bold file is
  // missing.
  if (!std::filesystem::is_regular_file(fontFile(false))) {
    log_.write("Text: the font " + fontFile(false) +
               " is missing (it is installed with the game); no text is drawn");
    return;
  }
  ready_ = true;
}

// Textures and fonts go before SDL_ttf is shut down, and the renderer must still exist here.
// TTF_Quit runs only if this object started the library.
TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.image.texture);
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ownsTtf_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
  // Clamped before the key is made, so sizes 1 and 4 share one font.
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  std::string path = fontFile(bold && std::filesystem::is_regular_file(fontFile(true)));
  TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
  if (!f)
    log_.write("Text: cannot open " + path + " (" + TTF_GetError() + ")");
  else
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so the same size and weight is neither retried nor logged
  // again.
  fonts_[key] = f;
  return f;
}

TextImage TextCache::get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                         int align, SDL_Color color, bool shadow) {
  if (!ready_ || text.empty()) return {};
  // The four channels become one number for the key: opaque red (255, 0, 0, 255) packs to
  // 0xFF0000FF.
  uint32_t packed =
      (uint32_t{color.r} << 24) | (uint32_t{color.g} << 16) | (uint32_t{color.b} << 8) | color.a;
  Key key{text, pixelSize, bold, wrapWidth, align, packed, shadow};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  TTF_Font* f = font(pixelSize, bold);
  if (!f) return {};
  // Set before each rendering, because texts with different alignments share the same font object.
  TTF_SetFontWrappedAlign(f, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                             : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_LEFT);
  // Wrapped rendering also honours "\n"; a wrap width of 0 breaks only there.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
      f, text.c_str(), color, static_cast<Uint32>(std::max(0, wrapWidth)));
  if (!surface) return {};
  // The offset is a fourteenth of the text size but at least one pixel: 28 gives 2, 20 gives 1. If
  // a surface for the shadow cannot be made, the plain text is used.
  if (shadow) {
    // A dark copy underneath, a little down and right, keeps light text
    // readable over bright art.
    int off = std::max(1, pixelSize / 14);
    SDL_Color dark{0, 0, 0, static_cast<Uint8>(color.a * 0.55f)};
    SDL_Surface* under = TTF_RenderUTF8_Blended_Wrapped(
        f, text.c_str(), dark, static_cast<Uint32>(std::max(0, wrapWidth)));
    SDL_Surface* both = under
                            ? SDL_CreateRGBSurfaceWithFormat(0, surface->w + off, surface->h + off,
                                                             32, SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
    if (both) {
      // The shadow is copied with its alpha as it is into the empty surface; the text is then
      // blended over it.
      SDL_SetSurfaceBlendMode(under, SDL_BLENDMODE_NONE);
      SDL_Rect at{off, off, under->w, under->h};
      SDL_BlitSurface(under, nullptr, both, &at);
      SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(surface, nullptr, both, nullptr);
      SDL_FreeSurface(surface);
      surface = both;
    }
    if (under) SDL_FreeSurface(under);
  }
  TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  // A failed upload is not stored, so the next call tries again.
  if (!image.texture) return {};
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  entries_[key] = Entry{image, frame_};
  return image;
}

int TextCache::lineWidth(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* f = ready_ ? font(pixelSize, bold) : nullptr;
  int w = 0, h = 0;
  if (f) TTF_SizeUTF8(f, text.c_str(), &w, &h);
  return w;
}

// Without a font the pixel size stands in, so that layouts still get a usable height.
int TextCache::lineHeight(int pixelSize, bool bold) {
  TTF_Font* f = ready_ ? font(pixelSize, bold) : nullptr;
  return f ? TTF_FontLineSkip(f) : pixelSize;
}

void TextCache::endFrame() {
  ++frame_;
  // Small caches are not swept, so up to 63 entries may outlive the 120 frames.
  if (entries_.size() < 64) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The size is read again after each erase, so the stricter rule stops applying once 600
    // entries are left.
    bool stale = frame_ - it->second.lastUsed > kKeepFrames ||
                 (entries_.size() > kMaxEntries && frame_ - it->second.lastUsed > 2);
    if (stale) {
      // Copies of the TextImage that get() handed out point to this same texture and must not be
      // used after this.
      SDL_DestroyTexture(it->second.image.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace orbitrek
