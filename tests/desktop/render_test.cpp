// The drawing code on an offscreen software renderer: every kind of art is
// drawn where its object is, the mini camera in its corner, the canvas over
// the world and scaled with the window, unknown names as a neutral plate.

#include <SDL_ttf.h>

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/overlay.h"
#include "desktop/sprite_art.h"
#include "desktop/world_view.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace orbitrek {
namespace {

using testing::Offscreen;
using testing::SceneRig;
using testing::SceneView;

class Render : public testing::VideoTest {};

TEST_F(Render, ArtNamesAreReadAsTheScenesWriteThem) {
  struct Case {
    const char* name;
    Art art;
  };
  const Case cases[] = {
      {"Lander1", Art::Lander1},
      {"Lander4", Art::Lander4},
      {"coin", Art::Coin},
      {"fuel", Art::Fuel},
      {"repair", Art::Repair},
      {"shield", Art::ShieldPickup},
      {"shield_effect", Art::ShieldEffect},
      {"turbo_effect", Art::TurboEffect},
      {"mine", Art::Mine},
      {"explosion", Art::Explosion},
      {"Ziel", Art::TargetMark},
      {"ZielPlattform", Art::Platform},
      {"cave", Art::Terrain},
      {"drift_zone", Art::DriftZone},
      {"damage_zone", Art::DamageZone},
      {"disturbance_zone", Art::DisturbanceZone},
      {"laser", Art::Laser},
      {"finish_zone", Art::FinishZone},
      {"restart_zone", Art::RestartZone},
      {"erde", Art::Earth},
      {"mond", Art::Moon},
      {"pluto", Art::Pluto},
      {"mars", Art::Mars},
      {"ImageStar3", Art::Star},
      {"diamond", Art::Diamond},
      {"PfeilLanden", Art::Arrow},
      {"background", Art::Background},
      {"", Art::Neutral},
      {"xyzzy", Art::Neutral},
  };
  for (const Case& c : cases) EXPECT_EQ(artForName(c.name), c.art) << c.name;
  EXPECT_EQ(artForTag("Coin"), Art::Coin);
  EXPECT_EQ(artForTag("Untagged"), Art::Neutral);
}

TEST_F(Render, EveryArtDrawsSomethingAndNoneFails) {
  Offscreen screen(64, 64);
  for (int a = 0; a <= static_cast<int>(Art::Neutral); ++a) {
    Art art = static_cast<Art>(a);
    SDL_SetRenderDrawColor(screen.renderer, 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer);
    {
      Painter p(screen.renderer);
      p.setTransform(Affine{1, 0, 0, -1, 32, 32});
      ArtFrame f;
      f.size = {48, 48};
      f.tint = {255, 255, 255, 255};
      drawArt(p, art, f);
      // Degenerate boxes and colours are drawn without complaint.
      f.size = {0, 10};
      drawArt(p, art, f);
      f.size = {1e-4f, 1e6f};
      drawArt(p, art, f);
    }
    SDL_RenderFlush(screen.renderer);
    int lit = testing::pixelsDifferent(screen, 0, 0, 64, 64, SDL_Color{0, 0, 0, 255}, 30);
    if (art == Art::ApproachZone)
      EXPECT_EQ(lit, 0) << "the approach zone is not drawn in plain white";
    else
      EXPECT_GT(lit, 20) << "art " << a << " drew nothing";
  }
}

TEST_F(Render, TheGalleryDrawsEveryObjectWithoutFailing) {
  SceneRig rig(testing::desktopFixtures(), "Gallery");
  ASSERT_TRUE(rig.loaded) << (rig.log.lines().empty() ? "" : rig.log.lines().back());
  SceneView view(rig, 1280, 720);
  view.runAndDraw();
  EXPECT_GE(view.frame.world().stats().items, 30);
  // The unknown sprite sits at (8, 3): a grey-blue plate, not the sky.
  int x = 640 + 8 * 72, y = 360 - 3 * 72;
  SDL_Color plate = view.pixel(x, y);
  EXPECT_GT(plate.b, plate.r) << "neutral plate expected at the unknown sprite";
  EXPECT_GT(
      testing::pixelsDifferent(view, x - 20, y - 20, x + 20, y + 20, view.pixel(x, y - 60), 40),
      600);
}

TEST_F(Render, TheMiniCameraIsDrawnInItsCornerAndTheCanvasOnTop) {
  SceneRig rig(testing::desktopFixtures(), "TwoCameras");
  ASSERT_TRUE(rig.loaded);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{640, 360}}) {
    SceneView view(rig, w, h);
    view.runAndDraw();
    // The mini view looks at the coin too, from twice as far: it shows in
    // the middle of the lower right quarter's corner, where the main view
    // has only sky.
    SDL_Color mini = view.pixel(w * 7 / 8, h * 7 / 8);
    EXPECT_GT(mini.r, 180) << w;
    EXPECT_GT(mini.g, 100) << w;
    EXPECT_LT(mini.b, 120) << w;
    // Just above its viewport the main view's sky goes on.
    SDL_Color above = view.pixel(w * 7 / 8, h * 3 / 4 - 10);
    SDL_Color skyBeside = view.pixel(w * 7 / 8 - 40, h * 3 / 4 - 10);
    EXPECT_LT(testing::colourDistance(above, skyBeside), 40)
        << "the mini view spills out of its viewport at " << w;
    // The banner covers the top 72 canvas units, whatever the window's size.
    float unit = static_cast<float>(h) / 720;
    SDL_Color banner = view.pixel(w / 2, static_cast<int>(36 * unit));
    EXPECT_GT(banner.g, 150) << w;
    EXPECT_LT(banner.r, 60) << w;
    SDL_Color below = view.pixel(w / 2, static_cast<int>(80 * unit));
    EXPECT_LT(below.g, 150) << "the banner is not scaled to the window at " << w;
    // The coin at the origin, 2 units wide, in the middle of the main view.
    SDL_Color coin = view.pixel(w / 2, h / 2);
    EXPECT_GT(coin.r, 180) << w;
    EXPECT_GT(coin.g, 100) << w;
    EXPECT_LT(coin.b, 120) << w;
    // The rock without a sprite is drawn as terrain from its polygon.
    SDL_Color rock = view.pixel(w / 2, h / 2 + static_cast<int>(4 * h / 10.0f));
    SDL_Color sky = view.pixel(w / 2 - static_cast<int>(4 * h / 10.0f),
                               h / 2 + static_cast<int>(4 * h / 10.0f));
    EXPECT_GT(testing::colourDistance(rock, sky), 60) << w;
  }
}

