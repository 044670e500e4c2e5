/*
 * Parses a Touchstone file, either version 1 or 2.0 with keywords, into a rising sweep of S11
 * points. It refuses anything it cannot read with a line number and a translatable message.
 * readTouchstone splits the bytes into lines, rejects binary bytes, and at the first non-empty
 * line takes the port count from the file name unless that line holds [Version]. readLine strips
 * comments and routes each line to the keyword, option or data reader, all of which update one
 * Reader. Refusals are thrown as Refused and caught only in readTouchstone, which returns them as
 * the variant's ReadRefusal.
 */
#include "model/touchstone/touchstone_reader.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <numbers>

#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace touchstone {

namespace {

enum class Parameter { s, y, z };
enum class DataFormat { ri, ma, db };

// The option line's settings, Touchstone's defaults where it says nothing.
struct Options {
  // 1e9 Hz per unit: frequencies in GHz unless the option line names another unit.
  double hzPerUnit = 1e9;
  Parameter parameter = Parameter::s;
  DataFormat format = DataFormat::ma;
  double referenceOhm = 50;
};

// Refusals travel as this exception inside the reader only.
struct Refused {
  ReadRefusal refusal;
};

// Braced initialisation runs left to right, so the message is filled from views before values is
// moved into the refusal.
[[noreturn]] void refuse(int line, std::string_view pattern, std::vector<std::string> values = {}) {
  std::vector<std::string_view> views(values.begin(), values.end());
  throw Refused{{line, text::filledMessage(pattern, views), pattern, std::move(values)}};
}

std::string number(int value) { return std::to_string(value); }

// This lowering is ASCII only and does not depend on the locale.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

// '\n' is absent because lines are already split on it; '\r' is included so CR LF files split into
// clean tokens.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::vector<std::string_view> tokensOf(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (i > start) tokens.push_back(text.substr(start, i - start));
  }
  return tokens;
}

// A token shown in a message: printable ASCII only, cut short.
std::string shown(std::string_view token) {
  std::string out;
  // Controls, spaces and bytes above 126 all become '?', whether char is signed or not.
  for (char c : token.substr(0, 24)) out.push_back(c > 32 && c < 127 ? c : '?');
  if (token.size() > 24) out += "...";
  return out;
}

// A decimal number as Touchstone writes it ("-1.5", ".5e-3", "12"); nan and inf refused.
double numberOf(std::string_view token, int line) {
  const std::string low = lowered(token);
  // Tokens are never empty, so low[0] exists. The sign is skipped for the grammar check only, and
  // strtod later reads it from low.
  const std::string_view body = std::string_view(low).substr(low[0] == '+' || low[0] == '-' ? 1 : 0);
  // This is checked before the grammar, so "nan" and "-inf" get the non-finite message rather than
  // "unreadable".
  if (body.starts_with("nan") || body.starts_with("inf")) refuse(line, N_("valeur non finie « {} »."), {shown(token)});
  std::size_t i = 0, digits = 0;
  while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i, ++digits;
  }
  // At least one digit, before or after the point: ".5" and "5." pass, while "." and "e5" do not.
  bool valid = digits > 0;
  if (valid && i < body.size() && body[i] == 'e') {
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i;
    valid = i > exponentStart;
  }
  // i must reach the end, so "1.5x" or "1e" is refused.
  if (!valid || i != body.size() || low.size() > 64) refuse(line, N_("nombre illisible « {} »."), {shown(token)});
  const double value = std::strtod(low.c_str(), nullptr);
  // A well-formed number can still overflow a double: strtod turns "1e999" into infinity.
  if (!std::isfinite(value)) refuse(line, N_("valeur non finie « {} »."), {shown(token)});
  return value;
}

