// Every label's text fits its box as the desktop draws it: wrapped at the
// box's width, no taller than the box, in both languages and with the hints
// of every device. The canvas scales as one, so one screen size checks them
// all.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "desktop/text_cache.h"
#include "flight/player.h"
#include "game/game_engine.h"
#include "platform/memory_store.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/ui.h"
#include "progress/keys.h"
#include "progress/levels.h"
#include "progress/scenes.h"

namespace orbitrek {
namespace {

using testing::Offscreen;

constexpr float kWidth = 1280, kHeight = 720;

class TextFit : public testing::VideoTest {};

// A scene of the game's own content, started in one language.
struct GameScene {
  MemoryStore store;
  Log log;
  FakeServices fakes{log};
  std::unique_ptr<Engine> engine;

  GameScene(const std::string& scene, const std::string& language, int level) {
    store.setInt(keys::kLevel, level);
    store.setInt(keys::kTod, 12);
    fakes.appFacts().setLanguage(language);
    engine = makeGameEngine(Content(testing::builtInContent()), store, log, fakes.services(), 0);
    engine->loadSceneNow(scene);
    for (int i = 0; i < 3; ++i) engine->runFrame(0.02);
  }
};

// The same look as the canvas gives a label: bold on buttons and big titles.
bool drawnBold(const GameObject& o, const Text& t) {
  return t.fontSize >= 34 || o.get<Button>() || (o.parent() && o.parent()->get<Button>());
}

void checkFit(GameObject& o, TextCache& cache, const std::string& when) {
  if (Text* t = o.get<Text>();
      t && !t->text.empty() && o.get<RectTransform>() && !o.get<Toggle>()) {
    const Rect r = screenRectOf(o, kWidth, kHeight);
    const int px =
        std::max(4, static_cast<int>(std::lround(t->fontSize * canvasScale(kWidth, kHeight))));
    const bool bold = drawnBold(o, *t);
    TextImage image = cache.get(t->text, px, bold, std::max(1, static_cast<int>(r.w)), 1,
                                SDL_Color{255, 255, 255, 255}, false);
    // Half a line of slack: the box's padding, not another line.
    const float slack = cache.lineHeight(px, bold) * 0.5f;
    EXPECT_LE(image.height, r.h + slack)
        << o.path() << " (" << when << "): \"" << t->text << "\" needs " << image.height
        << " px, its box is " << r.h;
    EXPECT_LE(image.width, r.w + 2)
        << o.path() << " (" << when << "): \"" << t->text << "\" is wider than its box";
    // An icon beside a one-line text (a coin before a price) keeps clear
    // of it.
    const float width = std::min(static_cast<float>(cache.lineWidth(t->text, px, bold)), r.w);
    const float left = t->align == "left"    ? r.x
                       : t->align == "right" ? r.x + r.w - width
                                             : r.x + (r.w - width) / 2;
    const bool oneLine = t->text.find('\n') == std::string::npos && image.height < 2 * px;
    for (size_t i = 0; oneLine && o.activeInHierarchy() && i < o.childCount(); ++i) {
      GameObject& icon = *o.child(i);
      if (!icon.activeSelf() || !icon.get<Image>() || icon.get<Text>()) continue;
      const Rect ir = screenRectOf(icon, kWidth, kHeight);
      // A few pixels of air between them, or they read as one blot.
      const float gap = 6 * canvasScale(kWidth, kHeight);
      const bool apart = ir.x + ir.w + gap <= left || ir.x >= left + width + gap ||
                         ir.y + ir.h <= r.y || ir.y >= r.y + r.h;
      EXPECT_TRUE(apart) << icon.path() << " (" << when << ") runs into \"" << t->text << "\"";
    }
  }
  for (size_t i = 0; i < o.childCount(); ++i) checkFit(*o.child(i), cache, when);
}

TEST_F(TextFit, EveryLabelFitsItsBoxInBothLanguages) {
  Offscreen screen(64, 64);
  Log log;
  TextCache cache(screen.renderer, log);
  ASSERT_TRUE(cache.ready());
  std::vector<std::string> scenes;
  for (const auto& entry :
       std::filesystem::directory_iterator(testing::builtInContent() + "/scenes"))
    scenes.push_back(entry.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  for (const std::string& scene : scenes) {
    // One level scene stands for the HUD and end panels they all share.
    const std::optional<int> code = levelCodeOfScene(scene);
    if (code && *code != kTutorialCode && scene != "Level901") continue;
    for (const char* language : {"en", "de"}) {
      SCOPED_TRACE(scene + " in " + language);
      GameScene g(scene, language, code.value_or(0));
      ASSERT_TRUE(g.engine->hasScene());
      Scene& sc = g.engine->scene();
      if (GameObject* lander = sc.findWithTag("Player"); lander && code && *code != 0) {
        // Both end panels with what the lander writes into them.
        lander->get<Player>()->Ende(42);
        lander->get<Player>()->LanderHighscore();
        sc.findIncludingHidden("PanelOberflaeche/PanelHighscore")->setActive(true);
      }
      if (scene == kShipMenuScene)  // the diamond question, with its longest text
        g.engine->click(*sc.findIncludingHidden("PanelLevel/ButtonHealth"));
      GameObject& root = sc.root();
      for (Controls controls : {Controls::Touch, Controls::Keys, Controls::Pad}) {
        g.engine->setControls(controls);
        checkFit(root, cache,
                 controls == Controls::Touch  ? "touch"
                 : controls == Controls::Keys ? "keys"
                                              : "pad");
      }
    }
  }
}

}  // namespace
}  // namespace orbitrek
