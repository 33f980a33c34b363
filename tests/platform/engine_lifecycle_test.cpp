// The frame loop: who gets which call when, fixed steps against time scale
// and capture frame rate, scene loads at the end of a frame, deferred
// destroys, components and objects that join a running scene.

#include <algorithm>
#include <gmock/gmock.h>

#include "platform/audio.h"
#include "platform/engine_harness.h"

namespace orbitrek::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Lifecycle = EngineTest;

TEST_F(Lifecycle, EveryComponentOfANewSceneStartsBeforeAnyOtherCall) {
  load("First");
  frames(2);
  const auto& calls = recorded();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              ElementsAre("A:start", "B:start", "B1:start"));
  for (size_t i = 3; i < calls.size(); ++i) EXPECT_FALSE(calls[i].ends_with(":start")) << calls[i];
  // Inactive C and its child C1 got nothing at all.
  EXPECT_THAT(callsOf("C"), IsEmpty());
  EXPECT_THAT(callsOf("C1"), IsEmpty());
  // Each frame of 0.02 s: one fixed step, then the updates, in tree order.
  EXPECT_THAT(std::vector<std::string>(calls.begin() + 3, calls.end()),
              ElementsAre("A:fixedUpdate", "B:fixedUpdate", "B1:fixedUpdate", "A:update",
                          "B:update", "B1:update", "A:fixedUpdate", "B:fixedUpdate",
                          "B1:fixedUpdate", "A:update", "B:update", "B1:update"));
}

TEST_F(Lifecycle, FixedStepsFollowTheTimeScale) {
  struct Case {
    float timeScale;
    int frames;
    double frameSeconds;
    int steps;
    float deltaTime;  // as seen in update
  };
  const Case cases[] = {
      {1, 50, 0.02, 50, 0.02f},        // one step per frame, none lost to rounding
      {0.01f, 100, 0.02, 1, 0.0002f},  // the tutorial's slow motion
      {0, 50, 0.02, 0, 0},             // paused: no step, no frame time
      {1, 10, 0.05, 25, 0.05f},        // slow frames catch up
      {1, 30, 1.0 / 60, 25, 1 / 60.0f},
      {2, 10, 0.02, 20, 0.04f},
      {0.5f, 7, 0.02, 3, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", " << c.frames
                                    << " frames of " << c.frameSeconds);
    recorded().clear();
    load("First");
    engine_.time().timeScale = c.timeScale;
    int64_t stepsBefore = engine_.time().fixedStepCount;
    std::vector<float> deltas;
    recorderScript() = [&](Recorder& r, const std::string& event) {
      if (r.label == "A" && event == "update") deltas.push_back(r.engine().time().deltaTime);
      if (r.label == "A" && event == "fixedUpdate") {
        EXPECT_FLOAT_EQ(r.engine().time().deltaTime, Time::kFixedDeltaTime);
      }
    };
    frames(c.frames, c.frameSeconds);
    recorderScript() = nullptr;
    auto a = callsOf("A");
    EXPECT_EQ(std::count(a.begin(), a.end(), "fixedUpdate"), c.steps);
    EXPECT_EQ(engine_.time().fixedStepCount - stepsBefore, c.steps);
    ASSERT_EQ(deltas.size(), static_cast<size_t>(c.frames));  // update runs every frame, paused too
    for (float d : deltas) EXPECT_FLOAT_EQ(d, c.deltaTime);
  }
}

TEST_F(Lifecycle, CaptureFrameRateAdvancesTheClockByExactlyOneFramePerFrame) {
  load("First");
  engine_.time().captureFramerate = 25;
  // Whatever the real time of each frame, even past the frame cap.
  const double real[] = {0.001, 0.5, 0.02, 3.0, 0.04};
  for (int i = 0; i < 250; ++i) engine_.runFrame(real[i % 5]);
  EXPECT_NEAR(engine_.time().time, 10.0, 1e-9);  // 250 frames = 10 s of game time
  EXPECT_EQ(engine_.time().fixedStepCount, 500);
  EXPECT_FLOAT_EQ(engine_.time().deltaTime, 0.04f);

  engine_.time().timeScale = 0.5f;
  double before = engine_.time().time;
  for (int i = 0; i < 10; ++i) engine_.runFrame(real[i % 5]);
  EXPECT_NEAR(engine_.time().time - before, 10 * 0.04 * 0.5, 1e-9);
  EXPECT_FLOAT_EQ(engine_.time().deltaTime, 0.02f);
}

