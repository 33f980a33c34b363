#pragma once
// The shortest decimal text that reads back as the same float ("0.1", "2.5",
// "1e+10"), as std::to_chars writes it. The browser build's C++ library has
// no floating-point to_chars, so there the same text is found with printf
// digits checked by reading them back.

#include <string>

namespace orbitrek {

std::string shortestFloatText(float value);

// The same text found without to_chars: what the browser build uses, kept
// in every build so that the tests compare it with to_chars.
std::string shortestFloatTextByPrintf(float value);

// The text read as a double ("0.1" -> 0.1, not 0.100000001490116); the text
// is one that shortestFloatText wrote.
double readDecimal(const std::string& text);

}  // namespace orbitrek
