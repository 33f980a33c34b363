/*
 * Loads one table of texts per language, picks the player's language and answers look-ups by key.
 * Load the folders before choosing a language, because setLanguage accepts only a language that
 * already has a table. A look-up first settles which key to use for the current controls, then
 * goes through the languages in order, and format fills in arguments last. Those steps leave the
 * tables alone; the only state a look-up changes is the record of missing texts already logged.
 * The localisation pass uses the same look-up for every label with a key.
 */
#include "platform/texts.h"

#include <algorithm>
#include <filesystem>

#include "platform/content.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace orbitrek {

namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kGerman = "de";

// A key is a plain dotted name, so that it reads the same in a scene file,
// in code and in every text file.
bool isPlainKey(std::string_view key) {
  // The ranges are spelled out so that the answer does not depend on the process locale, as
  // isalnum would.
  if (key.empty() || key.size() > 128) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-';
  });
}

// One text file, all or nothing: the first fault names the file, the JSON
// path and what was expected.
bool readTextFile(const std::string& file, Texts::Table& out, std::string& fault) {
  JsonFile read = readJsonFile(file);
  if (!read.error.empty()) {
    fault = read.error;
    return false;
  }
  if (!read.value.is_object()) {
    fault = file + ": (top): expected an object from text keys to texts";
    return false;
  }
  // Entries gather in a local table that is moved to out only after the last one passes, so a
  // fault leaves out as it was.
  Texts::Table table;
  for (const auto& [key, value] : read.value.items()) {
    if (!isPlainKey(key)) {
      fault = file + ": \"" + key + "\": expected a key of letters, digits, '.', '_' and '-'";
      return false;
    }
    if (!value.is_string()) {
      fault = file + ": " + key + ": expected a text (a JSON string)";
      return false;
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) {
      fault = file + ": " + key + ": expected a text that is not empty";
      return false;
    }
    table.emplace(key, text);
  }
  out = std::move(table);
  return true;
}

// One pass from left to right, so that an argument that itself reads like
// "{1}" (a player's name) is never replaced again.
std::string replaceArguments(const std::string& text, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t close = text[at] == '{' ? text.find('}', at) : std::string::npos;
    // Requires one or two characters between the braces: "{}" has close equal to at + 1 and fails,
    // "{12}" has a distance of 3 and passes, "{123}" has 4 and stays as written. The short length
    // also keeps stoul within range.
    if (close != std::string::npos && close > at + 1 && close - at <= 3) {
      const std::string digits = text.substr(at + 1, close - at - 1);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const size_t index = std::stoul(digits);
        // A placeholder without a matching argument stays in the text, so "{2}" with two arguments
        // is shown as it is.
        if (index < values.size()) {
          out += values[index];
          // Leaves at on the closing brace; the loop's own increment then steps past it.
          at = close;
          continue;
        }
      }
    }
    out += text[at];
  }
  return out;
}

}  // namespace

std::string languageOf(std::string_view code) {
  std::string language;
  for (char c : code) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Stops at the first character that is not an ASCII letter, so "de_DE" ends at the underscore
    // and "_de" gives an empty string.
    if (c < 'a' || c > 'z') break;
    language += c;
  }
  return language;
}

void Texts::loadFolder(const std::string& folder, std::vector<std::string>& faults) {
  std::error_code error;
  // A folder that does not exist is no fault, so content may come without texts.
  if (!std::filesystem::is_directory(folder, error)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".json")
      files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the faults come out in the same order each time.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    const std::string language = path.stem().string();
    // The name must already be in the form languageOf produces, because setLanguage looks tables
    // up by that form. "de_AT.json" or "EN.json" would give a table no player could select.
    if (languageOf(language) != language) {
      faults.push_back(path.string() +
                       ": expected a file named after a language (en.json, de.json)");
      continue;
    }
    Table table;
    std::string fault;
    if (!readTextFile(path.string(), table, fault)) {
      faults.push_back(fault);
      continue;
    }
    // Texts read earlier (the main folder's) win over these.
    Table& into = tables_[language];
    // emplace leaves an existing key alone, which is why the order of loadFolder calls decides
    // whose text is used.
    for (auto& [key, text] : table) into.emplace(key, std::move(text));
  }
}

