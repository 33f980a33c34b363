#pragma once
// Recommends the game through the device's share sheet, with a link to its
// page on the store. The button "Share" of the share panel that the lander
// run-end panel shows from time to time calls it.
//
// The title and text are the same whatever the player's language: the
// receiver of the message, not the sender, reads it.

#include <string>
#include <string_view>

#include "platform/component.h"

namespace orbitrek {

class Share : public Component {
 public:
  static constexpr std::string_view kTitle = "Have a look at Orbitrek";
  // The store link follows directly.
  static constexpr std::string_view kRecommendation =
      "I recommend Orbitrek, a lander game you fly with two fingers: ";

  // The store link of this game, built when sharing.
  std::string appPaketname;

  void ShareText();
  void ShareURLUsingShareSheet();
};

}  // namespace orbitrek
