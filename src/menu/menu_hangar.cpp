// The hangar: choosing, buying and flying the four landers, and buying the
// upgrade levels of the chosen one. Coins that fall short turn a purchase
// into the diamond exchange (menu_exchange.cpp).

#include "menu/button_menu.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "progress/keys.h"
#include "progress/landers.h"
#include "progress/prices.h"
#include "progress/text_keys.h"
#include "progress/upgrades.h"

namespace orbitrek {

namespace {

constexpr Color kAffordable{0, 149, 10, 255};
constexpr Color kTooDear{255, 0, 0, 255};
// The same white as the chosen lander with a lower alpha, 110 of 255, so the others look faded.
constexpr Color kLanderNotChosen{255, 255, 255, 110};
constexpr Color kLanderChosen{255, 255, 255, 255};

// Shields and turbos are priced from the tenth entry on: 1000 coins for
// their first level.
constexpr int kStockPriceOffset = 9;
// Extra lives beyond the first level cost diamonds only.
constexpr std::array<int32_t, 4> kLebenDiamonds = {0, 20, 40, 80};

// Ties an upgrade to its button, price and exchange offer. The next level costs levelpreis(level +
// priceOffset). exchangeId must be the upgrade's id plus 10, because buy() subtracts 10 to find
// the upgrade again: 12 gives 2, Fuel.
struct UpgradeRow {
  Upgrade upgrade;
  std::string_view button;  // below "PanelLevel/"; empty: no button of its own
  int priceOffset;
  int exchangeId;
  std::string_view help;  // the hint's key: "hangar.help." + help
};

// The rows must follow the Upgrade ids, starting at 1, because rowOf() takes id - 1 as the index:
// Schilde, id 5, is kRows[4].
constexpr UpgradeRow kRows[] = {
    {Upgrade::Health, "ButtonHealth", 0, 11, "health"},
    {Upgrade::Fuel, "ButtonFuel", 0, 12, "fuel"},
    {Upgrade::Power, "ButtonPower", 0, 13, "power"},
    {Upgrade::Steuerung, "ButtonSteuerung", 0, 14, "steuerung"},
    {Upgrade::Schilde, "ButtonSchilde", kStockPriceOffset, 15, "schilde"},
    {Upgrade::Turbos, "ButtonTurbos", kStockPriceOffset, 16, "turbos"},
    {Upgrade::Leben, "", kStockPriceOffset, 17, "leben"},
};

const UpgradeRow& rowOf(Upgrade upgrade) { return kRows[static_cast<int>(upgrade) - 1]; }

std::string landerPriceLabel(int which) {
  return "PanelShips/ButtonLander" + std::to_string(which) + "/TextKosten";
}

}  // namespace

void ButtonMenu::LevelUpHealth() { levelUp(Upgrade::Health); }
void ButtonMenu::LevelUpFuel() { levelUp(Upgrade::Fuel); }
void ButtonMenu::LevelUpPower() { levelUp(Upgrade::Power); }
void ButtonMenu::LevelUpSteuerung() { levelUp(Upgrade::Steuerung); }
void ButtonMenu::LevelUpSchilder() { levelUp(Upgrade::Schilde); }
void ButtonMenu::LevelUpTurbos() { levelUp(Upgrade::Turbos); }

// Buys one level with coins, or opens the diamond question when they fall short; in that case the
// level rises only later, when AntwortJa() calls buy(). The help text is shown in every case, even
// at the highest level, where nothing is bought.
void ButtonMenu::levelUp(Upgrade upgrade) {
  const UpgradeRow& row = rowOf(upgrade);
  const int index = static_cast<int>(upgrade);
  const int level = levels[index];
  const int32_t price = levelpreis(level + row.priceOffset);
  if (level < upgradeMaxLevel(upgrade)) {
    if (coins >= price) {
      coins -= price;
      levels[index] = level + 1;
      engine().store().setInt(upgradeKey(upgrade, lander), levels[index]);
      engine().store().setInt(keys::kCoins, coins);
      // SetLevel() reads the levels back from the store, so the new level has to be written before
      // this call.
      SetLevel();
    } else {
      fehlendeCoins = price - coins;
      // Whole-number division: a price of 1000 against 750 coins leaves 250 missing and asks for 2
      // diamonds. Fewer than 100 missing gives 0, which AusgleichDiamanten() raises to 1.
      kostenDiamanten = fehlendeCoins / 100;  // one diamond per full 100 coins missing
      ausgleichId = row.exchangeId;
      AusgleichDiamanten();
    }
  }
  setText("TextHilfe",
          engine().texts().text(std::string(text_keys::kHangarHelpPrefix) + std::string(row.help)));
}

// Only the first level has a coin price. The exchange id is the same for later levels, so
// isMissingCoinsExchange() looks at the level: the coins are used up with the diamonds at level 0
// and left alone above it.
void ButtonMenu::LevelUpLeben() {
  const UpgradeRow& row = rowOf(Upgrade::Leben);
  const int level = levels[static_cast<int>(Upgrade::Leben)];
  const int32_t price = levelpreis(level + row.priceOffset);
  if (level == 0) {
    if (coins >= price) {
      coins -= price;
      levels[static_cast<int>(Upgrade::Leben)] = 1;
      engine().store().setInt(upgradeKey(Upgrade::Leben, lander), 1);
      engine().store().setInt(keys::kCoins, coins);
      SetLevel();
    } else {
      fehlendeCoins = price - coins;
      kostenDiamanten = fehlendeCoins / 100;
      ausgleichId = row.exchangeId;
      AusgleichDiamanten();
    }
  } else if (level < upgradeMaxLevel(Upgrade::Leben)) {
    // Indexed by the level held now: going from 1 to 2 costs 20 diamonds, from 3 to 4 costs 80.
    // The highest level must not exceed the table's size of 4.
    kostenDiamanten = kLebenDiamonds[static_cast<size_t>(level)];
    ausgleichId = row.exchangeId;
    DiamantenZahlen();
  }
  setText("TextHilfe",
          engine().texts().text(std::string(text_keys::kHangarHelpPrefix) + std::string(row.help)));
}

// Lander 1 has no ownership field or price, so it cannot go through landerButton(): ownership(1)
// would return lander4.
void ButtonMenu::Lander1() {
  if (lander == 1) Play();
  lander = 1;
  engine().store().setInt(keys::kLander, 1);
  SetLevel();
}

void ButtonMenu::Lander2() { landerButton(2); }
void ButtonMenu::Lander3() { landerButton(3); }
void ButtonMenu::Lander4() { landerButton(4); }

// Returns a reference so that a purchase can be written straight into the record. Everything
// except 2 and 3 ends at lander4, so callers must pass 2 to 4.
int32_t& ButtonMenu::ownership(int which) {
  return which == 2 ? lander2 : which == 3 ? lander3 : lander4;
}

// The cases are tried in order: the chosen lander starts a run, an owned one is chosen, one that
// is too dear opens the diamond question, and otherwise it is bought.
void ButtonMenu::landerButton(int which) {
  if (lander == which) {
    Play();
    return;
  }
  int32_t& owned = ownership(which);
  if (owned == keys::kUnlocked) {
    lander = which;
    engine().store().setInt(keys::kLander, which);
    SetLevel();
    return;
  }
  const int32_t price = landerInfo(which).priceCoins;
  if (coins < price) {
    fehlendeCoins = price - coins;
    kostenDiamanten = fehlendeCoins / 100;
    // buy() subtracts the 20 again, so lander 3 travels as offer 23.
    ausgleichId = 20 + which;
    AusgleichDiamanten();
    return;
  }
  // Bought, not chosen: the next tap chooses it, the one after starts a run.
  owned = keys::kUnlocked;
  engine().store().setInt(landerInfo(which).ownedKey, keys::kUnlocked);
  coins -= price;
  engine().store().setInt(keys::kCoins, coins);
  showCoins();
  hide(landerPriceLabel(which));
}

// A price that is out of reach keeps the colour it already has; only an affordable one is
// recoloured.
void ButtonMenu::showLanderPrice(int which) {
  if (ownership(which) != 0)
    hide(landerPriceLabel(which));
  else if (coins >= landerInfo(which).priceCoins)
    setTextColor(landerPriceLabel(which), kAffordable);
}

// Redraws the hangar for the chosen lander. levels holds one lander's upgrades at a time, so this
// must run after each change of lander. Levels come from the store, while coins and ownership come
// from the record.
void ButtonMenu::SetLevel() {
  for (int which = 2; which <= 4; ++which) showLanderPrice(which);

  // Clamped on reading, so a damaged store never prices past the table.
  for (Upgrade upgrade : kUpgrades)
    levels[static_cast<int>(upgrade)] =
        readUpgradeLevel(engine().store(), upgrade, lander, engine().log());

  for (const UpgradeRow& row : kRows) {
    if (row.button.empty()) continue;
    const std::string button = "PanelLevel/" + std::string(row.button);
    const int level = levels[static_cast<int>(row.upgrade)];
    const int max = upgradeMaxLevel(row.upgrade);
    const bool stock = row.priceOffset != 0;
    // Shields and turbos count the first level as 1 of 10.
    setText(button + "/TextLevel",
            stock ? std::to_string(level + 1) + " / 10" : std::to_string(level) + " / 20");
    // The same index as in levelUp(), so the label shows what a tap would charge: a shield at
    // level 2 reads entry 11. At the highest level the label is emptied.
    const int32_t price = levelpreis(level + row.priceOffset);
    setText(button + "/TextKosten", level < max ? std::to_string(price) : "");
    setTextColor(button + "/TextKosten", coins >= price ? kAffordable : kTooDear);
  }

  showCoins();

  // All four are faded first and the chosen one is restored after, so the lander chosen before
  // needs no tracking.
  for (int which = 1; which <= 4; ++which)
    setImageColor("ButtonLander" + std::to_string(which), kLanderNotChosen);
  setImageColor("ButtonLander" + std::to_string(lander), kLanderChosen);
}

}  // namespace orbitrek
