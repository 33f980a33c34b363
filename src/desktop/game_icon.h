#pragma once
// The game's icon, drawn with its own art: the first lander over the Earth
// on a night-sky tile. The window shows it, and the installed desktop entry
// uses PNGs of it in the hicolor sizes (tools/icon.cpp writes them).

#include <SDL.h>

#include <string>

namespace orbitrek {

// A new ARGB surface of size x size pixels, transparent around the tile; the
// caller frees it. Null when SDL cannot make one.
SDL_Surface* drawGameIcon(int size);

// The icon saved as a PNG; empty on success, else what went wrong.
std::string saveGameIcon(int size, const std::string& path);

}  // namespace orbitrek
