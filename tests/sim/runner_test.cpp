#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store_json.h"
#include "sim/runner.h"

namespace orbitrek {

namespace {

const std::string kFixtures = std::string(ORBITREK_TEST_FIXTURES) + "/sim";

SimOptions dropScene() {
  SimOptions o;
  o.scene = "Drop";
  o.contentDir = kFixtures;
  return o;
}

struct Exit {
  int status;
  std::string out;
};

// Runs the real orbitrek-sim binary.
Exit runSim(const std::string& args) {
  std::string cmd = std::string(ORBITREK_SIM_BINARY) + " " + args + " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  int status = pclose(pipe);
  return {WEXITSTATUS(status), out};
}

std::filesystem::path tempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("orbitrek-sim-test-" + std::to_string(getpid()) + "-" + name);
}

}  // namespace

TEST(SimRunner, OneFrameIsOnePhysicsStepAndTheResultHasEverySection) {
  SimOptions o = dropScene();
  o.dumps = {"Ball", "Canvas/Label", "Missing"};
  SimRunner sim(o);
  sim.run(10);
  EXPECT_EQ(sim.engine().time().fixedStepCount, 10);
  auto j = sim.result();
  EXPECT_EQ(j["scene"], "Drop");
  EXPECT_EQ(j["frames"], 10);
  EXPECT_EQ(j["loads"], nlohmann::json::array({"Drop"}));
  // Ten steps of free fall from y = 5, Box2D's semi-implicit Euler.
  double v = 0, y = 5;
  for (int i = 0; i < 10; ++i) {
    v -= 9.81 * 0.02;
    y += v * 0.02;
  }
  EXPECT_NEAR(j["objects"]["Ball"]["position"][1].get<double>(), y, 1e-4);
  EXPECT_EQ(j["objects"]["Canvas/Label"]["active"], false);  // hidden objects are dumped too
  EXPECT_EQ(j["objects"]["Canvas/Label"]["text"], "Hallo");
  EXPECT_TRUE(j["objects"]["Missing"].is_null());
  EXPECT_TRUE(j["store"].contains("ints"));
  EXPECT_TRUE(j["log"].is_array());
  EXPECT_TRUE(j["analytics"].is_array());
}