void Texts::load(const Content& content, Log& log) {
  // The pointer is kept for later look-ups, so the log must outlive this object or at least its
  // last look-up.
  log_ = &log;
  std::vector<std::string> faults;
  const std::string main = content.folder().empty() ? "" : content.folder() + "/texts";
  if (!main.empty()) loadFolder(main, faults);
  const std::string fallback = content.fallbackFolder();
  // When both folders are the same a second read would add no text and would report each fault
  // twice.
  if (!fallback.empty() && fallback != content.folder()) loadFolder(fallback + "/texts", faults);
  for (std::string& fault : faults) log.write("texts: " + fault);
}

void Texts::setLanguage(std::string_view systemLanguage) {
  std::string language = languageOf(systemLanguage);
  language_ = tables_.count(language) ? language : std::string(kEnglish);
}

std::vector<std::string> Texts::languages() const {
  std::vector<std::string> names;
  for (const auto& [name, table] : tables_) names.push_back(name);
  return names;
}

const Texts::Table* Texts::table(std::string_view language) const {
  auto it = tables_.find(language);
  return it == tables_.end() ? nullptr : &it->second;
}

bool Texts::anyLanguageHas(std::string_view key) const {
  return std::any_of(tables_.begin(), tables_.end(),
                     [&](const auto& entry) { return entry.second.count(key) != 0; });
}

// The view points into the table, so it must not outlive this object. An empty result can only
// mean a missing text, since empty texts are refused on loading.
std::string_view Texts::find(std::string_view language, std::string_view key) const {
  const Table* t = table(language);
  if (!t) return {};
  auto it = t->find(key);
  return it == t->end() ? std::string_view() : std::string_view(it->second);
}

// The variant is used as soon as any language has it, ahead of the plain key in the player's own.
// If only English has "hud.fire.keys", a German player on the keyboard sees that English text,
// because the German plain text would describe the touch screen.
std::string Texts::text(std::string_view key) const {
  if (controls_ != Controls::Touch) {
    const std::string variant = std::string(key) + (controls_ == Controls::Keys ? ".keys" : ".pad");
    if (anyLanguageHas(variant)) return plainText(variant);
  }
  return plainText(key);
}

std::string Texts::plainText(std::string_view key) const {
  auto lookUp = [&](std::string_view language) -> const std::string* {
    const Table* t = table(language);
    if (!t) return nullptr;
    auto it = t->find(key);
    return it == t->end() ? nullptr : &it->second;
  };
  if (const std::string* own = lookUp(language_)) return *own;
  for (std::string_view other : {kEnglish, kGerman}) {
    // The player's own language has already been tried, so it is not searched again.
    if (other == language_) continue;
    if (const std::string* found = lookUp(other)) {
      missing(key, language_, other);
      return *found;
    }
  }
  missing(key, language_, "");
  return std::string(key);
}

std::string Texts::format(std::string_view key, std::initializer_list<std::string> args) const {
  return replaceArguments(text(key), args);
}

void Texts::missing(std::string_view key, std::string_view language,
                    std::string_view usedInstead) const {
  // emplace reports whether the pair is new, which limits the log to one line per language and key
  // even if a text is asked for every frame. Without a log the test ends early and nothing is
  // recorded, so a gap can still be reported after load.
  if (!log_ || !reported_.emplace(std::string(language), std::string(key)).second) return;
  std::string line =
      "texts: \"" + std::string(key) + "\" has no " + std::string(language) + " text; ";
  line += usedInstead.empty() ? "no language has it, the key is shown"
                              : "showing the " + std::string(usedInstead) + " one";
  log_->write(std::move(line));
}

// Compares every language with every other. A key that English and German have and French lacks
// therefore gives two French lines, one naming each language that has it.
std::vector<std::string> missingTexts(const Texts& texts) {
  std::vector<std::string> lines;
  const std::vector<std::string> languages = texts.languages();
  for (const std::string& has : languages) {
    // The pointers can be used unchecked here because the names come from languages(), which lists
    // exactly the tables that exist.
    for (const auto& [key, text] : *texts.table(has)) {
      for (const std::string& lacks : languages) {
        if (lacks == has || texts.table(lacks)->count(key)) continue;
        lines.push_back(lacks + " lacks \"" + key + "\" (" + has + " has it)");
      }
    }
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// Labels without a key keep the text they have. Language and controls are read as the pass runs,
// so after a change of either it has to run again for labels to follow.
void localise(GameObject& root, const Texts& texts) {
  for (Text* label : root.getAll<Text>())
    if (!label->key.empty()) label->text = texts.text(label->key);
  for (size_t i = 0; i < root.childCount(); ++i) localise(*root.child(i), texts);
}

}  // namespace orbitrek
