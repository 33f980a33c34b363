// Shields and turbos fired from the heads-up display: one from stock, 700
// physics steps long, not while one runs; the button goes with the last one,
// and the first one fired in a real level retires its tooltip for good.

#include <gtest/gtest.h>
#include <string>

#include "contacts_world.h"

namespace orbitrek::test {
namespace {

constexpr int kBoostSteps = 700;

struct BoostCase {
  const char* what;
  bool turbo;
  int code;  // a Moon level; 0 is the tutorial
  int stock;
  bool running;  // one is running already
  int stockAfter;
  bool buttonShown;
  bool tooltipStored;
};

TEST(PlayerBoosts, FiringTakesOneFromStockAndRetiresTheTooltipInRealLevels) {
  const BoostCase cases[] = {
      {"shield, 1 in stock", false, 3, 1, false, 0, false, true},
      {"shield, 3 in stock", false, 3, 3, false, 2, true, true},
      {"shield in the tutorial", false, 0, 1, false, 0, false, false},
      {"shield while one runs", false, 3, 3, true, 3, true, false},
      {"shield with none in stock", false, 3, 0, false, 0, false, false},
      {"turbo, 1 in stock", true, 3, 1, false, 0, false, true},
      {"turbo, 3 in stock", true, 3, 3, false, 2, true, true},
      {"turbo in the tutorial", true, 0, 1, false, 0, false, false},
      {"turbo while one runs", true, 3, 3, true, 3, true, false},
  };
  for (const BoostCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string kind = c.turbo ? "Turbo" : "Schild";
    const std::string button = "PanelOberflaeche/Button" + kind;
    const std::string key = c.turbo ? "tooltipturbo" : "tooltipshild";
    const size_t effect = c.turbo ? 5 : 4;
    StoreSnapshot s = levelStore(c.code == 0 ? 0 : 1, c.code);
    s.ints[c.turbo ? "Turbos" : "Schilder"] = c.stock;
    ContactsWorld w("Contacts", s);
    Player& p = w.player();
    int& stock = c.turbo ? p.turbos : p.schilder;
    int& running = c.turbo ? p.isTurbo : p.isSchildaktiv;
    if (c.code == 0) {
      // The tutorial starts without stock; give it some as a pickup would.
      stock = c.stock;
      w.object(button).setActive(true);
    }
    // A real level shows the tooltip until the first one is fired.
    EXPECT_EQ(w.shown(button + "/Tooltip"), c.code != 0 && c.stock > 0);
    if (c.running) running = 123;

    w.engine().send(w.lander(), c.turbo ? "TurboOn" : "SchildOn");
    EXPECT_EQ(stock, c.stockAfter);
    EXPECT_EQ(w.shown(button), c.buttonShown);
    if (c.buttonShown) {
      EXPECT_EQ(w.text(button + "/Text"), std::to_string(c.stockAfter));
    }
    const bool fired = !c.running && c.stock > 0;
    EXPECT_EQ(running, fired ? kBoostSteps : (c.running ? 123 : 0));
    EXPECT_EQ(w.lander().child(effect)->activeSelf(), fired);
    EXPECT_EQ(w.store().getInt(key), c.tooltipStored ? 1 : 0);
    EXPECT_EQ(c.turbo ? p.tooltipturbo : p.tooltipshild, c.tooltipStored ? 1 : 0);
    if (c.tooltipStored) {
      EXPECT_FALSE(w.shown(button + "/Tooltip"));
    }
  }
}

TEST(PlayerBoosts, ShieldRunsOutAfter700StepsAndProtectsFromMinesMeanwhile) {
  StoreSnapshot s = levelStore(1, 3);
  s.ints["Schilder"] = 2;
  ContactsWorld w("Contacts", s);
  Player& p = w.player();
  w.engine().send(w.lander(), "SchildOn");
  w.step(kBoostSteps - 1);
  EXPECT_EQ(p.isSchildaktiv, 1);
  const int health = p.health;
  w.enter("Mine");
  EXPECT_EQ(p.health, health);
  w.step();
  EXPECT_EQ(p.isSchildaktiv, 0);
  EXPECT_FALSE(w.player().parts().shieldEffect->activeSelf());
  // Now a second one can be fired.
  w.engine().send(w.lander(), "SchildOn");
  EXPECT_EQ(p.schilder, 0);
  EXPECT_EQ(p.isSchildaktiv, kBoostSteps);
}

}  // namespace
}  // namespace orbitrek::test
