// The game's icon, shown by the window and installed in the hicolor sizes:
// an opaque tile with the lander on it, transparent at its rounded corners,
// at every size from the smallest to the largest.

#include "desktop/game_icon.h"

#include <gtest/gtest.h>

#include "desktop/desktop_support.h"

namespace orbitrek {
namespace {

using testing::surfacePixel;

TEST(GameIcon, AnOpaqueTileWithTheLanderAndClearCorners) {
  for (int size : {16, 48, 256}) {
    SDL_Surface* icon = drawGameIcon(size);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(surfacePixel(icon, 0, 0).a, 0) << size;
    EXPECT_EQ(surfacePixel(icon, size - 1, size - 1).a, 0) << size;
    // The lander's grey body sits above the middle, on the dark tile.
    int light = 0, seeThrough = 0;
    for (int y = size / 5; y < size / 2; ++y)
      for (int x = size / 3; x < size * 2 / 3; ++x) {
        SDL_Color c = surfacePixel(icon, x, y);
        seeThrough += c.a < 240;
        light += c.r + c.g + c.b > 300;
      }
    EXPECT_EQ(seeThrough, 0) << size;
    EXPECT_GT(light, size * size / 60) << size;
    SDL_FreeSurface(icon);
  }
  testing::ScratchDir dir("icon");
  EXPECT_EQ(saveGameIcon(32, dir / "icon.png"), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(dir / "icon.png"));
  EXPECT_NE(saveGameIcon(32, dir / "missing/folder/icon.png"), "");
}

}  // namespace
}  // namespace orbitrek
