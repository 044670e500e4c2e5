// The whole command line on argument lists made of the input (NUL-separated): no crash, no hang,
// and every run ends in a refusal with its status and message, or in output checked by what the
// arguments ask for: text, JSON, CSV and SVG without an infinite or undefined number (JSON by a
// strict parser, CSV by its columns, SVG as well-formed XML), a PDF by its structure.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "export/drawing/pdf_writer.h"

namespace {

// A strict JSON reader: true when the whole text is one value followed by white space.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}
  bool readDocument() { return readValue(0) && (skipSpace(), pos_ == text_.size()); }

 private:
  void skipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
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

// "inf" or "nan" standing as a word of its own, in any case: a number that is no number. A rule
// for text only: compressed bytes hold such words by chance. The folded dipole's "brins INF et
// SUP" (its lower and upper conductors) is a label.
bool hasNonFiniteNumber(std::string_view text) {
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
    std::string word(text.substr(i, 3));
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (word != "inf" && word != "nan") continue;
    if (text.substr(0, i).ends_with("brins ") && text.substr(i).starts_with("INF et SUP")) continue;
    if ((i == 0 || !isLetter(text[i - 1])) && (i + 3 == text.size() || !isLetter(text[i + 3]))) return true;
  }
  return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "-12.5", "0.001", "1e+20": a decimal number, nothing else.
bool isDecimalNumber(std::string_view text) {
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i > start;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.' && (++i, !digits())) return false;
  if (i < text.size() && text[i] == 'e') {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

std::vector<std::string_view> splitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The cells of a CSV line: plain, or quoted with their quotes doubled. Nothing for a line that
// breaks the quoting.
std::optional<std::vector<std::string>> csvCells(std::string_view line) {
  std::vector<std::string> cells(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ',') {
      cells.emplace_back();
    } else if (c == '"') {
      if (!cells.back().empty()) return std::nullopt;
      for (++i;; ++i) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
            continue;
          }
          break;
        }
        cells.back() += line[i];
      }
      if (i + 1 < line.size() && line[i + 1] != ',') return std::nullopt;
      if (cells.back().empty()) return std::nullopt;  // an empty cell is written bare
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

// A header of names, then rows of the header's width, each line ended: a named row, its other
// cells numbers or empty; a "refusal" column may hold a sentence, and then the row's figures are
// empty.
bool csvColumnsHold(std::string_view csv) {
  if (!csv.ends_with('\n')) return false;
  const std::vector<std::string_view> lines = splitOn(csv.substr(0, csv.size() - 1), '\n');
  const std::vector<std::string_view> header = splitOn(lines.front(), ',');
  const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (std::string_view name : header)
    if (name.empty() || !std::all_of(name.begin(), name.end(), isLetter)) return false;
  const auto refusalColumn = std::find(header.begin(), header.end(), "refusal") - header.begin();
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const auto cells = csvCells(lines[row]);
    if (!cells || cells->size() != header.size() || cells->front().empty()) return false;
    const bool refused = static_cast<std::size_t>(refusalColumn) < header.size() &&
                         !(*cells)[static_cast<std::size_t>(refusalColumn)].empty();
    for (std::size_t column = 1; column < cells->size(); ++column) {
      const std::string& cell = (*cells)[column];
      if (static_cast<std::ptrdiff_t>(column) == refusalColumn || cell.empty()) continue;
      if (refused || !isDecimalNumber(cell)) return false;
    }
  }
  return true;
}

// XML well-formedness, as far as the drawing's SVG needs it: a declaration, one root element of
// the given name, tags balanced, attributes quoted and once each, known entities, no control
// characters, comments.
class XmlChecker {
 public:
  explicit XmlChecker(std::string_view text) : text_(text) {}

