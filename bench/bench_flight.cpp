// What flying costs a physics step: one frame of a level (one fixed step at
// 0.02 s) with the lander hovering under the player's touches, against Box2D
// stepping the same world alone.
//
// The bare side is the world the game really steps: the level is loaded and
// runs its first frame (the landers not chosen remove themselves there), and
// from then on only Box2D runs. What the game moves by its rules (the mines'
// swings, drifts, spins and pulses) the bare side moves the same way, with
// the Box2D calls a hand-written program would make: the poses and sizes the
// game gave its kinematic bodies, frame by frame, are recorded from a second
// copy of the level and played back, and the lander is pushed by the same
// engine force at the same heights, stronger against a fall as the game's
// brake makes it.
//
// BM_Level901Frame and BM_Level901Box2DOnly are Earth's first level;
// BM_LevelFrame/NAME and BM_LevelBox2DOnly/NAME every other level scene of
// the content folder. The goal: every level's frame at most 1.3 times Box2D's
// own step. BM_Level901FrameUnrecorded is the same frame, of the same copy
// of the level, with the flight recorder taken out; every level frame of the
// game runs the recorder: recording must cost
// nothing measurable (goal: at most 1.02 times the frame without it). The
// program prints the ratios after the table.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_goals.h"
#include "bench_ratio.h"
#include "flight/move.h"
#include "flight/player.h"
#include "game/content_folder.h"
#include "game/game_engine.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/physics.h"
#include "platform/physics_world.h"
#include "platform/services/fakes/fake_services.h"
#include "progress/keys.h"
#include "progress/scenes.h"

namespace {

using namespace orbitrek;

constexpr int kWarmUpFrames = 100;
// The recorded stretch of the game's kinematic poses; the bare side plays it
// in a loop, so a long benchmark sees the same kind of work throughout.
constexpr int kRecordedFrames = 2000;
// The lander climbs on both halves below this height above its start and
// drops above the upper one: a band, so that the fingers change only every
// second or so, as a player's would.
constexpr float kHoverLow = 3;
constexpr float kHoverHigh = 5;
constexpr float kGoal = 1.3f;

bool hoverThrust(float height, bool thrusting) {
  if (height < kHoverLow) return true;
  if (height > kHoverHigh) return false;
  return thrusting;
}

// A level as the game runs it, on the planet its code belongs to, with
// lander 1 and the tutorial done.
class Level {
 public:
  explicit Level(const std::string& scene) : fakes_(log_) {
    const int code = levelCodeOfScene(scene).value_or(0);
    store_.setInt(keys::kPlanet, planetOfScene(scene, 0));
    store_.setInt(keys::kLevel, code);
    store_.setInt(keys::kLander, 1);
    store_.setInt(keys::kKameraentfernung, 5);
    engine_ = std::make_unique<Engine>(
        gameEngineSetup(Content(builtInContentDir()), store_, log_, fakes_.services()));
    prepareForGame(*engine_, fakes_.services());
    if (!engine_->loadSceneNow(scene)) {
      error_ = scene + " did not load";
      return;
    }
    GameObject* lander = engine_->scene().findWithTag("Player");
    if (!lander || !lander->get<Player>() || !lander->get<Rigidbody2D>()) {
      error_ = scene + " has no lander";
      return;
    }
    player_ = lander->get<Player>();
    body_ = lander->get<Rigidbody2D>();
    // The first frame: the other landers go, the level starts.
    engine_->runFrame(Time::kFixedDeltaTime);
    player_ = engine_->scene().findWithTag("Player")->get<Player>();
    body_ = player_->gameObject().get<Rigidbody2D>();
    startY_ = body_->position().y;
  }

  const std::string& error() const { return error_; }
  Engine& engine() { return *engine_; }
  Player& player() { return *player_; }
  Rigidbody2D& body() { return *body_; }
  float height() const { return body_->position().y - startY_; }

