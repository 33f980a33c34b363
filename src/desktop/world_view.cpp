#include "desktop/world_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/planet_look.h"
#include "flight/gravity.h"
#include "flight/lander_parts.h"
#include "flight/player.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/polygon.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/scenes.h"
#include "progress/tags.h"

namespace orbitrek {

namespace {

// Boxes for lander parts that come without a sprite: the lander is about
// 0.6 wide and 0.5 high.
constexpr Vec2 kLanderSize{0.6f, 0.5f};
constexpr Vec2 kFlameSize{0.22f, 0.34f};
constexpr Vec2 kShieldSize{1.1f, 1.1f};
constexpr Vec2 kTurboSize{0.9f, 0.9f};
constexpr Vec2 kLossSize{1.2f, 1.2f};
// The ghost: the lander's own art, see-through and paled to blue, with a
// faint glow over it so that it stands out against a dark sky too.
constexpr Rgba kGhostTint{185, 220, 255, 120};
constexpr Rgba kGhostGlow{80, 130, 210, 80};
// The sky is drawn first whatever its order says.
constexpr int kSkyOrder = -1'000'000;
// Width over height of the narrowest part of the world the main view shows.
constexpr float kNarrowestView = 4.0f / 3.0f;
// How much of its sky's light the corner view keeps.
constexpr float kCornerSkyShade = 0.8f;

bool isLanderArt(Art a) {
  return a == Art::Lander1 || a == Art::Lander2 || a == Art::Lander3 || a == Art::Lander4;
}

// A lander model, as the scene says: it flies (a Player or a Move of its
// own) or its sprite is a lander's.
bool isLanderObject(const GameObject& o) {
  // The components are asked first, so a lander without any sprite is recognised too.
  if (o.getByType("Player") || o.getByType("Move")) return true;
  const auto* sprite = o.get<SpriteRenderer>();
  return sprite && isLanderArt(artForName(sprite->sprite));
}

// The art of a lander's child that names no sprite of its own: what the
// lander's parts say it is (flight/lander_parts.h).
Art landerChildArt(const GameObject& lander, const GameObject& child) {
  switch (landerPartOf(lander, child)) {
    case LanderPart::LossEffect: return Art::LossEffect;
    case LanderPart::Flame: return Art::Flame;
    case LanderPart::ShieldEffect: return Art::ShieldEffect;
    case LanderPart::TurboEffect: return Art::TurboEffect;
    case LanderPart::None: break;
  }
  return Art::Neutral;
}

Vec2 defaultSizeFor(Art art) {
  switch (art) {
    case Art::Lander1:
    case Art::Lander2:
    case Art::Lander3:
    case Art::Lander4: return kLanderSize;
    case Art::Flame: return kFlameSize;
    case Art::ShieldEffect: return kShieldSize;
    case Art::TurboEffect: return kTurboSize;
    case Art::LossEffect: return kLossSize;
    default: return {1, 1};
  }
}

// A name that means no lander model gets the first one, so the result is always a lander's art.
Art landerArtForName(std::string_view name) {
  Art a = artForName(name);
  switch (a) {
    case Art::Lander1:
    case Art::Lander2:
    case Art::Lander3:
    case Art::Lander4: return a;
    default: return Art::Lander1;
  }
}

// Scale first, then turn, then move: in another order an unevenly scaled object would be skewed or
// its place scaled along.
Affine objectToWorld(const GameObject& o) {
  Vec3 p = o.position();
  Vec2 s = o.lossyScale();
  return Affine::scaling(s.x, s.y)
      .then(Affine::rotation(o.rotation()))
      .then(Affine::translate(p.xy()));
}

// What the player flies to or around, small enough to hide under a HUD piece.
bool isPickupOrMine(Art a) {
  switch (a) {
    case Art::Coin:
    case Art::Fuel:
    case Art::Repair:
    case Art::ShieldPickup:
    case Art::TurboPickup:
    case Art::Mine: return true;
    default: return false;
  }
}

bool isTerrainArt(Art a) { return a == Art::Terrain || a == Art::Ice; }
// Ice keeps its own look; any other solid outline is the planet's ground.
Art terrainArt(Art a) { return a == Art::Ice ? Art::Ice : Art::Terrain; }

}  // namespace

// Makes at most one item from an object. The sprite decides if there is one; otherwise the
// lander's parts, solid outlines and tags are tried in that order. The sequence number is used up
// even when no item results.
void WorldView::addObject(GameObject& o, int& sequence) {
  auto* sprite = o.get<SpriteRenderer>();
  auto* polygon = o.get<PolygonCollider2D>();
  auto* edge = o.get<EdgeCollider2D>();
  auto* box = o.get<BoxCollider2D>();
  auto* circle = o.get<CircleCollider2D>();
  const GameObject* parent = o.parent();
  bool underLander = parent && isLanderObject(*parent);

  Item item;
  item.object = &o;
  item.sequence = sequence++;
  if (sprite) {
    item.order = sprite->order;
    item.tint = toRgba(sprite->color);
    item.size = sprite->size;
    item.art = artForName(sprite->sprite);
    // The tag helps out just when the sprite has no name; a name that is set but unknown stays
    // Neutral.
    if (item.art == Art::Neutral && sprite->sprite.empty()) item.art = artForTag(o.tag());
    if (underLander) {
      // The shield and turbo effects may be named like their pickups.
      if (item.art == Art::ShieldPickup)
        item.art = Art::ShieldEffect;
      else if (item.art == Art::TurboPickup)
        item.art = Art::TurboEffect;
      else if (item.art == Art::Neutral)
        item.art = landerChildArt(*parent, o);
    }
    if (item.art == Art::Background) item.order = kSkyOrder;
    // A "Hoehle" component makes an object terrain whatever its sprite is called.
    bool terrain = isTerrainArt(item.art) || o.getByType("Hoehle");
    // Terrain whose outline has too few points keeps its plain sprite shape.
    if (terrain && polygon && polygon->points.size() >= 3) {
      item.art = terrainArt(item.art);
      item.shape = Item::Shape::Polygon;
      item.collider = polygon;
    } else if (terrain && edge && edge->points.size() >= 2) {
      item.art = terrainArt(item.art);
      item.shape = Item::Shape::Edge;
      item.collider = edge;
    }
    items_.push_back(item);
    return;
  }

  // No sprite: the lander and its effects by the lander's parts, terrain
  // and zones by their shapes, pickups by their tags.
  if (isLanderObject(o) && !o.get<Camera>() && o.childCount() > 0) {
    // The object's name chooses the model here, as there is no sprite to do so.
    item.art = landerArtForName(o.name());
    item.size = kLanderSize;
    items_.push_back(item);
    return;
  }
  if (underLander) {
    item.art = landerChildArt(*parent, o);
    if (item.art != Art::Neutral) {
      item.size = defaultSizeFor(item.art);
      items_.push_back(item);
    }
    // Returns even when nothing was added, so that a child's collider under the lander is not
    // taken for ground or a zone.
    return;
  }
  // A component of the type named "Collider" marks a restart zone and overrides the tag.
  bool restart = o.getByType("Collider") != nullptr;
  Art byTag = restart ? Art::RestartZone : artForTag(o.tag());
  if (byTag == Art::ApproachZone) return;
  // A trigger lets things pass through, so its outline is not drawn as ground.
  bool solid = (polygon && !polygon->isTrigger) || (edge && !edge->isTrigger);
  if ((byTag == Art::Neutral || o.getByType("Hoehle")) && solid) {
    if (polygon && polygon->points.size() >= 3) {
      item.art = Art::Terrain;
      item.shape = Item::Shape::Polygon;
      item.collider = polygon;
      items_.push_back(item);
    } else if (edge && edge->points.size() >= 2) {
      item.art = Art::Terrain;
      item.shape = Item::Shape::Edge;
      item.collider = edge;
      items_.push_back(item);
    }
    return;
  }
  if (byTag == Art::Neutral) return;
  item.art = byTag;
  // Zones skip their polygon and are drawn as a box: from a box or circle collider if there is
  // one, else from the polygon's bounds.
  if (polygon && polygon->points.size() >= 3 && !isZoneArt(byTag)) {
    item.shape = Item::Shape::Polygon;
    item.collider = polygon;
  } else if (box) {
    item.shape = Item::Shape::Box;
    item.size = box->size;
    item.offset = box->offset;
  } else if (circle) {
    item.shape = Item::Shape::Box;
    item.size = {circle->radius * 2, circle->radius * 2};
    item.offset = circle->offset;
  } else if (polygon && polygon->points.size() >= 3) {
    // For the points (1, 1), (5, 1) and (5, 3) the box is 4 by 2 with its centre at (3, 2), to
    // which the collider's offset is added.
    Vec2 lo = polygon->points[0], hi = lo;
    for (Vec2 p : polygon->points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    item.shape = Item::Shape::Box;
    item.size = hi - lo;
    item.offset = (lo + hi) * 0.5f + polygon->offset;
  } else {
    return;
  }
  items_.push_back(item);
}

// Parents come before their children, which the stable sort in draw() keeps for equal orders.
// Skipping an object skips everything below it; the root itself is not added.
void WorldView::collect(GameObject& object, int& sequence) {
  for (size_t i = 0; i < object.childCount(); ++i) {
    GameObject* child = object.child(i);
    if (!child->activeSelf() || child->destroyed()) continue;
    // The canvas draws itself over the world.
    if (child->get<Canvas>()) continue;
    addObject(*child, sequence);
    collect(*child, sequence);
  }
}

// Splits an outline into convex pieces once per collider and returns the kept result. The pieces
// are in the points' own coordinates, without the collider's offset.
const std::vector<std::vector<Vec2>>& WorldView::piecesOf(const Collider2D& collider,
                                                          const std::vector<Vec2>& points) {
  CachedPieces& cached = pieces_[&collider];
  // A new entry or a changed outline is noticed by the number of points and the first point;
  // moving any other point alone does not rebuild the pieces. The size test keeps points[0] from
  // being read when there are none.
  if (cached.pointCount != points.size() || (points.size() && !(cached.first == points[0]))) {
    cached.pointCount = points.size();
    cached.first = points.empty() ? Vec2{} : points[0];
    cached.pieces = convexPieces(points, 8);
  }
  return cached.pieces;
}

// Sets the painter's transform itself and leaves it set, so callers that go on drawing must set
// their own.
void WorldView::drawItem(DrawContext& dc, const Item& item, const Affine& worldToScreen,
                         int planet) {
  Painter& p = dc.painter;
  GameObject& o = *item.object;
  Affine toScreen = objectToWorld(o).then(worldToScreen);
  ArtFrame frame;
  frame.tint = item.tint;
  frame.time = dc.time;
  frame.planet = planet;
  // Gives objects different seeds from 0 to 96 * 0.37 = 35.52, steady from frame to frame while
  // the walk through the tree stays the same.
  frame.seed = static_cast<float>(item.sequence % 97) * 0.37f;
  if (const auto* drift = o.get<Gravity>()) {
    // The zone pushes along the world's axes; its arrows are drawn in the
    // object's own, so a turned zone's arrows still point the way it pushes.
    float r = -o.rotation() * kDegToRad;
    Vec2 push{drift->forward, drift->gravity};
    // Turns the push back by the object's rotation: in a zone turned by 90 degrees a push of (1,
    // 0) becomes (0, -1), which the object's transform turns into (1, 0) again.
    frame.drift = {push.x * std::cos(r) - push.y * std::sin(r),
                   push.x * std::sin(r) + push.y * std::cos(r)};
  }

  if (item.shape == Item::Shape::Polygon) {
    // The cast holds because addObject() sets this shape only together with a polygon collider.
    const auto& pts = static_cast<const PolygonCollider2D*>(item.collider)->points;
    Vec2 off = item.collider->offset;
    std::vector<Vec2> outline;
    outline.reserve(pts.size());
    for (Vec2 q : pts) outline.push_back(q + off);
    p.setTransform(toScreen);
    if (item.art == Art::Terrain || item.art == Art::Ice) {
      const auto& pieces = piecesOf(*item.collider, pts);
      const PlanetLook& look = item.art == Art::Ice ? iceLook() : planetLook(planet);
      if (off.x == 0 && off.y == 0) {
        drawTerrainPolygon(p, outline, pieces, look, item.tint);
      } else {
        // The pieces lack the offset, so it goes into the transform and the raw points serve as
        // the outline; fill and edge then line up.
        p.setTransform(Affine::translate(off).then(toScreen));
        drawTerrainPolygon(p, pts, pieces, look, item.tint);
      }
    } else {
      // A pickup or hazard with a polygon outline: its art in the bounding box.
      Vec2 lo = outline[0], hi = lo;
      for (Vec2 q : outline) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
      }
      frame.size = hi - lo;
      p.setTransform(Affine::translate((lo + hi) * 0.5f).then(toScreen));
      drawArt(p, item.art, frame);
    }
    return;
  }
  // Likewise set only with an edge collider, so the cast is sound. The planet's own colours are
  // used here, even for ice.
  if (item.shape == Item::Shape::Edge) {
    const auto& pts = static_cast<const EdgeCollider2D*>(item.collider)->points;
    p.setTransform(Affine::translate(item.collider->offset).then(toScreen));
    drawTerrainEdge(p, pts, planet, item.tint, 0.25f);
    return;
  }

  Vec2 size = item.size;
  const auto* sprite = o.get<SpriteRenderer>();
  if (sprite && sprite->flipX) size.x = -size.x;
  if (item.art == Art::Flame && o.parent()) {
    // Out of the lander: from the lander's centre through the flame's place.
    Vec2 d = o.position().xy() - o.parent()->position().xy();
    if (d.length() > 0.01f) {
      float r = -o.rotation() * kDegToRad;
      frame.away = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
    }
  }
  Affine place = Affine::translate(item.offset).then(toScreen);
  if (size.x < 0) {
    // Mirrors before the offset is applied, so the art flips about its own centre and does not
    // change its place.
    place = Affine::scaling(-1, 1).then(place);
    size.x = -size.x;
  }
  frame.size = size;
  p.setTransform(place);
  const Player* player = isLanderArt(item.art) ? o.get<Player>() : nullptr;
  // A wreck is scorched.
  if (player && player->health <= 0) frame.tint = tinted(frame.tint, Rgba{95, 85, 80, 255});
  drawArt(p, item.art, frame);
  if (player) {
    // A hit lights the lander up, red-hot, in its own shape.
    float flash = effects_.hitFlash(now_);
    if (flash > 0) {
      // The same art is drawn again with light added to the first pass; the mode must be reset or
      // the next items would glow too.
      p.setAdditive(true);
      frame.tint = Rgba{255, 110, 80, static_cast<uint8_t>(220 * flash)};
      drawArt(p, item.art, frame);
      p.setAdditive(false);
    }
  }
}

void WorldView::drawGhost(DrawContext& dc, const Item& lander, const Affine& worldToScreen,
                          int planet) {
  Painter& p = dc.painter;
  GameObject& o = *lander.object;
  const Vec2 s = o.lossyScale();
  const Affine toScreen = Affine::scaling(s.x, s.y)
                              .then(Affine::rotation(ghost_->rotation))
                              .then(Affine::translate(ghost_->position))
                              .then(worldToScreen);
  ArtFrame frame;
  frame.tint = kGhostTint;
  frame.time = dc.time;
  frame.planet = planet;
  // The flames it fired, where the lander's own sit, beneath its body.
  const LanderParts parts = resolveLanderParts(o);
  const std::pair<const GameObject*, bool> flames[] = {{parts.mainFlame, ghost_->mainFlame},
                                                       {parts.leftFlame, ghost_->leftFlame},
                                                       {parts.rightFlame, ghost_->rightFlame}};
  for (const auto& [flame, on] : flames) {
    if (!flame || !on) continue;
    const Vec2 at = flame->localPosition().xy();
    const auto* sprite = flame->get<SpriteRenderer>();
    frame.size = sprite ? sprite->size : kFlameSize;
    frame.away = at.length() > 0.01f ? at : Vec2{0, -1};
    p.setTransform(Affine::translate(at).then(toScreen));
    drawArt(p, Art::Flame, frame);
  }
  frame.size = {std::fabs(lander.size.x), std::fabs(lander.size.y)};
  frame.away = {0, -1};
  p.setTransform(Affine::translate(lander.offset).then(toScreen));
  drawArt(p, lander.art, frame);
  p.setAdditive(true);
  frame.tint = kGhostGlow;
  drawArt(p, lander.art, frame);
  p.setAdditive(false);
}

void WorldView::drawCamera(DrawContext& dc, const Camera& camera, bool main, int planet) {
  Painter& p = dc.painter;
  const auto& vp = camera.viewport;
  float vx = vp.size() > 0 ? vp[0] : 0, vy = vp.size() > 1 ? vp[1] : 0;
  float vw = vp.size() > 2 ? vp[2] : 1, vh = vp.size() > 3 ? vp[3] : 1;
  // Viewports count from the bottom-left corner of the screen.
  SDL_Rect clip{static_cast<int>(std::lround(vx * dc.width)),
                static_cast<int>(std::lround((1 - vy - vh) * dc.height)),
                static_cast<int>(std::lround(vw * dc.width)),
                static_cast<int>(std::lround(vh * dc.height))};
  if (clip.w <= 0 || clip.h <= 0) return;
  ++stats_.cameras;
  p.setClip(&clip);
  p.setTransform({});
  Vec2 min{static_cast<float>(clip.x), static_cast<float>(clip.y)};
  Vec2 max{static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)};
  if (main) {
    // The sky, in screen space below everything of the world.
    drawCachedSky(dc, clip, planet, !hasBackdrop_);
  } else {
    // The corner view is a window onto the same level, so it shows the same
    // sky: the planet's gradient, a little darker so that the window stands
    // out from the view around it.
    const PlanetLook& look = planetLook(planet);
    p.fillVerticalGradient(min, max, look.skyTop.scaled(kCornerSkyShade),
                           look.horizon.scaled(kCornerSkyShade));
  }

