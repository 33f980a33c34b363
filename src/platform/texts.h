#pragma once
// The game's texts, one file per language: texts/<language>.json in the
// content folder, a flat object from a stable key ("hud.health") to the
// text in that language. A third language is one more file.
//
// A label with a key gets its text in the player's language by the
// localisation pass after every scene load (localise below); code that
// writes a text asks for it by key. A key the player's language lacks comes
// from English, then German, with one log line; a key no language has comes
// back as the key itself, logged, so that no label is ever left empty.

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbitrek {

class Content;
class GameObject;
class Log;

// The device the player steers with. Texts that name controls have a
// variant per device: the key with ".keys" (keyboard and mouse) or ".pad"
// (game pad) appended; the plain key is the touch screen's.
enum class Controls { Touch, Keys, Pad };

class Texts {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  // Reads texts/*.json of the content's main folder and of its fallback;
  // the main folder's text wins, the fallback fills in what it lacks. A
  // faulty file is logged (file, JSON path, what was expected) and none of
  // its texts is taken.
  void load(const Content& content, Log& log);
  // The same from one folder's texts/, for checks and tests; faults are
  // appended to `faults` instead of a log.
  void loadFolder(const std::string& textsFolder, std::vector<std::string>& faults);

  // The player's language from the system's ("de_DE" plays German, "fr-CA"
  // French). A language without a text file plays English.
  void setLanguage(std::string_view systemLanguage);
  const std::string& language() const { return language_; }
  void setControls(Controls controls) { controls_ = controls; }
  Controls controls() const { return controls_; }
  bool empty() const { return tables_.empty(); }
  // Every language that has a text file, in name order.
  std::vector<std::string> languages() const;
  const Table* table(std::string_view language) const;
  // One language's own text for `key`, without fallback; empty when it has none.
  std::string_view find(std::string_view language, std::string_view key) const;

  // The text for `key` in the player's language and for the controls in use
  // (see the top of this file for what happens when it is missing).
  std::string text(std::string_view key) const;
  // As text(), with "{0}", "{1}", ... replaced by the arguments in order.
  std::string format(std::string_view key, std::initializer_list<std::string> args) const;

 private:
  std::string plainText(std::string_view key) const;
  bool anyLanguageHas(std::string_view key) const;
  void missing(std::string_view key, std::string_view language, std::string_view usedInstead) const;

  std::map<std::string, Table, std::less<>> tables_;
  std::string language_ = "en";
  Controls controls_ = Controls::Touch;
  Log* log_ = nullptr;
  mutable std::set<std::pair<std::string, std::string>, std::less<>> reported_;
};

// The language part of a system language code, in lower case: "de_DE" and
// "DE" give "de". Empty when the code does not start with letters.
std::string languageOf(std::string_view systemLanguage);

// Every key one language has and another lacks, as lines "de lacks
// \"hud.health\" (en has it)", sorted.
std::vector<std::string> missingTexts(const Texts& texts);

// The localisation pass: every Text at or below `root`, hidden ones
// included, that has a key gets the text of that key.
void localise(GameObject& root, const Texts& texts);

}  // namespace orbitrek
