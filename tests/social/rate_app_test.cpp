/*
 * Clicks the rating buttons of the menu and of the run-end scene in a headless world, then reads
 * the store, the log and the fake URL opener. The number under kBewertet decides the payment: at 0
 * a rating pays 3 diamonds and sets it to 1, at 1 it pays nothing, and the page opens in both
 * cases. Both buttons share that number, and it outlives a scene change. Without an address
 * neither the number nor the diamonds change.
 */
#include "social/rate_app.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ads/services_world.h"

namespace orbitrek::test {
namespace {

const std::string kMenuRate = "PanelStart/RateApp";
const std::string kPanelRate = "PanelHighscoreLander/PanelBewerten/ButtonBewerten";
const std::string kStorePage =
    "https://store.orbitrek.example/store/apps/details?id=example.orbitrek";

struct RateCase {
  const char* name;
  std::string scene;
  std::string button;
  int bewertet;  // before: 1 after an earlier rating or the in-level feedback
  int diamonds;  // paid
};

class RatingBonus : public ::testing::TestWithParam<RateCase> {};

TEST_P(RatingBonus, OpensTheStorePagePaysOnceAndGreysTheButton) {
  const RateCase& c = GetParam();
  ServicesWorld w("social");
  // Starting from 7 shows that the bonus is added to what the player has: 7 + 3 = 10 for a first
  // rating.
  w.store().setInt(keys::kDiamanten, 7);
  w.store().setInt(keys::kBewertet, c.bewertet);
  w.load(c.scene);
  EXPECT_EQ(w.component<RateApp>(c.button).url, kStorePage);

  ASSERT_TRUE(w.click(c.button));
  EXPECT_EQ(w.diamanten(), 7 + c.diamonds);
  EXPECT_EQ(w.store().getInt(keys::kBewertet), 1);
  EXPECT_EQ(w.fakes().urlOpener().opened(), std::vector<std::string>{kStorePage});
  EXPECT_FALSE(w.button(c.button).interactable);
  // A greyed button refuses the click, so the second run of Rate below has to be sent to the
  // object directly.
  EXPECT_FALSE(w.click(c.button));

  // Should Rate run once more, it opens the page and pays nothing.
  w.engine().send(w.object(c.button), "Rate");
  EXPECT_EQ(w.diamanten(), 7 + c.diamonds);
  EXPECT_EQ(w.fakes().urlOpener().opened().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RatingBonus,
    ::testing::Values(RateCase{"FirstRatingInTheMenu", "MainMenu", kMenuRate, 0, 3},
                      RateCase{"FirstRatingAtTheRunEnd", "RunEnd", kPanelRate, 0, 3},
                      RateCase{"AfterFeedback", "MainMenu", kMenuRate, 1, 0},
                      RateCase{"RatedBefore", "RunEnd", kPanelRate, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The store starts without diamonds, so the three ratings give 3 + 0 + 0. Three opened pages prove
// that all three clicks got through, the last one on a menu button that was greyed before the
// scene was loaded again.
TEST(RatingBonus, TheBonusIsPaidOnceAcrossScenes) {
  ServicesWorld w("social");
  w.load("MainMenu");
  w.click(kMenuRate);
  w.load("RunEnd");
  w.click(kPanelRate);
  w.load("MainMenu");
  w.click(kMenuRate);
  EXPECT_EQ(w.diamanten(), 3);
  EXPECT_EQ(w.fakes().urlOpener().opened().size(), 3u);
}

TEST(RatingBonus, WithoutAnAddressItWarnsAndDoesNothingElse) {
  ServicesWorld w("social");
  // Set before the load, because the url is already fixed once the scene has started.
  w.fakes().appFacts().setApplicationId("");  // the platform cannot name the game
  w.load("MainMenu");
  EXPECT_EQ(w.component<RateApp>(kMenuRate).url, "");
  ASSERT_TRUE(w.click(kMenuRate));
  EXPECT_TRUE(w.logHas("Unable to open URL, invalid OS"));
  EXPECT_EQ(w.diamanten(), 0);
  EXPECT_EQ(w.store().getInt(keys::kBewertet), 0);
  EXPECT_TRUE(w.fakes().urlOpener().opened().empty());
  EXPECT_TRUE(w.button(kMenuRate).interactable);
}

// Left as it is, the & would end the id and start a second parameter y; encoded as %26 and %3D,
// the whole text stays the value of id.
TEST(RatingBonus, TheApplicationIdIsEncodedIntoTheStoreLink) {
  ServicesWorld w("social");
  w.fakes().appFacts().setApplicationId("x&y=1");
  w.load("MainMenu");
  w.click(kMenuRate);
  EXPECT_EQ(
      w.fakes().urlOpener().opened(),
      std::vector<std::string>{"https://store.orbitrek.example/store/apps/details?id=x%26y%3D1"});
}

}  // namespace
}  // namespace orbitrek::test