  // One game frame with the lander hovering, for as long as the benchmark runs.
  [[gnu::noinline]] void frame() {
    static const std::vector<Touch> bothHalves{{0, {200, 500}}, {1, {1100, 500}}};
    const bool thrust = hoverThrust(height(), thrusting_);
    if (thrust != thrusting_) {
      thrusting_ = thrust;
      engine_->input().setTouches(thrust ? bothHalves : std::vector<Touch>{});
    }
    player_->fuel = player_->fuelMax;
    player_->health = player_->healthMax;
    // The tutorial slows time while its instructions are open: here every
    // frame makes its physics step, as the bare side does.
    engine_->time().timeScale = 1;
    engine_->runFrame(Time::kFixedDeltaTime);
  }

 private:
  MemoryStore store_;
  Log log_;
  FakeServices fakes_;
  std::unique_ptr<Engine> engine_;
  Player* player_ = nullptr;
  Rigidbody2D* body_ = nullptr;
  float startY_ = 0;
  bool thrusting_ = false;
  std::string error_;
};

// Where the game put a kinematic body at the end of a frame, how large, and
// whether it could be touched (a blinking mine takes its shapes away).
struct Pose {
  b2Vec2 position;
  float angle;
  Vec2 scale;
  bool on;
};

Rigidbody2D* componentOf(b2Body* body) {
  return reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer);
}

// The kinematic bodies of a level's world by the path of their objects, so
// that two copies of a level name the same ones.
std::vector<std::string> kinematicPaths(b2World& world) {
  std::vector<std::string> paths;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
    if (b->GetType() == b2_kinematicBody && componentOf(b))
      paths.push_back(componentOf(b)->gameObject().path());
  return paths;
}

// A kinematic body of the bare world and the shapes of its fixtures at the
// size they were last given.
struct Replayed {
  b2Body* body;
  Vec2 builtScale;
  struct Shape {
    std::vector<b2Vec2> points;  // a polygon's, at builtScale
    b2CircleShape circle;        // otherwise
  };
  std::vector<Shape> shapes;
};

// A program of its own would give a resized shape its new points in place,
// as the game does.
void rescale(Replayed& r, Vec2 scale) {
  const float sx = r.builtScale.x != 0 ? scale.x / r.builtScale.x : 0;
  const float sy = r.builtScale.y != 0 ? scale.y / r.builtScale.y : 0;
  size_t i = 0;
  for (b2Fixture* f = r.body->GetFixtureList(); f && i < r.shapes.size(); f = f->GetNext(), ++i) {
    auto& s = r.shapes[i];
    for (b2Vec2& p : s.points) p = {p.x * sx, p.y * sy};
    if (f->GetType() == b2Shape::e_polygon && !s.points.empty())
      static_cast<b2PolygonShape*>(f->GetShape())
          ->Set(s.points.data(), static_cast<int32>(s.points.size()));
    else if (f->GetType() == b2Shape::e_circle)
      static_cast<b2CircleShape*>(f->GetShape())->m_radius = s.circle.m_radius *=
          std::max(std::fabs(sx), std::fabs(sy));
  }
  // The new size reaches the broad phase through the pose; the body wakes,
  // so that a mine growing over a resting lander still touches it.
  r.body->SetTransform(r.body->GetPosition(), r.body->GetAngle());
  r.body->SetAwake(true);
  r.builtScale = scale;
}

void flyLevel(benchmark::State& state, Level& level) {
  if (!level.error().empty()) {
    state.SkipWithError(level.error().c_str());
    return;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) level.frame();
  for (auto _ : state) level.frame();
  // Where the lander is at the end: a level whose roof or walls keep it
  // from hovering shows it here.
  state.counters["height"] = level.height();
}

void levelFrame(benchmark::State& state, const std::string& scene) {
  Level level(scene);
  flyLevel(state, level);
}

