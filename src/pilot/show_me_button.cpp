/*
 * Makes ShowMeButton creatable by name and its ShowMe callable by message.
 */
#include "pilot/show_me_button.h"

namespace orbitrek {

void registerPilotComponents(ComponentRegistry& r) {
  r.add<ShowMeButton>("ShowMeButton").handler("ShowMe", &ShowMeButton::ShowMe);
}

}  // namespace orbitrek