  Vec3 c = camera.gameObject().position();
  if (main) {
    Vec2 shake = effects_.shake(now_);
    c.x += shake.x;
    c.y += shake.y;
  }
  float half = std::max(camera.orthographicSize, 0.01f);
  // A camera sees its half-height above and below the lander; in a window
  // narrower than 4:3 that would leave the player too little to either side
  // to see a wall or a mine coming, so the main view shows a 4:3 view's
  // width instead (and more sky and ground with it). The corner view is a
  // map and keeps its own.
  float scale = static_cast<float>(clip.h) / (2 * half);
  if (main) scale = std::min(scale, static_cast<float>(clip.w) / (2 * half * kNarrowestView));
  Affine worldToScreen{scale,
                       0,
                       0,
                       -scale,
                       clip.x + clip.w / 2.0f - c.x * scale,
                       clip.y + clip.h / 2.0f + c.y * scale};
  float halfW = static_cast<float>(clip.w) / scale / 2,
        halfH = static_cast<float>(clip.h) / scale / 2;

  for (const Item& item : items_) {
    GameObject& o = *item.object;
    if (item.order != kSkyOrder) {
      // Cull by a generous circle around the object.
      Vec2 pos = o.position().xy();
      Vec2 s = o.lossyScale();
      float reach = (std::fabs(item.size.x) + std::fabs(item.size.y) + item.offset.length() * 2) *
                    std::max(std::fabs(s.x), std::fabs(s.y));
      if (item.collider) {
        const auto* poly = dynamic_cast<const PolygonCollider2D*>(item.collider);
        const auto* edge = dynamic_cast<const EdgeCollider2D*>(item.collider);
        const auto& pts = poly ? poly->points : edge->points;
        float r = 0;
        for (Vec2 q : pts) r = std::max(r, (q + item.collider->offset).length());
        reach = r * std::max(std::fabs(s.x), std::fabs(s.y));
      }
      reach += 0.5f;
      if (pos.x + reach < c.x - halfW || pos.x - reach > c.x + halfW ||
          pos.y + reach < c.y - halfH || pos.y - reach > c.y + halfH)
        continue;
    }
    ++stats_.items;
    if (ghost_ && isLanderArt(item.art) && o.get<Player>())
      drawGhost(dc, item, worldToScreen, planet);
    drawItem(dc, item, worldToScreen, planet);
    if (!main && isLanderArt(item.art)) {
      // A few pixels in the corner view: a ring marks where it is.
      Vec2 at = worldToScreen.apply(o.position().xy());
      p.setTransform({});
      p.setAdditive(true);
      p.ring(at, 7, 1.5f, Rgba{255, 230, 150, 200});
      p.setAdditive(false);
    }
    if (main && (isLanderArt(item.art) || isPickupOrMine(item.art))) {
      Vec2 at = worldToScreen.apply(o.position().xy());
      Vec2 s = o.lossyScale();
      float half =
          0.5f * std::max(std::fabs(item.size.x * s.x), std::fabs(item.size.y * s.y)) * scale;
      (isLanderArt(item.art) ? landerOnScreen_ : pickupsAndMines_)
          .push_back(Rect{at.x - half, at.y - half, 2 * half, 2 * half});
    }
  }
  p.setTransform(worldToScreen);
  drawBelowFloor(p, {c.x - halfW, c.y - halfH}, {c.x + halfW, c.y + halfH}, 1 / scale, planet);
  effects_.draw(p, now_, planet);
  p.setTransform({});
  if (!main) {
    p.polyline(std::vector<Vec2>{min, {max.x, min.y}, max, {min.x, max.y}}, 2,
               Rgba{200, 220, 255, 200}, true);
  }
  p.setClip(nullptr);
}

