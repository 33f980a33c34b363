/*
 * Tests two parsers of the simulator: parseScript, which turns script text into timed commands,
 * and parseSimOptions, which turns command-line arguments into options. No scene is run; text goes
 * in, and either the parsed fields or the message of the thrown error are compared. Bad input is
 * kept in tables that pair an input with a fragment its message must contain, so the rest of the
 * wording can change without breaking a test.
 */
#include "game/script.h"

#include <gtest/gtest.h>

#include "sim/options.h"

namespace orbitrek {

// The first command in the text, at frame 30, comes out last, which shows the sort. The comment
// and the blank line give no command, so eleven lines become nine commands. The three commands of
// frame 9 keep their written order at indexes 4 to 6.
TEST(SimScript, ParsesEveryCommandSortedByFrame) {
  auto commands = parseScript(
      "# a comment\n"
      "30 touch\n"
      "0 touch 200,600 1100,600\n"
      "\n"
      "5 axis Horizontal -0.5\n"
      "7 key escape\n"
      "8 click PanelHighscore/ButtonWeiter\n"
      "9 send Lander1 Schaden 20\n"
      "9 send Lander1 Info 2.5\n"
      "9 send Lander1 Say hello\n"
      "12 timescale 0.01\n",
      "s.txt");
  // An assert, because the checks below index up to commands[8].
  ASSERT_EQ(commands.size(), 9u);
  EXPECT_EQ(commands[0].frame, 0);
  ASSERT_EQ(commands[0].touches.size(), 2u);
  EXPECT_FLOAT_EQ(commands[0].touches[1].x, 1100);
  EXPECT_EQ(commands[1].kind, ScriptCommand::Kind::Axis);
  EXPECT_FLOAT_EQ(commands[1].value, -0.5f);
  EXPECT_EQ(commands[2].key, Key::Escape);
  EXPECT_EQ(commands[3].name, "PanelHighscore/ButtonWeiter");
  // The spelling of an argument picks its type: 20 is an int, 2.5 a float, hello a string.
  // std::get throws when the variant holds another type, so these lines check the type as well as
  // the value.
  EXPECT_EQ(std::get<int>(commands[4].arg), 20);
  EXPECT_FLOAT_EQ(std::get<float>(commands[5].arg), 2.5f);
  EXPECT_EQ(std::get<std::string>(commands[6].arg), "hello");
  EXPECT_EQ(commands[7].kind, ScriptCommand::Kind::TimeScale);
  EXPECT_EQ(commands[8].frame, 30);  // "touch" alone lifts every finger
  EXPECT_TRUE(commands[8].touches.empty());
}

TEST(SimScript, NavigateAndSubmitAreKeyboardOrPadInput) {
  auto commands = parseScript("4 navigate down\n4 navigate previous\n5 submit\n", "s.txt");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].move, NavigationMove::Down);
  EXPECT_EQ(commands[1].move, NavigationMove::Previous);
  EXPECT_EQ(commands[2].kind, ScriptCommand::Kind::Submit);
}

TEST(SimScript, MalformedLinesNameTheLineAndWhatWasExpected) {
  struct Case {
    const char* line;
    const char* expected;
  } cases[] = {
      {"x touch", "a frame number"},
      {"-1 touch", "a frame number"},
      {"3", "a command after the frame"},
      {"3 jump", "a command touch, axis"},
      {"3 touch 10;20", "X,Y"},
      {"3 axis Sideways 1", "axis Vertical|Horizontal"},
      {"3 axis Vertical 2", "from -1 to 1"},
      {"3 key 3", "key escape|1|2"},
      {"3 click", "click OBJECT_PATH"},
      {"3 send Lander1", "send OBJECT_PATH METHOD"},
      {"3 timescale fast", "timescale VALUE"},
      {"3 navigate sideways", "navigate up|down|left|right|next|previous"},
      {"3 submit now", "submit alone"},
  };
  for (const auto& c : cases) {
    std::string text = std::string("0 touch\n") + c.line + "\n";
    try {
      parseScript(text, "s.txt");
      // Records the failure without leaving the loop, so the remaining rows are still tried.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScriptError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("s.txt:2:"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
}

TEST(SimOptions, BadCommandLinesAreRefusedWithTheFault) {
  struct Case {
    // The first element is the program name, as in argv.
    std::vector<std::string> args;
    const char* fault;
  } cases[] = {
      {{"sim"}, "--scene"},
      {{"sim", "--scene"}, "--scene: expected a value"},
      {{"sim", "--scene", "A", "--frames", "ten"}, "--frames"},
      {{"sim", "--scene", "A", "--dt", "0"}, "--dt"},
      {{"sim", "--scene", "A", "--lang", "d3"}, "--lang"},
      {{"sim", "--scene", "A", "--ads", "maybe"}, "--ads"},
      {{"sim", "--scene", "A", "--dump"}, "--dump"},
      {{"sim", "--scene", "A", "--store-out", "out.txt"}, "--store-out"},
      {{"sim", "--scene", "A", "--fly"}, "unknown argument \"--fly\""},
  };
  for (const auto& c : cases) {
    try {
      parseSimOptions(c.args);
      ADD_FAILURE() << "accepted: " << c.fault;
    } catch (const OptionsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
  // A list after --dump ends at the next option: "A" and "B/C" are taken, "--frames" is not.
  auto o = parseSimOptions(
      {"sim", "--scene", "Level901", "--dump", "A", "B/C", "--frames", "5", "--seed", "9"});
  EXPECT_EQ(o.dumps, (std::vector<std::string>{"A", "B/C"}));
  EXPECT_EQ(o.frames, 5);
  EXPECT_EQ(o.seed, 9u);
}

}  // namespace orbitrek
