#include "sim/runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "platform/store_json.h"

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
  return std::filesystem::temp_directory_path() /
         ("orbitrek-sim-test-" + std::to_string(getpid()) + "-" + name);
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
  for (const auto& line : sim.log().lines())
    logged |= line.find("NoSuchHandler") != std::string::npos;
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
  auto notUtf8 = tempPath("latin1.txt");
  {
    std::ofstream f(notUtf8);
    f << "0 click Canvas/Gr\xfc\xdf"
         "e\n";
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
      // What would reach the output as other bytes than UTF-8 is refused first.
      {"--scene Drop --script " + notUtf8.string() + content,
       ":1: expected an object path in UTF-8"},
      {"--scene Drop --dump 'Canvas/Gr\xfc\xdf"
       "e'" +
           content,
       "--dump: expected object paths in UTF-8"},
      {"--scene Drop --dump Ball:Rigidbody2D.weight" + content,
       "Rigidbody2D has no readable field \"weight\""},
      {"--scene Drop --dump Ball:Wheel.size" + content, "no component type \"Wheel\""},
      {"--scene Drop --dump Ball:Rigidbody2D" + content, "expected OBJECT_PATH:Component.field"},
      {"--scene Drop --signed-in maybe" + content, "--signed-in: expected yes, no or fails"},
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
  std::filesystem::remove(notUtf8);
  std::filesystem::remove(loop);

  // A store file that exists is not opened for a run that cannot start: it
  // keeps every byte, and SQLite puts nothing beside it.
  auto readBytes = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  for (const std::string& bytes :
       {std::string(), std::string("not a database, but the player's file")}) {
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
  EXPECT_GT(j["objects"]["Lander1"]["position"][1].get<double>(), 1.0)
      << "the main engine lifted it";
  EXPECT_TRUE(j["objects"]["PanelOberflaeche/Punkte"]["text"].is_string());
  EXPECT_TRUE(j["objects"]["TimerCoin"]["text"].is_string());
}

}  // namespace orbitrek

namespace orbitrek {

namespace {

// The run's JSON, or a failure naming what went wrong.
nlohmann::json simOutput(const std::string& args, const std::string& script = "") {
  auto file = tempPath("script.txt");
  std::ofstream(file) << script;
  Exit e = runSim(args + (script.empty() ? "" : " --script " + file.string()));
  std::filesystem::remove(file);
  EXPECT_EQ(e.status, 0) << args << "\n" << e.out;
  return e.status == 0 ? nlohmann::json::parse(e.out) : nlohmann::json::object();
}

// The entries of "services" with that call, in order.
std::vector<nlohmann::json> calls(const nlohmann::json& run, const std::string& service,
                                  const std::string& call) {
  std::vector<nlohmann::json> found;
  for (const auto& e : run["services"])
    if (e["service"] == service && e["call"] == call) found.push_back(e);
  return found;
}

const std::string kLoss = "0 send Lander1 Schaden 1000\n";  // the run-end panel opens at frame 400
const std::string kRunEnd = "PanelOberflaeche/PanelHighscoreLander";

}  // namespace

TEST(SimBinary, ServicesListEveryCallWithItsFrame) {
  // Signed out with sign-in failing: the attempt and its answer (the click
  // comes before its frame, the answer at that frame's start); then the
  // other-games panel and the quit.
  auto menu = simOutput("--scene MainMenu --signed-in fails --frames 8",
                        "1 click Canvas/ButtonGameService\n3 click Canvas/ButtonQuit\n"
                        "5 click Canvas/PanelGames/ButtonBeenden\n");
  ASSERT_EQ(calls(menu, "gameServices", "signIn").size(), 1u);
  EXPECT_EQ(calls(menu, "gameServices", "signIn")[0]["frame"], 1);
  auto answer = calls(menu, "gameServices", "signInAnswer");
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0]["frame"], 1);
  EXPECT_EQ(answer[0]["success"], false);
  ASSERT_EQ(calls(menu, "appFacts", "quit").size(), 1u);
  EXPECT_EQ(calls(menu, "appFacts", "quit")[0]["frame"], 5);

  // Signed in from the start: the leaderboard opens.
  auto boards =
      simOutput("--scene MainMenu --signed-in yes --frames 3", "1 click Canvas/ButtonHighscore\n");
  auto shown = calls(boards, "gameServices", "showLeaderboard");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["board"], "Earth");
  EXPECT_EQ(shown[0]["shown"], true);
  EXPECT_TRUE(calls(boards, "gameServices", "signIn").empty());

  // A loss with 50 coins in the run: the best run goes to the lander's
  // board; the seventh loss offers the rating, which opens the store page.
  auto store = tempPath("store.json");
  std::ofstream(store)
      << R"({"ints": {"Planet": 0, "Level": 901, "Lander": 1, "Tod": 6, "CoinsGesammelt": 50}})";
  auto rated = simOutput("--scene Level901 --signed-in yes --frames 432 --store " + store.string(),
                         kLoss + "430 click " + kRunEnd + "/PanelBewerten/ButtonBewerten\n");
  auto submitted = calls(rated, "gameServices", "submitScore");
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_EQ(submitted[0]["board"], "Lander1");
  EXPECT_EQ(submitted[0]["score"], 50);
  EXPECT_EQ(submitted[0]["frame"], 400);
  EXPECT_EQ(calls(rated, "gameServices", "submitAnswer").at(0)["success"], true);
  auto opened = calls(rated, "urlOpener", "open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["frame"], 430);
  EXPECT_NE(opened[0]["address"].get<std::string>().find("/store/apps/details?id="),
            std::string::npos);
  // The level's interstitial is asked for at the start and filled 9 frames later.
  EXPECT_EQ(calls(rated, "adverts", "load").at(0)["advert"], "interstitial");
  EXPECT_EQ(calls(rated, "adverts", "loaded").at(0)["frame"], 9);

  // The eighth loss offers the share sheet.
  std::ofstream(store) << R"({"ints": {"Planet": 0, "Level": 901, "Lander": 1, "Tod": 7}})";
  auto shared = simOutput("--scene Level901 --frames 431 --store " + store.string(),
                          kLoss + "430 click " + kRunEnd + "/PanelShare/Share\n");
  auto share = calls(shared, "shareSheet", "share");
  ASSERT_EQ(share.size(), 1u);
  EXPECT_FALSE(share[0]["title"].get<std::string>().empty());
  EXPECT_NE(share[0]["text"].get<std::string>().find("http"), std::string::npos);

  // The first loss offers a rewarded video: asked for, loaded, shown,
  // opened, paid and closed, each in its frame.
  std::ofstream(store) << R"({"ints": {"Planet": 0, "Level": 901, "Lander": 1}})";
  auto video = simOutput("--scene Level901 --frames 520 --store " + store.string(),
                         kLoss + "430 click " + kRunEnd + "/PanelAd/ButtonOk\n");
  std::vector<std::pair<std::string, long>> rewarded;
  for (const auto& e : video["services"])
    if (e.value("advert", "") == "rewarded") rewarded.emplace_back(e["call"], e["frame"]);
  const std::vector<std::pair<std::string, long>> expected = {{"load", 430},     {"loaded", 439},
                                                              {"show", 439},     {"opened", 440},
                                                              {"rewarded", 489}, {"closed", 489}};
  EXPECT_EQ(rewarded, expected);
  std::filesystem::remove(store);
}