void readOptionLine(std::string_view text, int line, Options& options) {
  // substr(1) drops the '#'. Options may come in any order, and a later token overrides an earlier
  // one of the same kind.
  const std::vector<std::string_view> tokens = tokensOf(text.substr(1));
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string t = lowered(tokens[i]);
    if (t == "hz") options.hzPerUnit = 1;
    else if (t == "khz") options.hzPerUnit = 1e3;
    else if (t == "mhz") options.hzPerUnit = 1e6;
    else if (t == "ghz") options.hzPerUnit = 1e9;
    else if (t == "s") options.parameter = Parameter::s;
    else if (t == "y") options.parameter = Parameter::y;
    else if (t == "z") options.parameter = Parameter::z;
    else if (t == "ri") options.format = DataFormat::ri;
    else if (t == "ma") options.format = DataFormat::ma;
    else if (t == "db") options.format = DataFormat::db;
    else if (t == "r") {
      if (i + 1 >= tokens.size()) refuse(line, N_("l'option R demande une impédance de référence."));
      // R takes the next token as its value, so "# MHz S RI R 75" sets 75 ohms and the loop skips
      // past it.
      options.referenceOhm = numberOf(tokens[++i], line);
      if (options.referenceOhm <= 0) refuse(line, N_("impédance de référence nulle ou négative."));
    } else {
      refuse(line, N_("option inconnue « {} »."), {shown(tokens[i])});
    }
  }
}

std::complex<double> complexOf(double a, double b, DataFormat format) {
  constexpr double radiansPerDegree = std::numbers::pi / 180.0;
  switch (format) {
    case DataFormat::ri: return {a, b};
    // In MA the angle is in degrees.
    case DataFormat::ma: return std::polar(a, b * radiansPerDegree);
    case DataFormat::db: break;
  }
  // DB turns 20·log10 back into a magnitude: -20 dB gives 0.1.
  return std::polar(std::pow(10.0, a / 20.0), b * radiansPerDegree);
}

// S11 from a point's parameters: S as it is, Z and Y as given (normalised to 1) or in ohms and
// siemens (against each port's reference), a two-port from its whole matrix.
std::complex<double> reflectionOf(const std::vector<std::complex<double>>& values, Parameter parameter, bool normalised,
                                  const std::array<double, 2>& referenceOhm) {
  // S needs no conversion: values[0] is S11 for one port and for two.
  if (parameter == Parameter::s) return values[0];
  const double r1 = normalised ? 1 : referenceOhm[0];
  const double r2 = normalised ? 1 : referenceOhm[1];
  // Impedances normalised by the ports' references; admittances multiplied by them.
  const double scale11 = parameter == Parameter::z ? 1 / r1 : r1;
  const std::complex<double> one = 1;
  if (values.size() == 1) {
    const std::complex<double> v = values[0] * scale11;
    // One port: z gives (z−1)/(z+1) and y gives (1−y)/(1+y). A 100 ohm Z against 50 ohms
    // normalises to 2 and gives 1/3.
    return parameter == Parameter::z ? (v - one) / (v + one) : (one - v) / (one + v);
  }
  const double scale22 = parameter == Parameter::z ? 1 / r2 : r2;
  const double scaleCross = parameter == Parameter::z ? 1 / (r1 * r2) : r1 * r2;
  // Touchstone's two-port order is 11 21 12 22 (or 12 21); only the product of the cross terms counts.
  const std::complex<double> a = values[0] * scale11, d = values[3] * scale22;
  const std::complex<double> cross = values[1] * values[2] * scaleCross;
  // This is the S11 element of the full Z-to-S conversion with each port at its own reference. The
  // Y branch below is its admittance counterpart.
  if (parameter == Parameter::z) return ((a - one) * (d + one) - cross) / ((a + one) * (d + one) - cross);
  return ((one - a) * (one + d) + cross) / ((one + a) * (one + d) - cross);
}

struct Reader {
  Options options;
  bool optionsSeen = false;
  // Set by a [Version] 2.0 line; every other keyword requires it.
  bool version2 = false;
  int ports = 0;
  std::array<double, 2> referenceOhm{};
  int referencesWanted = 0;  // [Reference] values still to read on the next lines
  std::vector<double> referenceValues;
  // Compared with the number of points read, once the whole file is done.
  std::optional<long> declaredFrequencies;
  bool inNetworkData = false;
  bool inInformation = false;
  bool ended = false;
  // The first line that holds anything besides comments; [Version] must be on it.
  int lastLine = 0;
  MeasuredSweep sweep;
};

