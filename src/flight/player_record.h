#pragma once
// The Player record, readable field by field (player_record.cpp).

#include "platform/component_registry.h"

namespace orbitrek {

class Player;

void registerPlayerRecord(ComponentType<Player> type);

}  // namespace orbitrek