TEST_F(Lifecycle, AFrameCountsAtMostAThirdOfASecond) {
  load("First");
  engine_.runFrame(5.0);  // a stall: the window was dragged, the debugger stopped
  EXPECT_FLOAT_EQ(engine_.time().deltaTime, 0.333f);
  EXPECT_NEAR(engine_.time().time, 0.333, 1e-9);
  EXPECT_EQ(engine_.time().fixedStepCount, 16);
  engine_.runFrame(-1);  // a clock that went backwards counts as no time
  EXPECT_FLOAT_EQ(engine_.time().deltaTime, 0);
  EXPECT_EQ(engine_.time().frameCount, 2);
}

TEST_F(Lifecycle, ASceneLoadAskedForDuringAFrameHappensAtItsEnd) {
  load("First");
  frames(1);
  recorderScript() = [](Recorder& r, const std::string& event) {
    if (r.label == "A" && event == "update") r.engine().loadScene("Second");
  };
  recorded().clear();
  frames(1);
  recorderScript() = nullptr;
  // The rest of the frame runs on the old scene; then every started
  // component of it hears onDestroy, then the new scene starts.
  const auto& calls = recorded();
  ASSERT_EQ(calls.size(), 11u);
  EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 6),
              ElementsAre("A:fixedUpdate", "B:fixedUpdate", "B1:fixedUpdate", "A:update",
                          "B:update", "B1:update"));
  EXPECT_THAT(std::vector<std::string>(calls.begin() + 6, calls.begin() + 9),
              UnorderedElementsAre("A:onDestroy", "B:onDestroy", "B1:onDestroy"));
  EXPECT_THAT(std::vector<std::string>(calls.begin() + 9, calls.end()),
              ElementsAre("D:start", "E:start"));
  EXPECT_EQ(engine_.scene().name(), "Second");
  EXPECT_EQ(engine_.scene().buildIndex(), 1);  // its place in the build order
  EXPECT_THAT(engine_.loads(), ElementsAre("First", "Second"));
  recorded().clear();
  frames(1);
  EXPECT_THAT(recorded(), ElementsAre("D:fixedUpdate", "E:fixedUpdate", "D:update", "E:update"));
}

TEST_F(Lifecycle, AnUnknownSceneNameIsLoggedAndChangesNothing) {
  load("First");
  frames(1);
  recorded().clear();
  log_.clear();
  for (const char* name : {"Nowhere", "", "../First", "First.json"}) {
    SCOPED_TRACE(name);
    engine_.loadScene(name);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_THAT(log_.lines()[0], HasSubstr("loadScene"));
    EXPECT_THAT(log_.lines()[0], HasSubstr(std::string("\"") + name + "\""));
    EXPECT_THAT(log_.lines()[0], HasSubstr("First"));  // where the game stays
    log_.clear();
    frames(1);
    EXPECT_EQ(engine_.scene().name(), "First");
    EXPECT_FALSE(engine_.loadSceneNow(name));
    EXPECT_EQ(log_.lines().size(), 1u);
    log_.clear();
  }
  EXPECT_THAT(engine_.loads(), ElementsAre("First"));
  for (const auto& call : recorded()) EXPECT_FALSE(call.ends_with("onDestroy")) << call;
  EXPECT_EQ(engine_.scene().find("B")->get<Recorder>()->label, "B");
}

