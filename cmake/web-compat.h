// Included first in every C++ file of the browser build (CMakePresets.json,
// the web preset). Emscripten's C++ library (libc++ 14) lacks std::bit_cast,
// which the game uses to compare floats bit for bit; clang's builtin is the
// same operation.
#pragma once
#include <version>
#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
