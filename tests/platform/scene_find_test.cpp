// Finding objects by name, path and tag, through the scene's indexes.

#include <gmock/gmock.h>

#include "platform/engine_harness.h"

namespace orbitrek::test {
namespace {

using ::testing::ElementsAre;

// The constructor loads the scene, so each test starts from a freshly loaded one and no renaming,
// hiding or destroying carries over from another test. The scene is asked of the engine at each
// call instead of being kept in a field.
class Finding : public EngineTest {
 protected:
  Finding() { load("Finding"); }
  Scene& scene() { return engine_.scene(); }
};

TEST_F(Finding, HiddenObjectsAreFoundByPathBelowAnObjectAndIncludingHidden) {
  EXPECT_EQ(scene().buildIndex(), -1);  // not in the build order
  GameObject& canvas = object("Canvas");
  GameObject* ok = canvas.findChild("PanelAd/ButtonOk");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->path(), "Canvas/PanelAd/ButtonOk");
  // The button's own flag is on; the panel above it is what hides it. That is why turning on the
  // panel alone, further down, is enough for the plain find to return it.
  EXPECT_FALSE(ok->activeInHierarchy());
  EXPECT_TRUE(ok->activeSelf());
  // The plain find sees active objects only; the hidden panel hides its children.
  EXPECT_EQ(scene().find("Canvas/PanelAd/ButtonOk"), nullptr);
  EXPECT_EQ(scene().find("ButtonOk"), nullptr);
  EXPECT_EQ(scene().find("PanelAd"), nullptr);
  EXPECT_EQ(scene().findIncludingHidden("Canvas/PanelAd/ButtonOk"), ok);
  EXPECT_EQ(scene().findIncludingHidden("ButtonOk"), ok);
  EXPECT_EQ(scene().findIncludingHidden("PanelAd/ButtonOk"), ok);  // a path may start anywhere
  // Showing the panel is what makes the plain find see it.
  canvas.findChild("PanelAd")->setActive(true);
  EXPECT_EQ(scene().find("Canvas/PanelAd/ButtonOk"), ok);
  EXPECT_EQ(scene().find("ButtonOk"), ok);
  EXPECT_EQ(canvas.child(0), canvas.findChild("PanelAd"));
  // Canvas has two children, PanelAd at 0 and a Coin at 1, so index 2 is just past the end and
  // must give null.
  EXPECT_EQ(canvas.child(2), nullptr);
}

TEST_F(Finding, ByNameTheFirstActiveOneAndByTagOnlyActiveOnes) {
  // Two objects are named Coin. The hidden one is fetched by its place under the root because a
  // plain find by name skips it. It comes first in the scene, so the find that includes hidden
  // objects must return it and not the shown one.
  GameObject* hiddenCoin = scene().root().child(0);
  GameObject* shownCoin = object("Canvas").child(1);
  EXPECT_EQ(scene().find("Coin"), shownCoin);
  EXPECT_EQ(scene().findIncludingHidden("Coin"), hiddenCoin);
  EXPECT_EQ(scene().findWithTag("Coin"), shownCoin);

  EXPECT_EQ(scene().findWithTag("Player"), &object("Lander2"));
  EXPECT_THAT(scene().findAllWithTag("Player"),
              ElementsAre(&object("Lander2"), &object("Lander3")));
  // Lander1 is switched on last yet must be listed before Lander3, so the order of a tag's objects
  // does not depend on when they became active.
  object("Lander2").setActive(false);
  object("Lander1").setActive(true);
  EXPECT_EQ(scene().findWithTag("Player"), &object("Lander1"));
  EXPECT_THAT(scene().findAllWithTag("Player"),
              ElementsAre(&object("Lander1"), &object("Lander3")));
  shownCoin->setActive(false);
  EXPECT_EQ(scene().find("Coin"), nullptr);
  EXPECT_EQ(scene().findWithTag("Coin"), nullptr);
  EXPECT_TRUE(scene().findAllWithTag("Coin").empty());
}

TEST_F(Finding, IndexesFollowRenamesRetagsAndDestroys) {
  GameObject& lander = object("Lander3");
  lander.setName("Lander");
  lander.setTag("Wreck");
  EXPECT_EQ(scene().find("Lander3"), nullptr);
  EXPECT_EQ(scene().find("Lander"), &lander);
  EXPECT_EQ(scene().findWithTag("Wreck"), &lander);
  EXPECT_TRUE(lander.compareTag("Wreck"));
  // Lander1 also starts hidden, so with Lander3 retagged only Lander2 is left under the old tag.
  EXPECT_THAT(scene().findAllWithTag("Player"), ElementsAre(&object("Lander2")));

  GameObject& canvas = object("Canvas");
  scene().destroy(canvas);
  EXPECT_EQ(scene().find("Canvas"), &canvas);  // still there until the frame ends
  frames(1);
  for (const char* gone : {"Canvas", "Canvas/PanelAd", "PanelAd", "ButtonOk", "Canvas/Coin"}) {
    EXPECT_EQ(scene().find(gone), nullptr) << gone;
    EXPECT_EQ(scene().findIncludingHidden(gone), nullptr) << gone;
  }
  EXPECT_EQ(scene().findWithTag("Coin"), nullptr);
  // The hidden Coin sits directly under the root, outside Canvas, so it outlives the destroyed
  // tree and is still found by name.
  EXPECT_EQ(scene().findIncludingHidden("Coin"), scene().root().child(0));
  // A destroyed object that a component still holds is safe to touch.
  EXPECT_TRUE(canvas.destroyed());
  EXPECT_FALSE(canvas.activeInHierarchy());
  // Renaming a destroyed object must not enter it into the name index again.
  canvas.setName("Again");
  EXPECT_EQ(scene().find("Again"), nullptr);
}

TEST_F(Finding, AnObjectIsActiveInTheSceneOnlyWhenItAndEveryParentAre) {
  GameObject& canvas = object("Canvas");
  GameObject& panel = object("PanelAd");
  GameObject& ok = object("ButtonOk");
  GameObject& made = engine_.scene().createObject("Made", &ok);  // below a hidden panel
  GameObject& crate = *engine_.instantiate("crate", {0, 0, 0}, &ok);
  // Reads the flags from the top of the tree down: Canvas, PanelAd, ButtonOk, then the two objects
  // added below the button. The handle lies two levels inside the crate, so it shows that a change
  // reaches deep descendants too.
  auto states = [&] {
    return std::vector<bool>{canvas.activeInHierarchy(), panel.activeInHierarchy(),
                             ok.activeInHierarchy(), made.activeInHierarchy(),
                             crate.findChild("Lid/Handle")->activeInHierarchy()};
  };
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false, false}));
  panel.setActive(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true, true}));
  // Two levels are switched off at once. Turning Canvas back on must then reveal the tree only
  // down to the panel, since the button is still off by its own flag.
  ok.setActive(false);
  canvas.setActive(false);
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false, false}));
  canvas.setActive(true);  // ButtonOk keeps its own flag
  EXPECT_EQ(states(), (std::vector<bool>{true, true, false, false, false}));
  ok.setActive(true);
  EXPECT_EQ(states(), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(engine_.scene().find("Canvas/PanelAd/ButtonOk/Made"), &made);
  engine_.scene().destroy(panel);
  frames(1);
  // Destroying the panel makes everything below it inactive, while the button's own flag stays on.
  // The lambda still looks up the handle here, so a destroyed crate has to keep its children
  // reachable.
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_TRUE(ok.activeSelf());
}