TEST_F(Render, TextCarriesUmlautsAndIsCached) {
  Offscreen screen(200, 60);
  Log log;
  TextCache text(screen.renderer, log);
  ASSERT_TRUE(text.ready()) << (log.lines().empty() ? "" : log.lines().back());
  TTF_Font* font = TTF_OpenFont(fontFile(false).c_str(), 20);
  ASSERT_NE(font, nullptr);
  for (Uint32 c : {0xE4u, 0xF6u, 0xFCu, 0xC4u, 0xD6u, 0xDCu, 0xDFu})
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << c;
  TTF_CloseFont(font);
  SDL_Color white{255, 255, 255, 255};
  TextImage a = text.get("Größe", 20, false, 0, 0, white, true);
  ASSERT_NE(a.texture, nullptr);
  EXPECT_GT(a.width, 30);
  EXPECT_EQ(text.get("Größe", 20, false, 0, 0, white, true).texture, a.texture);
  EXPECT_NE(text.get("Größe", 30, false, 0, 0, white, true).texture, a.texture);
  EXPECT_EQ(text.size(), 2u);
  // Texts no longer drawn are freed after a while.
  for (int i = 0; i < 200; ++i) {
    text.get("frame " + std::to_string(i), 20, false, 0, 0, white, false);
    text.endFrame();
  }
  EXPECT_LT(text.size(), 150u);
}

}  // namespace
}  // namespace orbitrek
