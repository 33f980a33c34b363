/*
 * Checks that the shared folder is worked out from the program's path, and that a build finds its
 * content and fonts.
 */
#include "game/content_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace orbitrek {
namespace {

// The last two path parts, bin and the program's name, give way to share/orbitrek, so both
// programs use one folder.
TEST(ContentFolder, AnInstalledProgramLooksBesideItselfUnderAnyPrefix) {
  EXPECT_EQ(installedShareDir("/usr/bin/orbitrek"), "/usr/share/orbitrek");
  EXPECT_EQ(installedShareDir("/tmp/root/opt/game/bin/orbitrek-sim"),
            "/tmp/root/opt/game/share/orbitrek");
}

TEST(ContentFolder, TheBuildFoldersProgramsPlayTheSourceContentAndTheCopiedFonts) {
  EXPECT_EQ(builtInContentDir(), ORBITREK_CONTENT_DIR);
  EXPECT_TRUE(std::filesystem::is_regular_file(builtInContentDir() + "/scenes/MainMenu.json"));
  EXPECT_TRUE(std::filesystem::is_regular_file(builtInFontDir() + "/DejaVuSans.ttf"));
  EXPECT_TRUE(std::filesystem::is_regular_file(builtInFontDir() + "/LICENSE"));
}

}  // namespace
}  // namespace orbitrek
