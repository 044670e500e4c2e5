// The whole command line on argument lists made of the input (NUL-separated): no crash, no hang,
// and every run ends in a refusal with its status and message, or in output that parses (JSON
// by a strict parser, CSV with one column count), with no infinite or undefined number anywhere.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace {

// A strict JSON reader: true when the whole text is one value followed by white space.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}
  bool readDocument() { return readValue(0) && (skipSpace(), pos_ == text_.size()); }

 private:
  void skipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
      ++pos_;
  }
  bool take(char c) {
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
    return false;
  }
  bool literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }
  bool digits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    return pos_ > start;
  }
  bool readNumber() {
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '0') ++pos_;
    else if (!digits()) return false;
    if (pos_ < text_.size() && text_[pos_] == '.' && (++pos_, !digits())) return false;
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!digits()) return false;
    }
    return true;
  }
  bool readString() {
    if (!take('"')) return false;
    while (pos_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[pos_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (pos_ >= text_.size()) return false;
        const char escaped = text_[pos_++];
        if (escaped == 'u') {
          for (int i = 0; i < 4; ++i, ++pos_)
            if (pos_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[pos_]))) return false;
        } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
          return false;
        }
      }
    }
    return false;
  }
  bool readValue(int depth) {
    if (depth > 32) return false;
    skipSpace();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      if (take('}')) return true;
      do {
        skipSpace();
        if (!readString() || !take(':') || !readValue(depth + 1)) return false;
      } while (take(','));
      return take('}');
    }
    if (c == '[') {
      ++pos_;
      if (take(']')) return true;
      do {
        if (!readValue(depth + 1)) return false;
      } while (take(','));
      return take(']');
    }
    if (c == '"') return readString();
    if (c == 't') return literal("true");
    if (c == 'f') return literal("false");
    if (c == 'n') return literal("null");
    return readNumber();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// "inf" or "nan" standing as a word of its own, in any case: a number that is no number.
bool hasNonFiniteNumber(std::string_view text) {
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    std::string word(text.substr(i, 3));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "inf" && word != "nan") continue;
    if ((i == 0 || !isLetter(text[i - 1])) && (i + 3 == text.size() || !isLetter(text[i + 3]))) return true;
  }
  return false;
}

bool csvHasOneColumnCount(std::string_view csv) {
  long columns = -1;
  std::size_t start = 0;
  while (start < csv.size()) {
    const std::size_t end = csv.find('\n', start);
    if (end == std::string_view::npos) return false;  // every row ends its line
    const std::string_view row = csv.substr(start, end - start);
    const long count = static_cast<long>(std::count(row.begin(), row.end(), ',')) + 1;
    if (columns >= 0 && count != columns) return false;
    columns = count;
    start = end + 1;
  }
  return columns > 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No solver to start and a fixed date: every run is quick and the same.
  ::setenv("PATH", "", 1);
  ::setenv("SOURCE_DATE_EPOCH", "1450915200", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start <= input.size() && args.size() < 24;) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    args.push_back(std::string_view(input).substr(start, end - start));
    start = end + 1;
  }
  const auto result = cli::runCommand(args);
  if (!result) return 0;  // the interactive program's own arguments
  if (result->status != 0) {
    if (result->errorMessage.empty() || (result->status != 1 && result->status != 2)) std::abort();
    return 0;
  }
  const std::string& out = result->output;
  if (!result->errorMessage.empty()) std::abort();
  if (hasNonFiniteNumber(out)) std::abort();
  if (out.starts_with("{") && !JsonReader(out).readDocument()) std::abort();
  if (out.starts_with("name,") && !csvHasOneColumnCount(out)) std::abort();
  return 0;
}
