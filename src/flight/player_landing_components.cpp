/*
 * Ties message names to the Player methods that end a level or a run, and adds Plattform and
 * Tutorial to the same registry.
 */
#include "flight/player_landing_components.h"

#include "flight/plattform.h"
#include "flight/player.h"
#include "flight/tutorial.h"

namespace orbitrek {

void registerLandingComponents(ComponentRegistry& r) {
  // Player is extended, not added, and each string is the name its handler is reached by.
  r.extend<Player>("Player")
      .handler("Ende", &Player::Ende)
      .handler("Analyse", &Player::Analyse)
      .handler("NextLevel", &Player::NextLevel)
      .handler("NextLevelEnd", &Player::NextLevelEnd)
      .handler("CloseHighscore", &Player::CloseHighscore)
      .handler("CloseHighscoreLander", &Player::CloseHighscoreLander)
      .handler("ShowAd", &Player::ShowAd);
  r.add<Plattform>("Plattform");
  r.add<Tutorial>("Tutorial").handler("CloseAnleitung", &Tutorial::CloseAnleitung);
}

}  // namespace orbitrek