  bool checkDocument(std::string_view rootName) {
    for (char c : text_)
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    if (text_.starts_with("<?xml")) {
      const std::size_t end = text_.find("?>");
      if (end == std::string_view::npos) return false;
      pos_ = end + 2;
    }
    std::vector<std::string_view> open;
    bool rootSeen = false;
    while (pos_ < text_.size()) {
      if (text_[pos_] != '<') {
        const std::size_t end = std::min(text_.find('<', pos_), text_.size());
        const std::string_view chars = text_.substr(pos_, end - pos_);
        if (open.empty() && chars.find_first_not_of(" \t\r\n") != std::string_view::npos) return false;
        if (!entitiesAreKnown(chars)) return false;
        pos_ = end;
      } else if (rest().starts_with("<!--")) {
        const std::size_t end = text_.find("--", pos_ + 4);
        if (end == std::string_view::npos || text_.substr(end, 3) != "-->") return false;
        pos_ = end + 3;
      } else if (rest().starts_with("</")) {
        pos_ += 2;
        const std::string_view name = readName();
        skipSpace();
        if (!take('>') || open.empty() || open.back() != name) return false;
        open.pop_back();
      } else {
        ++pos_;
        const std::string_view name = readName();
        if (name.empty() || (open.empty() && (rootSeen || name != rootName))) return false;
        rootSeen = true;
        bool empty = false;
        if (!readAttributes(empty)) return false;
        if (!empty) open.push_back(name);
      }
    }
    return rootSeen && open.empty();
  }

