#include "platform/float_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orbitrek {

namespace {

std::string printed(const char* format, int precision, double value) {
  char text[64];
  int n = std::snprintf(text, sizeof text, format, precision, value);
  return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

// "1.50000e+10" -> "1.5e+10": %e keeps trailing zeros that to_chars drops.
std::string withoutTrailingZeros(std::string text) {
  size_t e = text.find('e');
  std::string mantissa = text.substr(0, e), exponent = e == std::string::npos ? "" : text.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + exponent;
}

}  // namespace

std::string shortestFloatTextByPrintf(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The fewest significant digits that read back as the same float; then,
  // as to_chars does, fixed or scientific notation, whichever is shorter
  // (fixed on a tie).
  for (int digits = 1; digits <= 9; ++digits) {
    std::string scientific = printed("%.*e", digits - 1, value);
    if (std::strtof(scientific.c_str(), nullptr) != value) continue;
    int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    std::string fixed = printed("%.*f", exponent >= digits - 1 ? 0 : digits - 1 - exponent, value);
    scientific = withoutTrailingZeros(scientific);
    fixed = withoutTrailingZeros(fixed);
    return fixed.size() <= scientific.size() ? fixed : scientific;
  }
  return printed("%.*g", 9, value);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string shortestFloatText(float value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

double readDecimal(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

#else

std::string shortestFloatText(float value) { return shortestFloatTextByPrintf(value); }

// The game runs in the "C" locale, so strtod reads a point as to_chars wrote it.
double readDecimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

#endif

}  // namespace orbitrek
