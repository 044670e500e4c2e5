/*
 * Writes a stacked array of Yagis three ways: JSON, a CSV with one row per antenna, and a French
 * text sheet. The JSON holds the antenna positions, the harness, the workshop cut list, optional
 * solver figures and the single Yagi's JSON nested under "yagi". harnessCablesOf feeds both the
 * JSON cut list and the text cut list, so both give the feed lines first and then the divider. The
 * layout decides which spacing distances are written. Warnings are kept in CP437 and converted to
 * UTF-8 when written, and the text sheet first passes them through translatedWarningsOf.
 */
#include "export/stack_writers.h"

#include <algorithm>
#include <cmath>

#include "export/format/element_names.h"
#include "export/format/json_writer.h"
#include "export/format/number_text.h"
#include "export/format/translated_text.h"
#include "model/feed/coax_balun_design.h"
#include "model/number_format.h"
#include "model/units.h"
#include "model/yagi/design_warnings.h"
#include "text/cp437.h"
#include "text/translation.h"
#include "text/trim.h"

using namespace cp437::literals;

namespace exports {

namespace {

// The single Yagi's JSON nested one level down.
std::string nested(const std::string& json) {
  // After every newline except a final one, two spaces are inserted, so each line after the first
  // moves one level in. Trailing newlines and spaces are then dropped. For example, "{\n  \"a\":
  // 1\n}\n" becomes "{\n    \"a\": 1\n  }".
  std::string text;
  for (std::size_t i = 0; i < json.size(); ++i) {
    text += json[i];
    if (json[i] == '\n' && i + 1 < json.size()) text += "  ";
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// This is the float twin of the formatter used throughout this file; the picture's padding is
// trimmed.
std::string figure(float value, const char* picture = "#######.##") {
  return std::string(text::trimSpaces(model::formatPicture(picture, value)));
}

// The array's and one Yagi's antenna temperature and G/T at the chosen elevation.
std::string noiseText(const NoiseFigures& array, const NoiseFigures& single) {
  // Sky temperature, earth temperature and elevation are taken from the array's figures only. The
  // single Yagi adds just its antenna temperature and G/T. The line end of each message is
  // appended here.
  std::string text = utf8Message(N_("  Ciel {} K, sol {} K, élévation {}°"),
                                 {figure(array.skyTemperatureK, "#####.#"), figure(array.earthTemperatureK, "#####.#"),
                                  figure(array.chosen.elevationDeg, "##.#")}) +
                     "\n";
  text += utf8Message(N_("  Température du groupement ............. {} K"),
                      {figure(array.chosen.antennaTemperatureK, "#####.#")}) +
          "\n";
  text += utf8Message(N_("  G/T du groupement ..................... {} dB/K"), {figure(array.chosen.gOverTDb)}) + "\n";
  text += utf8Message(N_("  Température d'une antenne seule ....... {} K"),
                      {figure(single.chosen.antennaTemperatureK, "#####.#")}) +
          "\n";
  text += utf8Message(N_("  G/T d'une antenne seule ............... {} dB/K"), {figure(single.chosen.gOverTDb)}) + "\n";
  return text;
}

// "1538.79 mm", and its inches for an inch design.
std::string lengthText(float mm, bool inches) {
  // Millimetres are always written; the inch figure, with three decimals, is appended only for an
  // inch design.
  return figure(mm) + " mm" +
         (inches ? utf8Message(N_(" = {} pouces"), {figure(model::inchesOf(mm), "#####.###")}) : std::string());
}

std::string describeLayout(const yagi::StackInputs& in) {
  // The square case breaks out to the final return, which therefore also covers any value the
  // switch does not list.
  switch (in.layout) {
    case yagi::StackLayout::horizontal: return utf8Message(N_("côte à côte, le long des éléments"));
    case yagi::StackLayout::vertical: return utf8Message(N_("l'une au-dessus de l'autre"));
    case yagi::StackLayout::square: break;
  }
  return utf8Message(N_("en carré, deux côte à côte sur deux étages"));
}

// A CSV field: as it is, or quoted with its quotes doubled when it holds a comma or a quote.
std::string csvField(const std::string& text) {
  // A newline also causes quoting. For example, say "hi", ok becomes "say ""hi"", ok" inside
  // quotes.
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string namesJson(const std::vector<std::size_t>& elements, int depth) {
  JsonArray names(depth);
  // Each element index is turned into its key through elementKeyOf and written as a JSON string.
  for (std::size_t i : elements) names.raw(jsonString(elementKeyOf(static_cast<int>(i))));
  return names.close();
}

float totalMmOf(const HarnessCable& cable) { return static_cast<float>(cable.count * double(cable.lengthMm)); }

// The array's cut list: the stock rods of every Yagi, each cut by the nested Yagi's plan, and the
// harness's lines.
std::string workshopJson(const StackedArray& a) {
  const yagi::Workshop& w = a.workshop;
  const int count = a.inputs.count;
  JsonArray cables(2);
  // The depths follow the nesting: 1 for the workshop object, 2 for its cables array, 3 for each
  // entry.
  for (const HarnessCable& cable : harnessCablesOf(a)) {
    JsonObject entry(3);
    entry.string("kind", cable.airLine ? "airLine" : "coax")
        .integer("count", cable.count)
        .number("lengthMm", cable.lengthMm)
        .number("totalMm", totalMmOf(cable))
        .number("impedanceOhm", cable.impedanceOhm)
        .number("velocityFactor", cable.velocityFactor);
    cables.raw(entry.close());
  }
  JsonObject workshop(1);
  workshop.integer("yagiCount", count)
      .number("stockLengthMm", w.inputs.stockLengthMm)
      .number("kerfMm", w.inputs.kerfMm)
      .integer("rodsPerYagi", static_cast<long>(w.cuts.rods.size()))
      .integer("rodCount", static_cast<long>(count * w.cuts.rods.size()))
      .raw("joinedPerYagi", namesJson(w.cuts.joined, 2))
      .raw("cables", cables.close());
  return workshop.close();
}

// Each Yagi's cut plan, the rods to buy for all of them, and the harness's lines.
std::string cutListText(const StackedArray& a) {
  const yagi::Workshop& w = a.workshop;
  const bool inches = a.design.inputs.units == model::LengthUnit::inches;
  // This is one Yagi's rod count; the "en tout" line multiplies it by the number of antennas.
  const std::size_t rods = w.cuts.rods.size();
  std::string text = "\n" + utf8Line(N_("  LISTE DE COUPE"));
  text += utf8Line(N_("  Chaque antenne, barres de {}, trait de scie de {} par coupe :"),
                   {lengthText(w.inputs.stockLengthMm, inches), lengthText(w.inputs.kerfMm, inches)});
  // Rods are numbered from 1. Each line lists the elements cut from that rod and the offcut left.
  for (std::size_t r = 0; r < rods; ++r)
    text +=
        utf8Line(N_("    barre {} : {} ; chute {}"), {std::to_string(r + 1), elementShortNamesOf(w.cuts.rods[r].pieces),
                                                      lengthText(w.cuts.rods[r].offcutMm, inches)});
  // Elements longer than a stock rod get their own line, and only when there are any.
  if (!w.cuts.joined.empty())
    text += utf8Line(N_("    plus longs que la barre, à abouter : {}"), {elementShortNamesOf(w.cuts.joined)});
  text += utf8Line(N_("  Barres à acheter ...................... {} par antenne, {} en tout"),
                   {std::to_string(rods), std::to_string(a.inputs.count * rods)});
  for (const HarnessCable& cable : harnessCablesOf(a)) {
    const std::string length = lengthText(cable.lengthMm, inches);
    // A total is shown only when there is more than one cable. Four feed lines give "4 x 1538.79
    // mm = 6155.16 mm", while the single divider gives just "1 x …".
    const std::string lengths =
        cable.count > 1 ? utf8Message(N_("{} x {} = {}"),
                                      {std::to_string(cable.count), length, lengthText(totalMmOf(cable), inches)})
                        : utf8Message(N_("{} x {}"), {std::to_string(cable.count), length});
    // airLine selects the coupler heading; every other cable gets the feed-line heading.
    text += utf8Line(
        cable.airLine ? N_("  Coupleur, ligne à air {} ohms : {}") : N_("  Câbles d'alimentation {} ohms : {}"),
        {figure(cable.impedanceOhm), lengths});
  }
  return text;
}

}  // namespace

// The list has two entries in a fixed order. First come the feed lines, one per antenna, with the
// impedance and velocity factor from the inputs. Then comes the single air-line divider, whose
// velocity factor is 1.
std::vector<HarnessCable> harnessCablesOf(const StackedArray& a) {
  const yagi::Harness& h = a.harness;
  return {{false, a.inputs.count, h.lineLengthMm, float(a.inputs.lineImpedanceOhm), a.inputs.velocityFactor},
          {true, 1, h.dividerLengthMm, h.dividerImpedanceOhm, 1}};
}

std::string quarterWavesText(int quarterWaves) {
  // The singular form is used only for exactly 1, so 0 takes the plural.
  return text::filledMessage(quarterWaves == 1 ? _("{} quart d'onde") : _("{} quarts d'onde"),
                             {std::to_string(quarterWaves)});
}

// square is also the fallback for any value the switch does not list.
const char* layoutNameOf(yagi::StackLayout layout) {
  switch (layout) {
    case yagi::StackLayout::horizontal: return "horizontal";
    case yagi::StackLayout::vertical: return "vertical";
    case yagi::StackLayout::square: break;
  }
  return "square";
}

// The square layout uses both distances; horizontal uses only the horizontal one, and vertical
// only the vertical one.
bool usesHorizontalDistance(yagi::StackLayout layout) { return layout != yagi::StackLayout::vertical; }
bool usesVerticalDistance(yagi::StackLayout layout) { return layout != yagi::StackLayout::horizontal; }

// The design's warnings are recomputed, and each stored warning is matched against them by exact
// text. A match is translated from its DesignWarning. Otherwise the stored warning is compared
// with the French low-velocity-factor warning for the inputs' factor, and a match is rebuilt from
// the translated pattern. Anything else is kept as it is, so the order and count stay the same.
std::vector<std::string> translatedWarningsOf(const StackedArray& a) {
  const std::vector<yagi::DesignWarning> designWarnings = yagi::designWarnings(a.design);
  std::vector<std::string> warnings;
  for (const std::string& warning : a.warnings) {
    const auto own = std::find_if(designWarnings.begin(), designWarnings.end(),
                                  [&](const yagi::DesignWarning& w) { return w.message == warning; });
    if (own != designWarnings.end()) warnings.push_back(translatedWarning(*own));
    else if (warning == feed::lowVelocityFactorWarning(a.inputs.velocityFactor))
      warnings.push_back(
          feed::lowVelocityFactorWarning(a.inputs.velocityFactor, text::translated(feed::lowVelocityFactorPattern())));
    else warnings.push_back(warning);
  }
  return warnings;
}

std::string writeStackJson(const StackedArray& a, const std::string& yagiJson) {
  const yagi::StackInputs& in = a.inputs;
  JsonArray antennas(1);
  // There is one object per position returned by stackPositionsOf, each holding its y and z in
  // millimetres.
  for (const yagi::StackPosition& p : yagi::stackPositionsOf(in)) {
    JsonObject antenna(2);
    antenna.number("yMm", p.yMm).number("zMm", p.zMm);
    antennas.raw(antenna.close());
  }
  const yagi::Harness& h = a.harness;
  JsonObject harness(1);
  harness.number("reachMm", h.reachMm)
      .number("lineLengthMm", h.lineLengthMm)
      .integer("lineQuarterWaves", h.lineQuarterWaves)
      .number("dividerImpedanceOhm", h.dividerImpedanceOhm)
      .number("dividerLengthMm", h.dividerLengthMm)
      .number("dividerInnerMm", h.dividerInnerMm)
      .number("dividerRoundOuterMm", h.dividerRoundOuterMm)
      .number("dividerSquareOuterMm", h.dividerSquareOuterMm);
  JsonObject array;
  array.number("frequencyMhz", a.design.inputs.centreFrequencyMhz)
      .integer("elementCount", a.design.inputs.elementCount)
      .integer("count", in.count)
      .string("layout", layoutNameOf(in.layout));
  // An unused distance is written as null, so both keys are present whatever the layout.
  if (usesHorizontalDistance(in.layout)) array.number("distanceHorizontalMm", in.distanceHorizontalMm);
  else array.null("distanceHorizontalMm");
  if (usesVerticalDistance(in.layout)) array.number("distanceVerticalMm", in.distanceVerticalMm);
  else array.null("distanceVerticalMm");
  array.integer("lineImpedanceOhm", in.lineImpedanceOhm)
      .number("velocityFactor", in.velocityFactor)
      .raw("antennas", antennas.close())
      .raw("harness", harness.close())
      .raw("workshop", workshopJson(a));
  // Without solver results the "solver" key is left out entirely.
  if (a.solver) {
    const ArraySolver& s = *a.solver;
    JsonArray scan(2);
    for (const ArrayScanPoint& point : s.scan) {
      JsonObject entry(3);
      entry.string("plane", point.vertical ? "vertical" : "horizontal")
          .number("distanceMm", point.distanceMm)
          .number("gainDbi", point.gainDbi)
          .number("sideLobeDb", point.sideLobeDb);
      scan.raw(entry.close());
    }
    JsonObject solver(1);
    solver.number("gainDbi", s.gainDbi)
        .number("singleGainDbi", s.singleGainDbi)
        .number("stackingGainDb", s.stackingGainDb())
        .number("beamWidthEDeg", s.beamWidthEDeg)
        .number("beamWidthHDeg", s.beamWidthHDeg)
        .number("sideLobeDb", s.sideLobeDb)
        .raw("scan", scan.close());
    // Each noise block is written on its own whenever it is present; the text sheet needs both.
    if (s.noise) solver.raw("noise", noiseJson(*s.noise, 2));
    if (s.singleNoise) solver.raw("singleNoise", noiseJson(*s.singleNoise, 2));
    array.raw("solver", solver.close());
  }
  // The single Yagi's JSON goes last, indented to sit inside this object.
  array.raw("yagi", nested(yagiJson));
  return array.close() + "\n";
}

std::string writeStackCsv(const StackedArray& a) {
  std::string warnings;
  // All warnings are joined once with " ; " and converted to UTF-8. The same field is repeated on
  // every row and quoted by csvField when needed.
  for (const std::string& warning : a.warnings)
    warnings += (warnings.empty() ? "" : " ; ") + cp437::textToUtf8(warning);
  std::string csv = "antenna,yMm,zMm,lineLengthMm,lineQuarterWaves,warnings\n";
  // Antennas are numbered from 1 in the order stackPositionsOf gives them.
  int number = 1;
  for (const yagi::StackPosition& p : yagi::stackPositionsOf(a.inputs))
    csv += std::to_string(number++) + "," + shortestText(p.yMm) + "," + shortestText(p.zMm) + "," +
           shortestText(a.harness.lineLengthMm) + "," + std::to_string(a.harness.lineQuarterWaves) + "," +
           csvField(warnings) + "\n";
  return csv;
}

std::string writeStackText(const StackedArray& a) {
  const yagi::StackInputs& in = a.inputs;
  const yagi::Harness& h = a.harness;
  const bool inches = a.design.inputs.units == model::LengthUnit::inches;
  std::string text =
      utf8Line(N_("GROUPEMENT DE {} ANTENNES YAGI - {} MHz"),
               {std::to_string(in.count), model::formatPlainNumber(a.design.inputs.centreFrequencyMhz)}) +
      "\n";
  text += utf8Line(N_("  {} éléments chacune, {}"), {std::to_string(a.design.inputs.elementCount), describeLayout(in)});
  if (usesHorizontalDistance(in.layout))
    text += utf8Line(N_("  Distance horizontale entre booms ...... {}"), {lengthText(in.distanceHorizontalMm, inches)});
  if (usesVerticalDistance(in.layout))
    text += utf8Line(N_("  Distance verticale entre booms ........ {}"), {lengthText(in.distanceVerticalMm, inches)});
  // "Â" has no code page 437 code: the catalogs know the heading without it, and the source
  // language writes it with it.
  constexpr std::string_view feedLinesKey = N_("  CABLES D'ALIMENTATION, tous de même longueur");
  // The literal bypasses utf8Line, so its line end is written here by hand.
  text += "\n" + (text::translated(feedLinesKey) == feedLinesKey
                      ? std::string("  CÂBLES D'ALIMENTATION, tous de même longueur\n")
                      : utf8Line(feedLinesKey));
  text += utf8Line(N_("  Impédance ............................. {} ohms"), {std::to_string(in.lineImpedanceOhm)});
  text += utf8Line(N_("  Coefficient de vélocité ............... {}"), {figure(in.velocityFactor, "#.##")});
  text += utf8Line(N_("  Longueur de chaque câble .............. {}"), {lengthText(h.lineLengthMm, inches)});
  // quarterWavesText returns CP437, so it is converted before filling the UTF-8 pattern.
  text += utf8Line(N_("  soit {} dans le câble ({} jusqu'au centre)"),
                   {cp437::textToUtf8(quarterWavesText(h.lineQuarterWaves)), lengthText(h.reachMm, inches)});
  text += "\n" + utf8Line(N_("  COUPLEUR QUART D'ONDE DANS L'AIR"));
  text += utf8Line(N_("  Impédance ............................. {} ohms"), {figure(h.dividerImpedanceOhm)});
  text += utf8Line(N_("  Longueur .............................. {}"), {lengthText(h.dividerLengthMm, inches)});
  text += utf8Line(N_("  Conducteur central rond ............... {}"), {lengthText(h.dividerInnerMm, inches)});
  text += utf8Line(N_("  Tube extérieur rond, diamètre intérieur {}"), {lengthText(h.dividerRoundOuterMm, inches)});
  text += utf8Line(N_("  ou tube carré, côté intérieur ......... {}"), {lengthText(h.dividerSquareOuterMm, inches)});
  text += cutListText(a);
  if (a.solver) {
    const ArraySolver& s = *a.solver;
    text += "\n" + utf8Line(N_("  CALCUL PAR NEC2C"));
    text += utf8Line(N_("  Gain du groupement .................... {} dBi"), {figure(s.gainDbi)});
    text += utf8Line(N_("  Gain d'une antenne seule .............. {} dBi"), {figure(s.singleGainDbi)});
    text += utf8Line(N_("  Gain de groupement .................... {} dB"), {figure(s.stackingGainDb())});
    text += utf8Line(N_("  Ouvertures à -3 dB, plans E et H ...... {}° et {}°"),
                     {figure(s.beamWidthEDeg, "###.#"), figure(s.beamWidthHDeg, "###.#")});
    text += utf8Line(N_("  Lobe secondaire le plus fort .......... {} dB"), {figure(s.sideLobeDb)});
    // Noise lines are written only when both the array's and the single Yagi's figures exist.
    if (s.noise && s.singleNoise) text += noiseText(*s.noise, *s.singleNoise);
  }
  // The heading appears only when there are warnings. Each warning is translated, converted from
  // CP437 to UTF-8 and indented by two spaces.
  if (!a.warnings.empty()) {
    text += "\n" + utf8Line(N_("  ATTENTION"));
    for (const std::string& warning : translatedWarningsOf(a)) text += "  " + cp437::textToUtf8(warning) + "\n";
  }
  return text;
}

}  // namespace exports
