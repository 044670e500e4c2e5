// The one place the command line reaches into the Yagi designer: the dialogue's checks, the
// design computation and the result stages that write the results file.
#include <stdlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>

#include "export/number_text.h"
#include "cli/scripted_platform.h"
#include "cli/yagi_command.h"
#include "console/console.h"
#include "console/number_format.h"
#include "shell/bands.h"
#include "shell/units.h"
#include "text/cp437.h"
#include "yagi/criteria.h"
#include "yagi/design.h"
#include "yagi/design_computation.h"
#include "yagi/design_inputs.h"
#include "yagi/result_screens.h"

using namespace cp437::literals;

namespace app {

namespace {

// The limits the dialogue's checks apply, for the messages.
constexpr double thickestElementWl = 0.36;
// This limit appears only in the refusal text shown when computeDesignValues returns false.
constexpr double longestBoomWl = 18;

// Band names as the antenna details show them, in the order of shell::bands.
constexpr std::array<std::string_view, shell::bandCount> bandNames = {"6 m",   "2 m",   "1.25 m", "70 cm",
                                                                      "33 cm", "23 cm", "21 cm",  "13 cm"};

// Spaces at either end of the console-formatted number are stripped, so it sits tightly in
// messages such as "(12.5 mm)".
std::string numberText(float value) {
  std::string text = console::formatFreeNumber(value);
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string unitText(LengthUnits units) { return units == LengthUnits::inches ? " pouce(s)" : " mm"; }

// Refusal texts are built in CP437 from the _cp437 literals and converted to UTF-8 only here.
InputRefusal refusal(const std::string& cp437Text) { return InputRefusal{utf8Of(cp437Text)}; }

// Maps the dialogue's mounting answer to a correction code. Any other answer, 2 for instance,
// gives 0, and with 0 no boom correction is computed.
int mountingCodeOf(int mounting) {
  switch (mounting) {
    case 1: return 2;  // insulated, through the boom: half the correction
    case 3: return 1;  // not insulated, on the boom: the whole correction
    default: return 0;
  }
}

// The design dialogue's answers applied in its order and with its checks, then the criteria
// screen's boom limit and the computation's boom length limit.
std::optional<InputRefusal> prepareDesign(const YagiCommandInputs& in, yagi::YagiDesign& d) {
  const float frequencyMhz = in.frequencyMhz;
  // The checks follow the dialogue's order and the first failure returns its refusal. Fields set
  // before a failure stay in d, but callers discard d on refusal.
  if (!yagi::isAcceptedDesignFrequency(frequencyMhz))
    return refusal(std::string("fréquence refusée ("_cp437) + numberText(frequencyMhz) +
                   std::string(" MHz) : elle doit être supérieure à 0 et au plus 2310 MHz."_cp437));
  yagi::setCentreFrequency(d, frequencyMhz);

  d.elementCount = in.elementCount;
  // elementCount is a float. A count above 48 gets its own message first, and the general check
  // then refuses the rest; 2.5 passes the first test and fails the second.
  if (d.elementCount > float(yagi::maxElementCount))
    return refusal(std::string("trop d'éléments ("_cp437) + numberText(d.elementCount) + std::string(") : 48 au plus."_cp437));
  if (!yagi::isAcceptedElementCount(d.elementCount))
    return refusal(std::string("nombre d'éléments refusé ("_cp437) + numberText(d.elementCount) +
                   std::string(") : un nombre entier de 2 à 48 est demandé."_cp437));

  // Messages are built only on failure. The limit is 0.36 times the wavelength, so a 2000 mm
  // wavelength gives 720 mm.
  const auto tooThick = [&] {
    return refusal(std::string("diamètre des éléments refusé ("_cp437) + numberText(in.elementDiameter) + unitText(in.units) +
                   std::string(") : il doit rester sous 0.36 longueur d'onde, soit "_cp437) +
                   numberText(static_cast<float>(thickestElementWl * double(d.wavelengthMm))) + std::string(" mm à "_cp437) +
                   numberText(frequencyMhz) + " MHz.");
  };
  const auto notPositive = [&](std::string_view what, float value) {
    return refusal(std::string(what) + std::string(" refusé ("_cp437) + numberText(value) + unitText(in.units) +
                   std::string(") : il doit être supérieur à 0."_cp437));
  };
  // "M" and "A" match the unit answers scripted for the results dialogue. In inches the typed
  // figures go to the *Inch fields, and millimetres go to the computation.
  if (in.units == LengthUnits::millimetres) {
    d.inputUnits = "M";
    d.elementDiameterMm = in.elementDiameter;
    if (in.elementDiameter <= 0) return notPositive(std::string("diamètre des éléments"_cp437), in.elementDiameter);
    yagi::setElementDiameter(d, in.elementDiameter);
    if (!yagi::isAcceptedElementDiameter(d)) return tooThick();
    d.boomDiameterMm = in.boomDiameter;
    if (d.boomDiameterMm <= 0) return notPositive(std::string("diamètre du boom"_cp437), in.boomDiameter);
  } else {
    d.inputUnits = "A";
    d.elementDiameterInch = in.elementDiameter;
    if (in.elementDiameter <= 0) return notPositive(std::string("diamètre des éléments"_cp437), in.elementDiameter);
    // The conversion runs in double and is narrowed to float only at the end.
    yagi::setElementDiameter(d, static_cast<float>(double(in.elementDiameter) * double(shell::mmPerInch)));
    if (!yagi::isAcceptedElementDiameter(d)) return tooThick();
    d.boomDiameterInch = in.boomDiameter;
    if (d.boomDiameterInch <= 0) return notPositive(std::string("diamètre du boom"_cp437), in.boomDiameter);
    d.boomDiameterMm = static_cast<float>(double(in.boomDiameter) * double(shell::mmPerInch));
    // A huge inch value can overflow to infinity when narrowed to float; it is refused as too
    // large rather than passed to the boom correction.
    if (!std::isfinite(d.boomDiameterMm))
      return refusal(std::string("diamètre du boom refusé ("_cp437) + numberText(in.boomDiameter) + unitText(in.units) +
                     std::string(") : trop grand."_cp437));
  }

  // mountingChoice keeps the raw answer as text, while mountingCode drives the correction.
  d.mountingChoice = std::to_string(in.mounting);
  d.mountingCode = mountingCodeOf(in.mounting);
  if (d.mountingCode != 0) {
    yagi::computeBoomCorrection(d);
    // The boom correction is computed for codes 1 and 2 only. Its diameter in wavelengths must be
    // strictly below boomLimitWl; the message states the limit in mm at this frequency.
    if (!(d.boomDiameterWl < yagi::boomLimitWl))
      return refusal(std::string("diamètre du boom trop grand pour la correction ("_cp437) + numberText(d.boomDiameterMm) +
                     std::string(" mm) : il doit rester sous 0.07 longueur d'onde, soit "_cp437) +
                     numberText(yagi::band::maxBoomMm(frequencyMhz)) + std::string(" mm à "_cp437) +
                     numberText(frequencyMhz) + std::string(" MHz."_cp437));
  }
  // Runs with the reference spacing; a false return is reported as a boom longer than
  // longestBoomWl.
  if (!yagi::computeDesignValues(d, yagi::referenceSpacingMm))
    return refusal(std::string("boom de plus de "_cp437) + numberText(float(longestBoomWl)) +
                   std::string(" longueurs d'onde : trop d'éléments pour cette méthode."_cp437));
  return std::nullopt;
}

// Indices are 1-based: 1 is the reflector, 2 the driven element, and 5 gives "director3".
std::string elementName(int index) {
  if (index == 1) return "reflector";
  if (index == 2) return "driven";
  return "director" + std::to_string(index - 2);
}

YagiSummary summarise(const YagiCommandInputs& in, const yagi::YagiDesign& d) {
  YagiSummary s;
  s.frequencyMhz = d.centreFrequencyMhz;
  s.elementCount = yagi::listedElementCount(d);
  s.units = in.units;
  s.elementDiameterMm = d.elementDiameterMm;
  s.boomDiameterMm = d.boomDiameterMm;
  s.mounting = in.mounting;
  s.wavelengthMm = d.wavelengthMm;
  s.boomCorrectionMm = d.boomCorrectionMm;
  s.gainDbd = d.gainDbd;
  s.beamWidthHorizontalDeg = d.beamWidthHorizontalDeg;
  s.beamWidthVerticalDeg = d.beamWidthVerticalDeg;
  s.boomLengthMm = d.boomLengthMm;
  s.boomLengthWavelengths = d.boomLengthWl;
  // As the antenna details compute them.
  const double wavelengthM = d.wavelengthM;
  const auto stackingMm = [&](float beamWidthDeg) {
    // Stacking distance is wavelength × 51 / beam width, so a 2 m wavelength and a 51° width give
    // 2000 mm. The metre value is narrowed to float before being scaled to millimetres.
    const float stackingM = static_cast<float>(wavelengthM * (51.0 / double(beamWidthDeg)));
    return static_cast<float>(double(stackingM) * 1000.0);
  };
  s.stackingHorizontalMm = stackingMm(d.beamWidthHorizontalDeg);
  s.stackingVerticalMm = stackingMm(d.beamWidthVerticalDeg);
  // Bandwidth is 1.4% of the centre: 144 MHz gives about 2.016 MHz. The float constant is widened
  // to double, so the factor is not exactly 0.014.
  s.bandwidthMhz = static_cast<float>(double(d.centreFrequencyMhz) * double(0.014f));
  // Tolerance is 0.3% of the wavelength: a 2 m wavelength gives 6 mm.
  s.toleranceMm = static_cast<float>(wavelengthM * 1000.0 * double(0.003f));
  // band stays unset when the centre frequency is in no listed band.
  if (const auto band = shell::findBand(d.centreFrequencyMhz)) s.band = std::string(bandNames[*band]);

  // The same computation without the boom correction gives the electrical lengths.
  yagi::YagiDesign free = d;
  // Only the copy loses the correction; d is const and keeps the corrected lengths.
  free.mountingCode = 0;
  yagi::computeElementLengths(free);
  float positionMm = 0;
  // Arrays are read at indices 1 to elementCount. The reflector sits at 0 and each later position
  // adds spacingMm[i − 1]: spacings 400 and 300 give 0, 400, 700.
  for (int i = 1; i <= s.elementCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    ElementResult e;
    e.name = elementName(i);
    e.lengthMm = d.elementLengthMm[at];
    e.electricalLengthMm = free.elementLengthMm[at];
    if (i > 1) {
      e.spacingMm = d.spacingMm[at - 1];
      positionMm = static_cast<float>(double(positionMm) + double(*e.spacingMm));
    }
    e.positionMm = positionMm;
    s.elements.push_back(e);
  }
  return s;
}

#ifdef _WIN32
// Windows has no mkdtemp: random names under the base until one is new (create_directory fails on
// a name already there).
bool makeFreshFolder(const std::filesystem::path& base, std::filesystem::path& folder) {
  // Up to 100 random names are tried. A folder already there returns false with no error, so the
  // loop tries again; any real error stops at once.
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    // Masked to 24 bits and printed as six hex digits, such as "00a3f1".
    std::snprintf(suffix, sizeof suffix, "%06x", static_cast<unsigned>(random() & 0xffffffu));
    std::filesystem::path candidate = base / ("yagoplan-" + std::string(suffix));
    std::error_code error;
    if (std::filesystem::create_directory(candidate, error)) {
      folder = candidate;
      return true;
    }
    if (error) return false;
  }
  return false;
}
#else
bool makeFreshFolder(const std::filesystem::path& base, std::filesystem::path& folder) {
  std::string pattern = (base / "yagoplan-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer and creates the folder, so the folder's path is the
  // altered pattern.
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  folder = pattern;
  return true;
}
#endif

// A private folder for the results file, removed on every way out.
class TemporaryFolder {
 public:
  // Falls back to /tmp when the temp directory cannot be found, is over 200 characters, or
  // contains a quote.
  TemporaryFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    // The name is typed at a 255-character prompt and quoted: keep it short and quote-free.
    if (error || base.native().size() > 200 || base.native().find('"') != std::filesystem::path::string_type::npos)
      base = "/tmp";
    // Construction throws if no folder can be made, so every object holds a folder that the
    // destructor removes with its contents, errors ignored.
    if (!makeFreshFolder(base, path_))
      throw std::runtime_error(utf8Of(std::string("impossible de créer un dossier temporaire"_cp437)));
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted so each folder is removed once.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The file name as typed at the prompt. On Windows the results file's name is CP437 (made
// UTF-16 when opened), so the wide path is brought to CP437 rather than the ANSI code page.
std::string typedNameOf(const std::filesystem::path& path) {
#ifdef _WIN32
  std::string name;
  for (wchar_t c : path.native()) {
    // Each UTF-16 unit is mapped on its own to a CP437 byte. A character CP437 lacks cannot be
    // typed at the prompt, so the folder is refused.
    const std::optional<std::uint8_t> byte = cp437::byteOf(static_cast<char32_t>(c));
    if (!byte) throw std::runtime_error(utf8Of(std::string("impossible de créer un dossier temporaire"_cp437)));
    name.push_back(static_cast<char>(*byte));
  }
  return name;
#else
  return path.string();
#endif
}

// CP437 with CR LF to UTF-8 with LF; the header's date and time and file name are left out.
std::string convertResultsFile(const std::string& bytes) {
  // Decodes to UTF-8 first, then drops every CR, so CR LF becomes LF and a stray CR also goes.
  std::string text = utf8Of(bytes);
  std::string lines;
  for (char c : text)
    if (c != '\r') lines.push_back(c);
  // Header: empty line, program line with the date and time, empty line, file name, empty line.
  std::size_t pos = 0;
  // Skips the five header lines. With fewer than five newlines pos ends at npos and the file is
  // refused as incomplete, as an empty file is.
  for (int line = 0; line < 5 && pos != std::string::npos; ++line) {
    pos = lines.find('\n', pos);
    if (pos != std::string::npos) ++pos;
  }
  if (pos == std::string::npos) throw std::runtime_error(utf8Of(std::string("fichier de résultats incomplet"_cp437)));
  // The dropped header is replaced by a fixed one: empty line, program line, empty line, with no
  // date, time or file name.
  return "\n       Programme - YAGOPLAN\n\n" + lines.substr(pos);
}

}  // namespace

// The refusal is returned as a value; the results path below throws it instead.
std::variant<YagiSummary, InputRefusal> designYagi(const YagiCommandInputs& inputs) {
  yagi::YagiDesign design{};
  if (auto refused = prepareDesign(inputs, design)) return *refused;
  return summarise(inputs, design);
}

std::string writeYagiResultsText(const YagiCommandInputs& inputs) {
  yagi::YagiDesign design{};
  if (auto refused = prepareDesign(inputs, design)) throw std::runtime_error(refused->message);

  TemporaryFolder folder;
  // The name is typed without an extension; the file is read back as "resultats.txt".
  const std::string name = typedNameOf(folder.path() / "resultats");
  const bool metric = inputs.units == LengthUnits::millimetres;
  // Each entry pairs a text from a prompt with the keystrokes answered to it. The file name is
  // quoted, and every answer ends with CR as Enter.
  ScriptedPlatform platform({
      {"Nom du FICHIER", "\"" + name + "\"\r"},
      {"avec protub", inputs.shoulderText ? "O\r" : "N\r"},
      {"Lesquelles souhaitez-vous utiliser", metric ? "M\r" : "A\r"},
      {"paulement", inputs.shoulderText.value_or("") + "\r"},
  });
  console::Console con(platform);

  bool completed = false;
  try {
    using Stage = shell::ResultsOutcome (*)(console::Console&, yagi::YagiDesign&);
    // Stages run in order and stop at the first one that does not return proceed. The run succeeds
    // only if all of them proceed and the boom length screen then exits to the main menu.
    constexpr Stage stages[] = {yagi::computeDesign,       yagi::askToSaveResults,   yagi::showAntennaDetails,
                                yagi::showElementLengths,  yagi::showElementSpacing, yagi::showProgressiveSpacing};
    bool proceeded = true;
    for (Stage stage : stages) {
      if (stage(con, design) != shell::ResultsOutcome::proceed) {
        proceeded = false;
        break;
      }
    }
    completed = proceeded && yagi::showRequiredBoomLength(con, design) == shell::SectionExit::toMainMenu;
  } catch (const console::ProgramEnded&) {
    completed = false;
  }
  // Files are closed on every way out of the try, before the run is judged and the file is read
  // back.
  con.closeAllFiles();
  // Even a completed run fails if an error box was shown; the first line of the first box is added
  // to the reason.
  if (!completed || platform.showedErrorBox()) {
    std::string reason = utf8Of(std::string("écriture des résultats interrompue"_cp437));
    if (!platform.errorBoxLines().empty()) reason += " (" + utf8Of(platform.errorBoxLines().front()) + ")";
    throw std::runtime_error(reason);
  }

  // Read in binary so the CR bytes reach convertResultsFile. A missing file yields no bytes and is
  // refused there as incomplete.
  std::ifstream file(folder.path() / "resultats.txt", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return convertResultsFile(bytes);
}

}  // namespace app
