/*
 * Renders a design's workshop figures twice: as a JSON object built with the JsonObject and
 * JsonArray writers, and as a text section of translated messages filled with formatted values.
 * Element indices become element keys in JSON and short names in text. Lengths go through mmText,
 * and the text adds inches only when the design's units are inches. Nested JSON writers take the
 * caller's depth plus one per level: rods and groups sit at depth + 1, their entries at depth + 2
 * and name lists at depth + 3.
 */
#include "export/workshop_writers.h"

#include "export/drawing/drawing_numbers.h"
#include "export/format/element_names.h"
#include "export/format/json_writer.h"
#include "export/format/number_text.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

// Element indices are narrowed to int for elementKeyOf, and each key is added as an already-quoted
// JSON string.
std::string namesJson(const std::vector<std::size_t>& elements, int depth) {
  JsonArray names(depth);
  for (std::size_t i : elements) names.raw(jsonString(elementKeyOf(static_cast<int>(i))));
  return names.close();
}

// "1234.56 mm", with " = 48.605 pouces" in an inch design.
std::string lengthText(const yagi::YagiDesign& d, float mm) {
  // The inch part is a translated pattern filled with inchText, so a metric design shows only the
  // millimetre figure.
  return mmText(mm) + " mm" +
         (d.inputs.units == model::LengthUnit::inches ? text::filledMessage(_(" = {} pouces"), {inchText(mm)}) : "");
}

std::string kilogramText(float kg) { return fixedText(kg, 3) + " kg"; }

}  // namespace

// The inner arrays are built first because each entry must be closed into text before an outer
// writer can take it raw.
std::string writeWorkshopJson(const yagi::Workshop& w, int depth) {
  JsonArray rods(depth + 1);
  for (const yagi::StockRod& rod : w.cuts.rods) {
    JsonObject entry(depth + 2);
    entry.raw("pieces", namesJson(rod.pieces, depth + 3)).number("offcutMm", rod.offcutMm);
    rods.raw(entry.close());
  }
  JsonArray groups(depth + 1);
  for (const yagi::LengthGroup& g : w.groups) {
    JsonObject entry(depth + 2);
    // The group's elements are copied into a vector because namesJson takes
    // std::vector<std::size_t>.
    std::vector<std::size_t> elements(g.elements.begin(), g.elements.end());
    entry.number("lengthMm", g.lengthMm).raw("elements", namesJson(elements, depth + 3)).number("totalMm", g.totalMm);
    groups.raw(entry.close());
  }
  JsonObject workshop(depth);
  // rodCount is the size of the rods array, written as an integer rather than as a number.
  workshop.number("stockLengthMm", w.inputs.stockLengthMm)
      .number("kerfMm", w.inputs.kerfMm)
      .raw("rods", rods.close())
      .raw("joined", namesJson(w.cuts.joined, depth + 1))
      .integer("rodCount", static_cast<long>(w.cuts.rods.size()))
      .raw("groups", groups.close())
      .number("totalElementLengthMm", w.totalElementLengthMm);
  // The chain stops here because the element wall is optional: a tube wall is written as a number
  // and solid elements as JSON null.
  if (w.inputs.elementWallMm) workshop.number("elementWallMm", *w.inputs.elementWallMm);
  else workshop.null("elementWallMm");
  workshop.number("boomWallMm", w.inputs.boomWallMm)
      .string("boomShape", w.inputs.boomShape == yagi::BoomShape::square ? "square" : "round")
      .number("elementsMassKg", w.elementsMassKg)
      .number("boomMassKg", w.boomMassKg)
      .number("massKg", w.massKg)
      .number("balanceFromBoomEndMm", w.balanceFromBoomEndMm)
      .number("windAreaElementsM2", w.windAreaElementsM2)
      .number("windAreaBoomM2", w.windAreaBoomM2)
      .number("windLoadN", w.windLoadN)
      .number("windSpeedKmh", w.inputs.windSpeedKmh);
  return workshop.close();
}