// The recorder's cost is measured on one copy of Level901, flown with its
// recorder and then without it: two copies of a level sit at different
// places of the heap, and that alone moved a frame's time by up to 3 %,
// either way, from one build or run to the next.
Level& level901() {
  static Level level("Level901");
  return level;
}

void levelBox2DOnly(benchmark::State& state, const std::string& scene) {
  // What the game does with its kinematic bodies, frame by frame.
  std::vector<std::vector<Pose>> recorded;
  // The lander's angle as the game's levelling left it each frame (the
  // levelling turns it a degree at a time through its pose).
  std::vector<float> landerAngles;
  std::vector<std::string> paths;
  {
    Level game(scene);
    if (!game.error().empty()) {
      state.SkipWithError(game.error().c_str());
      return;
    }
    b2World& world = game.engine().physics().world();
    paths = kinematicPaths(world);
    std::map<Rigidbody2D*, size_t> index;
    std::vector<Pose> start;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
      if (b->GetType() != b2_kinematicBody || !componentOf(b)) continue;
      index[componentOf(b)] = start.size();
      start.push_back({b->GetPosition(), b->GetAngle(), componentOf(b)->gameObject().lossyScale(),
                       b->GetFixtureList() != nullptr});
    }
    for (int i = 0; i < kRecordedFrames; ++i) {
      game.frame();
      // A mine blown up is gone from the world: it keeps its last pose.
      std::vector<Pose> poses = recorded.empty() ? start : recorded.back();
      for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        auto it = index.find(componentOf(b));
        if (it != index.end())
          poses[it->second] = {b->GetPosition(), b->GetAngle(),
                               componentOf(b)->gameObject().lossyScale(),
                               b->GetFixtureList() != nullptr};
      }
      recorded.push_back(std::move(poses));
      landerAngles.push_back(game.body().body()->GetAngle());
    }
  }
  Level level(scene);
  b2World& world = level.engine().physics().world();
  b2Body* lander = level.body().body();
  const float thrustForce = level.player().powery;
  const int brakeLevel = level.player().levelSteuerung;
  const float startY = lander->GetPosition().y;
  if (kinematicPaths(world) != paths) {
    state.SkipWithError("the two copies of the level differ");
    return;
  }
  std::vector<Replayed> moved;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() != b2_kinematicBody || !componentOf(b)) continue;
    Replayed r{b, componentOf(b)->gameObject().lossyScale(), {}};
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      Replayed::Shape s;
      if (f->GetType() == b2Shape::e_polygon) {
        auto* p = static_cast<b2PolygonShape*>(f->GetShape());
        s.points.assign(p->m_vertices, p->m_vertices + p->m_count);
      } else if (f->GetType() == b2Shape::e_circle) {
        s.circle = *static_cast<b2CircleShape*>(f->GetShape());
      } else {
        continue;  // edges and chains on a moving body: not in any level
      }
      r.shapes.push_back(std::move(s));
    }
    moved.push_back(std::move(r));
  }
  size_t at = 0;
  bool thrusting = false;
  // Kept out of line, so that a profiler can count this step alone.
  auto step = [&]() __attribute__((noinline)) {
    const std::vector<Pose>& poses = recorded[at];
    const float landerAngle = landerAngles[at];
    at = (at + 1) % recorded.size();
    for (size_t i = 0; i < moved.size() && i < poses.size(); ++i) {
      Replayed& r = moved[i];
      const Pose& p = poses[i];
      // Switched off and on as the game blinks it; coming back on, it wakes,
      // so that it still reaches a lander at rest.
      if (p.on != r.body->IsEnabled()) {
        r.body->SetEnabled(p.on);
        if (p.on) r.body->SetAwake(true);
      }
      if (!(p.scale == r.builtScale)) rescale(r, p.scale);
      if (p.position != r.body->GetPosition() || p.angle != r.body->GetAngle()) {
        r.body->SetTransform(p.position, p.angle);
        r.body->SetAwake(true);
      }
    }
    // Turned in place as the game's levelling turns it, without waking it.
    if (landerAngle != lander->GetAngle()) lander->SetTransform(lander->GetPosition(), landerAngle);
    thrusting = hoverThrust(lander->GetPosition().y - startY, thrusting);
    if (thrusting) {
      // The game's engine rule: thrust against a fall is stronger.
      const float vy = lander->GetLinearVelocity().y;
      const float force = vy < 0 ? thrustForce * brakeBoost(vy, brakeLevel) : thrustForce;
      lander->ApplyForceToCenter({0, force}, true);
    }
    world.Step(Time::kFixedDeltaTime, 8, 3);
  };
  for (int i = 0; i < kWarmUpFrames; ++i) step();
  for (auto _ : state) step();
}