void requirePorts(Reader& r, int ports, int line) {
  // Three ports or more are refused with their count; zero or negative counts get the plain
  // message.
  if (ports >= 3)
    refuse(line, N_("fichier à {} ports : seuls les fichiers à 1 ou 2 ports sont lus (S11)."), {number(ports)});
  if (ports < 1) refuse(line, N_("nombre de ports refusé."));
  r.ports = ports;
}

void readKeyword(Reader& r, std::string_view text, int line) {
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos) refuse(line, N_("mot-clé sans « ] »."));
  // The keyword is the lowered text between '[' and ']', and rest holds the tokens after ']'.
  const std::string keyword = lowered(text.substr(1, close - 1));
  const std::vector<std::string_view> rest = tokensOf(text.substr(close + 1));
  // Inside an information block every keyword but [End Information] is ignored.
  if (r.inInformation) {
    if (keyword == "end information") r.inInformation = false;
    return;
  }
  const auto single = [&]() {
    if (rest.size() != 1) refuse(line, N_("le mot-clé « {} » demande une valeur."), {shown(text.substr(0, close + 1))});
    return rest[0];
  };
  if (keyword == "version") {
    if (line != r.lastLine || r.version2) refuse(line, N_("[Version] doit ouvrir le fichier."));
    if (lowered(single()) != "2.0") refuse(line, N_("version de Touchstone inconnue « {} »."), {shown(rest[0])});
    r.version2 = true;
    return;
  }
  if (!r.version2) refuse(line, N_("mot-clé « {} » hors d'un fichier 2.0."), {shown(text.substr(0, close + 1))});
  if (keyword == "number of ports") {
    const double ports = numberOf(single(), line);
    // Both the integer check and the bound come before the cast to int, so the cast cannot
    // overflow.
    if (ports != std::floor(ports) || ports > 1e6) refuse(line, N_("nombre de ports refusé."));
    requirePorts(r, static_cast<int>(ports), line);
  } else if (keyword == "two-port data order") {
    const std::string order = lowered(single());
    if (order != "12_21" && order != "21_12") refuse(line, N_("ordre des données inconnu « {} »."), {shown(rest[0])});
  } else if (keyword == "number of frequencies") {
    const double count = numberOf(single(), line);
    if (count < 1 || count != std::floor(count) || count > 1e9) refuse(line, N_("nombre de fréquences refusé."));
    r.declaredFrequencies = static_cast<long>(count);
  } else if (keyword == "number of noise frequencies" || keyword == "mixed-mode order") {
  } else if (keyword == "matrix format") {
    const std::string format = lowered(single());
    // Lower and upper are accepted only for one port, whose single-element matrix reads the same
    // in every format.
    if (format != "full" && !(r.ports == 1 && (format == "lower" || format == "upper")))
      refuse(line, N_("format de matrice non pris en charge « {} »."), {shown(rest[0])});
  } else if (keyword == "reference") {
    if (r.ports == 0) refuse(line, N_("[Reference] avant [Number of Ports]."));
    r.referenceValues.clear();
    // Values may continue on later lines; referencesWanted counts those still due, and readLine
    // collects them before anything else.
    r.referencesWanted = r.ports;
    for (std::string_view token : rest) {
      if (r.referencesWanted == 0) refuse(line, N_("impédance de référence en trop."));
      r.referenceValues.push_back(numberOf(token, line));
      --r.referencesWanted;
    }
  } else if (keyword == "network data") {
    if (r.ports == 0) refuse(line, N_("[Network Data] avant [Number of Ports]."));
    if (!r.optionsSeen) refuse(line, N_("[Network Data] avant la ligne d'options « # »."));
    r.inNetworkData = true;
  } else if (keyword == "noise data") {
    r.inNetworkData = false;
    r.ended = true;
  } else if (keyword == "end") {
    r.inNetworkData = false;
    r.ended = true;
  } else if (keyword == "begin information") {
    r.inInformation = true;
  } else {
    refuse(line, N_("mot-clé inconnu « {} »."), {shown(text.substr(0, close + 1))});
  }
}

