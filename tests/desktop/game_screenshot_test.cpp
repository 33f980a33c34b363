// The game in its check mode on Level901, flown by a script: the saved
// picture must show the lander where the camera puts it and the HUD where
// the canvas puts it, not only exist. The same run is made in this process
// (to know where things are) and, through the real program, under Xvfb when
// it is installed.

#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "desktop/desktop_game.h"
#include "desktop/desktop_support.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/sqlite_store.h"
#include "platform/ui.h"
#include "progress/keys.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

// Holds a loaded picture converted to ARGB8888, so that pixel reads meet one format whatever the
// file used. The surface stays null when loading or converting fails, and the accessors
// dereference it, so check it before calling them.
struct Png {
  SDL_Surface* surface = nullptr;
  explicit Png(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
      surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
  }
  ~Png() { SDL_FreeSurface(surface); }
  int w() const { return surface->w; }
  int h() const { return surface->h; }
  SDL_Color pixel(int x, int y) const { return testing::surfacePixel(surface, x, y); }
};

// Where the check run put the lander and the hull bar, in pixels.
struct Expected {
  SDL_Rect lander;
  SDL_Rect hud;
  SDL_Rect sky;  // a patch of plain sky beside the lander, the background to compare with
};

// The touches at x 200 and 1100 fall in the left and right halves of the 1280 pixel wide picture.
// The last entry, at 80, lies below the 90 frames of the run.
constexpr const char* kScript =
    "# lift off with both halves, drift right, then hover\n"
    "0 touch 200,600 1100,600\n"
    "40 touch 1100,600\n"
    "55 touch 200,600 1100,600\n"
    "80 touch\n";

std::string writeScript(const ScratchDir& dir) {
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before its path is handed out.
  std::ofstream(dir / "fly.txt") << kScript;
  return dir / "fly.txt";
}

// A player who has done the tutorial and flies Earth's first level.
std::string writeStore(const ScratchDir& dir, const std::string& name) {
  // Each run gets a file name of its own, so progress saved by one run cannot change the start of
  // the other.
  std::string path = dir / name;
  SqliteStore store(path);
  store.setInt(keys::kPlanet, 0);
  store.setInt(keys::kLevel, 901);
  store.setInt(keys::kLander, 1);
  store.commitFrame();
  return path;
}

GameOptions checkOptions(const ScratchDir& dir, const std::string& shot) {
  GameOptions o;
  o.scene = "Level901";
  o.storePath = writeStore(dir, "expected.db");
  o.dataDir = dir / "data";
  o.lang = "de";
  o.screenshot = shot;
  o.frames = 90;
  o.scriptPath = writeScript(dir);
  return o;
}

// Call this after runCheck and while the game still lives: it reads positions from the scene as
// the last frame left it, the same moment the picture shows.
Expected whereThingsAre(DesktopGame& game) {
  Engine& engine = game.engine();
  Scene& scene = engine.scene();
  GameObject* lander = scene.findWithTag("Player");
  EXPECT_NE(lander, nullptr);
  Camera* camera = nullptr;
  // If several active cameras pass the test, the last one wins.
  for (Camera* c : scene.root().getInChildren<Camera>())
    if (c->gameObject().activeInHierarchy() && c->viewport.size() == 4 && c->viewport[2] >= 1)
      camera = c;
  EXPECT_NE(camera, nullptr);
  float w = engine.input().screenWidth(), h = engine.input().screenHeight();
  // The orthographic size is half the view's height in world units. With a size of 5, for example,
  // 720 pixels cover 10 units, which gives 72 pixels per unit.
  float scale = h / (2 * camera->orthographicSize);
  Vec2 c = camera->gameObject().position().xy(), p = lander->position().xy();
  // World y grows upwards and picture y downwards, hence the minus. At 72 pixels per unit, a
  // lander one unit right of and one above the camera lands at 712, 288.
  int x = static_cast<int>(w / 2 + (p.x - c.x) * scale),
      y = static_cast<int>(h / 2 - (p.y - c.y) * scale);
  int half = static_cast<int>(0.3f * scale);
  Rect bar = screenRectOf(*scene.find("UI ProgressBarHealth"), w, h);
  Expected e;
  e.lander = {x - half, y - half, 2 * half, 2 * half};
  e.hud = {static_cast<int>(bar.x), static_cast<int>(bar.y), static_cast<int>(bar.w),
           static_cast<int>(bar.h)};
  // Up and to the left, clear of the lander's box. With half at 21, the patch spans 105 to 84
  // pixels left of the centre, while the box reaches only 21.
  e.sky = {x - 5 * half, y - 6 * half, half, half};
  return e;
}