TEST(SimBinary, ObjectsShowTheirLookAndSoundAndTheRunItsClock) {
  // The recorder finds its folder taken and writes beside it, one shot a frame.
  auto run = simOutput("--scene Recording --frames 3 --content " + kFixtures +
                       " --existing-folders ScreenshotMovieOutput ScreenshotMovieOutputX"
                       " --dump Ship 'Main Camera' Canvas/Icon Recorder:ScreenMovie.realFolder");
  auto folders = calls(run, "screenCapture", "createFolder");
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]["folder"], "ScreenshotMovieOutput1");
  EXPECT_EQ(folders[0]["created"], true);
  auto shots = calls(run, "screenCapture", "capture");
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[2]["file"], "ScreenshotMovieOutput1/shot 0003.png");
  EXPECT_EQ(shots[2]["frame"], 2);
  EXPECT_EQ(run["objects"]["Recorder:ScreenMovie.realFolder"], "ScreenshotMovieOutput1");

  const auto& ship = run["objects"]["Ship"];
  EXPECT_EQ(ship["sprite"], "Lander2");
  ASSERT_EQ(ship["audio"].size(), 2u);
  EXPECT_EQ(
      ship["audio"][0],
      (nlohmann::json{{"clip", "engine"}, {"playing", true}, {"loop", true}, {"volume", 0.5}}));
  EXPECT_EQ(ship["audio"][1]["playing"], false);
  EXPECT_EQ(run["objects"]["Canvas/Icon"]["sprite"], "coin");
  EXPECT_EQ(run["objects"]["Main Camera"]["orthographicSize"], 7.5);
  EXPECT_FALSE(run["objects"]["Main Camera"].contains("audio"));
  EXPECT_EQ(run["timeScale"], 1.0);
  EXPECT_EQ(run["masterVolume"], 1.0);
  EXPECT_EQ(run["captureFramerate"], 25.0);
}

TEST(SimBinary, FieldsReadByComponentAndName) {
  auto store = tempPath("level.json");
  std::ofstream(store) << R"({"ints": {"Planet": 0, "Level": 901, "Lander": 1}})";
  auto run = simOutput("--scene Level901 --frames 10 --store " + store.string() +
                       " --dump Lander1:Player.fuel Lander1:Player.level"
                       " Lander1:Player.sounds Lander1:Player.ProgressBarFuel"
                       " 'Main Camera:Camera2DFollow.damping' Lander1:Rigidbody2D.bodyType"
                       " Lander1:Rigidbody2D.mass Lander2:Player.fuel 'Main Camera:Player.fuel'");
  const auto& o = run["objects"];
  EXPECT_GT(o["Lander1:Player.fuel"].get<double>(), 0);
  EXPECT_EQ(o["Lander1:Player.level"], 901);
  EXPECT_EQ(o["Lander1:Player.sounds"].at(0), "engine");
  EXPECT_EQ(o["Lander1:Player.ProgressBarFuel"],
            "UI ProgressBarFuel");  // a reference: its object's name
  EXPECT_NEAR(o["Main Camera:Camera2DFollow.damping"].get<double>(), 0.6, 1e-6);
  EXPECT_EQ(o["Lander1:Rigidbody2D.bodyType"], "dynamic");
  EXPECT_EQ(o["Lander1:Rigidbody2D.mass"], 400.0);
  EXPECT_TRUE(o["Lander2:Player.fuel"].is_null());      // the models not flown are gone
  EXPECT_TRUE(o["Main Camera:Player.fuel"].is_null());  // no Player there
  std::filesystem::remove(store);
}

}  // namespace orbitrek
