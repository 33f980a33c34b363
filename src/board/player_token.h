#pragma once
// Player tokens. A token is "<player id>.<secret>": the id finds the player,
// and only the SHA-256 of the secret is stored, compared in constant time, so
// that neither a copy of the database nor the timing of answers gives a
// token away. Both parts come from the system's random source.

#include <optional>
#include <string>
#include <string_view>

namespace orbitrek::board {

struct PlayerToken {
  std::string playerId;  // 16 hex digits, the player's public id
  std::string secret;    // 64 hex digits
  std::string text() const { return playerId + "." + secret; }
};

// A new token. Throws std::runtime_error when the random source fails.
PlayerToken makePlayerToken();

// The two parts of a token as a client sends it; none when it has not the
// form of one.
std::optional<PlayerToken> parsePlayerToken(std::string_view text);

// The stored form of a secret: its SHA-256 in hex.
std::string hashSecret(std::string_view secret);

// True when both are equal, in a time that depends only on their lengths.
bool constantTimeEqual(std::string_view a, std::string_view b);

}  // namespace orbitrek::board
