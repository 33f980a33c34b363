// Every field a scene file may set reads back by the same name (what
// orbitrek-sim's --dump OBJECT:Component.field and the tests rely on), and
// the Player record reads whole.

#include <gtest/gtest.h>

#include "flight/player.h"
#include "game/game_components.h"
#include "platform/component_registry.h"

namespace orbitrek {
namespace {

TEST(ReadableFields, EverySceneFieldReadsBack) {
  ComponentRegistry registry;
  registerEngineComponents(registry);
  registerGameComponents(registry);
  for (const std::string& type : registry.names()) {
    const ComponentInfo* info = registry.find(type);
    for (const auto& [field, set] : info->fields)
      EXPECT_TRUE(info->readable.contains(field)) << type << "." << field;
  }
}

TEST(ReadableFields, ThePlayerRecordReadsWhole) {
  ComponentRegistry registry;
  registerGameComponents(registry);
  const ComponentInfo* info = registry.find("Player");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->readable.size(), 88u);  // the record's fields, no more, no fewer
  auto player = registry.create(*info);
  auto& p = static_cast<Player&>(*player);
  p.fuel = 12.5f;
  p.startposition = {1, 2, 0};
  p.timeCoinErde = {998, 200};
  EXPECT_EQ(info->readable.at("fuel")(p), 12.5);
  EXPECT_EQ(info->readable.at("startposition")(p), nlohmann::json({1.0, 2.0, 0.0}));
  EXPECT_EQ(info->readable.at("timeCoinErde")(p), nlohmann::json({998.0, 200.0}));
  EXPECT_TRUE(info->readable.at("ProgressBarFuel")(p).is_null());  // no reference set
  EXPECT_EQ(info->readable.at("lebenAnzeige")(p).size(), 6u);
}

}  // namespace
}  // namespace orbitrek
