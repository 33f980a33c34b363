#include "platform/json_text.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace orbitrek {

namespace {

using nlohmann::json;

// The library's out-of-range error while parsing: a number beyond a double.
constexpr int kNumberOverflow = 406;
// A token quoted in a message is cut to this many bytes.
constexpr size_t kTokenShown = 40;

std::string shortened(const std::string& token) {
  return token.size() <= kTokenShown ? token : token.substr(0, kTokenShown) + "...";
}

// Builds the document as the parser reports it, and knows at every moment
// where in the document the parser is, so that a fault can say so.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(const std::string& source) : source_(source) {}

  bool null() { return add(nullptr); }
  bool boolean(bool v) { return add(v); }
  bool number_integer(json::number_integer_t v) { return add(v); }
  bool number_unsigned(json::number_unsigned_t v) { return add(v); }
  bool number_float(json::number_float_t v, const json::string_t&) { return add(v); }
  bool string(json::string_t& v) { return add(std::move(v)); }
  bool binary(json::binary_t& v) { return add(json::binary(std::move(v))); }

  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool key(json::string_t& k) {
    open_.back().key = std::move(k);
    open_.back().hasKey = true;
    return true;
  }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
    if (e.id == kNumberOverflow) {
      error_ = source_ + ": " + where() + ": expected a number a double can hold, found " +
               shortened(token);
      return false;
    }
    // Drop the library's "[json.exception.parse_error.101] " prefix; what
    // stays carries the line and the column.
    std::string what = e.what();
    if (auto end = what.find("] ");
        what.rfind("[json.exception", 0) == 0 && end != std::string::npos)
      what = what.substr(end + 2);
    error_ = source_ + ": not valid JSON: " + what;
    if (!open_.empty()) error_ += " (in " + where() + ")";
    return false;
  }

  json& document() { return root_; }
  const std::string& error() const { return error_; }

 private:
  struct Open {
    json* value;
    std::string key;  // the member being read, in an object
    bool hasKey = false;
  };

  // Where the next value goes: the root, the next element of an array or
  // the member named by the last key.
  json& slot() {
    if (open_.empty()) return root_;
    Open& o = open_.back();
    if (o.value->is_array()) {
      o.value->push_back(nullptr);
      return o.value->back();
    }
    return (*o.value)[o.key];
  }

  bool add(json v) {
    slot() = std::move(v);
    return true;
  }

  bool open(json container) {
    if (open_.size() >= static_cast<size_t>(kMaxJsonNesting)) {
      error_ = source_ + ": " + where() + ": expected at most " + std::to_string(kMaxJsonNesting) +
               " levels of nesting";
      return false;
    }
    json& s = slot();
    s = std::move(container);
    open_.push_back({&s, "", false});
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  // "objects[3].position[0]", as the readers of the documents write paths.
  std::string where() const {
    std::string path;
    for (size_t i = 0; i < open_.size(); ++i) {
      const Open& o = open_[i];
      if (o.value->is_array()) {
        // An array's open element is its last one; the innermost array is
        // between elements, about to read the next.
        size_t index = o.value->size() - (i + 1 < open_.size() ? 1 : 0);
        path += "[" + std::to_string(index) + "]";
      } else if (o.hasKey) {
        if (!path.empty()) path += ".";
        path += o.key;
      }
    }
    return path.empty() ? "(top)" : path;
  }

  const std::string& source_;
  json root_;
  std::vector<Open> open_;
  std::string error_;
};

}  // namespace

JsonFile parseJsonText(std::string_view text, const std::string& source) {
  DocumentBuilder builder(source);
  if (!json::sax_parse(text, &builder)) {
    std::string error = builder.error();
    if (error.empty()) error = source + ": not valid JSON";
    return {nullptr, error};
  }
  return {std::move(builder.document()), ""};
}

JsonFile readJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, path + ": cannot be read"};
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return {nullptr, path + ": cannot be read"};
  return parseJsonText(buffer.str(), path);
}

}  // namespace orbitrek
