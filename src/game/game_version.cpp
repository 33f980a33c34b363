/*
 * Both functions return string literals picked by the preprocessor, so the pointers stay valid for
 * the whole run and need no freeing.
 */
#include "game/game_version.h"

#ifndef ORBITREK_VERSION
#define ORBITREK_VERSION "unknown"
#endif

namespace orbitrek {

const char* gameVersion() { return ORBITREK_VERSION; }

const char* gamePlatform() {
#if defined(__EMSCRIPTEN__)
  return "wasm32-web";
#else
#if defined(__x86_64__) || defined(_M_X64)
#define ORBITREK_CPU "x86_64"
#elif defined(__aarch64__) || defined(_M_ARM64)
#define ORBITREK_CPU "aarch64"
#elif defined(__i386__) || defined(_M_IX86)
#define ORBITREK_CPU "i386"
#elif defined(__arm__)
#define ORBITREK_CPU "arm"
#else
#define ORBITREK_CPU "other"
#endif
#if defined(__linux__)
  // Adjacent literals join at compile time, so ORBITREK_CPU must stay a string literal: "x86_64"
  // "-linux" becomes "x86_64-linux".
  return ORBITREK_CPU "-linux";
#elif defined(__APPLE__)
  return ORBITREK_CPU "-apple";
#elif defined(_WIN32)
  return ORBITREK_CPU "-windows";
#else
  return ORBITREK_CPU "-other";
#endif
#endif
}

}  // namespace orbitrek