// Pixels in `box` that differ clearly from the median colour of `sky`.
int standOut(const Png& png, const SDL_Rect& box, const SDL_Rect& sky) {
  // The median of each channel, unlike a mean, is not pulled away by a few odd pixels in the
  // patch.
  std::vector<int> r, g, b;
  for (int y = sky.y; y < sky.y + sky.h; ++y)
    for (int x = sky.x; x < sky.x + sky.w; ++x) {
      // Clamping repeats the edge pixels when the patch leaves the picture, so the median still
      // has values to work on.
      SDL_Color c = png.pixel(std::clamp(x, 0, png.w() - 1), std::clamp(y, 0, png.h() - 1));
      r.push_back(c.r), g.push_back(c.g), b.push_back(c.b);
    }
  auto median = [](std::vector<int>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return static_cast<Uint8>(v[v.size() / 2]);
  };
  SDL_Color ref{median(r), median(g), median(b), 255};
  int n = 0;
  // The box is clipped, so parts outside the picture count as nothing, while the callers'
  // thresholds use the full box.
  for (int y = std::max(0, box.y); y < std::min(png.h(), box.y + box.h); ++y)
    for (int x = std::max(0, box.x); x < std::min(png.w(), box.x + box.w); ++x)
      if (testing::colourDistance(png.pixel(x, y), ref) > 90) ++n;
  return n;
}

void expectRealContent(const std::string& shot, const Expected& e) {
  Png png(shot);
  ASSERT_NE(png.surface, nullptr) << shot << ": " << IMG_GetError();
  EXPECT_EQ(png.w(), 1280);
  EXPECT_EQ(png.h(), 720);
  int area = e.lander.w * e.lander.h;
  // For a lander box of 42 by 42 pixels, more than 220 of the 1764 must differ from the sky.
  EXPECT_GT(standOut(png, e.lander, e.sky), area / 8)
      << "the lander is not where the camera puts it";
  EXPECT_GT(standOut(png, e.hud, e.sky), e.hud.w * e.hud.h / 3) << "the hull bar is not drawn";
  // The sky patch itself is plain: the comparison means something.
  EXPECT_LT(standOut(png, e.sky, e.sky), e.sky.w * e.sky.h / 4);
}

TEST(GameScreenshot, CheckRunShowsTheLanderAndTheHud) {
  ScratchDir dir("check-in-process");
  GameOptions o = checkOptions(dir, dir / "level.png");
  DesktopGame game(o);
  ASSERT_EQ(game.runCheck(), 0);
  Expected e = whereThingsAre(game);
  // The script flew the lander off its start platform.
  EXPECT_GT(game.engine().scene().findWithTag("Player")->position().y, 0.5f);
  expectRealContent(o.screenshot, e);
}

// Gives the exit code, or -1 when the shell did not end normally, which matches no code the tests
// expect.
int runProgram(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameScreenshot, TheProgramUnderXvfbDrawsTheSameScene) {
  std::string program = testing::gameProgramPath();
  ASSERT_TRUE(std::filesystem::exists(program)) << "build the orbitrek target first: " << program;
  ScratchDir dir("check-program");
  GameOptions o = checkOptions(dir, dir / "expected.png");
  Expected e;
  {
    // The block destroys this game before the program starts; only the expected rectangles outlive
    // it.
    DesktopGame game(o);
    ASSERT_EQ(game.runCheck(), 0);
    e = whereThingsAre(game);
  }
  std::string shot = dir / "program.png";
  // These arguments repeat checkOptions by hand. Change scene, language or frame count in both
  // places, or the two pictures no longer show the same moment.
  std::string args = " --scene Level901 --store '" + writeStore(dir, "program.db") +
                     "' --lang de --data '" + (dir / "data") + "' --frames 90" + " --script '" +
                     o.scriptPath + "' --screenshot '" + shot + "' 2>'" + (dir / "log.txt") + "'";
  bool xvfb = runProgram("command -v xvfb-run >/dev/null 2>&1") == 0;
  // An inherited SDL_VIDEODRIVER would keep SDL off the virtual display, so it is unset. The
  // 1600x900 screen leaves room for the 1280x720 picture.
  std::string command =
      xvfb ? "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1600x900x24' "
             "'" +
                 program + "'" + args
           : "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + program + "'" + args;
  if (!xvfb)
    std::cerr << "xvfb-run is not installed (make deps installs it); using SDL's dummy video\n";
  ASSERT_EQ(runProgram(command), 0) << command;
  expectRealContent(shot, e);
}

TEST(GameScreenshot, BadCommandLinesEndWithAMessage) {
  std::string program = testing::gameProgramPath();
  ASSERT_TRUE(std::filesystem::exists(program));
  ScratchDir dir("bad-args");
  for (std::string args :
       {" --frames 10", " --scene NoSuchScene --store :memory: --screenshot x.png --frames 1",
        " --lang english", " --size 10x10"}) {
    // Running inside the scratch directory makes the relative x.png land where the check below
    // looks for it. The redirect truncates err.txt, so each pass reads only its own messages.
    std::string command = "cd '" + dir.str() +
                          "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + program + "'" +
                          args + " --data '" + (dir / "data") + "' 2>'" + (dir / "err.txt") + "'";
    EXPECT_EQ(runProgram(command), 2) << args;
    std::ifstream err(dir / "err.txt");
    std::string text((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(text.find("orbitrek: "), std::string::npos) << args << ": " << text;
    EXPECT_FALSE(std::filesystem::exists(dir / "x.png"));
  }
}

}  // namespace
}  // namespace orbitrek
