// Small pictures of the UI: rating stars, arrows, the finger, diamonds, hearts
// and the neutral plate of a name nobody knows.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "desktop/art_kit.h"

namespace orbitrek::art {

// Three stars are stacked from dark to light. The lowest sits a little down and the highlight up
// and to the left, which makes the star look raised.
void ratingStar(Painter& p, const Box& b, Ink ink) {
  float r = b.minSide() * 0.5f;
  star(p, {0, -r * 0.04f}, r, r * 0.42f, ink(rgb(170, 110, 10)));
  star(p, {0, 0}, r * 0.86f, r * 0.36f, ink(rgb(255, 205, 40)));
  star(p, {-r * 0.06f, r * 0.08f}, r * 0.42f, r * 0.18f, ink(rgb(255, 240, 150)));
}

void arrow(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  // Every point gets the same shift of at most 0.06 of the box's height, so the arrow, which
  // points down, bobs as one piece.
  float bob = 0.06f * std::sin(f.time * 5 + f.seed);
  Rgba fill = ink(rgb(255, 210, 40)), edge = ink(rgb(200, 110, 20));
  Vec2 head[] = {b(0.0f, -0.5f + bob), b(0.44f, -0.05f + bob), b(-0.44f, -0.05f + bob)};
  p.fillConvex(head, edge);
  Vec2 headIn[] = {b(0.0f, -0.42f + bob), b(0.34f, -0.09f + bob), b(-0.34f, -0.09f + bob)};
  p.fillConvex(headIn, fill);
  p.fillRect(b(-0.2f, -0.1f + bob), b(0.2f, 0.48f + bob), edge);
  // The inner shaft starts at -0.1, just below the inner head's upper edge at -0.09, so the
  // overlap leaves no dark seam between them.
  p.fillRect(b(-0.14f, -0.1f + bob), b(0.14f, 0.42f + bob), fill);
}

void finger(Painter& p, const Box& b, const ArtFrame& f, Ink ink) {
  float r = b.minSide() * 0.5f;
  float beat = std::fmod(f.time * 1.3f + f.seed, 1.0f);
  // The ring grows from 0.35 r to 0.95 r while its alpha falls from 220 to 0, so its jump back to
  // the start goes unseen.
  p.ring({0, 0}, r * (0.35f + 0.6f * beat), r * 0.06f,
         ink(rgb(255, 255, 255, static_cast<uint8_t>(220 * (1 - beat)))));
  p.fillCircle({0, 0}, r * 0.34f, ink(rgb(255, 255, 255, 90)));
  p.fillCircle({0, 0}, r * 0.22f, ink(rgb(255, 255, 255, 230)));
}

void diamond(Painter& p, const Box& b, Ink ink) {
  Vec2 top[] = {b(-0.44f, 0.1f), b(-0.24f, 0.38f), b(0.24f, 0.38f), b(0.44f, 0.1f)};
  p.fillConvex(top, ink(rgb(150, 235, 255)));
  // The corners at y = 0.1 lie on the line where crown and point meet; facets on both sides share
  // it and have to move together.
  p.fillTriangle(b(-0.44f, 0.1f), b(0.44f, 0.1f), b(0.0f, -0.46f), ink(rgb(60, 180, 230)));
  p.fillTriangle(b(-0.14f, 0.1f), b(0.14f, 0.1f), b(0.0f, -0.46f), ink(rgb(110, 215, 250)));
  p.fillTriangle(b(-0.24f, 0.38f), b(0.0f, 0.1f), b(0.24f, 0.38f), ink(rgb(210, 248, 255)));
}

void heart(Painter& p, const Box& b, Ink ink) {
  Rgba red = ink(rgb(230, 50, 70));
  // The lobes are placed by the box but sized by its shorter side, so the heart needs a square
  // box, which drawArtInRect gives it.
  p.fillCircle(b(-0.2f, 0.14f), b.minSide() * 0.24f, red);
  p.fillCircle(b(0.2f, 0.14f), b.minSide() * 0.24f, red);
  p.fillTriangle(b(-0.44f, 0.08f), b(0.44f, 0.08f), b(0.0f, -0.44f), red);
  p.fillCircle(b(-0.22f, 0.22f), b.minSide() * 0.07f, ink(rgb(255, 170, 180)));
}

// A padlock: what a planet or a lander still costs to open.
void lock(Painter& p, const Box& b, Ink ink) {
  float s = b.minSide();
  Rgba steel = ink(rgb(190, 198, 214)), dark = ink(rgb(40, 44, 56)), gold = ink(rgb(236, 186, 60));
  Rgba goldDark = ink(rgb(170, 120, 30));
  // The shackle, a thick arch over the body.
  p.arc({0, s * 0.08f}, s * 0.24f, s * 0.1f, 0, 180, dark);
  // The steel is 0.07 wide over a dark arc of 0.1, which leaves a thin outline on both sides.
  p.arc({0, s * 0.08f}, s * 0.24f, s * 0.07f, 0, 180, steel);
  // The legs are as wide as the steel arc and centred on its radius of 0.24. Their lower ends
  // vanish behind the body painted next.
  p.fillRect({-s * 0.275f, -s * 0.02f}, {-s * 0.205f, s * 0.09f}, steel);
  p.fillRect({s * 0.205f, -s * 0.02f}, {s * 0.275f, s * 0.09f}, steel);
  // The body, with a keyhole.
  p.fillRoundedRect({-s * 0.38f, -s * 0.46f}, {s * 0.38f, s * 0.04f}, s * 0.08f, dark);
  p.fillRoundedRect({-s * 0.34f, -s * 0.42f}, {s * 0.34f, 0}, s * 0.06f, goldDark, gold);
  p.fillCircle({0, -s * 0.17f}, s * 0.065f, dark);
  p.fillQuad({-s * 0.03f, -s * 0.3f}, {s * 0.03f, -s * 0.3f}, {s * 0.045f, -s * 0.17f},
             {-s * 0.045f, -s * 0.17f}, dark);
}

void neutral(Painter& p, const Box& b, Ink ink) {
  // The plate stretches with its box, but the corner radius follows the shorter side, so the
  // corners stay round.
  float r = b.minSide() * 0.15f;
  p.fillRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), r, ink(rgb(96, 106, 128, 220)),
                    ink(rgb(130, 142, 166, 220)));
  p.strokeRoundedRect(b(-0.5f, -0.5f), b(0.5f, 0.5f), r, b.minSide() * 0.05f,
                      ink(rgb(190, 200, 220, 230)));
}

}  // namespace orbitrek::art
