// store_writer PATH: writes frame after frame into the store at PATH until it
// is killed, and prints each frame's number once that frame is committed. The
// crash test kills it at random moments and checks that the file opens and
// holds every frame it was told about.
//
// Frame f writes 20 keys: "Frame" and "Slot0".."Slot9" := f, the floats
// "Gauge0".."Gauge7" := f / 4, and a key of its own, "Seen" + f := f. A run
// goes on from the frame after the one the file holds.

#include <cstdio>
#include <exception>
#include <string>

#include "platform/sqlite_store.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: store_writer PATH\n");
    return 2;
  }
  try {
    orbitrek::SqliteStore store(argv[1]);
    for (int32_t frame = store.getInt("Frame") + 1;; ++frame) {
      store.setInt("Frame", frame);
      for (int slot = 0; slot < 10; ++slot) store.setInt("Slot" + std::to_string(slot), frame);
      for (int gauge = 0; gauge < 8; ++gauge) {
        store.setFloat("Gauge" + std::to_string(gauge), static_cast<float>(frame) * 0.25f);
      }
      store.setInt("Seen" + std::to_string(frame), frame);
      uint64_t before = store.commitCount();
      store.commitFrame();
      if (store.commitCount() != before + 1 || store.pendingWrites() != 0) {
        std::fprintf(stderr, "store_writer: frame %d was not committed\n", frame);
        return 1;
      }
      std::printf("%d\n", frame);
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "store_writer: %s\n", error.what());
    return 1;
  }
}
