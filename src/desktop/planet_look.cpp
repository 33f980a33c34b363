#include "desktop/planet_look.h"

#include <array>

#include "progress/planets.h"

namespace orbitrek {

namespace {

constexpr Rgba rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b, 255}; }

// Sky top, horizon, star fade; ground deep, surface, rim; details.
const std::array<PlanetLook, kPlanetCount> kLooks = {{
    // Earth: a blue sky that hides most stars, brown earth under green grass.
    {rgb(8, 20, 60), rgb(40, 90, 150), 0.45f, rgb(62, 48, 40), rgb(104, 84, 64),
     rgb(110, 190, 90)},
    // Moon: black sky, grey dust.
    {rgb(4, 5, 12), rgb(22, 24, 40), 1, rgb(70, 72, 80), rgb(128, 130, 138), rgb(200, 202, 210)},
    // Pluto: violet dusk, reddish rock under pale ice.
    {rgb(6, 6, 22), rgb(40, 36, 70), 1, rgb(74, 60, 70), rgb(140, 118, 118), rgb(230, 220, 235)},
    // Mars: a rust horizon over red rock.
    {rgb(30, 14, 20), rgb(150, 80, 50), 1, rgb(96, 40, 26), rgb(160, 74, 44), rgb(230, 140, 90)},
    // Merkur: a scorched brown horizon over grey-brown rock.
    {rgb(6, 4, 8), rgb(70, 50, 40), 1, rgb(66, 58, 52), rgb(122, 110, 98), rgb(206, 190, 170)},
}};

}  // namespace

const PlanetLook& planetLook(int planet) {
  return kLooks[isPlanet(planet) ? planet : kPlanetEarth];
}

}  // namespace orbitrek
