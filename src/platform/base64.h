#pragma once
// Bytes as text and back (RFC 4648's alphabet, padded with '='): the JSON
// form of a store and the board's requests carry recorded flights so.

#include <string>
#include <string_view>

namespace orbitrek {

std::string toBase64(std::string_view bytes);

// The bytes of `text`, or an empty fault: false with `fault` naming what is
// wrong (the length, or the first stray character and where it stands).
bool fromBase64(std::string_view text, std::string& bytes, std::string& fault);

}  // namespace orbitrek
