// The tutorial scene through both passes: each task's panel, texts, arrows,
// slowed clock and report; the reload with lander 3 after the first landing;
// the end in the main menu; German panels keeping the scene's texts.

#include <algorithm>
#include <gtest/gtest.h>

#include "landing_world.h"

namespace orbitrek::test {
namespace {

const std::string kInstructions = "Anleitungen/PanelAnleitung";

LandingWorld tutorial(const char* lang = "en", int aufgabe = 0, int lander = 1) {
  StoreSnapshot s = levelStore(0, 0, lander);
  s.ints["Aufgabe"] = aufgabe;
  s.ints["Schilder"] = 3;
  s.ints["Turbos"] = 2;
  return LandingWorld({.scene = "Level0", .store = s, .fixture = false, .lang = lang});
}

bool panelOpen(LandingWorld& w, int task) { return w.shown(kInstructions + std::to_string(task)); }

int openPanels(LandingWorld& w) {
  int n = 0;
  for (int task = 0; task <= 5; ++task) n += panelOpen(w, task) ? 1 : 0;
  return n;
}

void closePanel(LandingWorld& w, int task) {
  w.click(kInstructions + std::to_string(task) + "/Panel/ButtonClose");
  w.step();
}

// Sets the lander down on the target platform.
void landOnTarget(LandingWorld& w) {
  const Vec3 target = w.scene().findWithTag("ZielPlattform")->position();
  w.body().setPosition({target.x, target.y + 0.5f});
  w.body().setVelocity({0, -0.3f});
  w.body().setRotation(0);
  w.step(40);
}

TEST(Tutorial, FirstPassFromStartToTheReloadWithLanderThree) {
  LandingWorld w = tutorial();
  Player& p = w.player();
  // Task 0 opens at once and holds the game at 1 % speed.
  EXPECT_EQ(p.aufgabe, 0);
  EXPECT_TRUE(panelOpen(w, 0));
  EXPECT_EQ(openPanels(w), 1);
  EXPECT_TRUE(p.stop);
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 0.01f);
  EXPECT_EQ(w.text("TextAufgabe"), "Press left and right to start the lander");
  EXPECT_EQ(w.text(kInstructions + "0/Panel/TextTitel"), "Tutorial");
  EXPECT_EQ(w.text(kInstructions + "0/Panel/Text2"),
            "Press with two fingers on the left and right side to fly up.");
  EXPECT_EQ(w.text("TextLeben"), "Health");
  EXPECT_EQ(w.text("TextTank"), "Fuel");
  EXPECT_EQ(w.text("BigInfo"), "Turtorial");
  EXPECT_FALSE(w.shown("Sammeln/Coin1"));
  EXPECT_EQ(p.restCoin, 2);  // the hidden first coin is not part of the first pass
  EXPECT_FALSE(w.shown("Tutorial/ImagePfeilCoinAnzahl"));
  EXPECT_FALSE(w.shown("PfeilLanden"));
  EXPECT_EQ(w.analyticsCount("tutorial_start"), 1);
  EXPECT_EQ(w.store().getInt("Levelgeschafft10"), 1);

  // The lander ignores the fingers while the panel is open; time crawls.
  const Vec2 start = w.body().position();
  const float timer = p.highscore;
  w.sim().engine().input().setTouches({{0, {200, 500}}, {1, {1100, 500}}});
  w.step(20);
  EXPECT_NEAR(w.body().position().y, start.y, 0.01);
  EXPECT_NEAR(p.highscore - timer, 20 * 0.02f * 0.01f, 1e-5);
  w.sim().engine().input().setTouches({});

  closePanel(w, 0);
  EXPECT_EQ(openPanels(w), 0);
  EXPECT_FALSE(p.stop);
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 1);

  // Rising above y = -2 opens task 1.
  w.sim().engine().input().setTouches({{0, {200, 500}}, {1, {1100, 500}}});
  for (int i = 0; i < 400 && p.aufgabe == 0; ++i) w.step();
  ASSERT_EQ(p.aufgabe, 1);
  EXPECT_GT(w.body().position().y, -2);
  w.sim().engine().input().setTouches({});
  EXPECT_TRUE(panelOpen(w, 1));
  EXPECT_EQ(w.text("TextAufgabe"), "Fly right");
  EXPECT_TRUE(w.shown("Sammeln/Coin2/Pfeil2"));
  EXPECT_TRUE(w.shown("Sammeln/Coin3/Pfeil3"));
  EXPECT_FALSE(w.shown("ImagePfeilLinks"));
  EXPECT_FALSE(w.shown("PfeilStarten"));
  EXPECT_FALSE(w.shown("ImageFinger1"));
  EXPECT_TRUE(w.shown("ImagePfeilRechts"));
  closePanel(w, 1);

