/*
 * Writes time-stamped lines to a file of limited size and moves older files along by number. The
 * constructor and a write that would pass the limit both call rotate and then open, in that order,
 * because open truncates whatever still bears the current name. Once opening or writing fails,
 * isOpen is false and later lines are dropped.
 */
#include "desktop/log_file.h"

#include <ctime>
#include <filesystem>

namespace orbitrek {

namespace fs = std::filesystem;

LogFile::LogFile(const std::string& folder, uintmax_t maxBytes)
    : path_((fs::path(folder) / "orbitrek.log").string()), maxBytes_(maxBytes) {
  rotate();
  open();
}

void LogFile::rotate() {
  // Opening a file stream that is still open fails, so it is closed before open() runs.
  out_.close();
  std::error_code ec;
  // orbitrek.log.3 becomes .4 (the oldest, .4, goes), ..., orbitrek.log .1.
  fs::remove(path_ + "." + std::to_string(kKeptFiles), ec);
  // Counting down frees each target name first. Missing files only set ec, which is ignored.
  for (int i = kKeptFiles - 1; i >= 1; --i)
    fs::rename(path_ + "." + std::to_string(i), path_ + "." + std::to_string(i + 1), ec);
  fs::rename(path_, path_ + ".1", ec);
}

void LogFile::open() {
  out_.open(path_, std::ios::out | std::ios::trunc);
  written_ = 0;
  fault_ = out_ ? "" : "cannot write " + path_;
}

void LogFile::write(std::string_view line) {
  if (!isOpen()) return;
  char stamp[32] = "";
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ ", &utc);
  // The 1 counts the newline.
  uintmax_t size = std::char_traits<char>::length(stamp) + line.size() + 1;
  // A line that would take the file past its limit starts the next one.
  if (written_ > 0 && written_ + size > maxBytes_) {
    rotate();
    open();
    if (!isOpen()) return;
  }
  out_ << stamp << line << '\n';
  out_.flush();
  written_ += size;
}

}  // namespace orbitrek
