// Sign-in to the game services, the choice of leaderboard, score submission
// and the leaderboard button.

#include <gtest/gtest.h>

#include "menu_sim.h"

namespace orbitrek::test {
namespace {

// With no stored answer, a refused sign-in writes -1 to "GameServiceLogin" and leaves the sign-in
// button in place. The trip through the settings then brings up the main menu again with -1 in the
// store, and the attempt count must still be 1.
TEST(SignIn, DeclinedFirstSignInIsRememberedAndNeverRetriedAlone) {
  MenuSim m({.scene = "MainMenu"});
  // Opening the main menu without a stored answer must not ask by itself.
  EXPECT_EQ(m.fakes().gameServices().signInAttempts(), 0);
  m.fakes().gameServices().setSignInSucceeds(false);
  m.click("ButtonGameService");
  m.run();
  EXPECT_EQ(m.get("GameServiceLogin"), -1);
  EXPECT_TRUE(m.shown("ButtonGameService"));
  m.tap("ButtonEinstellungen");
  m.tap("ButtonZurueck");
  ASSERT_EQ(m.sceneName(), "MainMenu");
  // The extra frames give the reopened menu time to make an unwanted attempt, which the counter
  // would then show.
  m.run(3);
  EXPECT_EQ(m.fakes().gameServices().signInAttempts(), 1);
}

// A stored refusal of -1 doesn't block the player's own click: success overwrites it with 1 and
// hides the button.
TEST(SignIn, SuccessIsRememberedAndLaterMainMenusSignInSilently) {
  MenuSim m({.scene = "MainMenu", .ints = {{"GameServiceLogin", -1}}});
  m.click("ButtonGameService");
  m.run();
  EXPECT_EQ(m.get("GameServiceLogin"), 1);
  EXPECT_FALSE(m.shown("ButtonGameService"));

  // A second simulator stands for a later session. Its store is seeded with the 1 directly and
  // shares nothing with the first one.
  MenuSim later({.scene = "MainMenu", .ints = {{"GameServiceLogin", 1}}});
  // The attempt is already counted before any frame has run, so the menu asks while it opens. The
  // frame after it brings the answer that hides the button.
  EXPECT_EQ(later.fakes().gameServices().signInAttempts(), 1);
  later.run();
  EXPECT_FALSE(later.shown("ButtonGameService"));
}

// A failure turns a missing answer into -1, but must not turn a 1 into -1, or one failed attempt
// would stop the silent sign-in of later main menus.
TEST(SignIn, LaterFailureKeepsTheEarlierSuccess) {
  MenuSim m({.scene = "MainMenu", .ints = {{"GameServiceLogin", 1}}});
  m.fakes().gameServices().setSignInSucceeds(false);
  m.click("ButtonGameService");
  m.run();
  EXPECT_EQ(m.get("GameServiceLogin"), 1);
}

// Both clicks come before the next frame, so the request is still open when the menu that made it
// goes away. The answer has to reach the store without relying on that menu.
TEST(SignIn, AnswerAfterTheSceneChangedStillLandsInTheStore) {
  MenuSim m({.scene = "MainMenu"});
  m.fakes().gameServices().setSignInSucceeds(false);
  m.click("ButtonGameService");
  m.click("ButtonHilfe");
  m.run();  // the scene changes at the end of this frame
  m.run();  // the answer arrives here, to a menu that is gone
  EXPECT_EQ(m.sceneName(), "Hilfe");
  EXPECT_EQ(m.get("GameServiceLogin"), -1);
}

// While signed out, the button only signs in and opens no board; it takes a second click to open
// one. Planet 4 has no board, so its list stays empty even when signed in.
TEST(MenuLeaderboards, ShowHighscoreSignsInFirstThenOpensThePlanetsBoard) {
  struct Case {
    int planet;
    std::vector<std::string> boards;
  };
  for (const Case& c : {Case{0, {"Earth"}}, Case{1, {"Moon"}}, Case{3, {"Mars"}}, Case{4, {}}}) {
    SCOPED_TRACE(c.planet);
    MenuSim m({.scene = "MainMenu", .ints = {{"Planet", c.planet}}});
    m.click("ButtonHighscore");
    m.run();
    EXPECT_TRUE(m.fakes().gameServices().isSignedIn());
    EXPECT_TRUE(m.fakes().gameServices().shownBoards().empty());
    m.click("ButtonHighscore");
    EXPECT_EQ(m.fakes().gameServices().shownBoards(), c.boards);
  }
}

// The level select sums the planet's points on opening: level 101 holds 70 against a stored total
// of 10, so 70 is submitted. The local total must become 70 even when the network refuses the
// score.
TEST(MenuLeaderboards, ImprovedPlanetTotalIsSubmittedWhileSignedIn) {
  using Score = FakeGameServices::Score;
  for (GameServicesError error : {GameServicesError::None, GameServicesError::NetworkFailure}) {
    SCOPED_TRACE(std::string(gameServicesErrorName(error)));
    // "Levelgeschafft1101" is lander 1 followed by level code 101, Pluto's first level.
    // "Levelgeschafft10" marks the tutorial as done; without it the start button would lead to
    // "Level0" and not to the level select.
    MenuSim m({.scene = "MainMenu",
               .ints = {{"Planet", 2},
                        {"Levelgeschafft10", 1},
                        {"Levelgeschafft1101", 2},
                        {"Punkte101", 70},
                        {"PunktePluto", 10}}});
    m.fakes().gameServices().setSignedIn(true);
    m.fakes().gameServices().setSubmitError(error);
    m.tap("PanelStart/ButtonShips");
    m.tap("PanelStart/ButtonStart");
    ASSERT_EQ(m.sceneName(), "Levels");
    m.run(2);
    // One attempt in both cases: a failed submission is not repeated in these frames.
    EXPECT_EQ(m.fakes().gameServices().submitAttempts(), 1);
    bool ok = error == GameServicesError::None;
    std::vector<Score> landed;
    if (ok) landed.push_back({70, "Pluto"});
    EXPECT_EQ(m.fakes().gameServices().submittedScores(), landed);
    // Comparing with !ok checks both directions: the message appears on failure and is absent on
    // success.
    EXPECT_EQ(m.logged("Score failed to submit: NetworkFailure"), !ok);
    EXPECT_EQ(m.get("PunktePluto"), 70);
  }
}

// Inside a level the score goes to the board of the lander, not of the planet: planet 1 would
// otherwise give "Moon".
TEST(MenuLeaderboards, InLevelMenuSubmitsToTheLandersBoard) {
  struct Case {
    int lander;
    const char* board;
  };
  for (Case c : {Case{1, "Lander1"}, Case{4, "Lander4"}}) {
    MenuSim m({.scene = "Level5",
               .ints = {{"Lander", c.lander}, {"Planet", 1}},
               .content = menuFixtures()});
    m.fakes().gameServices().setSignedIn(true);
    m.menu().SetHighscore(1234);
    m.run();
    // This has to stop the test on a wrong count, since the next lines index the first score.
    ASSERT_EQ(m.fakes().gameServices().submittedScores().size(), 1u);
    EXPECT_EQ(m.fakes().gameServices().submittedScores()[0].board, c.board);
    EXPECT_EQ(m.fakes().gameServices().submittedScores()[0].score, 1234);
  }
}

// Counting attempts instead of landed scores shows that the service isn't even called.
TEST(MenuLeaderboards, SignedOutOrMerkurSubmitsNothing) {
  MenuSim signedOut({.scene = "Level5", .ints = {{"Lander", 2}}, .content = menuFixtures()});
  signedOut.menu().SetHighscore(50);
  EXPECT_EQ(signedOut.fakes().gameServices().submitAttempts(), 0);

  // Signed in on purpose, so that only planet 4's lack of a board can hold the score back.
  MenuSim merkur({.scene = "MainMenu", .ints = {{"Planet", 4}}});
  merkur.fakes().gameServices().setSignedIn(true);
  merkur.menu().SetHighscore(50);
  EXPECT_EQ(merkur.fakes().gameServices().submitAttempts(), 0);
}

}  // namespace
}  // namespace orbitrek::test
