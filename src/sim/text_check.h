#pragma once
// The check over a content folder's texts: every key that one language has
// and another lacks, every key a scene or prefab label names and every key
// the game's code asks for (progress/text_keys.h) that a language lacks, and
// every text file that cannot be read. CI runs it over content/
// (orbitrek-text-check); an empty list means the folder is complete.

#include <string>
#include <vector>

namespace orbitrek {

std::vector<std::string> checkContentTexts(const std::string& contentFolder);

}  // namespace orbitrek
