// The planets of the menus, with their craters and shade.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"

namespace orbitrek::art {

namespace {

// Place and size come from hashes of the seed and the index, so the same craters appear in every
// frame without being stored. The three different factors keep angle, distance and size
// independent of each other.
void craters(Painter& p, float r, float seed, int count, Rgba dark, Rgba light) {
  for (int i = 0; i < count; ++i) {
    float a = hash01(seed + static_cast<float>(i) * 3.1f) * 2 * kPi;
    // The square root spreads the craters evenly over the disc; without it they would crowd the
    // centre. The factor 0.72 keeps them off the rim, where nothing would clip them.
    float d = std::sqrt(hash01(seed + static_cast<float>(i) * 7.7f)) * r * 0.72f;
    float cr = r * (0.06f + 0.12f * hash01(seed + static_cast<float>(i) * 1.9f));
    Vec2 c{std::cos(a) * d, std::sin(a) * d};
    p.fillCircle(c + Vec2{cr * 0.15f, -cr * 0.15f}, cr, light);
    // The dark floor is smaller than the light disc below it, which is also shifted to the lower
    // right, so a bright edge remains on that side.
    p.fillCircle(c, cr * 0.85f, dark);
  }
}

// A planet without air has no bright rim around it.
constexpr Rgba kNoAtmosphere{0, 0, 0, 0};

// Must come last on a planet, because it shades whatever is already painted. Its own shadows and
// highlight bypass the ink; only the atmosphere's colour arrives already inked.
void planetShade(Painter& p, float r, Rgba atmosphere) {
  // Night side to the lower right, a lit limb to the upper left.
  p.fillEllipse({r * 0.28f, -r * 0.22f}, r * 0.8f, r * 0.8f, rgb(0, 0, 20, 40));
  // Angles run counterclockwise from the right with y pointing up: 200 to 340 follows the bottom,
  // while 100 to 170 below lies at the upper left.
  p.arc({0, 0}, r * 0.985f, r * 0.05f, 200, 340, rgb(0, 0, 10, 70));
  p.arc({0, 0}, r * 0.96f, r * 0.06f, 100, 170, rgb(255, 255, 255, 60));
  if (atmosphere.a) p.ring({0, 0}, r * 1.04f, r * 0.08f, atmosphere);
}

}  // namespace

// Each planet is built from back to front: glow if it has one, disc, surface marks, craters, then
// the shade. No time enters, so the picture stands still.
void planet(Painter& p, const Box& b, Art art, Ink ink) {
  float r = b.minSide() * 0.46f;
  switch (art) {
    case Art::Earth: {
      p.glow({0, 0}, r * 1.25f, ink(rgb(90, 170, 255, 110)));
      p.fillCircle({0, 0}, r, ink(rgb(30, 100, 200)));
      struct Land {
        float u, v, rx, ry;
      };
      // Centres and radii are fractions of the planet's radius. The ellipses are not clipped to
      // the disc, so a new one has to fit inside it.
      const Land lands[] = {{-0.3f, 0.3f, 0.32f, 0.22f},
                            {-0.1f, 0.05f, 0.2f, 0.34f},
                            {0.35f, -0.1f, 0.22f, 0.3f},
                            {0.3f, 0.42f, 0.18f, 0.1f},
                            {-0.35f, -0.4f, 0.2f, 0.12f}};
      for (const auto& l : lands)
        p.fillEllipse({l.u * r, l.v * r}, l.rx * r, l.ry * r, ink(rgb(70, 160, 70)));
      p.fillEllipse({-0.05f * r, 0.1f * r}, 0.12f * r, 0.16f * r, ink(rgb(150, 140, 80)));
      // The cap is centred at 0.9 r and 0.1 r high on each side, so its top just touches the rim.
      p.fillEllipse({0, 0.9f * r}, 0.4f * r, 0.1f * r, ink(rgb(240, 245, 255)));
      // Four clouds step to the right by 0.35 r; the remainder by 3 brings the fourth back to the
      // height of the first, 0.55 r.
      for (int i = 0; i < 4; ++i)
        p.fillEllipse({(-0.5f + 0.35f * static_cast<float>(i)) * r,
                       (0.55f - 0.4f * static_cast<float>(i % 3)) * r},
                      0.22f * r, 0.05f * r, ink(rgb(255, 255, 255, 170)));
      planetShade(p, r, ink(rgb(140, 200, 255, 140)));
      break;
    }
    case Art::Moon:
      p.glow({0, 0}, r * 1.2f, ink(rgb(220, 220, 230, 60)));
      p.fillCircle({0, 0}, r, ink(rgb(190, 192, 198)));
      p.fillEllipse({-0.2f * r, 0.25f * r}, 0.35f * r, 0.25f * r, ink(rgb(160, 162, 170)));
      craters(p, r, 11, 11, ink(rgb(150, 152, 160)), ink(rgb(215, 217, 222)));
      planetShade(p, r, kNoAtmosphere);
      break;
    case Art::Pluto:
      p.fillCircle({0, 0}, r, ink(rgb(196, 160, 125)));
      p.fillEllipse({-0.45f * r, -0.1f * r}, 0.4f * r, 0.5f * r, ink(rgb(120, 80, 60)));
      // The bright heart.
      p.fillCircle({0.12f * r, 0.02f * r}, 0.24f * r, ink(rgb(240, 225, 205)));
      // The heart's two lobes and the triangle under them share one colour and overlap, so they
      // read as a single patch.
      p.fillCircle({0.42f * r, 0.0f * r}, 0.2f * r, ink(rgb(240, 225, 205)));
      p.fillTriangle({-0.08f * r, -0.06f * r}, {0.6f * r, -0.06f * r}, {0.3f * r, -0.48f * r},
                     ink(rgb(240, 225, 205)));
      craters(p, r, 23, 6, ink(rgb(170, 135, 105)), ink(rgb(210, 180, 150)));
      planetShade(p, r, ink(rgb(160, 190, 255, 60)));
      break;
    case Art::Mars:
      p.glow({0, 0}, r * 1.22f, ink(rgb(255, 130, 80, 80)));
      p.fillCircle({0, 0}, r, ink(rgb(200, 90, 50)));
      p.fillEllipse({-0.25f * r, 0.1f * r}, 0.4f * r, 0.18f * r, ink(rgb(150, 60, 35)));
      p.fillEllipse({0.3f * r, -0.3f * r}, 0.3f * r, 0.14f * r, ink(rgb(160, 66, 40)));
      p.line({-0.55f * r, -0.05f * r}, {0.3f * r, 0.05f * r}, 0.04f * r, ink(rgb(120, 50, 30)));
      p.fillEllipse({0, 0.88f * r}, 0.3f * r, 0.1f * r, ink(rgb(250, 245, 240)));
      craters(p, r, 37, 5, ink(rgb(170, 75, 45)), ink(rgb(220, 120, 80)));
      planetShade(p, r, ink(rgb(255, 170, 130, 90)));
      break;
    default:  // Mercury
      p.fillCircle({0, 0}, r, ink(rgb(150, 135, 120)));
      // Every planet with craters passes its own seed, or their patterns would repeat from one to
      // the next.
      craters(p, r, 51, 14, ink(rgb(115, 102, 92)), ink(rgb(185, 170, 155)));
      planetShade(p, r, kNoAtmosphere);
      break;
  }
}

}  // namespace orbitrek::art