  // Pushing right of x = 0 opens task 2.
  w.sim().engine().input().setTouches({{0, {1100, 500}}});
  for (int i = 0; i < 200 && p.aufgabe == 1; ++i) w.step();
  w.sim().engine().input().setTouches({});
  ASSERT_EQ(p.aufgabe, 2);
  EXPECT_TRUE(panelOpen(w, 2));
  EXPECT_EQ(w.text(kInstructions + "2/Panel/TextTitel"), " Your task is to collect all the coins");
  EXPECT_TRUE(w.shown("Tutorial/ImagePfeilCoinAnzahl"));
  EXPECT_FALSE(w.shown("ImagePfeilRechts"));
  EXPECT_FALSE(w.shown("ImageFinger2"));
  closePanel(w, 2);

  // Both coins of the first pass; the last one opens task 3.
  for (const char* coin : {"Sammeln/Coin2", "Sammeln/Coin3"}) {
    w.body().setPosition(w.find(coin)->position().xy());
    w.body().setVelocity({0, 0});
    w.step();
  }
  EXPECT_EQ(p.restCoin, 0);
  EXPECT_TRUE(panelOpen(w, 3));
  EXPECT_EQ(w.text("TextAufgabe"), "Fly to the target platform");
  EXPECT_EQ(w.text(kInstructions + "3/Panel/Text2"),
            "1. The drop speed must be low.\n2. The drift to the left and right should be close "
            "to zero.\n3. Land in the middle of the platform");
  EXPECT_TRUE(w.shown("Sammeln/PfeilLanden"));
  EXPECT_FALSE(w.shown("Tutorial/ImagePfeilCoinAnzahl"));
  EXPECT_EQ(w.store().getInt("Aufgabe"), 4);
  closePanel(w, 3);

  landOnTarget(w);  // through the approach zone: the gauges grade the landing
  EXPECT_GE(w.store().getInt("Levelgeschafft10"), 1);
  EXPECT_EQ(w.store().getInt("Lander"), 3);
  EXPECT_EQ(w.store().getInt("Level"), 0);
  ASSERT_EQ(w.loads().size(), 2u);
  EXPECT_EQ(w.loads().back(), "Level0");
  EXPECT_FALSE(w.shown("PanelOberflaeche/PanelHighscore"));

  // The second pass: lander 3 at task 4, the first coin counts now.
  Player& second = w.player();
  EXPECT_EQ(second.lander, 3);
  EXPECT_EQ(second.aufgabe, 4);
  EXPECT_TRUE(panelOpen(w, 4));
  EXPECT_EQ(second.restCoin, 3);
  EXPECT_TRUE(w.shown("Sammeln/Coin1"));
  for (const char* hidden :
       {"Sammeln/Coin1/Pfeil1", "Sammeln/Coin2/Pfeil2", "Sammeln/Coin3/Pfeil3", "PfeilLanden",
        "ImageFinger1", "ImageFinger2", "ImagePfeilLinks", "ImagePfeilRechts", "PanelHilfe",
        "PfeilStarten", "Tutorial/ImagePfeilCoinAnzahl"})
    EXPECT_FALSE(w.shown(hidden)) << hidden;
  EXPECT_EQ(w.text("TextAufgabe"), "Collect all coins and land");
  EXPECT_EQ(w.text(kInstructions + "4/Panel/Text2"), "1. Start\n2. Collect all Coins\n3. Land");
}