void WorldView::findFloor() {
  floorFound_ = true;
  floor_.reset();
  for (const Item& item : items_) {
    if (!item.collider || !isTerrainArt(item.art)) continue;
    const auto* poly = dynamic_cast<const PolygonCollider2D*>(item.collider);
    const auto* edge = dynamic_cast<const EdgeCollider2D*>(item.collider);
    const auto& pts = poly ? poly->points : edge->points;
    const Affine toWorld = objectToWorld(*item.object);
    for (Vec2 q : pts) {
      const float y = toWorld.apply(q + item.collider->offset).y;
      if (!floor_ || y < *floor_) floor_ = y;
    }
  }
}

void WorldView::drawBelowFloor(Painter& p, Vec2 viewMin, Vec2 viewMax, float pixel, int planet) {
  if (!floor_ || viewMin.y >= *floor_) return;
  // Up over the ground's bottom edge too, so that its lit rim does not show
  // as a seam in the rock.
  const float top = *floor_ + 4 * pixel;
  p.fillRect({viewMin.x - pixel, viewMin.y - pixel}, {viewMax.x + pixel, top},
             planetLook(planet).deep);
}

// The texture belongs to this object, so the renderer that made it must still exist at this point.
WorldView::~WorldView() {
  if (sky_) SDL_DestroyTexture(sky_);
}

