// Sound follows the scene's AudioSources: a source that plays gets a
// channel, one that stops or goes inactive is silenced, a restart plays
// again; without a sound device the game goes on silently.

#include "desktop/sound_player.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "desktop/desktop_support.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/scene.h"

namespace orbitrek {
namespace {

TEST(SoundPlayer, FollowsTheSourcesOfTheScene) {
  // SDL's dummy driver is a sound device on any machine.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  testing::SceneRig rig(testing::builtInContent(), "Level901");
  ASSERT_TRUE(rig.loaded);
  Log log;
  {
    SoundPlayer sound(log);
    ASSERT_TRUE(sound.hasDevice()) << "SDL_AUDIODRIVER=dummy gives a device: "
                                   << (log.lines().empty() ? "" : log.lines().back());
    Scene& scene = rig.engine->scene();
    GameObject& speaker = scene.createObject("Speaker");
    auto* source = speaker.addComponent<AudioSource>("AudioSource");
    ASSERT_NE(source, nullptr);
    source->clip = "engine";
    source->loop = true;
    sound.update(scene, 1, 1);
    int quiet = sound.playingCount();
    source->play();
    sound.update(scene, 1, 1);
    EXPECT_EQ(sound.playingCount(), quiet + 1);
    speaker.setActive(false);
    sound.update(scene, 1, 1);
    EXPECT_EQ(sound.playingCount(), quiet) << "an inactive object is silent";
    speaker.setActive(true);
    sound.update(scene, 1, 1);
    EXPECT_EQ(sound.playingCount(), quiet + 1);
    source->stop();
    sound.update(scene, 1, 1);
    EXPECT_EQ(sound.playingCount(), quiet);
    // A new scene silences the old one's sounds.
    source->play();
    sound.update(scene, 1, 1);
    sound.update(scene, 2, 1);
    sound.update(scene, 2, 1);
    EXPECT_EQ(sound.playingCount(), quiet + 1) << "a playing source of the new scene starts";
    sound.stopAll();
    EXPECT_EQ(sound.playingCount(), 0);
  }
  SDL_Quit();
}

TEST(SoundPlayer, WithoutADeviceTheGamePlaysSilently) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  testing::SceneRig rig(testing::builtInContent(), "Level901");
  Log log;
  {
    SoundPlayer sound(log);
    EXPECT_FALSE(sound.hasDevice());
    for (AudioSource* s : rig.engine->scene().root().getInChildren<AudioSource>()) s->play();
    sound.update(rig.engine->scene(), 1, 1);
    EXPECT_EQ(sound.playingCount(), 0);
  }
  EXPECT_EQ(log.lines().size(), 1u);
  SDL_Quit();
  if (before)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace orbitrek
