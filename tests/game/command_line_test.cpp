// The one command-line reader both programs share: values after the flag or
// after an equals sign, --help and --version, and the faults each form can
// have. The real orbitrek-sim is asked for its help and version too.

#include "game/command_line.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "sim/options.h"

namespace orbitrek {
namespace {

// Builds the argument list as a program receives it: its own name comes first, so the words under
// test start at index 1.
std::vector<std::string> line(std::initializer_list<const char*> words) {
  std::vector<std::string> out{"program"};
  for (const char* w : words) out.emplace_back(w);
  return out;
}

// Both spellings must fill the same options. --dump takes several values, and its equals form must
// not end the list after the first: "Canvas/Text" stands as a word of its own behind
// --dump=Lander1 and still has to land in dumps.
TEST(CommandLine, EqualsFormsReadAsTheTwoWordForms) {
  const std::vector<std::string> forms[] = {
      line({"--scene", "Level901", "--frames", "30", "--dump", "Lander1", "Canvas/Text", "--lang",
            "de"}),
      line({"--scene=Level901", "--frames=30", "--dump=Lander1", "Canvas/Text", "--lang=de"}),
  };
  for (const auto& args : forms) {
    SimOptions o = parseSimOptions(args);
    EXPECT_EQ(o.scene, "Level901");
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.dumps, (std::vector<std::string>{"Lander1", "Canvas/Text"}));
    EXPECT_EQ(o.lang, "de");
  }
  // Only the first equals sign splits: the rest belongs to the value.
  EXPECT_EQ(parseSimOptions(line({"--scene=A", "--dump=Lander1:Player.fuel=x"})).dumps.at(0),
            "Lander1:Player.fuel=x");
}

// No scene is given here. Help and version must be accepted without one, although an ordinary run
// with no scene is refused.
TEST(CommandLine, HelpAndVersionNeedNothingElse) {
  for (const char* flag : {"--help", "-h"}) EXPECT_TRUE(parseSimOptions(line({flag})).help) << flag;
  EXPECT_TRUE(parseSimOptions(line({"--version"})).version);
  EXPECT_EQ(versionLine("orbitrek-sim"), std::string("orbitrek-sim ") + ORBITREK_VERSION);
}

TEST(CommandLine, EqualsFaultsNameTheFlag) {
  struct Case {
    std::vector<std::string> args;
    // Only a part of the expected error text. It is searched for inside what(), so the wording
    // around it may change freely.
    const char* message;
  };
  const Case cases[] = {
      {line({"--scene=A", "--autopilot=yes"}), "--autopilot: takes no value, got \"yes\""},
      {line({"--help=me"}), "--help: takes no value"},
      {line({"--scene="}), "--scene: expected a value after the equals sign"},
      {line({"--scene=A", "--frames=many"}), "--frames: expected a whole number"},
      {line({"--scene=A", "--colour=red"}), "unknown argument \"--colour\""},
  };
  for (const Case& c : cases) {
    try {
      parseSimOptions(c.args);
      // Reached only if nothing was thrown; without it a fault that is silently accepted would
      // pass the test.
      ADD_FAILURE() << "accepted " << c.args.back();
    } catch (const CommandLineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

struct Exit {
  int status;
  std::string out;
};

// Runs the real program through the shell, which splits args into words. Error output is folded
// into the same pipe, so out holds usage faults as well as normal output. The pipe is read to its
// end before it is closed, so that the program can finish writing.
Exit runSim(const std::string& args) {
  FILE* pipe = popen((std::string(ORBITREK_SIM_BINARY) + " " + args + " 2>&1").c_str(), "r");
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int status = pclose(pipe);
  // pclose gives a wait status, not an exit code. The code can be taken from it only after a
  // normal exit; a program ended by a signal is reported as -1, which matches no expected status.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(SimCommandLine, HelpListsEveryOptionAndVersionIsTheProjects) {
  Exit help = runSim("--help");
  EXPECT_EQ(help.status, 0) << help.out;
  for (const char* flag : {"--scene", "--content", "--store", "--store-out", "--script", "--frames",
                           "--dt", "--lang", "--seed", "--dump", "--autopilot", "--ads",
                           "--signed-in", "--existing-folders", "--help", "--version"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
  Exit version = runSim("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("orbitrek-sim ") + ORBITREK_VERSION + "\n");
  // A usage fault must end with status 2 and point to the help, so a calling script can tell it
  // from success.
  Exit bad = runSim("--frames=10");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("--scene: a scene name is required"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("Try 'orbitrek-sim --help'"), std::string::npos) << bad.out;
}

}  // namespace
}  // namespace orbitrek
