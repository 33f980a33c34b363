// orbitrek-icon SIZE FILE.png: writes the game's icon at that size, for the
// installed hicolor icons (the build makes them; see CMakeLists.txt).

#include <cstdlib>
#include <iostream>
#include <string>

#include "desktop/game_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orbitrek-icon SIZE FILE.png\n";
    return 2;
  }
  int size = std::atoi(argv[1]);
  if (size < 16 || size > 1024) {
    std::cerr << "orbitrek-icon: SIZE: expected 16 to 1024, got \"" << argv[1] << "\"\n";
    return 2;
  }
  std::string fault = orbitrek::saveGameIcon(size, argv[2]);
  if (!fault.empty()) {
    std::cerr << "orbitrek-icon: " << fault << "\n";
    return 1;
  }
  return 0;
}
