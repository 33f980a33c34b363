#include "platform/memory_store.h"

#include <gtest/gtest.h>

namespace orbitrek {

TEST(MemoryStore, KeyNeverWrittenReadsZeroAndWritesAreSeenAtOnce) {
  MemoryStore store;
  EXPECT_EQ(store.getInt("Coins"), 0);
  EXPECT_EQ(store.getFloat("MerkeFuel"), 0.0f);
  store.setInt("Coins", 120);
  store.setFloat("MerkeFuel", 42.5f);
  store.setInt("Coins", 130);
  EXPECT_EQ(store.getInt("Coins"), 130);
  EXPECT_EQ(store.getFloat("MerkeFuel"), 42.5f);
  // Integers and floats are separate: a float key does not answer an int read.
  EXPECT_EQ(store.getInt("MerkeFuel"), 0);
  auto snap = store.snapshot();
  EXPECT_EQ(snap.ints.at("Coins"), 130);
  EXPECT_EQ(snap.floats.at("MerkeFuel"), 42.5f);
}

}  // namespace orbitrek
