#pragma once
// The log's copy in the data folder, beside stderr: orbitrek.log holds this
// run's lines, each with its UTC time. The logs of earlier runs are kept as
// orbitrek.log.1 (the last) to orbitrek.log.4; a log that grows past its
// limit in one run is rotated the same way, so the folder never holds more
// than five files of at most that size.

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace orbitrek {

class LogFile {
 public:
  static constexpr int kKeptFiles = 4;                 // besides the current one
  static constexpr uintmax_t kMaxBytes = 1024 * 1024;  // per file

  // Rotates the earlier runs' files and opens `folder`/orbitrek.log anew.
  explicit LogFile(const std::string& folder, uintmax_t maxBytes = kMaxBytes);

  bool isOpen() const { return out_.is_open() && out_.good(); }
  const std::string& path() const { return path_; }
  // Why the file could not be opened; empty when it is open.
  const std::string& fault() const { return fault_; }

  void write(std::string_view line);

 private:
  void rotate();
  void open();

  std::string path_;
  std::string fault_;
  uintmax_t maxBytes_;
  uintmax_t written_ = 0;
  std::ofstream out_;
};

}  // namespace orbitrek
