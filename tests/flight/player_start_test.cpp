// The level start of Player on real level scenes: which lander model flies,
// the flight parameters of every lander, planet and upgrade level, the
// presets of the tutorial and of Earth's first level, the heads-up display
// and the analytics report.

#include <algorithm>
#include <gtest/gtest.h>

#include "flight_world.h"

namespace orbitrek::test {
namespace {

TEST(PlayerStart, OnlyTheChosenLanderStaysAndTheCameraFollowsIt) {
  struct Case {
    int stored;
    int flown;
  };
  // A never-chosen 0 and a damaged 7 both fly lander 1.
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{4, 4}, Case{7, 1}}) {
    SCOPED_TRACE(c.stored);
    StoreSnapshot s = earthLevel1();
    s.ints["Lander"] = c.stored;
    FlightWorld w({.store = s});
    // The count is read after a frame, which gives the models not chosen time to leave the tree.
    // With one child left, child 0 must be the lander that flies.
    w.step();
    ASSERT_EQ(w.find("Lander")->childCount(), 1u);
    EXPECT_EQ(w.find("Lander")->child(0)->name(), "Lander" + std::to_string(c.flown));
    EXPECT_EQ(w.player().id, c.flown);
    EXPECT_EQ(w.player().lander, c.flown);
    EXPECT_EQ(w.find("Main Camera")->get<Camera2DFollow>()->target, &w.lander());
    EXPECT_EQ(w.find("Mini Camera")->get<Camera2DFollowMini>()->target, &w.lander());
  }
}

TEST(PlayerStart, EveryLanderModelHasItsPartsWhereTheGameLooks) {
  for (int lander = 1; lander <= 4; ++lander) {
    SCOPED_TRACE(lander);
    StoreSnapshot s = earthLevel1();
    s.ints["Lander"] = lander;
    FlightWorld w({.store = s});
    const LanderParts& parts = w.player().parts();
    // Names are compared whole, because "Flamme" also begins "FlammeLinks" and "FlammeRechts"; a
    // prefix match would accept a side flame as the main one.
    const std::pair<GameObject*, const char*> children[] = {
        {parts.lossEffect, "Tod"},        {parts.mainFlame, "Flamme"},
        {parts.leftFlame, "FlammeLinks"}, {parts.rightFlame, "FlammeRechts"},
        {parts.shieldEffect, "Schild"},   {parts.turboEffect, "Turbo"}};
    for (auto [child, name] : children) {
      // The null check comes first because the next line reads through the pointer. A failure ends
      // the whole test, so the landers after a broken one are not examined.
      ASSERT_NE(child, nullptr) << name;
      EXPECT_EQ(child->name(), name);
    }
    const std::pair<AudioSource*, const char*> sounds[] = {
        {parts.engineSound, "engine"}, {parts.scrapeSound, "scrape"}, {parts.coinSound, "coin"},
        {parts.repairSound, "repair"}, {parts.fuelSound, "fuel"},     {parts.stockSound, "pickup"}};
    for (auto [sound, clip] : sounds) {
      ASSERT_NE(sound, nullptr) << clip;
      EXPECT_EQ(sound->clip, clip);
    }
  }
}

