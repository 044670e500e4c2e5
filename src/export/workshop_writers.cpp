#include "export/workshop_writers.h"

#include "export/drawing/drawing_numbers.h"
#include "export/format/element_names.h"
#include "export/format/json_writer.h"
#include "export/format/number_text.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace exports {

namespace {

std::string namesJson(const std::vector<std::size_t>& elements, int depth) {
  JsonArray names(depth);
  for (std::size_t i : elements) names.raw(jsonString(elementKeyOf(static_cast<int>(i))));
  return names.close();
}

std::string shortNames(const std::vector<std::size_t>& elements) {
  std::string text;
  for (std::size_t i : elements) text += (text.empty() ? "" : ", ") + elementShortNameOf(static_cast<int>(i));
  return text;
}

// "1234.56 mm", with " = 48.605 pouces" in an inch design.
std::string lengthText(const yagi::YagiDesign& d, float mm) {
  return mmText(mm) + " mm" + (d.inputs.units == model::LengthUnit::inches ? " = " + inchText(mm) + " pouces" : "");
}

std::string kilogramText(float kg) { return fixedText(kg, 3) + " kg"; }

}  // namespace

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
    std::vector<std::size_t> elements(g.elements.begin(), g.elements.end());
    entry.number("lengthMm", g.lengthMm).raw("elements", namesJson(elements, depth + 3)).number("totalMm", g.totalMm);
    groups.raw(entry.close());
  }
  JsonObject workshop(depth);
  workshop.number("stockLengthMm", w.inputs.stockLengthMm)
      .number("kerfMm", w.inputs.kerfMm)
      .raw("rods", rods.close())
      .raw("joined", namesJson(w.cuts.joined, depth + 1))
      .integer("rodCount", static_cast<long>(w.cuts.rods.size()))
      .raw("groups", groups.close())
      .number("totalElementLengthMm", w.totalElementLengthMm);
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

std::string writeWorkshopText(const yagi::YagiDesign& d, const yagi::Workshop& w) {
  const auto s = [](std::string_view cp437) { return std::string(cp437); };
  std::string t = "\nATELIER\n\n" + s("  Perçage depuis le bout du boom (côté réflecteur) :\n"_cp437);
  for (int i = 0; i < yagi::listedElementCount(d); ++i) {
    const std::string name = elementShortNameOf(i);
    t += "    " + name + std::string(6 - name.size(), ' ') + lengthText(d, d.boomPositionMm[std::size_t(i)]) + "\n";
  }
  t += s("  Boom à couper : "_cp437) + lengthText(d, d.boomToCutMm) + "\n\n";

  t += s("  Longueurs des éléments :\n"_cp437);
  for (const yagi::LengthGroup& g : w.groups) {
    const std::vector<std::size_t> elements(g.elements.begin(), g.elements.end());
    t += "    " + std::to_string(g.elements.size()) + " x " + lengthText(d, g.lengthMm) +
         (elements.size() > 1 ? " = " + lengthText(d, g.totalMm) : "") + " (" + shortNames(elements) + ")\n";
  }
  t += "  Longueur totale : " + lengthText(d, w.totalElementLengthMm) + "\n\n";

  t += "  Plan de coupe, barres de " + lengthText(d, w.inputs.stockLengthMm) + ", trait de scie de " +
       lengthText(d, w.inputs.kerfMm) + " par coupe :\n";
  for (std::size_t r = 0; r < w.cuts.rods.size(); ++r)
    t += "    barre " + std::to_string(r + 1) + " : " + shortNames(w.cuts.rods[r].pieces) + " ; chute " +
         lengthText(d, w.cuts.rods[r].offcutMm) + "\n";
  if (!w.cuts.joined.empty())
    t += s("    plus longs que la barre, à abouter : "_cp437) + shortNames(w.cuts.joined) + "\n";
  t += s("  Barres à acheter : "_cp437) + std::to_string(w.cuts.rods.size()) + "\n\n";

  t += s("  Masse (aluminium 2.70 g/cm3) : éléments "_cp437) + kilogramText(w.elementsMassKg) + ", boom " +
       kilogramText(w.boomMassKg) + ", total " + kilogramText(w.massKg) + "\n";
  t += s("    éléments "_cp437) +
       (w.inputs.elementWallMm ? "en tube de paroi " + lengthText(d, *w.inputs.elementWallMm) : s("pleins")) +
       ", boom " + s(w.inputs.boomShape == yagi::BoomShape::square ? "carré"_cp437 : "rond") + " de paroi " +
       lengthText(d, w.inputs.boomWallMm) + " ; isolateurs et visserie non compris\n";
  t += s("  Point d'équilibre (fixation au mât) : "_cp437) + lengthText(d, w.balanceFromBoomEndMm) +
       s(" du bout du boom (côté réflecteur)\n\n"_cp437);

  t += s("  Vent : surface des éléments "_cp437) + fixedText(w.windAreaElementsM2, 4) + s(" m², du boom "_cp437) +
       fixedText(w.windAreaBoomM2, 4) + s(" m²\n"_cp437);
  t += s("    charge à "_cp437) + freeText(w.inputs.windSpeedKmh) + " km/h : " + fixedText(w.windLoadN, 1) + " N\n";
  t += s("    F = 1/2 x rho x v² x C x A, rho = 1.225 kg/m3, C = 1.2 (cylindres), A la plus grande des deux\n"_cp437);
  t += s("    surfaces, vent de travers ; chiffre de comparaison et pour le rotor, pas un calcul de structure\n"_cp437);
  return t;
}

}  // namespace exports
