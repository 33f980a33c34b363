// What the lander does with what it touches: pickups that fill up to their
// limit and are used up either way, mines that blow up and hurt an
// unprotected lander, zones that set their flag while the lander is inside,
// the approach and finish zones, and the damage rule every hazard goes
// through. Scenes: tests/fixtures/flight/contacts.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "contacts_world.h"
#include "flight/mine.h"
#include "platform/physics.h"

namespace orbitrek::test {
namespace {

// Puts the lander in touch with one object of the contacts scene at a time and checks what Player,
// the display, the sounds and the object itself make of it. Most tests run a table: each row gets
// a fresh ContactsWorld, Player's fields are set after loading, enter() and leave() play the
// contact, and the checks follow. Stepping the world comes last, since used-up objects are hidden
// at the contact but removed only as steps run.
constexpr auto kCoinSound = &LanderParts::coinSound;
// Pointers to members, so that a table row can name a sound before the world that holds it exists.
constexpr auto kRepairSound = &LanderParts::repairSound;
constexpr auto kFuelSound = &LanderParts::fuelSound;
constexpr auto kStockSound = &LanderParts::stockSound;

// A Moon level without presets: stock and upgrades come from the store.
StoreSnapshot moonLevel(int code = 3) {
  StoreSnapshot s = levelStore(1, code);
  // The rows at the stock limit rest on these two entries: they start with 2 in stock and expect a
  // pickup to leave it at 2.
  s.ints["LevelSchilde1"] = 1;  // stock limits of 2
  s.ints["LevelTurbos1"] = 1;
  return s;
}

// Tells a used-up object that still exists from an untouched one: its sprite is fully transparent
// and none of its colliders is enabled. An object without a sprite counts as not hidden.
bool hiddenAndOff(GameObject& o) {
  const auto* sprite = o.get<SpriteRenderer>();
  if (!sprite || sprite->color.a != 0) return false;
  for (const Collider2D* c : o.getAll<Collider2D>())
    if (c->enabled()) return false;
  return true;
}

// Both bars run from 0 to 100, whatever the maximum: 90 of 200 fuel reads 45.
float fuelBar(ContactsWorld& w) { return w.player().ProgressBarFuel->value; }
float hullBar(ContactsWorld& w) { return w.player().ProgressBarHealth->value; }

// What a pickup can change.
struct Stock {
  float fuel;
  int health;
  int schilder;
  int turbos;
  int coins;
  int restCoin;
  // Compares field by field, the fuel exactly, which suits a check that nothing at all has
  // changed.
  bool operator==(const Stock&) const = default;
};
Stock stockOf(const Player& p) {
  return {p.fuel, p.health, p.schilder, p.turbos, p.coins, p.restCoin};
}

struct PickupCase {
  const char* what;
  const char* object;
  AudioSource* LanderParts::*sound;
  // Plain function pointers, so the lambdas in the table cannot capture anything. This one runs
  // after the level has loaded and overrides what the store put in.
  void (*before)(Player&);
  void (*check)(ContactsWorld&);
};

TEST(PlayerContacts, PickupsFillUpToTheirLimitAndAreUsedUpEitherWay) {
  const PickupCase cases[] = {
      {"fuel can at 950 of 1000", "Fuel", kFuelSound,
       [](Player& p) { p.fuelMax = 1000, p.fuel = 950; },
       [](ContactsWorld& w) {
         // The can adds 80 in the row below, from 10 to 90; here only 50 fit.
         EXPECT_FLOAT_EQ(w.player().fuel, 1000);
         EXPECT_FLOAT_EQ(fuelBar(w), 100);
       }},
      {"fuel can at 10 of 200", "Fuel", kFuelSound, [](Player& p) { p.fuelMax = 200, p.fuel = 10; },
       [](ContactsWorld& w) {
         EXPECT_FLOAT_EQ(w.player().fuel, 90);
         EXPECT_FLOAT_EQ(fuelBar(w), 45);
       }},
      {"repair kit at 180 of 200", "Repair", kRepairSound,
       [](Player& p) { p.healthMax = 200, p.health = 180; },
       [](ContactsWorld& w) {
         // The kit adds 50 in the row below, from 20 to 70; here it stops at the maximum after 20.
         EXPECT_EQ(w.player().health, 200);
         EXPECT_FLOAT_EQ(hullBar(w), 100);
       }},
      {"repair kit at 20 of 200", "Repair", kRepairSound,
       [](Player& p) { p.healthMax = 200, p.health = 20; },
       [](ContactsWorld& w) {
         EXPECT_EQ(w.player().health, 70);
         EXPECT_FLOAT_EQ(hullBar(w), 35);
       }},
      {"repair kit on a wreck", "Repair", kRepairSound,
       [](Player& p) { p.healthMax = 200, p.health = 0; },
       [](ContactsWorld& w) {
         // A kit does not bring back a lost lander, yet it is used up like the others.
         EXPECT_EQ(w.player().health, 0);
         EXPECT_FLOAT_EQ(hullBar(w), 0);
       }},
      {"shield at the stock limit", "Shield", kStockSound, [](Player& p) { p.schilder = 2; },
       [](ContactsWorld& w) {
         EXPECT_EQ(w.player().schilder, 2);
         EXPECT_EQ(w.text("PanelOberflaeche/ButtonSchild/Text"), "2");
         EXPECT_TRUE(w.shown("PanelOberflaeche/ButtonSchild"));
       }},
      {"shield with none in stock", "Shield", kStockSound,
       [](Player& p) { p.schilder = 0, p.ButtonSchild->gameObject().setActive(false); },
       [](ContactsWorld& w) {
         EXPECT_EQ(w.player().schilder, 1);
         EXPECT_EQ(w.text("PanelOberflaeche/ButtonSchild/Text"), "1");
         // The setup hid the button, so it is the pickup that brings it back.
         EXPECT_TRUE(w.shown("PanelOberflaeche/ButtonSchild"));
       }},
      {"turbo at the stock limit", "TurboPickup", kStockSound, [](Player& p) { p.turbos = 2; },
       [](ContactsWorld& w) {
         EXPECT_EQ(w.player().turbos, 2);
         EXPECT_EQ(w.text("PanelOberflaeche/ButtonTurbo/Text"), "2");
       }},
      {"turbo with none in stock", "TurboPickup", kStockSound,
       [](Player& p) { p.turbos = 0, p.ButtonTurbo->gameObject().setActive(false); },
       [](ContactsWorld& w) {
         EXPECT_EQ(w.player().turbos, 1);
         EXPECT_EQ(w.text("PanelOberflaeche/ButtonTurbo/Text"), "1");
         EXPECT_TRUE(w.shown("PanelOberflaeche/ButtonTurbo"));
       }},
  };
  for (const PickupCase& c : cases) {
    SCOPED_TRACE(c.what);
    ContactsWorld w("Contacts", moonLevel());
    c.before(w.player());
    w.enter(c.object);
    c.check(w);
    EXPECT_EQ(w.sound(c.sound), 1);
    // Hidden and switched off at the contact itself, before any step, so that the object cannot be
    // picked up again while it waits to be removed.
    EXPECT_TRUE(hiddenAndOff(w.object(c.object)));
    // Touched twice in the same step, a pickup still counts once.
    const Stock before = stockOf(w.player());
    // The stock was noted after the pickup, so a second count during this step would show as a
    // difference.
    w.step();
    EXPECT_EQ(stockOf(w.player()), before);
    if (std::string(c.object) == "TurboPickup") {
      // The turbo pickup lingers, hidden, for as long as the engine clip.
      EXPECT_TRUE(w.exists("TurboPickup"));
      // 1.1 seconds, after which the turbo pickup must be gone as well; the other pickups are gone
      // after the single step above.
      w.step(55);
    }
    EXPECT_FALSE(w.exists(c.object));
  }
}

struct ZoneCase {
  const char* object;
  // Returns a float so that the whole-number flags and the drift strengths fit one table. Drift1
  // has two rows because it sets two values.
  float (*flag)(const Player&);
  float inside;
  bool soundLoopsWhileInside;  // the zone's sound stops when the lander leaves
};

TEST(PlayerContacts, ZonesSetTheirFlagWhileTheLanderIsInside) {
  const ZoneCase cases[] = {
      {"Stoerung", [](const Player& p) { return float(p.stoerung); }, 1, false},
      {"DamageZone", [](const Player& p) { return float(p.schadenAktiv); }, 1, true},
      {"Laser", [](const Player& p) { return float(p.laseraktiv); }, 1, false},
      {"Drift1", [](const Player& p) { return p.gravityNebel; }, 0.5f, false},
      {"Drift1", [](const Player& p) { return p.forwardNebel; }, -0.25f, false},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(c.object);
    ContactsWorld w("Contacts", moonLevel());
    // May be null: a zone without a sound skips the sound checks and is tested for its flag alone.
    AudioSource* sound = w.object(c.object).get<AudioSource>();
    w.enter(c.object);
    EXPECT_FLOAT_EQ(c.flag(w.player()), c.inside);
    if (sound) {
      EXPECT_EQ(sound->playCount(), 1);
      EXPECT_TRUE(sound->isPlaying());
    }
    w.leave(c.object);
    EXPECT_FLOAT_EQ(c.flag(w.player()), 0);
    // The damage zone's hum stops; the laser's shot plays out.
    if (sound) {
      EXPECT_EQ(sound->isPlaying(), !c.soundLoopsWhileInside);
    }
    // Unlike a pickup, a zone is not used up by the visit.
    EXPECT_TRUE(w.exists(c.object));
  }
}

TEST(PlayerContacts, LeavingOneOfTwoOverlappingDriftZonesStopsAllDrift) {
  ContactsWorld w("Contacts", moonLevel());
  Player& p = w.player();
  w.enter("Drift1");
  w.enter("Drift2");
  // The zone entered last replaces the values of the first; they do not add up, or this would be
  // 0.5 + 0.2 = 0.7.
  EXPECT_FLOAT_EQ(p.gravityNebel, 0.2f);
  EXPECT_FLOAT_EQ(p.forwardNebel, 0.3f);
  w.leave("Drift1");
  // Player holds one pair of drift values and not one per zone, so leaving Drift1 clears what
  // Drift2 had set, although the lander is still inside Drift2.
  EXPECT_FLOAT_EQ(p.gravityNebel, 0);
  EXPECT_FLOAT_EQ(p.forwardNebel, 0);
}

struct MineCase {
  const char* what;
  // This and the shield below hold the physics steps of protection left; 0 means none.
  int schutzKurz;
  int isSchildaktiv;
  int healthAfter;
};

TEST(PlayerContacts, MineExplodesAndHurtsOnlyAnUnprotectedLander) {
  const MineCase cases[] = {
      {"unprotected", 0, 0, 70},
      {"short protection after a cave wall", 12, 0, 120},
      {"shield running", 0, 300, 120},
  };
  for (const MineCase& c : cases) {
    SCOPED_TRACE(c.what);
    ContactsWorld w("Contacts", moonLevel());
    Player& p = w.player();
    p.healthMax = 200;
    p.health = 120;
    // Writing health directly does not move the bar. The protected rows take no damage that would
    // redraw it, so it has to be brought up to date here.
    p.refreshHullBar();
    p.schutzKurz = c.schutzKurz;
    p.isSchildaktiv = c.isSchildaktiv;
    GameObject& mine = w.object("Mine");
    w.enter("Mine");
    // An unprotected lander loses 50, from 120 to 70.
    EXPECT_EQ(p.health, c.healthAfter);
    // With a maximum of 200 the percentage is half the health: 70 reads 35 and 120 reads 60.
    EXPECT_FLOAT_EQ(hullBar(w), static_cast<float>(c.healthAfter / 2));
    // The mine goes off in every row; protection spares the hull, not the mine.
    EXPECT_TRUE(mine.get<Mine>()->exploded());
    EXPECT_TRUE(mine.child(0)->activeSelf());
    EXPECT_EQ(mine.get<AudioSource>()->playCount(), 1);
    // A mine blows up once.
    p.schutzKurz = p.isSchildaktiv = 0;
    // With both protections cleared, only the mine's having exploded already can keep the health
    // as it was, in the protected rows too.
    w.enter("Mine");
    EXPECT_EQ(p.health, c.healthAfter);
    // 70 steps are 1.4 seconds, enough for the sound to end and the mine to be removed.
    w.step(70);  // the explosion sound is 1.2 seconds
    EXPECT_FALSE(w.exists("Mine"));
  }
}

struct DamageCase {
  int level;
  int health;
  int healthMax;
  // May be zero or negative; neither changes the health.
  int schaden;
  int healthAfter;
  // In percent of healthMax: 5 of 50 reads 10.
  float barAfter;
};

TEST(PlayerContacts, DamageNeverGoesBelowZeroAndTheTutorialDoesNoHarm) {
  const DamageCase cases[] = {
      {3, 100, 100, 0, 100, 100}, {3, 40, 100, 60, 0, 0},      {3, 30, 50, 25, 5, 10},
      {3, 50, 50, -5, 50, 100},   {0, 100, 100, 50, 100, 100},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "level " << c.level << ", " << c.schaden << " at " << c.health);
    // Level 0 is the tutorial, which has a store of its own; there a hit of 50 leaves the hull at
    // 100.
    ContactsWorld w("Contacts", c.level == 0 ? levelStore(0, 0) : moonLevel(c.level));
    Player& p = w.player();
    p.health = c.health;
    p.healthMax = c.healthMax;
    p.refreshHullBar();
    // The way mines and cave walls deal it.
    w.engine().send(w.lander(), "Schaden", c.schaden);
    EXPECT_EQ(p.health, c.healthAfter);
    EXPECT_FLOAT_EQ(hullBar(w), c.barAfter);
  }
}

TEST(PlayerContacts, AnUnknownTagChangesNothing) {
  ContactsWorld w("Contacts", moonLevel());
  const Stock before = stockOf(w.player());
  w.enter("Rock");
  w.leave("Rock");
  const Player& p = w.player();
  EXPECT_EQ(stockOf(p), before);
  // The three flags are 0 or 1, so a sum of 0 means that none is set.
  EXPECT_EQ(p.stoerung + p.schadenAktiv + p.laseraktiv, 0);
  EXPECT_FLOAT_EQ(p.gravityNebel, 0);
  EXPECT_FALSE(p.isLandeanflug);
  EXPECT_EQ(p.ende, 0);
  // A used pickup would have its collider off by now and be gone after the step below.
  EXPECT_TRUE(w.object("Rock").get<Collider2D>()->enabled());
  w.step();
  EXPECT_TRUE(w.exists("Rock"));
}

TEST(PlayerContacts, ApproachZoneOpensOnlyWithEveryCoinAndClosesOnLeaving) {
  ContactsWorld w("Contacts", moonLevel());
  Player& p = w.player();
  w.enter("ZielPlattform/Chest");
  EXPECT_FALSE(p.isLandeanflug);  // three coins missing
  EXPECT_FALSE(w.shown("PanelOberflaeche/PanelLanden"));
  // The lander leaves before the coins are collected, so that the second visit is a new entry with
  // none missing.
  w.leave("ZielPlattform/Chest");
  for (const char* coin : {"Coin1", "Coin2", "Coin3"}) w.enter(coin);
  w.enter("ZielPlattform/Chest");
  EXPECT_TRUE(p.isLandeanflug);
  EXPECT_TRUE(w.shown("PanelOberflaeche/PanelLanden"));
  w.leave("ZielPlattform/Chest");
  EXPECT_FALSE(p.isLandeanflug);
  EXPECT_FALSE(w.shown("PanelOberflaeche/PanelLanden"));
}

TEST(PlayerContacts, FinishZoneEndsTheFlight) {
  ContactsWorld w("Contacts", moonLevel());
  w.enter("FinishZone");
  // All three coins are still missing here: this zone ends the flight without asking for them, and
  // freezes game time as well.
  EXPECT_TRUE(w.player().stop);
  EXPECT_FLOAT_EQ(w.engine().time().timeScale, 0);
}

}  // namespace
}  // namespace orbitrek::test
