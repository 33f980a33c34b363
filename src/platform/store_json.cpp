#include "platform/store_json.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/base64.h"
#include "platform/file_size_limit.h"
#include "platform/float_text.h"
#include "platform/json_text.h"

namespace orbitrek {

namespace {

using nlohmann::json;

// "ints.Coins", or ints["two words"] for a key that is not a plain word; a
// member of the document itself has no parent.
std::string memberPath(const std::string& parent, const std::string& key) {
  // An empty key counts as not plain, so it shows up as [""] instead of leaving a bare dot at the
  // end of the path.
  bool plain = !key.empty();
  for (char c : key) {
    plain = plain && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_');
  }
  if (plain) return parent.empty() ? key : parent + "." + key;
  // Replacing invalid UTF-8 keeps dump from throwing its own exception while an error message is
  // being built.
  return parent + "[" + json(key).dump(-1, ' ', false, json::error_handler_t::replace) + "]";
}

// Marked noreturn so that readInt can end in a call to it without returning a value.
[[noreturn]] void fail(const std::string& source, const std::string& where,
                       const std::string& expected) {
  throw StoreFormatError(source + ": " + where + ": " + expected);
}

int32_t readInt(const json& value, const std::string& source, const std::string& where) {
  constexpr const char* kExpected = "expected a 32-bit integer";
  // The unsigned test has to come first, because is_number_integer is also true for unsigned
  // values. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) {
    auto n = value.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
      fail(source, where, std::string(kExpected) + ", " + value.dump() + " is out of range");
    }
    return static_cast<int32_t>(n);
  }
  if (value.is_number_integer()) {
    auto n = value.get<int64_t>();
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
      fail(source, where, std::string(kExpected) + ", " + value.dump() + " is out of range");
    }
    return static_cast<int32_t>(n);
  }
  // A number written with a fraction, such as 3.0, is a float to the parser and is refused here
  // even though its value is whole.
  fail(source, where, std::string(kExpected) + ", found " + value.dump());
}

float readFloat(const json& value, const std::string& source, const std::string& where) {
  if (value.is_null()) return std::numeric_limits<float>::quiet_NaN();
  if (!value.is_number()) fail(source, where, "expected a number, found " + value.dump());
  double n = value.get<double>();
  // Everything below the largest float plus half a step rounds to a float;
  // past that the number has no 32-bit form.
  const double limit =
      static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
  // The largest float is 2^128 - 2^104, so the limit is 2^128 - 2^103. The comparison is strict
  // because a value exactly on the limit is a tie that rounds to infinity. Written as a negation,
  // it refuses NaN as well.
  if (!(std::fabs(n) < limit)) {
    fail(source, where, "expected a 32-bit float, " + value.dump() + " is out of range");
  }
  return static_cast<float>(n);
}

// The shortest decimal that reads back as the same float, so that 0.1f is
// written as 0.1 and not as 0.10000000149011612.
json floatToJson(float value) {
  if (!std::isfinite(value)) return nullptr;
  return readDecimal(shortestFloatText(value));
}

// Call this straight after the failing call, since a later library call may change errno.
std::string errnoText() { return std::strerror(errno); }

// Recorded flights are bytes; the JSON form carries them in base64.
std::string flightBytes(const json& value, const std::string& source, const std::string& where) {
  constexpr const char* kExpected = "expected the flight's bytes in base64";
  if (!value.is_string()) fail(source, where, std::string(kExpected) + ", found " + value.dump());
  std::string bytes, fault;
  if (!fromBase64(value.get_ref<const std::string&>(), bytes, fault))
    fail(source, where, std::string(kExpected) + ", " + fault);
  return bytes;
}

}  // namespace

StoreSnapshot storeFromJson(const json& document, const std::string& source) {
  if (!document.is_object()) {
    throw StoreFormatError(source + ": expected an object with \"ints\" and \"floats\", found " +
                           std::string(document.type_name()));
  }
  StoreSnapshot snapshot;
  for (const auto& [name, members] : document.items()) {
    bool ints = name == "ints";
    bool flights = name == "flights";
    if (!ints && !flights && name != "floats") {
      fail(source, memberPath("", name),
           "unknown member, expected \"ints\", \"floats\" or \"flights\"");
    }
    if (!members.is_object()) fail(source, name, "expected an object of keys and values");
    for (const auto& [key, value] : members.items()) {
      std::string where = memberPath(name, key);
      if (ints)
        snapshot.ints[key] = readInt(value, source, where);
      else if (flights)
        snapshot.flights[key] = flightBytes(value, source, where);
      else
        snapshot.floats[key] = readFloat(value, source, where);
    }
  }
  return snapshot;
}

StoreSnapshot readStoreJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw StoreFormatError(path + ": cannot be read (" + errnoText() + ")");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw StoreFormatError(path + ": cannot be read (" + errnoText() + ")");
  JsonFile read = parseJsonText(text, path);
  if (!read.error.empty()) throw StoreFormatError(read.error);
  return storeFromJson(read.value, path);
}

json storeToJson(const StoreSnapshot& snapshot) {
  // Starting from json::object() makes an empty map come out as {}. A default json value would be
  // null, which storeFromJson refuses.
  json ints = json::object();
  for (const auto& [key, value] : snapshot.ints) ints[key] = value;
  json floats = json::object();
  for (const auto& [key, value] : snapshot.floats) floats[key] = floatToJson(value);
  json document = {{"ints", std::move(ints)}, {"floats", std::move(floats)}};
  // Only a store that holds recorded flights has the third member, so the
  // form of every other store stays as it was.
  if (!snapshot.flights.empty()) {
    json flights = json::object();
    for (const auto& [key, bytes] : snapshot.flights) flights[key] = toBase64(bytes);
    document["flights"] = std::move(flights);
  }
  return document;
}

void writeStoreJson(const std::string& path, const StoreSnapshot& snapshot) {
  std::string text =
      storeToJson(snapshot).dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  ignoreFileSizeLimitSignal();
  // The temporary file sits in the target's folder because rename cannot cross file systems. The
  // process id keeps two processes writing the same target from sharing it.
  std::string temp = path + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw std::runtime_error(path + ": cannot be written (" + errnoText() + ")");
  std::string error;
  // write may take only part of the text, so done advances by what was accepted. After EINTR both
  // error and done are unchanged and the same piece is tried again.
  for (size_t done = 0; done < text.size() && error.empty();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno != EINTR) error = errnoText();
    if (n > 0) done += static_cast<size_t>(n);
  }
  // Synced before the rename, or a power cut could leave the new name on
  // an empty file.
  if (error.empty() && ::fsync(fd) != 0) error = errnoText();
  // The descriptor is closed even after a failure, but the first error is the one kept. A failed
  // close also prevents the rename.
  if (::close(fd) != 0 && error.empty()) error = errnoText();
  if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) error = errnoText();
  if (!error.empty()) {
    ::unlink(temp.c_str());  // our own half-written temp file, never the target
    throw std::runtime_error(path + ": cannot be written (" + error + ")");
  }
}

}  // namespace orbitrek
