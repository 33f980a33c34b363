#pragma once
// Reaching buttons without a pointer: arrow keys, Tab or a pad's stick move
// the focus from control to control, Enter or the pad's button presses the
// one that has it. The rules follow what a tap could reach: a control with
// nothing bound to it that covers much of the screen (a dialog's backdrop)
// shuts off everything drawn below it.

#include <vector>

#include "platform/vec.h"

namespace orbitrek {

class GameObject;
class Scene;

enum class NavigationMove { Up, Down, Left, Right, Next, Previous };

// The controls a keyboard or pad can reach now, in tree (drawing) order.
std::vector<GameObject*> navigableControls(Scene& scene, float screenWidth, float screenHeight);

// Where the focus goes from `current` (null or no longer reachable: the
// first control, or the last for Previous). Directions pick the nearest control that way, Next and
// Previous walk the drawing order round.
GameObject* moveFocus(const std::vector<GameObject*>& controls, GameObject* current,
                      NavigationMove move, float screenWidth, float screenHeight);

}  // namespace orbitrek
