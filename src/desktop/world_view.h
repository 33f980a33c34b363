#pragma once
// Draws the world of a scene through its cameras: the main camera over the
// whole screen (its orthographic half-height), every other camera (the mini
// view) in its own corner on top. Sprites are drawn by name; polygon and
// edge colliders of terrain, and trigger zones without a sprite, are drawn
// from their shapes.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/draw_context.h"
#include "desktop/effects_view.h"
#include "desktop/sprite_art.h"
#include "game/ghost_flight.h"
#include "platform/ui.h"

namespace orbitrek {

class Scene;
class GameObject;
class Camera;
class Collider2D;

class WorldView {
 public:
  WorldView() = default;
  ~WorldView();
  WorldView(const WorldView&) = delete;
  WorldView& operator=(const WorldView&) = delete;

  // `planet` is the one the scene is played on (planetOfScene of
  // progress/scenes.h): its look dresses the sky and the ground.
  void draw(DrawContext& dc, Scene& scene, int planet);
  // The ghost of the best flight, drawn translucent just beneath the
  // player's lander, in the lander's own look; none: no ghost flies.
  void setGhost(std::optional<GhostPose> ghost) { ghost_ = ghost; }

  // What the last draw did, for tests and the frame benchmark.
  struct Stats {
    int cameras = 0;
    int items = 0;  // drawn after culling, summed over cameras
  };
  const Stats& stats() const { return stats_; }
  // Where the main view drew the lander in the last draw, in screen pixels
  // (a box around it however it is turned): the canvas keeps its hints off it.
  const std::vector<Rect>& landerOnScreen() const { return landerOnScreen_; }
  // Where the main view drew the pickups and mines in the last draw, in
  // screen pixels: a HUD piece over one of them lets it show through.
  const std::vector<Rect>& pickupsAndMinesOnScreen() const { return pickupsAndMines_; }
  const EffectsView& effects() const { return effects_; }

 private:
  struct Item {
    int order = 0;
    int sequence = 0;
    GameObject* object = nullptr;
    Art art = Art::Neutral;
    enum class Shape { Sprite, Polygon, Edge, Box } shape = Shape::Sprite;
    const Collider2D* collider = nullptr;
    Vec2 size{1, 1};
    Vec2 offset;
    Rgba tint;
  };
  struct CachedPieces {
    size_t pointCount = 0;
    Vec2 first;
    std::vector<std::vector<Vec2>> pieces;
  };

  void collect(GameObject& object, int& sequence);
  void addObject(GameObject& object, int& sequence);
  void drawCamera(DrawContext& dc, const Camera& camera, bool main, int planet);
  void drawItem(DrawContext& dc, const Item& item, const Affine& worldToScreen, int planet);
  void drawGhost(DrawContext& dc, const Item& lander, const Affine& worldToScreen, int planet);
  const std::vector<std::vector<Vec2>>& piecesOf(const Collider2D& collider,
                                                 const std::vector<Vec2>& points);

  // The main camera's sky is drawn once per screen size and planet and
  // copied after that: a full-screen gradient is the slowest thing the
  // software renderer can be asked for.
  void drawCachedSky(DrawContext& dc, const SDL_Rect& area, int planet, bool hills);
  SDL_Texture* sky_ = nullptr;
  SDL_Renderer* skyRenderer_ = nullptr;
  int skyW_ = 0, skyH_ = 0;
  int skyPlanet_ = 0;
  bool skyHills_ = false;
  bool hasBackdrop_ = false;  // the scene brings its own background object

  // The lowest point of the level's ground, found once per scene: a view
  // that looks deeper shows solid rock below it, not the sky.
  void findFloor();
  void drawBelowFloor(Painter& p, Vec2 viewMin, Vec2 viewMax, float pixel, int planet);
  std::optional<float> floor_;
  bool floorFound_ = false;

  std::vector<Item> items_;
  std::map<const Collider2D*, CachedPieces> pieces_;
  const Scene* cachedScene_ = nullptr;
  size_t cachedGeneration_ = 0;
  Stats stats_;
  std::vector<Rect> landerOnScreen_;
  std::vector<Rect> pickupsAndMines_;
  EffectsView effects_;
  std::optional<GhostPose> ghost_;
  double now_ = 0;  // the game clock of this draw
};

}  // namespace orbitrek