TEST(PlayerStart, FlightParametersForEveryPlanetAndLander) {
  struct Planet {
    float gravityScale, drag;
    float thrust[4][2];  // powery, powerx of landers 1 to 4 at engine level 20
  };
  const Planet planets[5] = {
      {0.12f, 0.2f, {{2000, 900}, {1200, 600}, {250, 200}, {150, 120}}},
      {0.14f, 0.1f, {{2000, 900}, {1200, 600}, {250, 200}, {150, 120}}},
      {0.1f, 0.1f, {{1700, 1000}, {700, 350}, {250, 200}, {80, 75}}},
      {0.2f, 0.7f, {{3800, 900}, {1400, 400}, {350, 160}, {190, 100}}},
      {0.35f, 1.0f, {{3700, 1200}, {1500, 400}, {400, 120}, {220, 75}}},
  };
  // Planets 3 and 4 share code 205, so their different gravity, drag and thrust can only come from
  // the stored planet number, not from the level code.
  const int codes[5] = {905, 5, 105, 205, 205};
  for (int planet = 0; planet < 5; ++planet) {
    for (int lander = 1; lander <= 4; ++lander) {
      SCOPED_TRACE("planet " + std::to_string(planet) + " lander " + std::to_string(lander));
      StoreSnapshot s = levelStore(planet, codes[planet], lander);
      // Upgrades are stored per lander, under a key that ends in its number, such as
      // "LevelPower3".
      s.ints["LevelPower" + std::to_string(lander)] = 20;
      s.ints["LevelFuel" + std::to_string(lander)] = 20;
      s.ints["LevelHealth" + std::to_string(lander)] = 20;
      // The level start has already run when the constructor returns, so the values can be read
      // without a step.
      FlightWorld w({.store = s});
      const Planet& p = planets[planet];
      Player& player = w.player();
      EXPECT_FLOAT_EQ(player.powery, p.thrust[lander - 1][0]);
      EXPECT_FLOAT_EQ(player.powerx, p.thrust[lander - 1][1]);
      EXPECT_FLOAT_EQ(w.body().gravityScale, p.gravityScale);
      EXPECT_FLOAT_EQ(w.body().drag, p.drag);
      // Gain per upgrade level for landers 1 to 4. At level 20 lander 1 gets a tank of 100 + 20 *
      // 4 = 180 and a hull of 50 + 20 * 8 = 210; lander 4 gets 300 and 330.
      const int fuelStep[4] = {4, 6, 8, 10};
      const int hullStep[4] = {8, 10, 12, 14};
      EXPECT_FLOAT_EQ(player.fuelMax, 100 + 20 * fuelStep[lander - 1]);
      EXPECT_EQ(player.healthMax, 50 + 20 * hullStep[lander - 1]);
      EXPECT_FLOAT_EQ(player.fuel, player.fuelMax);
      EXPECT_EQ(player.health, player.healthMax);
    }
  }
}