void readDataLine(Reader& r, std::string_view text, int line) {
  if (r.version2 && !r.inNetworkData) refuse(line, N_("données hors de [Network Data]."));
  const std::vector<std::string_view> tokens = tokensOf(text);
  // Only a version 1 file without a usable name gets here with no ports, since 2.0 refuses
  // [Network Data] before [Number of Ports].
  if (r.ports == 0) {
    // A version 1 file with no port count in its name: 3 numbers a line for one port, 9 for two.
    if (tokens.size() == 3 || tokens.size() == 9) r.ports = tokens.size() == 3 ? 1 : 2;
    else
      refuse(line, N_("{} nombres sur la ligne : 3 (un port) ou 9 (deux ports) sont attendus."),
             {number(static_cast<int>(tokens.size()))});
  }
  const double frequency = numberOf(tokens[0], line) * r.options.hzPerUnit;
  // The first point always counts as rising; after that the frequency must be strictly greater.
  const bool rising = r.sweep.points.empty() || frequency > r.sweep.points.back().frequencyHz;
  // In a version 1 two-port file, the noise parameters follow the network data, starting over in frequency.
  if (!rising && !r.version2 && r.ports == 2) {
    r.ended = true;
    return;
  }
  // One frequency plus 2·n² numbers: 3 for one port, 9 for two.
  const std::size_t wanted = 1 + 2 * std::size_t(r.ports) * std::size_t(r.ports);
  if (tokens.size() < wanted)
    refuse(line, N_("il manque un nombre ({} attendus, {} lus)."), {number(int(wanted)), number(int(tokens.size()))});
  if (tokens.size() > wanted)
    refuse(line, N_("nombre en trop ({} attendus, {} lus)."), {number(int(wanted)), number(int(tokens.size()))});
  std::vector<std::complex<double>> values;
  for (std::size_t i = 1; i < wanted; i += 2)
    values.push_back(complexOf(numberOf(tokens[i], line), numberOf(tokens[i + 1], line), r.options.format));
  // These checks come after every number on the line is parsed, so an unreadable number is
  // reported first.
  if (frequency < 0) refuse(line, N_("fréquence négative."));
  if (!rising) refuse(line, N_("la fréquence ne croît pas (« {} »)."), {shown(tokens[0])});
  // Version 1 writes Z and Y normalised to 1; version 2.0 writes them in ohms and siemens against
  // each port's reference.
  const std::complex<double> s11 = reflectionOf(values, r.options.parameter, !r.version2, r.referenceOhm);
  if (!std::isfinite(s11.real()) || !std::isfinite(s11.imag()))
    refuse(line, N_("point sans coefficient de réflexion fini."));
  r.sweep.points.push_back({frequency, s11});
}

void readLine(Reader& r, std::string_view text, int line) {
  // '!' starts a comment that runs to the end of the line.
  if (const std::size_t bang = text.find('!'); bang != std::string_view::npos) text = text.substr(0, bang);
  std::size_t start = 0;
  while (start < text.size() && isSpace(text[start])) ++start;
  text = text.substr(start);
  if (text.empty()) return;
  if (r.ended) {
    if (r.version2 && text[0] == '[' && !r.inInformation) {
      // With no ']', find gives npos, npos + 1 wraps to 0 and the keyword is empty, so the line is
      // ignored.
      const std::string keyword = lowered(text.substr(0, text.find(']') + 1));
      if (keyword == "[end]" || keyword == "[begin information]" || keyword == "[end information]")
        readKeyword(r, text, line);
    }
    return;
  }
  if (r.inInformation) {
    if (text[0] == '[') readKeyword(r, text, line);
    return;
  }
  // Pending [Reference] values take priority: a plain line supplies them instead of data.
  if (r.referencesWanted > 0 && text[0] != '[' && text[0] != '#') {
    for (std::string_view token : tokensOf(text)) {
      if (r.referencesWanted == 0) refuse(line, N_("impédance de référence en trop."));
      r.referenceValues.push_back(numberOf(token, line));
      --r.referencesWanted;
    }
    return;
  }
  // A keyword or option line cannot come while reference values are still due.
  if (r.referencesWanted > 0) refuse(line, N_("il manque une impédance de référence."));
  if (text[0] == '[') return readKeyword(r, text, line);
  if (text[0] == '#') {
    // Only the first option line counts.
    if (!r.optionsSeen) readOptionLine(text, line, r.options);
    r.optionsSeen = true;
    return;
  }
  // The references are fixed at the first data point: the option line's R for both ports,
  // overridden by any [Reference] values, of which the first two count.
  if (r.sweep.points.empty()) {
    r.referenceOhm = {r.options.referenceOhm, r.options.referenceOhm};
    for (std::size_t i = 0; i < r.referenceValues.size() && i < 2; ++i) {
      if (r.referenceValues[i] <= 0) refuse(line, N_("impédance de référence nulle ou négative."));
      r.referenceOhm[i] = r.referenceValues[i];
    }
  }
  readDataLine(r, text, line);
}