void BM_Level901Frame(benchmark::State& state) { flyLevel(state, level901()); }
BENCHMARK(BM_Level901Frame);

void BM_Level901FrameUnrecorded(benchmark::State& state) {
  Engine& engine = level901().engine();
  std::unique_ptr<FrameWatcher> recorder = engine.watchFrames(nullptr);
  flyLevel(state, level901());
  engine.watchFrames(std::move(recorder));
}
BENCHMARK(BM_Level901FrameUnrecorded);

void BM_Level901Box2DOnly(benchmark::State& state) { levelBox2DOnly(state, "Level901"); }
BENCHMARK(BM_Level901Box2DOnly);

// Every level scene of the content folder, in name order.
std::vector<std::string> levelScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(builtInContentDir() + "/scenes")) {
    std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".json" && levelCodeOfScene(name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  using orbitrek::bench::Ratio;
  std::vector<Ratio> ratios{{"Level901 frame / Box2D step, lander flying", "BM_Level901Frame",
                             "BM_Level901Box2DOnly", "goal: at most 1.30"},
                            {"Level901 frame recorded / unrecorded", "BM_Level901Frame",
                             "BM_Level901FrameUnrecorded", "goal: at most 1.02"}};
  for (const std::string& scene : levelScenes()) {
    if (scene == "Level901") continue;
    benchmark::RegisterBenchmark(("BM_LevelFrame/" + scene).c_str(), levelFrame, scene);
    benchmark::RegisterBenchmark(("BM_LevelBox2DOnly/" + scene).c_str(), levelBox2DOnly, scene);
    ratios.push_back({scene + " frame / Box2D step, lander flying", "BM_LevelFrame/" + scene,
                      "BM_LevelBox2DOnly/" + scene, "goal: at most 1.30"});
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orbitrek::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto results = orbitrek::bench::printRatios(reporter, ratios);
  // The recorder's own goal, then the levels' ratios alone.
  const auto recording = std::find_if(results.begin(), results.end(), [](const auto& r) {
    return r.ratio.denominator == "BM_Level901FrameUnrecorded";
  });
  if (recording != results.end()) {
    orbitrek::bench::recordGoal("flight frame recorded / unrecorded, Level901 (CPU time)",
                                orbitrek::bench::figure(recording->cpu), recording->cpu <= 1.02,
                                "at most 1.02");
    results.erase(recording);
  }
  // The worst level decides the goal.
  if (!results.empty()) {
    auto worst = std::max_element(results.begin(), results.end(),
                                  [](const auto& a, const auto& b) { return a.cpu < b.cpu; });
    const long within =
        std::count_if(results.begin(), results.end(), [](const auto& r) { return r.cpu <= kGoal; });
    const std::string level = worst->ratio.what.substr(0, worst->ratio.what.find(' '));
    orbitrek::bench::recordGoal("flight frame / bare Box2D step, worst level (CPU time)",
                                orbitrek::bench::figure(worst->cpu) + " (" + level + "; " +
                                    std::to_string(within) + " of " +
                                    std::to_string(results.size()) + " levels within)",
                                worst->cpu <= kGoal, "at most 1.30");
  }
  benchmark::Shutdown();
  return 0;
}
