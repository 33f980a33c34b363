#pragma once
// The browser's frame loop: the page calls the game once per animation
// frame instead of the game looping itself. After a frame whose commit
// wrote progress, the page is asked to copy the files to the browser's
// persistent storage (IndexedDB) in the background; the frame never waits.
// While the page is hidden the page stops the loop, so the game pauses.

#include <memory>

#include "desktop/desktop_game.h"

namespace orbitrek {

// Takes the game over and returns at once; the browser calls the frames.
int runInBrowser(std::unique_ptr<DesktopGame> game);

}  // namespace orbitrek