// Keeps one sky texture and repaints it when the renderer, size, planet or hills differ. Time is
// not among these, so the stars in the texture do not twinkle.
void WorldView::drawCachedSky(DrawContext& dc, const SDL_Rect& area, int planet, bool hills) {
  Painter& p = dc.painter;
  SDL_Renderer* renderer = p.renderer();
  if (sky_ && (skyRenderer_ != renderer || skyW_ != area.w || skyH_ != area.h ||
               skyPlanet_ != planet || skyHills_ != hills)) {
    SDL_DestroyTexture(sky_);
    sky_ = nullptr;
  }
  if (!sky_) {
    // Sends out what the painter has gathered before the target changes; it would otherwise end up
    // in the sky texture.
    p.flush();
    sky_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w,
                             area.h);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (sky_ && SDL_SetRenderTarget(renderer, sky_) == 0) {
      SDL_Rect clip;
      bool clipped = SDL_RenderIsClipEnabled(renderer);
      SDL_RenderGetClipRect(renderer, &clip);
      SDL_RenderSetClipRect(renderer, nullptr);
      // Turns y over for drawSky(), whose horizon lies at min.y: 0 maps to the bottom row and
      // area.h to the top.
      p.setTransform(Affine{1, 0, 0, -1, 0, static_cast<float>(area.h)});
      drawSky(p, {0, 0}, {static_cast<float>(area.w), static_cast<float>(area.h)}, planet, 0,
              hills);
      p.flush();
      SDL_SetRenderTarget(renderer, previous);
      SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
      skyRenderer_ = renderer;
      skyW_ = area.w;
      skyH_ = area.h;
      skyPlanet_ = planet;
      skyHills_ = hills;
    } else if (sky_) {
      // A texture that cannot be drawn into is dropped, so this frame takes the slow way below and
      // the next call tries again.
      SDL_DestroyTexture(sky_);
      sky_ = nullptr;
    }
  }
  if (sky_) {
    // The sky is opaque, so it is copied without the cost of blending.
    SDL_SetTextureBlendMode(sky_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, sky_, nullptr, &area);
  } else {
    // No texture to draw into: the sky the slow way.
    p.setTransform(Affine{1, 0, 0, -1, 0, static_cast<float>(area.y * 2 + area.h)});
    drawSky(p, {static_cast<float>(area.x), static_cast<float>(area.y)},
            {static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h)}, planet,
            dc.time, hills);
  }
  p.setTransform({});
}