TEST(PlayerStart, UpgradeLevelsScaleTankHullAndEngine) {
  struct Case {
    int planet, code, lander, fuel, health, power;
    float fuelMax;
    int healthMax;
    float powery, powerx;
  };
  // Thrust starts at 75 % and gains 1.25 points per engine level: level 10 gives 87.5 %, so 190
  // becomes 166.25, and level 19 gives 98.75 %, so 700 becomes 691.25. In the fourth row lander 2
  // has a tank of 100 + 7 * 6 = 142 and a hull of 50 + 3 * 10 = 80.
  const Case cases[] = {
      // A fresh lander 1 on the Moon flies at 75 % thrust.
      {1, 3, 1, 0, 0, 0, 100, 50, 1500, 675},
      {3, 203, 4, 20, 20, 20, 300, 330, 190, 100},
      {3, 203, 4, 20, 20, 10, 300, 330, 166.25f, 87.5f},
      {2, 110, 2, 7, 3, 19, 142, 80, 691.25f, 345.625f},
      // Stored levels beyond 20 are clamped, never a stronger engine.
      {0, 904, 3, 25, 99, 30, 260, 290, 250, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    StoreSnapshot s = levelStore(c.planet, c.code, c.lander);
    const std::string l = std::to_string(c.lander);
    s.ints["LevelFuel" + l] = c.fuel;
    s.ints["LevelHealth" + l] = c.health;
    s.ints["LevelPower" + l] = c.power;
    s.ints["LevelSchilde" + l] = 3;
    s.ints["LevelTurbos" + l] = 2;
    FlightWorld w({.store = s});
    Player& p = w.player();
    EXPECT_FLOAT_EQ(p.fuelMax, c.fuelMax);
    EXPECT_EQ(p.healthMax, c.healthMax);
    EXPECT_FLOAT_EQ(p.powery, c.powery);
    EXPECT_FLOAT_EQ(p.powerx, c.powerx);
    // Both limits are one above the stored upgrade level, whichever lander flies: 3 allows 4
    // shields and 2 allows 3 turbos.
    EXPECT_EQ(p.schilderMax, 4);
    EXPECT_EQ(p.turboMax, 3);
  }
}

TEST(PlayerStart, FlightControlStartsFirstSoThePlanetsDragHolds) {
  // The lander's scene drag (traegheit 0.2) differs from the Moon's 0.1.
  FlightWorld w({.store = levelStore(1, 4)});
  // The field keeps the scene's value while the body carries the planet's. The planet's drag has
  // to be written last; the other way round the body would end up at 0.2.
  EXPECT_FLOAT_EQ(w.player().traegheit, 0.2f);
  EXPECT_FLOAT_EQ(w.body().drag, 0.1f);
  EXPECT_FLOAT_EQ(w.body().centerOfMass().y, -1.0f);
  EXPECT_FLOAT_EQ(w.body().centerOfMass().x, 0.0f);
}

TEST(PlayerStart, ReadsProgressAndFillsTheDisplay) {
  StoreSnapshot s = levelStore(1, 7, 2);
  // insert leaves a key alone that the map already holds, so these values count only where
  // levelStore has not set the same key; replacing one of its entries takes the [] form.
  s.ints.insert({{"Coins", 1234},
                 {"Schilder", 3},
                 {"Turbos", 2},
                 {"CoinsGesammelt", 77},
                 {"Leben", 3},
                 {"tooltipshild", 1},
                 {"LevelSteuerung2", 6}});
  FlightWorld w({.store = s});
  Player& p = w.player();
  EXPECT_EQ(p.coins, 1234);
  EXPECT_EQ(p.coinsGesammelt, 77);
  EXPECT_EQ(p.leben, 0);
  EXPECT_EQ(p.levelSteuerung, 6);
  EXPECT_EQ(p.startposition, w.lander().position());
  EXPECT_EQ(w.text("Punkte"), "1234");
  EXPECT_EQ(w.text("ButtonSchild/Text"), "3");
  EXPECT_EQ(w.text("ButtonTurbo/Text"), "2");
  EXPECT_FLOAT_EQ(p.ProgressBarFuel->value, 100);
  EXPECT_FLOAT_EQ(p.ProgressBarHealth->value, 100);
  EXPECT_EQ(p.sounds.size(), 6u);
  EXPECT_EQ(p.sounds[0]->clip, "engine");
  // The shield hint was seen before; the turbo hint was not.
  EXPECT_FALSE(w.shown("PanelOberflaeche/ButtonSchild/Tooltip"));
  EXPECT_TRUE(w.shown("PanelOberflaeche/ButtonTurbo/Tooltip"));
  // No language is given, so English texts replace the German ones of the scene.
  EXPECT_EQ(w.text("PanelOberflaeche/ButtonTurbo/Tooltip"), "press here for turbo");
  EXPECT_FALSE(w.shown("BigInfo"));
  EXPECT_FALSE(w.shown("PanelLanden"));
  EXPECT_EQ(w.text("PanelLanden/Horizontal/Text"), "Left-Rigth");
}

TEST(PlayerStart, NoStockHidesTheButtons) {
  // The same level as above, but the test puts no shields or turbos in the store; a button without
  // stock is hidden instead of showing 0.
  FlightWorld w({.store = levelStore(1, 7)});
  EXPECT_FALSE(w.shown("ButtonSchild"));
  EXPECT_FALSE(w.shown("ButtonTurbo"));
}

TEST(PlayerStart, GermanKeepsTheScenesTexts) {
  FlightWorld w({.store = earthLevel1(), .language = "de_AT"});
  EXPECT_FALSE(w.player().isNotGerman);
  // Only the language part of "de_AT" is kept, so the region plays no part in choosing the texts.
  EXPECT_EQ(w.player().sprache, "de");
  EXPECT_EQ(w.text("TextLevel"), "Erde - 01");
  EXPECT_EQ(w.text("PanelLanden/Horizontal/Text"), "Links-Rechts");
  EXPECT_EQ(w.text("PanelOberflaeche/ButtonSchild/Tooltip"), "Hier tippen für den Schild");
}

TEST(PlayerStart, EarthLevel1GivesOneShieldAndOneTurbo) {
  StoreSnapshot s = earthLevel1();
  // One value lies above the preset and one below it, so getting 1 for both shows that the stock
  // is replaced, neither added to nor capped.
  s.ints.insert({{"Schilder", 5}, {"Turbos", 0}});
  FlightWorld w({.store = s});
  EXPECT_EQ(w.player().schilder, 1);
  EXPECT_EQ(w.player().turbos, 1);
  EXPECT_TRUE(w.shown("ButtonSchild"));
  EXPECT_TRUE(w.shown("ButtonTurbo"));
  EXPECT_FALSE(w.shown("Sammeln/PfeilLanden"));
  EXPECT_EQ(w.store().getInt("Schilder"), 5);  // the stock is saved at the level end
  // Only the tutorial shows where to touch.
  w.step();
  // find also returns objects that are switched off, as the star test below relies on, so null
  // means the hints are gone and not just hidden.
  EXPECT_EQ(w.find("ImageLinks"), nullptr);
  EXPECT_EQ(w.find("ImageRechts"), nullptr);
}

TEST(PlayerStart, TutorialPresets) {
  struct Case {
    int lander;
    float fuelMax;
    int healthMax, power, brake;
  };
  // Tank and hull match upgrade level 20 for lander 1 (100 + 20 * 4 = 180, 50 + 20 * 8 = 210) but
  // level 19 for lander 3 (100 + 19 * 8 = 252, 50 + 19 * 12 = 278). Engine and steering are preset
  // much lower, at 0 and 5.
  for (Case c : {Case{1, 180, 210, 0, 0}, Case{3, 252, 278, 5, 5}}) {
    SCOPED_TRACE(c.lander);
    StoreSnapshot s = levelStore(0, 0, c.lander);
    // The stock of 4 is there to be ignored, while the stored "Aufgabe" is taken over as it is.
    s.ints.insert({{"Schilder", 4}, {"Turbos", 4}, {"Aufgabe", 4}});
    FlightWorld w({.store = s});
    Player& p = w.player();
    EXPECT_FLOAT_EQ(p.fuelMax, c.fuelMax);
    EXPECT_EQ(p.healthMax, c.healthMax);
    EXPECT_EQ(p.levelPower, c.power);
    EXPECT_EQ(p.levelSteuerung, c.brake);
    EXPECT_EQ(p.schilder, 0);
    EXPECT_FALSE(w.shown("ButtonSchild"));
    EXPECT_FALSE(w.shown("ButtonTurbo"));
    EXPECT_EQ(w.text("TextLevel"), "Tutorial");
    EXPECT_FLOAT_EQ(p.timerCoin, 999);
    EXPECT_EQ(p.punkteMax, 1029);
    EXPECT_EQ(p.aufgabe, 4);
    // The key is "Levelgeschafft1" followed by the level code, here 0, so it belongs to the
    // tutorial and not to a level 10. It holds 1 before the first frame, without a landing.
    EXPECT_EQ(w.store().getInt("Levelgeschafft10"), 1);
    EXPECT_TRUE(w.shown("PanelOberflaeche/BigInfo"));
    EXPECT_EQ(w.text("BigInfo"), "Turtorial");
    EXPECT_FLOAT_EQ(p.biginfoTime, 1);
    w.step();
    EXPECT_NE(w.find("ImageLinks"), nullptr);  // the touch hints stay in the tutorial
  }
}

TEST(PlayerStart, TitleByPlanet) {
  struct Case {
    // The number in the title is the last two digits of the code: 903 gives 03 and 12 gives 12.
    // Code 0 is titled as the tutorial even with Pluto stored.
    int planet, code;
    const char* english;
    const char* german;
  };
  // Merkur flies the Mars scenes and keeps their title.
  const Case cases[] = {{0, 903, "Earth - 03", "Erde - 03"},  {1, 12, "Moon - 12", "Mond - 12"},
                        {2, 107, "Pluto - 07", "Pluto - 07"}, {3, 218, "Mars - 18", "Mars - 18"},
                        {4, 205, "Erde - 01", "Erde - 01"},   {2, 0, "Tutorial", "Tutorial"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    FlightWorld english({.store = levelStore(c.planet, c.code)});
    EXPECT_EQ(english.text("TextLevel"), c.english);
    FlightWorld german({.store = levelStore(c.planet, c.code), .language = "de"});
    EXPECT_EQ(german.text("TextLevel"), c.german);
  }
}

TEST(PlayerStart, StarPanelShowsTheStarRecord) {
  struct Case {
    int code, record, shown;
  };
  // A record of 7 (six in-time finishes with lander 1) still shows five.
  for (Case c :
       {Case{903, 0, 0}, Case{903, 1, 1}, Case{903, 3, 3}, Case{903, 7, 5}, Case{0, 3, 0}}) {
    SCOPED_TRACE(c.record);
    StoreSnapshot s = levelStore(0, c.code);
    s.ints["Levelgeschafft1" + std::to_string(c.code)] = c.record;
    FlightWorld w({.store = s});
    EXPECT_EQ(w.shown("PanelOberflaeche/PanelStars"), c.shown > 0);
    // activeSelf is the image's own switch, whatever its parent does. While the panel is hidden
    // the images stay switched on; once it shows, a record of 3 leaves 1 to 3 on and 4 to 6 off.
    // Image 6 is off even for the record of 7.
    for (int star = 1; star <= 6; ++star)
      EXPECT_EQ(w.find("PanelStars/ImageStar" + std::to_string(star))->activeSelf(),
                c.shown == 0 || star <= c.shown)
          << "star " << star;
  }
}

TEST(PlayerStart, CoinsAndTheirBonus) {
  FlightWorld level({.store = earthLevel1()});
  EXPECT_EQ(level.player().restCoin, 6);
  EXPECT_EQ(level.player().bonus, 50);
  EXPECT_EQ(level.text("RestCoin"), "6");
  EXPECT_EQ(level.text("CoinBonus"), "Bonus 50");

  // A coin the scene starts hidden does not count.
  StoreSnapshot s = earthLevel1();
  // 15 is the first count that drops the word from the label, so this value tests the boundary
  // itself.
  s.ints["Tod"] = 15;
  FlightWorld ten({.scene = "TenCoins", .store = s, .fixture = true});
  EXPECT_EQ(ten.player().restCoin, 10);
  EXPECT_EQ(ten.player().bonus, 100);
  // From 15 losses on the label shows only the number.
  EXPECT_EQ(ten.text("CoinBonus"), "100");
}

TEST(PlayerStart, ReportsLevelsNeverLandedOn) {
  struct Case {
    int planet, code, record;
    std::vector<std::string> events;
  };
  // Events are expected in the order they are sent, a level's own event ahead of level_start.
  // Level 901 has no event of its own, and a record of 2 keeps the level from reporting anything.
  const Case cases[] = {
      {0, 901, 0, {"level_start"}},
      {0, 905, 0, {"Level905", "level_start"}},
      {1, 18, 0, {"Level18", "level_start"}},
      {4, 210, 0, {"Level210", "level_start"}},
      {0, 0, 0, {"level_start", "tutorial_start"}},  // then the tutorial opens its first task
      {0, 905, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    StoreSnapshot s = levelStore(c.planet, c.code);
    s.ints.insert({{"Coins", 40}, {"Tod", 3}});
    s.ints["Levelgeschafft1" + std::to_string(c.code)] = c.record;
    FlightWorld w({.store = s});
    const auto& events = w.fakes().analytics().events();
    // The loop below indexes the expected list by the number of events sent, so the counts must
    // agree first.
    ASSERT_EQ(events.size(), c.events.size());
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i]["event"], c.events[i]);
    // Without events the search below would return end(), which must not be dereferenced.
    if (events.empty()) continue;
    // Searched by name because its place varies: first for level 901, second for 905.
    const auto& start = *std::find_if(events.begin(), events.end(),
                                      [](const auto& e) { return e["event"] == "level_start"; });
    EXPECT_EQ(start["level"], std::to_string(c.code));
    EXPECT_EQ(start["buildIndex"], w.scene().buildIndex());
    EXPECT_EQ(start["coins"], 40);
    EXPECT_EQ(start["deaths"], 3);
  }
}

TEST(PlayerStart, StartsTheAdvertNetworkAndSilencesTheLevelOnRequest) {
  StoreSnapshot s = earthLevel1();
  // -1 is the stored value that silences the level, and it acts on the master volume rather than
  // on single sounds.
  s.ints["SoundAus"] = -1;
  FlightWorld w({.store = s});
  EXPECT_EQ(w.fakes().adverts().initializeCount(), 1);  // once, by the chosen lander
  EXPECT_FLOAT_EQ(w.engine().audio().masterVolume, 0);
}

TEST(PlayerStart, MissingSceneObjectsAreLoggedAndTheLanderStillFlies) {
  FlightWorld w({.scene = "BareLander", .store = earthLevel1(), .fixture = true});
  // The quotes are part of the search, so a log line about an object with a longer name does not
  // count.
  EXPECT_TRUE(w.logged("\"UI ProgressBarFuel\""));
  EXPECT_TRUE(w.logged("\"ButtonSchild\""));
  EXPECT_TRUE(w.logged("\"PanelOberflaeche\""));
  EXPECT_TRUE(w.logged("\"TextDebug\""));
  const float y = w.body().position().y;
  // The lander has to rise and burn fuel although there is no fuel bar to update.
  w.bothHalves();
  w.step(30);
  EXPECT_GT(w.body().position().y, y);
  EXPECT_LT(w.player().fuel, w.player().fuelMax);
  // A message and then a loss both meet the missing display. Setting health to 0 does not end the
  // flight by itself; the loss is picked up during the frames that follow, and the long run leaves
  // time for what comes after it.
  w.player().BigInfo("Hallo", 1);
  w.player().health = 0;
  w.step(500);
  EXPECT_TRUE(w.player().isTod);
}

}  // namespace
}  // namespace orbitrek::test
