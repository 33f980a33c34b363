// Audio sources as state: the frame runs their clocks, in game time, for the
// sources of active objects only.

#include <gmock/gmock.h>

#include "platform/audio.h"
#include "platform/engine_harness.h"

namespace orbitrek::test {
namespace {

class Audio : public EngineTest {
 protected:
  Audio() { load("Sounds"); }
  AudioSource& source(const std::string& path) { return *object(path).get<AudioSource>(); }
};

TEST_F(Audio, ASoundPlaysForItsClipLengthAndALoopGoesOn) {
  EXPECT_TRUE(source("Music").isPlaying());  // plays on awake
  EXPECT_FALSE(source("Coin").isPlaying());
  EXPECT_FALSE(source("Hidden").isPlaying());  // hidden objects do not wake
  source("Coin").play();
  frames(12);  // 0.24 s of a 0.25 s clip
  EXPECT_TRUE(source("Coin").isPlaying());
  frames(1);
  EXPECT_FALSE(source("Coin").isPlaying());
  EXPECT_EQ(source("Coin").playCount(), 1);
  frames(500);  // 10 s of an 8 s loop
  EXPECT_TRUE(source("Music").isPlaying());
}

TEST_F(Audio, ClocksStandStillWhilePausedOrHidden) {
  source("Coin").play();
  source("Hidden").play();
  engine_.time().timeScale = 0;
  frames(50);
  EXPECT_TRUE(source("Coin").isPlaying());
  engine_.time().timeScale = 1;
  frames(13);
  EXPECT_FALSE(source("Coin").isPlaying());
  EXPECT_TRUE(source("Hidden").isPlaying());
  object("Hidden").setActive(true);
  frames(13);
  EXPECT_FALSE(source("Hidden").isPlaying());
}

TEST_F(Audio, SourcesAddedOrDestroyedAtRunTimeJoinOrLeaveTheClock) {
  auto* added = object("Music").addComponent<AudioSource>("AudioSource");
  ASSERT_NE(added, nullptr);
  added->clip = "coin";
  added->play();
  engine_.scene().destroy(object("Coin"));
  frames(13);
  EXPECT_FALSE(added->isPlaying());
  EXPECT_EQ(engine_.scene().audioSources().size(), 3u);  // Music's two and Hidden's
  engine_.scene().destroy(object("Music"));
  frames(1);
  EXPECT_EQ(engine_.scene().audioSources().size(), 1u);
}

}  // namespace
}  // namespace orbitrek::test
