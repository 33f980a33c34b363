/*
 * Feeds command lines to parseGameOptions and checks the options that come out. Good lines must
 * fill every field they name, an empty line must give the defaults, and bad lines must throw
 * GameOptionsError with a message that names the flag at fault.
 */
#include "desktop/options.h"

#include <gtest/gtest.h>

namespace orbitrek {
namespace {

// Puts a program name in front, as in argv, so the flags start at index 1.
std::vector<std::string> line(std::initializer_list<const char*> words) {
  std::vector<std::string> out{"orbitrek"};
  for (const char* w : words) out.emplace_back(w);
  return out;
}

TEST(GameOptions, ReadsEveryFlag) {
  GameOptions o = parseGameOptions(line(
      {"--scene",      "Level905",     "--content", "/c",       "--store", ":memory:", "--data",
       "/d",           "--lang",       "de",        "--ads",    "nofill",  "--size",   "1600x900",
       "--fullscreen", "--screenshot", "s.png",     "--frames", "30",      "--script", "f.txt"}));
  EXPECT_EQ(o.scene, "Level905");
  EXPECT_EQ(o.contentDir, "/c");
  EXPECT_EQ(o.storePath, ":memory:");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.lang, "de");
  EXPECT_EQ(o.ads, AdvertFill::NoFill);
  EXPECT_EQ(o.width, 1600);
  EXPECT_EQ(o.height, 900);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.scriptPath, "f.txt");
}

TEST(GameOptions, DefaultsPlayInAWindowOnTheSystemLanguage) {
  GameOptions o = parseGameOptions(line({}));
  EXPECT_TRUE(o.scene.empty());
  EXPECT_TRUE(o.lang.empty());
  EXPECT_TRUE(o.storePath.empty());
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_TRUE(o.screenshot.empty());
}

TEST(GameOptions, BadLinesNameTheirFault) {
  struct Case {
    std::vector<std::string> args;
    const char* named;
  };
  // The bad frame counts come with a screenshot so that the count is the only fault. A script
  // without a screenshot is blamed on --screenshot, and a flag is not taken as the value of the
  // flag before it.
  const Case cases[] = {
      {line({"--lang", "english"}), "--lang"},
      {line({"--ads", "sometimes"}), "--ads"},
      {line({"--size", "big"}), "--size"},
      {line({"--size", "100x100"}), "--size"},
      {line({"--frames", "0", "--screenshot", "s.png"}), "--frames"},
      {line({"--frames", "ten", "--screenshot", "s.png"}), "--frames"},
      {line({"--screenshot", "s.png"}), "--screenshot"},
      {line({"--script", "f.txt"}), "--screenshot"},
      {line({"--scene"}), "--scene"},
      {line({"--scene", "../etc/passwd"}), "--scene"},
      {line({"--store", "--lang"}), "--store"},
      {line({"--bogus"}), "--bogus"},
  };
  for (const Case& c : cases) {
    try {
      parseGameOptions(c.args);
      // Reached only when nothing was thrown; the loop still goes on to the other rows.
      ADD_FAILURE() << "accepted " << c.args.back();
    } catch (const GameOptionsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace orbitrek
