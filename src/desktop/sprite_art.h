#pragma once
// The game's pictures, drawn in code. Every sprite and image name of the
// scenes maps to one kind of art; each kind draws itself into a box of the
// sprite's size centred on the origin, y pointing up, through the painter's
// transform. A name nobody knows gets a neutral plate, never a failure.

#include <span>
#include <string_view>
#include <vector>

#include "desktop/painter.h"

namespace orbitrek {

enum class Art {
  Lander1,
  Lander2,
  Lander3,
  Lander4,
  Flame,
  ShieldEffect,
  TurboEffect,
  LossEffect,
  Coin,
  Fuel,
  Repair,
  ShieldPickup,
  TurboPickup,
  Mine,
  Explosion,
  Platform,
  TargetMark,
  Terrain,
  Ice,
  DriftZone,
  DamageZone,
  DisturbanceZone,
  Laser,
  FinishZone,
  RestartZone,
  ApproachZone,
  Earth,
  Moon,
  Pluto,
  Mars,
  Mercury,
  Star,
  Background,
  Arrow,
  Finger,
  Diamond,
  Heart,
  Lock,
  Panel,
  Neutral,
};

// The art for a resource name ("Lander2", "coin", "erde", "Ziel", ...), by
// whole name first and by the words in it after that, case ignored. Empty
// and unknown names give Art::Neutral.
Art artForName(std::string_view name);
// The art an object's tag stands for when its sprite name says nothing.
Art artForTag(std::string_view tag);
bool isZoneArt(Art art);

struct ArtFrame {
  Vec2 size{1, 1};        // the box, in the painter's units
  Rgba tint;              // the scene's colour for the sprite
  float time = 0;         // seconds, for flicker, spin and pulses
  float seed = 0;         // a per-object number, so that copies do not move in step
  Vec2 away{0, -1};       // flames: the way out of the lander, in the box's axes
  Vec2 drift{0, 1};       // drift zones: the way they push
  int planet = 0;         // the planet of progress/planets.h the level is dressed for
  bool onCanvas = false;  // an icon on the HUD: no halo around it
};

void drawArt(Painter& painter, Art art, const ArtFrame& frame);

// A filled polygon of terrain or cave wall, dressed for the planet, with a
// lit rim: `outline` is the polygon, `pieces` its convex parts (see
// convexPieces of platform/polygon.h). Points in the painter's units.
void drawTerrainPolygon(Painter& painter, std::span<const Vec2> outline,
                        const std::vector<std::vector<Vec2>>& pieces, int planet, Rgba tint);
// The same in the ground colours of `look` (planet_look.h): ice, say.
struct PlanetLook;
void drawTerrainPolygon(Painter& painter, std::span<const Vec2> outline,
                        const std::vector<std::vector<Vec2>>& pieces, const PlanetLook& look,
                        Rgba tint);
// An edge chain of terrain: a thick rocky line.
void drawTerrainEdge(Painter& painter, std::span<const Vec2> points, int planet, Rgba tint,
                     float width);

// The sky behind a level, filling the box min..max (in the painter's units):
// the planet's gradient and stars, and far hills when asked.
void drawSky(Painter& painter, Vec2 min, Vec2 max, int planet, float time, bool hills = true);
// The level's own background object over that sky: a layer of nearer stars
// and the far hills along its lower edge, which the camera drags along
// slowly so that they look far away.
void drawBackdrop(Painter& painter, Vec2 min, Vec2 max, int planet, float time);

}  // namespace orbitrek
