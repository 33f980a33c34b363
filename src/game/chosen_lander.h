#pragma once
// The lander a level is flown with. A level scene holds a model of every
// lander; the models not chosen take themselves out at start-up, so what is
// left tagged "Player" is the lander flown once its start-up has run.

namespace orbitrek {

class Player;
class Scene;

// The flown lander's Player; null in a scene without a lander and before
// its start-up has run.
Player* chosenLander(Scene& scene);

}  // namespace orbitrek