// The section is one string built line by line; where line() is followed by an extra "\n", a blank
// line closes that block.
std::string writeWorkshopText(const yagi::YagiDesign& d, const yagi::Workshop& w) {
  // One line of the section: a message filled with values.
  const auto line = [](std::string_view pattern, std::initializer_list<std::string_view> values = {}) {
    // Call sites mark patterns with N_, and they are translated only here, at run time, before the
    // values fill them in order.
    return text::filledMessage(text::translated(pattern), values) + "\n";
  };
  std::string t = "\n" + line(N_("ATELIER")) + "\n" + line(N_("  Perçage depuis le bout du boom (côté réflecteur) :"));
  for (int i = 0; i < yagi::listedElementCount(d); ++i) {
    const std::string name = elementShortNameOf(i);
    // Names are padded with spaces to six columns so that the lengths line up.
    t += "    " + name + std::string(6 - name.size(), ' ') + lengthText(d, d.boomPositionMm[std::size_t(i)]) + "\n";
  }
  t += line(N_("  Boom à couper : {}"), {lengthText(d, d.boomToCutMm)}) + "\n";

  t += line(N_("  Longueurs des éléments :"));
  for (const yagi::LengthGroup& g : w.groups) {
    const std::vector<std::size_t> elements(g.elements.begin(), g.elements.end());
    // The "=" total appears only for a group of two or more; for example, three 300 mm elements
    // show the 300 mm length and then the 900 mm total.
    t += "    " + std::to_string(g.elements.size()) + " x " + lengthText(d, g.lengthMm) +
         (elements.size() > 1 ? " = " + lengthText(d, g.totalMm) : "") + " (" + elementShortNamesOf(elements) + ")\n";
  }
  t += line(N_("  Longueur totale : {}"), {lengthText(d, w.totalElementLengthMm)}) + "\n";

  t += line(N_("  Plan de coupe, barres de {}, trait de scie de {} par coupe :"),
            {lengthText(d, w.inputs.stockLengthMm), lengthText(d, w.inputs.kerfMm)});
  // Rods are numbered from 1. Each rod lists its pieces and its offcut.
  for (std::size_t r = 0; r < w.cuts.rods.size(); ++r)
    t += line(N_("    barre {} : {} ; chute {}"), {std::to_string(r + 1), elementShortNamesOf(w.cuts.rods[r].pieces),
                                                   lengthText(d, w.cuts.rods[r].offcutMm)});
  // Pieces longer than a stock rod are listed separately, and only when there are any.
  if (!w.cuts.joined.empty())
    t += line(N_("    plus longs que la barre, à abouter : {}"), {elementShortNamesOf(w.cuts.joined)});
  t += line(N_("  Barres à acheter : {}"), {std::to_string(w.cuts.rods.size())}) + "\n";

  t += line(N_("  Masse (aluminium 2.70 g/cm3) : éléments {}, boom {}, total {}"),
            {kilogramText(w.elementsMassKg), kilogramText(w.boomMassKg), kilogramText(w.massKg)});
  // The tube wall is named when it is given; otherwise the elements are described as solid.
  const std::string elementStock =
      w.inputs.elementWallMm ? text::filledMessage(_("en tube de paroi {}"), {lengthText(d, *w.inputs.elementWallMm)})
                             : _("pleins");
  // The boom shape selects a whole message, not a single word, so each shape has its own
  // translation.
  t += line(w.inputs.boomShape == yagi::BoomShape::square
                ? N_("    éléments {}, boom carré de paroi {} ; isolateurs et visserie non compris")
                : N_("    éléments {}, boom rond de paroi {} ; isolateurs et visserie non compris"),
            {elementStock, lengthText(d, w.inputs.boomWallMm)});
  t += line(N_("  Point d'équilibre (fixation au mât) : {} du bout du boom (côté réflecteur)"),
            {lengthText(d, w.balanceFromBoomEndMm)}) +
       "\n";

  // Areas are printed with four decimals and the load with one.
  t += line(N_("  Vent : surface des éléments {} m², du boom {} m²"),
            {fixedText(w.windAreaElementsM2, 4), fixedText(w.windAreaBoomM2, 4)});
  t += line(N_("    charge à {} km/h : {} N"), {freeText(w.inputs.windSpeedKmh), fixedText(w.windLoadN, 1)});
  t += line(N_("    F = 1/2 x rho x v² x C x A, rho = 1.225 kg/m3, C = 1.2 (cylindres), A la plus grande des deux"));
  t += line(N_("    surfaces, vent de travers ; chiffre de comparaison et pour le rotor, pas un calcul de structure"));
  return t;
}

}  // namespace exports
