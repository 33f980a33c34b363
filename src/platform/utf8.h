#pragma once
// Text that leaves the game as JSON (orbitrek-sim's output, the log) must be
// UTF-8. Outside input is checked with this before it is used.

#include <string_view>

namespace orbitrek {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// UTF-16 surrogates, nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view text);

}  // namespace orbitrek
