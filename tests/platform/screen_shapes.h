#pragma once
// The screens the layout checks run on: 4:3, 16:10, 16:9 and 21:9, from the
// smallest window the game is made for to a 4K monitor.

#include <array>
#include <string>

namespace orbitrek::test {

struct ScreenShape {
  float width, height;
  std::string name() const {
    return std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height));
  }
};

inline constexpr std::array<ScreenShape, 6> kScreenShapes = {{
    {1024, 768},   // 4:3
    {1280, 800},   // 16:10
    {1280, 720},   // 16:9
    {1920, 1080},  // 16:9
    {2560, 1080},  // 21:9
    {3840, 2160},  // 16:9, 4K
}};

}  // namespace orbitrek::test
