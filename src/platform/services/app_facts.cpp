/*
 * Tells whether a language code means German from its first two letters, in either case, and the
 * character after them.
 */
#include "platform/services/app_facts.h"

namespace orbitrek {

bool isGermanLanguage(std::string_view code) {
  if (code.size() < 2) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  if (lower(code[0]) != 'd' || lower(code[1]) != 'e') return false;
  // "deu" fails here, while "de.UTF-8" passes.
  return code.size() == 2 || code[2] == '_' || code[2] == '-' || code[2] == '.';
}

}  // namespace orbitrek
