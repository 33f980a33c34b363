#pragma once
// How each planet looks in a level: its sky, its ground and, where it has
// one, a small drawing of its own. One row per planet in planet_look.cpp,
// indexed like the planets of progress/planets.h; a planet's look is its row
// of colours plus at most one detail function.

#include <span>
#include <vector>

#include "desktop/painter.h"

namespace orbitrek {

struct PlanetLook {
  Rgba skyTop;  // the sky's gradient runs from the horizon up to this
  Rgba horizon;
  float starFade = 1;  // 1 on airless planets; a lit sky lets fewer stars through
  Rgba deep;           // the ground: deep rock at the bottom,
  Rgba surface;        // the planet's surface colour at the top,
  Rgba rim;            // and the lit rim along its outline
  // Drawn over the sky and its far hills, in the sky's box min..max, when
  // set: dust, a ring, a second sun. The main camera's sky is drawn once per
  // screen size and kept, so this must not move with `time` alone.
  void (*skyDetail)(Painter& painter, Vec2 min, Vec2 max, float time) = nullptr;
  // Drawn over a terrain polygon's fill and under its rim, when set:
  // craters, ice, stripes. `pieces` are the polygon's convex parts.
  void (*groundDetail)(Painter& painter, const std::vector<std::vector<Vec2>>& pieces,
                       Rgba tint) = nullptr;
  // How much of the far backdrop's starfield shows through the sky: none
  // through a bright daytime sky.
  float backdropStars = 1;
};

// The planet's row; an index outside the table gets Earth's, as the game's
// own planet table does.
const PlanetLook& planetLook(int planet);

// Ice, on whichever planet it lies (a polar cap, an ice cave): only its
// ground colours and detail are used.
const PlanetLook& iceLook();

}  // namespace orbitrek
