// Fuzzes the text files: any document given as a language's file is taken
// or refused with a fault naming it, and every text taken can be asked for
// and formatted.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/texts.h"

using namespace orbitrek;

namespace {

// A scratch folder for the one text file, removed when the fuzzer ends.
struct ScratchFolder {
  std::string path;
  ScratchFolder() {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    path = base + "/orbitrek-texts-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScratchFolder scratch;
  const std::string& folder = scratch.path;
  {
    std::ofstream out(folder + "/en.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Texts texts;
  std::vector<std::string> faults;
  texts.loadFolder(folder, faults);
  if (const Texts::Table* table = texts.table("en")) {
    for (const auto& [key, text] : *table) texts.format(key, {"1", "{0}", ""});
  }
  return 0;
}
