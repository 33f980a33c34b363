// Where UI objects land on the screen, and taps that fire the button under them.

#include <gmock/gmock.h>

#include "platform/engine_harness.h"
#include "platform/ui.h"

namespace orbitrek::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Screen : public EngineTest {
 protected:
  Screen() { load("Rects"); }
};

TEST_F(Screen, RectTransformsLayOutByAnchorsPivotAndSize) {
  struct Case {
    const char* object;
    float width, height;
    Rect expected;  // pixels, from the top-left corner
  };
  const Case cases[] = {
      {"Canvas", 1280, 720, {0, 0, 1280, 720}},
      {"Canvas/Centered", 1280, 720, {540, 310, 200, 100}},
      {"Canvas/Centered", 1920, 1080, {810, 465, 300, 150}},  // the canvas is 720 units high
      {"Canvas/Centered", 1440, 720, {620, 310, 200, 100}},   // and as wide as the aspect gives
      {"Canvas/Stretched", 1280, 720, {10, 20, 1260, 680}},   // anchors stretch, size shrinks it
      {"Canvas/Stretched", 1920, 1080, {15, 30, 1890, 1020}},
      {"Canvas/TopLeft", 1280, 720, {10, 20, 100, 50}},  // pivot at its top-left corner
      {"Canvas/TopLeft", 1920, 1080, {15, 30, 150, 75}},
      {"Canvas/BottomBar", 1280, 720, {0, 640, 1280, 80}},
      {"Canvas/BottomBar", 1440, 720, {0, 640, 1440, 80}},
      {"Canvas/BottomBar/RightHalf", 1280, 720, {640, 640, 640, 80}},  // inside its parent
      {"Canvas/BottomBar/RightHalf", 1440, 720, {720, 640, 720, 80}},
      // A screen narrower than 16:9 scales by its width and gets a taller
      // canvas: 4:3 shows the whole 1280 units across.
      {"Canvas/BottomBar/RightHalf", 960, 1080, {480, 1020, 480, 60}},
      {"Canvas/Centered", 1024, 768, {432, 344, 160, 80}},
      {"Canvas/TopLeft", 1024, 768, {8, 16, 80, 40}},
      {"Canvas/BottomBar", 1024, 768, {0, 704, 1024, 64}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << " at " << c.width << "x" << c.height);
    Rect r = screenRectOf(object(c.object), c.width, c.height);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.w, c.expected.w, 1e-3f);
    EXPECT_NEAR(r.h, c.expected.h, 1e-3f);
  }
}

TEST_F(Screen, ATapFiresTheTopMostButtonUnderIt) {
  struct Case {
    Vec2 at;
    std::vector<std::string> heard;
  };
  // Back spans x 490..690 and Front 590..790 at 1280x720; Front comes later, on top.
  const Case cases[] = {
      {{640, 360}, {"Front:Ping"}},  {{520, 360}, {"Back:Ping"}},
      {{760, 300}, {"Front:Ping"}},  {{640, 100}, {}},  // above both
      {{50, 670}, {"Covered:Ping"}},                    // the hidden button over it takes no taps
  };
  engine_.input().setScreenSize(1280, 720);
  frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    recorded().clear();
    engine_.input().addRelease(c.at);
    frames(1);
    std::vector<std::string> pings;
    for (const auto& call : recorded())
      if (call.ends_with(":Ping")) pings.push_back(call);
    EXPECT_EQ(pings, c.heard);
  }
  // A release counts in its own frame only.
  recorded().clear();
  frames(1);
  for (const auto& call : recorded()) EXPECT_FALSE(call.ends_with(":Ping")) << call;
}

TEST_F(Screen, ATapFollowsTheScreenSizeAndSkipsNonInteractableButtons) {
  engine_.input().setScreenSize(1920, 1080);
  engine_.input().addRelease({960, 540});  // the middle: Front, at 1.5 pixels per unit
  frames(1);
  EXPECT_EQ(std::count(recorded().begin(), recorded().end(), "Front:Ping"), 1);
  // A button that cannot be pressed still covers what is below it.
  object("Canvas/Front").get<Button>()->interactable = false;
  recorded().clear();
  engine_.input().addRelease({960, 540});
  frames(1);
  for (const auto& call : recorded()) EXPECT_FALSE(call.ends_with(":Ping")) << call;
}

}  // namespace
}  // namespace orbitrek::test
