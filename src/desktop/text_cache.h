#pragma once
// Text through SDL2_ttf in DejaVu Sans. Rendering a line is slow, so each
// text, size and wrap width is rendered once into a texture and kept while
// it is drawn; textures unused for a while are freed.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace orbitrek {

class Log;

// The font files the game draws its text with, shipped with the game
// (game/content_folder.h finds them).
std::string fontFile(bool bold);

struct TextImage {
  SDL_Texture* texture = nullptr;  // the text in its colour, with its shadow
  int width = 0, height = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, Log& log);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // False when no font could be opened: text is then left out, and the log
  // said why once.
  bool ready() const { return ready_; }

  // The text at this pixel size, wrapped at wrapWidth pixels (0: no
  // wrapping). Lines in the text ("\n") always break.
  // The colour and a dark drop shadow are rendered into the texture, so that
  // drawing it is a plain blend (modulated blits are slow in software).
  TextImage get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                int align /* 0 left, 1 centre, 2 right */, SDL_Color color, bool shadow);
  // The width of one line in pixels, without rendering it.
  int lineWidth(const std::string& text, int pixelSize, bool bold);
  int lineHeight(int pixelSize, bool bold);

  // Called once a frame: frees what was not used for a while.
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  TTF_Font* font(int pixelSize, bool bold);

  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };
  using Key = std::tuple<std::string, int, bool, int, int, uint32_t, bool>;

  SDL_Renderer* renderer_;
  Log& log_;
  bool ready_ = false;
  bool ownsTtf_ = false;
  uint64_t frame_ = 0;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<Key, Entry> entries_;
};

}  // namespace orbitrek
