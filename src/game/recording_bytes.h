#pragma once
// The bytes of a recorded flight: whole numbers as LEB128 varints (signed
// ones zigzagged first), floats and doubles as their little-endian bits,
// texts with their length before them; and a reader of them that never
// reads past the end and names the byte and part at fault. Used by the
// flight's file and by its frames alone.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/flight_recording.h"

namespace orbitrek::recording {

inline void putVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7f) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}
inline void putSigned(std::string& out, int64_t v) {
  putVarint(out, (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
}
template <typename T>
void putBits(std::string& out, T v) {
  auto bits = std::bit_cast<std::array<char, sizeof(T)>>(v);
  if constexpr (std::endian::native == std::endian::big) std::reverse(bits.begin(), bits.end());
  out.append(bits.data(), bits.size());
}
inline void putText(std::string& out, const std::string& text) {
  putVarint(out, text.size());
  out += text;
}

class ByteReader {
 public:
  ByteReader(const std::string& bytes, size_t at, const char* part)
      : bytes_(bytes), at_(at), part_(part) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw FlightFormatError("byte " + std::to_string(at_) + " (" + part_ + "): " + what);
  }
  void part(const char* name) { part_ = name; }
  size_t at() const { return at_; }
  bool atEnd() const { return at_ >= bytes_.size(); }

  uint8_t byte() {
    if (at_ >= bytes_.size()) fail("the recording ends too early");
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  uint64_t varint(uint64_t max) {
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 63) fail("a number that does not end");
      uint8_t b = byte();
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    if (v > max)
      fail("expected a number up to " + std::to_string(max) + ", found " + std::to_string(v));
    return v;
  }
  int64_t signedNumber(int64_t min, int64_t max) {
    uint64_t z = varint(UINT64_MAX);
    int64_t v = static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
    if (v < min || v > max)
      fail("expected a number from " + std::to_string(min) + " to " + std::to_string(max) +
           ", found " + std::to_string(v));
    return v;
  }
  int wholeNumber() { return static_cast<int>(signedNumber(INT32_MIN, INT32_MAX)); }
  template <typename T>
  T bits() {
    std::array<char, sizeof(T)> raw;
    for (char& c : raw) c = static_cast<char>(byte());
    if constexpr (std::endian::native == std::endian::big) std::reverse(raw.begin(), raw.end());
    return std::bit_cast<T>(raw);
  }
  float finiteFloat() {
    float v = bits<float>();
    if (!std::isfinite(v)) fail("expected a finite number");
    return v;
  }
  std::string text(size_t max) {
    uint64_t n = varint(max);
    if (bytes_.size() - at_ < n) fail("the recording ends too early");
    std::string s = bytes_.substr(at_, n);
    at_ += n;
    return s;
  }

 private:
  const std::string& bytes_;
  size_t at_;
  const char* part_;
};

}  // namespace orbitrek::recording