// Bytes no text file holds: NUL and the control characters but tab, line ends and form feed.
bool isBinary(unsigned char c) { return (c < 32 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 127; }

}  // namespace

// A name's extension of three to five characters, "s", digits, "p", gives the digits: "S2P" gives
// 2, and "s12p" gives 12, which requirePorts later refuses. Any other extension gives nothing.
std::optional<int> portCountOfFileName(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string extension = lowered(fileName.substr(dot + 1));
  if (extension.size() < 3 || extension.size() > 5 || extension.front() != 's' || extension.back() != 'p')
    return std::nullopt;
  int ports = 0;
  for (char c : std::string_view(extension).substr(1, extension.size() - 2)) {
    if (c < '0' || c > '9') return std::nullopt;
    ports = ports * 10 + (c - '0');
  }
  return ports;
}

std::variant<MeasuredSweep, ReadRefusal> readTouchstone(std::string_view bytes, std::optional<int> namedPorts) {
  try {
    Reader r;
    int line = 0;
    std::size_t start = 0;
    bool anyText = false;
    while (start < bytes.size()) {
      // The last line may have no '\n'; it then ends at the end of the bytes.
      const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
      const std::string_view text = bytes.substr(start, end - start);
      ++line;
      // The whole line is checked, so binary bytes inside a comment are refused too.
      for (char c : text)
        if (isBinary(static_cast<unsigned char>(c)))
          refuse(line, N_("octets binaires : ce n'est pas un fichier Touchstone."));
      std::string_view content = text.substr(0, text.find('!'));
      // Blank and comment-only lines neither become the first line nor reach readLine.
      if (tokensOf(content).empty()) {
        start = end + 1;
        continue;
      }
      if (!anyText) {
        r.lastLine = line;
        anyText = true;
        // Version 1 takes its port count from the file's name; version 2 from its keyword.
        if (!(content.find('[') != std::string_view::npos && lowered(content).find("[version]") != std::string::npos) &&
            namedPorts)
          requirePorts(r, *namedPorts, line);
      }
      readLine(r, text, line);
      start = end + 1;
    }
    if (!anyText) refuse(0, N_("fichier vide."));
    // Only [End] or [Noise Data] clears inNetworkData, so a 2.0 file must close its network data.
    if (r.version2 && r.inNetworkData) refuse(line, N_("fichier 2.0 sans [End]."));
    if (r.sweep.points.empty()) refuse(0, N_("aucun point de mesure."));
    if (r.declaredFrequencies && *r.declaredFrequencies != static_cast<long>(r.sweep.points.size()))
      refuse(0, N_("[Number of Frequencies] annonce {} fréquences, le fichier en donne {}."),
             {std::to_string(*r.declaredFrequencies), std::to_string(r.sweep.points.size())});
    r.sweep.ports = r.ports;
    // The sweep reports port 1's reference only.
    r.sweep.referenceOhm = r.referenceOhm[0];
    return r.sweep;
  } catch (const Refused& refused) {
    return refused.refusal;
  }
}

}  // namespace touchstone