void WorldView::draw(DrawContext& dc, Scene& scene, int planet) {
  stats_ = {};
  landerOnScreen_.clear();
  pickupsAndMines_.clear();
  // A new scene may sit where the old one was: count loads, not addresses.
  size_t generation = scene.engine().loads().size();
  if (&scene != cachedScene_ || generation != cachedGeneration_) {
    pieces_.clear();
    floorFound_ = false;
    cachedScene_ = &scene;
    cachedGeneration_ = generation;
  }
  now_ = scene.engine().time().time;
  effects_.update(scene, now_);
  items_.clear();
  int sequence = 0;
  collect(scene.root(), sequence);
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.order < b.order; });
  hasBackdrop_ = !items_.empty() && items_.front().order == kSkyOrder;
  if (!floorFound_) findFloor();

  std::vector<Camera*> cameras;
  for (Camera* cam : scene.root().getInChildren<Camera>())
    if (cam->gameObject().activeInHierarchy()) cameras.push_back(cam);
  auto fullScreen = [](const Camera* cam) {
    const auto& v = cam->viewport;
    return v.size() < 4 || (v[0] <= 0 && v[1] <= 0 && v[2] >= 1 && v[3] >= 1);
  };
  std::stable_sort(cameras.begin(), cameras.end(), [&](const Camera* a, const Camera* b) {
    bool fa = fullScreen(a), fb = fullScreen(b);
    if (fa != fb) return fa;  // the full-screen view first, the corner views on top
    return a->depth < b->depth;
  });
  if (cameras.empty()) {
    // A scene without a camera still shows its world, around the origin.
    Painter& p = dc.painter;
    drawCachedSky(dc, SDL_Rect{0, 0, static_cast<int>(dc.width), static_cast<int>(dc.height)},
                  planet, !hasBackdrop_);
    float scale = dc.height / 10;
    Affine worldToScreen{scale, 0, 0, -scale, dc.width / 2, dc.height / 2};
    for (const Item& item : items_) drawItem(dc, item, worldToScreen, planet);
    p.setTransform({});
    return;
  }
  bool first = true;
  for (Camera* cam : cameras) {
    drawCamera(dc, *cam, first && fullScreen(cam), planet);
    first = false;
  }
}

}  // namespace orbitrek
