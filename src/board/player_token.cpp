/*
 * Makes and parses player tokens, and hashes and compares their secrets. What makePlayerToken
 * produces is exactly the form parsePlayerToken accepts, since both work from the same two sizes.
 */
#include "board/player_token.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace orbitrek::board {

namespace {

// Sizes count random bytes, and hex doubles them: 8 become 16 digits, 32 become 64. Changing
// either makes parsePlayerToken refuse tokens already handed out.
constexpr size_t kIdBytes = 8;
constexpr size_t kSecretBytes = 32;

std::string hex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High half first: the byte 0xa7 becomes "a7".
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

std::string randomHex(size_t bytes) {
  // Callers may ask for at most 64 bytes.
  unsigned char buffer[64];
  if (RAND_bytes(buffer, static_cast<int>(bytes)) != 1)
    throw std::runtime_error("the random source failed");
  return hex(buffer, bytes);
}

bool isLowerHex(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

PlayerToken makePlayerToken() { return {randomHex(kIdBytes), randomHex(kSecretBytes)}; }

std::optional<PlayerToken> parsePlayerToken(std::string_view text) {
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  // Splits at the first dot; a second one would land in the secret and fail the hex check.
  std::string_view id = text.substr(0, dot), secret = text.substr(dot + 1);
  if (!isLowerHex(id, kIdBytes * 2) || !isLowerHex(secret, kSecretBytes * 2)) return std::nullopt;
  return PlayerToken{std::string(id), std::string(secret)};
}

std::string hashSecret(std::string_view secret) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Hashes the secret's hex text as given, not the bytes it spells.
  if (EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return hex(digest, length);
}

bool constantTimeEqual(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same count from both sides, so the lengths must match first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace orbitrek::board