 private:
  std::string_view rest() const { return text_.substr(pos_); }
  bool take(char c) { return pos_ < text_.size() && text_[pos_] == c ? (++pos_, true) : false; }
  bool skipSpace() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos) ++pos_;
    return pos_ > start;
  }
  std::string_view readName() {
    const auto isStart = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
    const auto isPart = [&](char c) { return isStart(c) || isDigit(c) || c == '-' || c == '.'; };
    const std::size_t start = pos_;
    if (pos_ < text_.size() && isStart(text_[pos_]))
      while (++pos_ < text_.size() && isPart(text_[pos_])) {
      }
    return text_.substr(start, pos_ - start);
  }
  // Up to the tag's end; `empty` for "/>".
  bool readAttributes(bool& empty) {
    std::vector<std::string_view> names;
    for (;;) {
      const bool spaced = skipSpace();
      if (take('>')) return true;
      if (rest().starts_with("/>")) return pos_ += 2, empty = true;
      const std::string_view name = readName();
      if (!spaced || name.empty() || std::find(names.begin(), names.end(), name) != names.end()) return false;
      names.push_back(name);
      skipSpace();
      if (!take('=')) return false;
      skipSpace();
      if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) return false;
      const std::size_t end = text_.find(text_[pos_], pos_ + 1);
      if (end == std::string_view::npos) return false;
      const std::string_view value = text_.substr(pos_ + 1, end - pos_ - 1);
      if (value.find('<') != std::string_view::npos || !entitiesAreKnown(value)) return false;
      pos_ = end + 1;
    }
  }
  static bool entitiesAreKnown(std::string_view chars) {
    for (std::size_t at = chars.find('&'); at != std::string_view::npos; at = chars.find('&', at + 1)) {
      const std::size_t end = chars.find(';', at);
      if (end == std::string_view::npos) return false;
      const std::string_view name = chars.substr(at + 1, end - at - 1);
      if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") continue;
      const bool hex = name.starts_with("#x");
      const auto isCodeDigit = [hex](char c) {
        return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : isDigit(c);
      };
      const std::string_view digits = name.substr(hex ? 2 : 1);
      if (!name.starts_with('#') || digits.empty() || !std::all_of(digits.begin(), digits.end(), isCodeDigit))
        return false;
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<long> integerOf(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// PDF syntax from `pos` to the keyword `stream`, `endobj` or `startxref`, that keyword last:
// names, numbers, keywords and delimiters, a string as one token, comments left out. Stream
// data is never read. Nothing when the text ends first or a string is not closed.
std::optional<std::vector<std::string_view>> pdfTokens(std::string_view pdf, std::size_t pos) {
  constexpr std::string_view space("\0\t\n\f\r ", 6);
  constexpr std::string_view delimiters = "()<>[]{}/%";
  std::vector<std::string_view> tokens;
  while (pos < pdf.size()) {
    const char c = pdf[pos];
    const std::size_t start = pos;
    if (space.find(c) != std::string_view::npos) {
      ++pos;
      continue;
    }
    if (c == '%') {
      pos = pdf.find_first_of("\r\n", pos);
      if (pos == std::string_view::npos) return std::nullopt;
      continue;
    }
    if (c == '(') {
      int depth = 0;
      for (; pos < pdf.size(); ++pos) {
        if (pdf[pos] == '\\') ++pos;
        else if (pdf[pos] == '(') ++depth;
        else if (pdf[pos] == ')' && --depth == 0) break;
      }
      if (pos >= pdf.size()) return std::nullopt;
      ++pos;
    } else if (pdf.substr(pos, 2) == "<<" || pdf.substr(pos, 2) == ">>") {
      pos += 2;
    } else if (c == '<') {
      pos = pdf.find('>', pos);
      if (pos == std::string_view::npos) return std::nullopt;
      ++pos;
    } else if (delimiters.find(c) != std::string_view::npos && c != '/') {
      ++pos;
    } else {
      ++pos;  // a name's slash, or the first regular character
      while (pos < pdf.size() && space.find(pdf[pos]) == std::string_view::npos &&
             delimiters.find(pdf[pos]) == std::string_view::npos)
        ++pos;
    }
    tokens.push_back(pdf.substr(start, pos - start));
    if (tokens.back() == "stream" || tokens.back() == "endobj" || tokens.back() == "startxref") return tokens;
  }
  return std::nullopt;
}

// The end of the value that starts at tokens[i]: a dictionary or an array, a reference, or one token.
std::size_t valueEnd(std::span<const std::string_view> tokens, std::size_t i) {
  if (i < tokens.size() && (tokens[i] == "<<" || tokens[i] == "[")) {
    int depth = 0;
    for (; i < tokens.size(); ++i) {
      if (tokens[i] == "<<" || tokens[i] == "[") ++depth;
      else if ((tokens[i] == ">>" || tokens[i] == "]") && --depth == 0) return i + 1;
    }
    return tokens.size();
  }
  if (i + 2 < tokens.size() && tokens[i + 2] == "R") return i + 3;
  return std::min(i + 1, tokens.size());
}

// The value of `key` in the dictionary at the start of `tokens`; empty when it has none.
std::span<const std::string_view> entryOf(std::span<const std::string_view> tokens, std::string_view key) {
  if (tokens.empty() || tokens.front() != "<<") return {};
  for (std::size_t i = 1; i < tokens.size() && tokens[i] != ">>";) {
    const std::size_t end = valueEnd(tokens, i + 1);
    if (tokens[i] == key) return tokens.subspan(i + 1, end - i - 1);
    i = end;
  }
  return {};
}

// The object number of a reference ("12 0 R").
std::optional<long> referenceOf(std::span<const std::string_view> value) {
  if (value.size() != 3 || value[2] != "R") return std::nullopt;
  return integerOf(value[0]);
}

// A PDF by its structure, in the classic layout: the header, "%%EOF" last, startxref pointing at
// the cross-reference table, every object where the table puts it, and a page tree whose /Count
// is the number of /Type /Page objects, one at least.
bool isWellFormedPdf(std::string_view pdf) {
  if (!pdf.starts_with("%PDF-")) return false;
  std::string_view whole = pdf;
  if (whole.ends_with('\n')) whole.remove_suffix(1);
  if (whole.ends_with('\r')) whole.remove_suffix(1);
  if (!whole.ends_with("%%EOF")) return false;
  const std::size_t mark = whole.rfind("startxref");
  if (mark == std::string_view::npos) return false;
  std::string_view offsetText = whole.substr(mark + 9, whole.size() - 5 - (mark + 9));
  offsetText.remove_prefix(std::min(offsetText.find_first_not_of("\r\n "), offsetText.size()));
  offsetText.remove_suffix(offsetText.size() - std::min(offsetText.find_last_not_of("\r\n ") + 1, offsetText.size()));
  const auto tableAt = integerOf(offsetText);
  if (!tableAt || *tableAt <= 0 || static_cast<std::size_t>(*tableAt) >= pdf.size() ||
      !pdf.substr(static_cast<std::size_t>(*tableAt)).starts_with("xref"))
    return false;

  // Subsections "FIRST COUNT", each followed by COUNT entries of 20 bytes, then the trailer.
  std::map<long, std::size_t> objectAt;
  long entries = 0;
  std::size_t pos = static_cast<std::size_t>(*tableAt) + 4;
  for (;;) {
    pos = pdf.find_first_not_of("\r\n ", pos);
    if (pos == std::string_view::npos) return false;
    if (pdf.substr(pos).starts_with("trailer")) break;
    const std::size_t lineEnd = pdf.find('\n', pos);
    if (lineEnd == std::string_view::npos) return false;
    const std::vector<std::string_view> numbers = splitOn(pdf.substr(pos, lineEnd - pos), ' ');
    const auto first = numbers.size() == 2 ? integerOf(numbers[0]) : std::nullopt;
    const auto count = numbers.size() == 2 ? integerOf(numbers[1]) : std::nullopt;
    if (!first || !count || *count < 1 || *count > 100000) return false;
    pos = lineEnd + 1;
    for (long k = 0; k < *count; ++k, pos += 20) {
      const std::string_view entry = pdf.substr(pos, 20);
      if (entry.size() != 20 || entry[10] != ' ' || entry[16] != ' ' || (entry[17] != 'n' && entry[17] != 'f'))
        return false;
      const auto offset = integerOf(entry.substr(0, 10));
      if (!offset || !integerOf(entry.substr(11, 5))) return false;
      if (entry[17] == 'n') objectAt[*first + k] = static_cast<std::size_t>(*offset);
    }
    entries += *count;
  }
  const auto trailer = pdfTokens(pdf, pos + 7);
  if (!trailer || trailer->back() != "startxref") return false;
  const auto size = integerOf(entryOf(*trailer, "/Size").empty() ? "" : entryOf(*trailer, "/Size").front());
  const auto root = referenceOf(entryOf(*trailer, "/Root"));
  if (size != entries || !root) return false;

  // Each object's head, up to its stream or its end.
  std::map<long, std::vector<std::string_view>> heads;
  long pageObjects = 0;
  for (const auto& [number, offset] : objectAt) {
    if (offset >= pdf.size() || !isDigit(pdf[offset])) return false;
    auto tokens = pdfTokens(pdf, offset);
    if (!tokens || tokens->size() < 4 || integerOf((*tokens)[0]) != number || (*tokens)[2] != "obj" ||
        tokens->back() == "startxref")
      return false;
    tokens->erase(tokens->begin(), tokens->begin() + 3);
    const auto type = entryOf(*tokens, "/Type");
    if (type.size() == 1 && type.front() == "/Page") ++pageObjects;
    heads[number] = std::move(*tokens);
  }
  const auto catalog = heads.find(*root);
  if (catalog == heads.end()) return false;
  const auto treeRoot = referenceOf(entryOf(catalog->second, "/Pages"));
  const auto tree = treeRoot ? heads.find(*treeRoot) : heads.end();
  if (tree == heads.end()) return false;
  const auto type = entryOf(tree->second, "/Type");
  const auto count = entryOf(tree->second, "/Count");
  return type.size() == 1 && type.front() == "/Pages" && count.size() == 1 && integerOf(count.front()) == pageObjects &&
         pageObjects >= 1;
}

enum class OutputKind { text, json, csv, svg, pdf };

// What a successful run writes, as the program's parser reads the arguments: the help and the
// version are text, a command writes its --format, or its first format (text and the NEC-2 deck
// are both text).
OutputKind outputKindOf(std::span<const std::string_view> args) {
  const cli::Arguments arguments = cli::parseArguments(args);
  if (!arguments.command || arguments.has(cli::OptionId::help) || arguments.has(cli::OptionId::version))
    return OutputKind::text;
  const std::string* given = arguments.value(cli::OptionId::format);
  const std::string_view format =
      given ? std::string_view(*given) : cli::nameOf(cli::specOf(*arguments.command).formats.front());
  return format == "json"  ? OutputKind::json
         : format == "csv" ? OutputKind::csv
         : format == "svg" ? OutputKind::svg
         : format == "pdf" ? OutputKind::pdf
                           : OutputKind::text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // No solver to start and a fixed date: every run is quick and the same.
  ::setenv("PATH", "", 1);
  ::setenv("SOURCE_DATE_EPOCH", "1450915200", 1);
  // Without cairo every PDF would end in a refusal, and its path would go untested.
  try {
    exports::loadPdfWriter();
  } catch (const exports::PdfWriterUnavailable& unavailable) {
    std::fprintf(stderr, "command_line_fuzz: cairo is needed for the PDF runs (%s not found)\n",
                 unavailable.missing.c_str());
    std::exit(1);
  }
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
  const OutputKind kind = outputKindOf(args);
  if (result->binary != (kind == OutputKind::pdf)) std::abort();
  if (kind == OutputKind::pdf) {
    if (!isWellFormedPdf(out)) std::abort();
    return 0;
  }
  if (hasNonFiniteNumber(out)) std::abort();
  if (kind == OutputKind::json && !JsonReader(out).readDocument()) std::abort();
  if (kind == OutputKind::csv && !csvColumnsHold(out)) std::abort();
  if (kind == OutputKind::svg && !XmlChecker(out).checkDocument("svg")) std::abort();
  return 0;
}