TEST_F(Finding, AFindThatComesBackEmptyReturnsNull) {
  // "Nowhere/ButtonOk" ends in a name that exists, so matching the last part alone is not enough.
  // "/ButtonOk" fails because a leading slash ties the path to the root, and the button lies
  // deeper.
  const char* names[] = {"",
                         "/",
                         "//",
                         "Nowhere",
                         "Canvas/Nowhere",
                         "Nowhere/ButtonOk",
                         "/ButtonOk",
                         "/Canvas/Nowhere",
                         "Canvas/PanelAd/ButtonOk/Deeper"};
  for (const char* name : names) {
    EXPECT_EQ(scene().find(name), nullptr) << name;
    EXPECT_EQ(scene().findIncludingHidden(name), nullptr) << name;
    EXPECT_EQ(scene().findWithTag(name), nullptr) << name;
  }
  EXPECT_EQ(object("Canvas").findChild("Nowhere"), nullptr);
  EXPECT_EQ(object("Canvas").findChild("PanelAd/Nowhere/ButtonOk"), nullptr);
  // A path from the root object, by its leading slash.
  EXPECT_EQ(scene().findIncludingHidden("/Canvas/PanelAd/ButtonOk"), &object("ButtonOk"));
}

}  // namespace
}  // namespace orbitrek::test