TEST(Tutorial, SecondPassEndsInTheMainMenuWithLanderOneAndOneOfEach) {
  LandingWorld w = tutorial("en", 4, 3);
  Player& p = w.player();
  closePanel(w, 4);
  p.restCoin = 0;
  EXPECT_EQ(w.store().getInt("Levelgeschafft10"), 1);  // the level start's
  landOnTarget(w);
  // The landing is the second pass's level end: it counts the tutorial. The
  // key is level 0's star record too, so it holds the landing's stars first.
  const int counted = std::max(1, p.stars) + 1;
  EXPECT_EQ(w.store().getInt("Levelgeschafft10"), counted);
  EXPECT_EQ(p.aufgabe, 5);
  EXPECT_TRUE(panelOpen(w, 5));
  EXPECT_EQ(w.text("TextAufgabe"), "Collect all coins and land");  // task 5 leaves it
  EXPECT_EQ(w.text(kInstructions + "5/Panel/Text3"),
            "I wish you a lot of fun with the game, Wendel. ");
  EXPECT_EQ(w.analyticsCount("tutorial_complete"), 1);
  // No wrap-up behind the open panel: only closing it leaves.
  w.step(300);
  EXPECT_EQ(w.loads().size(), 1u);
  closePanel(w, 5);
  ASSERT_EQ(w.loads().back(), "MainMenu");
  EXPECT_EQ(w.store().getInt("Levelgeschafft10"), counted);
  EXPECT_EQ(w.store().getInt("Lander"), 1);
  EXPECT_EQ(w.store().getInt("Schilder"), 1);
  EXPECT_EQ(w.store().getInt("Turbos"), 1);
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 1);
}

TEST(Tutorial, ReportsEveryStepWithItsNumber) {
  LandingWorld w = tutorial();
  for (int task = 1; task <= 4; ++task) w.player().SetAufgabe(task);
  std::vector<int> steps;
  for (const auto& e : w.fakes().analytics().events())
    if (e["event"] == "tutorial_step") {
      steps.push_back(e["step"]);
      EXPECT_EQ(e["tutorialId"], "0");
    }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Tutorial, OneCloseClearsEveryOpenPanel) {
  LandingWorld w = tutorial();
  closePanel(w, 0);
  // The last coin before the push to the right opens tasks 2 and 3 at once.
  w.player().SetAufgabe(2);
  w.player().SetAufgabe(3);
  EXPECT_EQ(openPanels(w), 2);
  EXPECT_EQ(w.text("TextAufgabe"), "Fly to the target platform");
  closePanel(w, 3);
  EXPECT_EQ(openPanels(w), 0);
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 1);
}

TEST(Tutorial, TasksOutsideTheTableOnlySetTheNumber) {
  LandingWorld w = tutorial();
  closePanel(w, 0);
  w.player().SetAufgabe(9);
  EXPECT_EQ(w.player().aufgabe, 9);
  EXPECT_EQ(openPanels(w), 0);
  EXPECT_FALSE(w.player().stop);
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 1);
}

TEST(Tutorial, GermanPanelsKeepTheSceneTexts) {
  LandingWorld w = tutorial("de");
  EXPECT_EQ(w.text("TextAufgabe"), "Drücke gleichzeitig links und rechts um zu starten");
  EXPECT_EQ(w.text(kInstructions + "0/Panel/TextTitel"), "Tutorial");
  EXPECT_EQ(w.text(kInstructions + "0/Panel/Text1").rfind("Hallo, ich bin Wendel.", 0), 0u);
  EXPECT_EQ(w.text("TextLeben"), "Hülle");
  w.player().SetAufgabe(3);
  EXPECT_EQ(w.text("TextAufgabe"), "Lande auf der Zielplattform");
  EXPECT_EQ(w.text(kInstructions + "3/Panel/TextTitel"), "Landung");
  EXPECT_EQ(w.text("PanelHilfe/Text"), "Sammle alle Münzen ein, bevor die Zeit abläuft");
}

TEST(Tutorial, FinishZoneRestartsOrEndsTheTutorialWithTheClockRunning) {
  struct Case {
    int aufgabe;
    const char* scene;
  };
  for (const Case& c : {Case{3, "Level0"}, Case{4, "MainMenu"}, Case{1, "MainMenu"}}) {
    SCOPED_TRACE(c.aufgabe);
    LandingWorld w = tutorial();
    closePanel(w, 0);
    w.player().aufgabe = c.aufgabe;
    w.player().enterFinishZone();
    EXPECT_EQ(w.store().getInt("Levelgeschafft10"), 2);  // the level end counts it once more
    w.step();
    EXPECT_EQ(w.loads().back(), c.scene);
    EXPECT_FLOAT_EQ(w.engine().time().timeScale, c.aufgabe == 3 ? 0.01f : 1.0f);
  }
}

}  // namespace
}  // namespace orbitrek::test
