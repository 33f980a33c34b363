// orbitrek-text-check CONTENT_DIR: lists every text key one language of the
// content folder lacks and every text file that cannot be read; exits with
// status 1 when there is any, so that CI fails on a gap.

#include <iostream>

#include "sim/text_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: orbitrek-text-check CONTENT_DIR\n";
    return 2;
  }
  const auto lines = orbitrek::checkContentTexts(argv[1]);
  for (const auto& line : lines) std::cout << line << "\n";
  if (!lines.empty()) {
    std::cout << lines.size() << " text fault(s) in " << argv[1] << "\n";
    return 1;
  }
  std::cout << "every text key has a text in every language\n";
  return 0;
}
