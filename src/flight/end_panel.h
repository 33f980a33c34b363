#pragma once
// Finding the parts of an end panel (the level-end panel "PanelHighscore" or
// the run-end panel "PanelHighscoreLander"). Both use the same label names,
// so a label is looked up inside the panel that is shown, by name at any
// depth, nearer ones first.

#include <string>
#include <string_view>

#include "platform/game_object.h"
#include "platform/ui.h"

namespace orbitrek {

// The part named `name` inside `panel`, hidden ones included; a missing one
// is logged for `who`. Null when `panel` is null.
GameObject* panelPart(GameObject* panel, std::string_view name, std::string_view who);
Text* panelLabel(GameObject* panel, std::string_view name, std::string_view who);

}  // namespace orbitrek
