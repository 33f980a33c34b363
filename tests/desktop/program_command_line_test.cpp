// The real orbitrek program's command line: --help and --version end with
// status 0 on standard output, values come after an equals sign too, and
// without a display the game says so and ends with status 1 unless a
// headless video driver was asked for.

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "desktop/desktop_support.h"

namespace orbitrek {
namespace {

using testing::ScratchDir;

struct Exit {
  int status;
  std::string out;  // standard output and error together
};

Exit run(const std::string& env, const std::string& args) {
  std::string command = env + " '" + testing::gameProgramPath() + "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

const char* const kHeadless = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

TEST(GameCommandLine, HelpListsEveryOptionAndEveryControl) {
  Exit help = run(kHeadless, "--help");
  EXPECT_EQ(help.status, 0) << help.out;
  for (const char* word :
       {"--scene", "--content", "--store", "--data", "--lang", "--ads", "--size", "--fullscreen",
        "--screenshot", "--frames", "--script", "--help", "--version",
        // the controls: touch and mouse, keyboard, game pad
        "left half", "both halves", "WASD", "1 fires the shield", "2 the turbo", "Escape", "Tab",
        "Enter or Space", "F11", "Game pad", "left stick", "A fires the shield", "B or X the turbo",
        "Y presses", "Back or Start"})
    EXPECT_NE(help.out.find(word), std::string::npos) << word;
  EXPECT_EQ(run(kHeadless, "-h").out, help.out);
}

TEST(GameCommandLine, VersionIsTheProjects) {
  Exit version = run(kHeadless, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("orbitrek ") + ORBITREK_VERSION + "\n");
}

TEST(GameCommandLine, EqualsFormsPlayAndTheirFaultsAreNamed) {
  ScratchDir dir("equals-forms");
  std::string shot = dir / "shot.png";
  Exit played =
      run(kHeadless, "--scene=Level901 --store=:memory: --data='" + (dir / "data") +
                         "' --lang=de --size=800x600 --frames=3 --screenshot='" + shot + "'");
  EXPECT_EQ(played.status, 0) << played.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
  Exit bad = run(kHeadless, "--fullscreen=yes");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("orbitrek: --fullscreen: takes no value"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("Try 'orbitrek --help'"), std::string::npos) << bad.out;
}

TEST(GameCommandLine, NoDisplayIsToldAndEndsWithStatusOne) {
  ScratchDir dir("no-display");
  std::string args = "--scene Level901 --store :memory: --data '" + (dir / "data") + "'";
  Exit none =
      run("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy", args);
  EXPECT_EQ(none.status, 1) << none.out;
  EXPECT_NE(none.out.find("orbitrek: no display to open a window on"), std::string::npos)
      << none.out;
  EXPECT_NE(none.out.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << none.out;
  // Asked for, the offscreen driver plays without one.
  std::string shot = dir / "shot.png";
  Exit offscreen =
      run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
          args + " --frames 2 --screenshot '" + shot + "'");
  EXPECT_EQ(offscreen.status, 0) << offscreen.out;
  EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace orbitrek