TEST(SimRunner, TouchesHoldUntilReplacedAndALiftTapsTheButtonBelow) {
  SimOptions o = dropScene();
  // The button "Go" covers the bottom-left 200 x 100 canvas units, i.e. the
  // bottom-left corner of the 1280 x 720 screen.
  auto commands = parseScript("0 touch 50,700\n3 touch\n", "inline");
  SimRunner sim(o, commands);
  sim.run(2);
  EXPECT_EQ(sim.engine().input().touchCount(), 1);  // held from frame 0 on
  sim.run(2);
  EXPECT_EQ(sim.engine().input().touchCount(), 0);
  // The lift fired the button, whose binding names a handler nobody has.
  bool logged = false;
  for (const auto& line : sim.log().lines()) logged |= line.find("NoSuchHandler") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(SimRunner, AnInitialStoreIsThereWhenTheSceneStarts) {
  SimOptions o = dropScene();
  o.initialStore.ints["Coins"] = 77;
  o.initialStore.floats["MerkeFuel"] = 3.5f;
  SimRunner sim(o);
  EXPECT_EQ(sim.store().getInt("Coins"), 77);
  EXPECT_FLOAT_EQ(sim.store().getFloat("MerkeFuel"), 3.5f);
}

TEST(SimRunner, JsonStoreGoesInAndComesOut) {
  auto in = tempPath("in.json"), out = tempPath("out.json");
  {
    std::ofstream f(in);
    f << R"({"ints": {"Coins": 120, "Lander": 2}, "floats": {"MerkeFuel": 12.5}})";
  }
  SimOptions o = dropScene();
  o.storeIn = in.string();
  o.storeOut = out.string();
  SimRunner sim(o);
  EXPECT_EQ(sim.store().getInt("Coins"), 120);
  sim.store().setInt("Coins", 130);
  sim.run(1);
  sim.finish();
  StoreSnapshot snap = readStoreJson(out.string());
  EXPECT_EQ(snap.ints.at("Coins"), 130);
  EXPECT_EQ(snap.ints.at("Lander"), 2);
  EXPECT_FLOAT_EQ(snap.floats.at("MerkeFuel"), 12.5f);
  std::filesystem::remove(in);
  std::filesystem::remove(out);
}

TEST(SimBinary, FaultsEndWithStatusTwoAMessageAndNothingWritten) {
  auto out = tempPath("never.json");
  auto badScript = tempPath("bad.txt");
  {
    std::ofstream f(badScript);
    f << "0 touch\n1 fly away\n";
  }
  std::string content = " --content " + kFixtures;
  auto loop = tempPath("loop");
  std::filesystem::remove(loop);
  std::filesystem::create_symlink(loop, loop);
  struct Case {
    std::string args;
    std::string message;
  } cases[] = {
      {"--scene Nowhere" + content, "no scene \"Nowhere\""},
      {"--scene Broken" + content, "radius: expected a number"},
      {"--scene Drop --script " + badScript.string() + content, ":2: expected a command"},
      {"--scene Drop --frames -3" + content, "--frames"},
      {"--scene Drop --store nowhere.txt" + content, "--store"},
      {"--scene ../Drop" + content, "no scene"},
      // The file system's own faults are named, never thrown.
      {"--scene Drop --content " + std::string(300, 'x'), "File name too long"},
      {"--scene Drop --content " + loop.string(), "Too many levels of symbolic links"},
      {"--scene Drop --content " + kFixtures + "/scenes/Drop.json", "it is not a folder"},
  };
  // A store file named for a run that cannot start is not made either.
  auto db = tempPath("never.db");
  cases[1].args += " --store " + db.string();
  for (const auto& c : cases) {
    Exit e = runSim(c.args + " --store-out " + out.string());
    EXPECT_EQ(e.status, 2) << c.args << "\n" << e.out;
    EXPECT_NE(e.out.find(c.message), std::string::npos) << c.args << "\n" << e.out;
    EXPECT_FALSE(std::filesystem::exists(out)) << c.args;
    EXPECT_FALSE(std::filesystem::exists(db)) << c.args;
  }
  std::filesystem::remove(badScript);
  std::filesystem::remove(loop);

  // A store file that exists is not opened for a run that cannot start: it
  // keeps every byte, and SQLite puts nothing beside it.
  auto readBytes = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  for (const std::string& bytes : {std::string(), std::string("not a database, but the player's file")}) {
    std::ofstream(db, std::ios::binary) << bytes;
    Exit e = runSim("--scene Broken --store " + db.string() + content);
    EXPECT_EQ(e.status, 2) << e.out;
    EXPECT_EQ(readBytes(db), bytes);
    for (const char* beside : {"-wal", "-shm", "-journal"})
      EXPECT_FALSE(std::filesystem::exists(db.string() + beside)) << beside;
    std::filesystem::remove(db);
  }

  Exit ok = runSim("--scene Drop --frames 3 --dump Ball" + content);
  ASSERT_EQ(ok.status, 0) << ok.out;
  auto j = nlohmann::json::parse(ok.out);
  EXPECT_EQ(j["frames"], 3);
}

}  // namespace orbitrek

namespace orbitrek {

// A first level started straight from a fresh store ("Level" 0, as if the
// tutorial) still flies: the tutorial's instructions, which this scene does
// not have, must not hold the game.
TEST(SimBinary, EarthsFirstLevelFliesFromAFreshStoreAndReportsTheHud) {
  auto script = tempPath("fly.txt");
  {
    std::ofstream f(script);
    f << "0 touch 200,600 1100,600\n";
  }
  Exit e = runSim("--scene Level901 --frames 120 --script " + script.string() +
                  " --dump Lander1 PanelOberflaeche/Punkte TimerCoin");
  std::filesystem::remove(script);
  ASSERT_EQ(e.status, 0) << e.out;
  auto j = nlohmann::json::parse(e.out);
  EXPECT_EQ(j["scene"], "Level901");
  EXPECT_GT(j["objects"]["Lander1"]["position"][1].get<double>(), 1.0) << "the main engine lifted it";
  EXPECT_TRUE(j["objects"]["PanelOberflaeche/Punkte"]["text"].is_string());
  EXPECT_TRUE(j["objects"]["TimerCoin"]["text"].is_string());
}

}  // namespace orbitrek
