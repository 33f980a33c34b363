/*
 * Packs three bytes at a time into a 24-bit number and cuts it into four 6-bit alphabet indexes;
 * decoding reverses this and checks the text as it goes.
 */
#include "platform/base64.h"

#include <cstdint>
#include <cstring>

namespace orbitrek {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string toBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to uint8_t comes first: where char is signed, a byte from 0x80 up would spread ones
    // over the higher bits.
    uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

bool fromBase64(std::string_view text, std::string& bytes, std::string& fault) {
  bytes.clear();
  if (text.size() % 4 != 0) {
    fault = "its length is not a multiple of 4";
    return false;
  }
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t n = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padding only in the last group's last two places.
      if (c == '=' && i + 4 == text.size() && k >= 2 && (k == 3 || text[i + 3] == '=')) {
        // A pad shifts in six zero bits so that the bytes keep their places: "TQ==" gives n =
        // 0x4D0000 and, with pad 2, the single byte 'M'.
        ++pad;
        n <<= 6;
        continue;
      }
      // strchr also finds the alphabet's terminating zero, so a zero byte would otherwise pass as
      // index 64.
      const char* at = c == '\0' ? nullptr : std::strchr(kAlphabet, c);
      if (!at || pad > 0) {
        fault = "found a stray character at " + std::to_string(i + k);
        bytes.clear();
        return false;
      }
      n = (n << 6) | static_cast<uint32_t>(at - kAlphabet);
    }
    bytes += static_cast<char>((n >> 16) & 0xff);
    if (pad < 2) bytes += static_cast<char>((n >> 8) & 0xff);
    if (pad < 1) bytes += static_cast<char>(n & 0xff);
  }
  return true;
}

}  // namespace orbitrek
