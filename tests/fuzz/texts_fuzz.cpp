// Fuzzes the text files: any document given as a language's file is taken
// or refused with a fault naming it, and every text taken can be asked for
// and formatted.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/texts.h"

using namespace orbitrek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string dir = base + "/orbitrek-texts-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
    return dir;
  }();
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