TEST_F(Lifecycle, ALaterRequestInTheSameFrameWins) {
  load("First");
  EXPECT_EQ(engine_.scene().buildIndex(), 0);
  engine_.loadScene("Second");
  engine_.loadScene("First");
  frames(1);
  EXPECT_THAT(engine_.loads(), ElementsAre("First", "First"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
  load("First");
  bool foundAfterDestroy = false;
  recorderScript() = [&](Recorder& r, const std::string& event) {
    if (r.label == "A" && event == "update" && r.engine().time().frameCount == 1) {
      r.scene().destroy(*r.scene().find("B"));
      foundAfterDestroy = r.scene().find("B/B1") != nullptr;
    }
  };
  frames(1);
  EXPECT_TRUE(foundAfterDestroy);
  // B's update in that frame still ran; then B1 and B heard onDestroy.
  EXPECT_THAT(callsOf("B"), ElementsAre("start", "fixedUpdate", "update", "onDestroy"));
  EXPECT_THAT(callsOf("B1"), ElementsAre("start", "fixedUpdate", "update", "onDestroy"));
  EXPECT_EQ(engine_.scene().find("B"), nullptr);
  EXPECT_EQ(engine_.scene().findIncludingHidden("B1"), nullptr);
  recorded().clear();
  frames(3);
  EXPECT_THAT(callsOf("B"), IsEmpty());
  EXPECT_THAT(callsOf("B1"), IsEmpty());
  EXPECT_EQ(engine_.scene().root().childCount(), 2u);  // A and C are left
}

TEST_F(Lifecycle, DestroyWithADelayWaitsForThatMuchGameTime) {
  load("First");
  engine_.scene().destroy(object("B"), 0.1f);
  frames(4);
  EXPECT_NE(engine_.scene().find("B"), nullptr);
  frames(1);  // game time reaches 0.1 s at the end of the fifth frame
  EXPECT_EQ(engine_.scene().find("B"), nullptr);

  // Paused, the delay does not run out; an earlier request wins over a later one.
  engine_.scene().destroy(object("A"), 0.1f);
  engine_.scene().destroy(object("A"), 5.0f);
  engine_.time().timeScale = 0;
  frames(20);
  EXPECT_NE(engine_.scene().find("A"), nullptr);
  engine_.time().timeScale = 1;
  frames(5);
  EXPECT_EQ(engine_.scene().find("A"), nullptr);
  EXPECT_EQ(callsOf("A").back(), "onDestroy");
}

TEST_F(Lifecycle, AComponentAddedAtRunTimeStartsBeforeItsFirstCall) {
  load("First");
  Recorder* added = nullptr;
  Recorder* addedInStep = nullptr;
  recorderScript() = [&](Recorder& r, const std::string& event) {
    int64_t frame = r.engine().time().frameCount;
    if (r.label == "A" && event == "update" && frame == 1) {
      added = r.scene().find("B")->addComponent<Recorder>("Recorder");
      added->label = "late";
    }
    if (r.label == "A" && event == "fixedUpdate" && frame == 2) {
      addedInStep = r.scene().find("B1")->addComponent<Recorder>("Recorder");
      addedInStep->label = "step";
    }
  };
  frames(3);
  ASSERT_NE(added, nullptr);
  EXPECT_THAT(callsOf("late"),
              ElementsAre("start", "fixedUpdate", "update", "fixedUpdate", "update"));
  EXPECT_THAT(callsOf("step"), ElementsAre("start", "update", "fixedUpdate", "update"));
  EXPECT_EQ(object("B").getAll<Recorder>().size(), 2u);
  EXPECT_EQ(object("B").getAll<Recorder>()[1], added);  // after the scene's own
  EXPECT_EQ(object("B").addComponent("NoSuchType"), nullptr);
  EXPECT_THAT(log_.lines().back(), HasSubstr("NoSuchType"));
}

// A type that only starts, and one whose update and fixedUpdate come from
// the Recorder it is made from: the frame calls only types that have the
// hooks, whether their own or a base's.
struct OnlyStarts : Component {
  void start() override { recorded().push_back("only:start"); }
};
struct MadeFromRecorder : Recorder {};

TEST_F(Lifecycle, TheFrameCallsTheHooksATypeHasOwnOrInherited) {
  engine_.registry().add<OnlyStarts>("OnlyStarts");
  engine_.registry().add<MadeFromRecorder>("MadeFromRecorder");
  load("First");
  object("B").addComponent("OnlyStarts");
  object("B").addComponent<MadeFromRecorder>("MadeFromRecorder")->label = "made";
  frames(2);
  EXPECT_THAT(callsOf("only"), ElementsAre("start"));
  EXPECT_THAT(callsOf("made"),
              ElementsAre("start", "fixedUpdate", "update", "fixedUpdate", "update"));
}

TEST_F(Lifecycle, AComponentLookedForBeforeItWasAddedIsFoundOnceItIs) {
  load("First");
  GameObject& b = object("B");
  Recorder* own = b.get<Recorder>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(b.get<AudioSource>(), nullptr);
  auto* audio = b.addComponent<AudioSource>("AudioSource");
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(b.get<AudioSource>(), audio);
  // The first of a type stays the one found, however often it is asked for.
  b.addComponent("Recorder");
  EXPECT_EQ(b.get<Recorder>(), own);
  EXPECT_EQ(b.get<Component>(), b.components().front().get());
}

TEST_F(Lifecycle, InactiveObjectsGetNoCallsAndStartWhenFirstActive) {
  load("First");
  frames(3);
  EXPECT_THAT(callsOf("C"), IsEmpty());
  object("C").setActive(true);
  frames(1);
  EXPECT_THAT(callsOf("C"), ElementsAre("start", "fixedUpdate", "update"));
  EXPECT_THAT(callsOf("C1"), ElementsAre("start", "fixedUpdate", "update"));
  // Hidden again, then shown: no second start.
  object("C").setActive(false);
  frames(2);
  object("C").setActive(true);
  frames(1);
  EXPECT_THAT(callsOf("C1"),
              ElementsAre("start", "fixedUpdate", "update", "fixedUpdate", "update"));
}

TEST_F(Lifecycle, AnObjectShownByAnUpdateStartsInTheNextFrame) {
  load("First");
  recorderScript() = [](Recorder& r, const std::string& event) {
    if (r.label == "A" && event == "update" && r.engine().time().frameCount == 2)
      r.scene().findIncludingHidden("C")->setActive(true);
  };
  frames(2);
  // C comes after A in tree order, but it had not started: no update yet.
  EXPECT_THAT(callsOf("C"), IsEmpty());
  frames(1);
  EXPECT_THAT(callsOf("C"), ElementsAre("start", "fixedUpdate", "update"));
}

TEST_F(Lifecycle, AnObjectMadeAtRunTimeJoinsTheFrame) {
  load("First");
  GameObject& made = engine_.scene().createObject("Made", &object("B"));
  made.addComponent<Recorder>("Recorder")->label = "made";
  EXPECT_EQ(engine_.scene().find("Made"), &made);
  EXPECT_EQ(engine_.scene().find("B/Made"), &made);
  EXPECT_EQ(made.path(), "B/Made");
  frames(1);
  EXPECT_THAT(callsOf("made"), ElementsAre("start", "fixedUpdate", "update"));
}

TEST_F(Lifecycle, ACallThatShowsOrHidesALaterObjectCountsInTheSameLoop) {
  // C has started once and is hidden again; the frame remembers who it
  // calls, so a change made by an earlier call must still reach the rest.
  struct Case {
    const char* event;  // A's call that makes the change
    const char* target;
    bool show;
    std::vector<std::string> targetCalls;  // in the frame of the change
  };
  const std::vector<Case> cases{
      {"fixedUpdate", "B", false, {}},
      {"update", "B", false, {"fixedUpdate"}},
      {"fixedUpdate", "C", true, {"fixedUpdate", "update"}},
      {"update", "C", true, {"update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.target);
    load("First");
    object("C").setActive(true);
    frames(2);
    object("C").setActive(false);
    frames(2);
    recorded().clear();
    recorderScript() = [&c](Recorder& r, const std::string& event) {
      if (r.label == "A" && event == c.event)
        r.scene().findIncludingHidden(c.target)->setActive(c.show);
    };
    frames(1);
    recorderScript() = nullptr;
    EXPECT_EQ(callsOf(c.target), c.targetCalls);
  }
}

}  // namespace
}  // namespace orbitrek::test
