/*
 * Builds the workshop panel's paragraphs from a design and its workshop figures: grouped lengths,
 * cut plan, mass and balance, and wind. It then lays out any list of paragraphs in three steps.
 * Each paragraph is word-wrapped to the column width, the wrapped lines are flowed into the fewest
 * rows that fit the columns the width holds, and each line is drawn at its row's baseline. The
 * height and drawing entry points both run columnsOf on the same paragraphs and width, so the
 * measured height matches what is drawn. drawBalanceMark stands apart and only marks a point on
 * the top view.
 */
#include "export/drawing/workshop_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "export/drawing/drawing_numbers.h"
#include "export/drawing/drawing_style.h"
#include "export/format/element_names.h"
#include "export/format/number_text.h"
#include "export/format/translated_text.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

// The panel's title as the driven element's block's; its headings bold and its lines in the
// sheet's small text.
constexpr double titleFontMm = style::textFontMm;
constexpr double headingFontMm = style::smallFontMm;
constexpr double lineFontMm = style::smallFontMm;
// Below the panel's top: the title's baseline at 3.5 mm, the first row at 8 mm, then 3.5 mm per
// row.
constexpr double titleBaselineMm = 3.5;
constexpr double firstLineMm = 8;
constexpr double lineStepMm = 3.5;
constexpr double columnGapMm = 5;
constexpr double continuedIndentMm = 3;
constexpr double bottomRoomMm = 1.5;
// Wrapping fills only 90% of the room, so an estimate that comes out a little narrow still fits
// the column.
constexpr double widthEstimateMargin = 0.9;  // the text's width is an estimate

// One drawn line after wrapping. Every fragment of a heading keeps the heading flag, so all of
// them stay bold.
struct PanelLine {
  std::string text;
  bool heading = false;
  bool continued = false;  // the rest of the line above, indented
};

// Passed untranslated to drawParagraphPanel, which translates it when it draws the title.
constexpr std::string_view workshopTitle = N_("Atelier : coupe, masse, équilibre et vent");

// For a length standing alone in a sentence: in inches both units are given, in millimetres only
// millimetres.
std::string lengthOf(const yagi::YagiDesign& d, float mm) {
  return d.inputs.units == model::LengthUnit::inches
             ? translatedMessage(N_("{} pouces ({} mm)"), {inchText(mm), mmText(mm)})
             : mmText(mm) + " mm";
}

// A length of a list whose unit is in its heading: in the design's unit.
std::string valueOf(const yagi::YagiDesign& d, float mm) {
  return d.inputs.units == model::LengthUnit::inches ? inchText(mm) : mmText(mm);
}

std::string unitOf(const yagi::YagiDesign& d) {
  // Inches get a translated word; millimetres stay the plain symbol in every language.
  return d.inputs.units == model::LengthUnit::inches ? _("pouces") : std::string("mm");
}

// Always three decimals, so 0.5 kg reads "0.500 kg".
std::string kilograms(float kg) { return fixedText(kg, 3) + " kg"; }

// Every line of the panel, sections one after the other, before wrapping: the lists as
// paragraphs, their items apart by " ; ".
std::vector<PanelParagraph> linesOf(const yagi::YagiDesign& d, const yagi::Workshop& w) {
  std::vector<PanelParagraph> lines;
  const auto heading = [&](std::string text) { lines.push_back({std::move(text), true}); };
  const auto line = [&](std::string text) { lines.push_back({std::move(text)}); };
  // Joins items with " ; " and puts no separator before the first, so {"a", "b"} gives "a ; b" and
  // an empty list gives "".
  const auto list = [](const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : " ; ") + item;
    return text;
  };

  heading(translatedMessage(N_("Longueurs des éléments ({})"), {unitOf(d)}));
  std::vector<std::string> groups;
  for (const yagi::LengthGroup& g : w.groups) {
    // The group's indices copied into the vector type elementShortNamesOf takes.
    const std::vector<std::size_t> elements(g.elements.begin(), g.elements.end());
    // Several elements read "names : count x length = total", while a single element shows just
    // its length.
    groups.push_back(elementShortNamesOf(elements) + " : " +
                     (elements.size() > 1 ? std::to_string(elements.size()) + " x " + valueOf(d, g.lengthMm) + " = " +
                                                valueOf(d, g.totalMm)
                                          : valueOf(d, g.lengthMm)));
  }
  // The grand total is the last item of the same paragraph.
  groups.push_back(translatedMessage(N_("total {}"), {valueOf(d, w.totalElementLengthMm)}));
  line(list(groups));

  heading(translatedMessage(N_("Plan de coupe ({})"), {unitOf(d)}));
  // The number of rods to buy is the number of rods in the cut plan.
  line(translatedMessage(
      N_("{} barre(s) de {} à acheter, trait de scie de {} par coupe"),
      {std::to_string(w.cuts.rods.size()), valueOf(d, w.inputs.stockLengthMm), valueOf(d, w.inputs.kerfMm)}));
  std::vector<std::string> rods;
  for (std::size_t r = 0; r < w.cuts.rods.size(); ++r) {
    const std::string pieces = elementShortNamesOf(w.cuts.rods[r].pieces, " + ");
    rods.push_back(translatedMessage(N_("barre {} : {}, chute {}"),
                                     {std::to_string(r + 1), pieces, valueOf(d, w.cuts.rods[r].offcutMm)}));
  }
  // With no rods the heading and the purchase line still appear, but no rod list does.
  if (!rods.empty()) line(list(rods));
  // Elements longer than one stock rod are named on a line of their own.
  if (!w.cuts.joined.empty())
    line(translatedMessage(N_("Plus longs que la barre, à abouter : {}"), {elementShortNamesOf(w.cuts.joined)}));

  heading(_("Masse et point d'équilibre"));
  line(translatedMessage(
      N_("Aluminium 2.70 g/cm3 : éléments {} {}, boom {} de paroi {} {}, total {} ; isolateurs et visserie non "
         "compris."),
      {w.inputs.elementWallMm ? translatedMessage(N_("en tube de paroi {}"), {lengthOf(d, *w.inputs.elementWallMm)})
                              : _("pleins"),
       kilograms(w.elementsMassKg), w.inputs.boomShape == yagi::BoomShape::square ? _("carré") : _("rond"),
       lengthOf(d, w.inputs.boomWallMm), kilograms(w.boomMassKg), kilograms(w.massKg)}));
  line(translatedMessage(N_("Équilibre, fixation au mât : {} du bout du boom côté réflecteur (repère sur la vue)."),
                         {lengthOf(d, w.balanceFromBoomEndMm)}));

  heading(_("Vent"));
  line(translatedMessage(N_("Surface des éléments {} m², du boom {} m² ; charge à {} km/h : {} N."),
                         {fixedText(w.windAreaElementsM2, 4), fixedText(w.windAreaBoomM2, 4),
                          freeText(w.inputs.windSpeedKmh), fixedText(w.windLoadN, 1)}));
  line(
      _("F = ½ rho v² C A, rho = 1.225 kg/m3, C = 1.2 (cylindres), A la plus grande des deux surfaces, vent de "
        "travers. Chiffre de comparaison et pour le rotor, pas un calcul de structure."));
  return lines;
}

// Words of `text` in lines no wider than `width`, the lines after the first indented.
std::vector<PanelLine> wrappedLine(const PanelParagraph& whole, double width) {
  // A heading is measured as bold text in its own font, since bold text estimates wider.
  const double font = whole.heading ? headingFontMm : lineFontMm;
  std::vector<PanelLine> parts;
  std::string current;
  std::size_t start = 0;
  while (start < whole.text.size()) {
    // The text is split at single spaces. A double space yields an empty word, which is kept and
    // so keeps the double space.
    std::size_t end = whole.text.find(' ', start);
    if (end == std::string::npos) end = whole.text.size();
    const std::string word = whole.text.substr(start, end - start);
    const std::string longer = current.empty() ? word : current + " " + word;
    // The first line gets the full width and continued lines lose the indent, both scaled by 0.9.
    // At 55 mm that gives 49.5 mm and 46.8 mm.
    const double room = (width - (parts.empty() ? 0 : continuedIndentMm)) * widthEstimateMargin;
    // A word is never broken: a word wider than the room still goes on an empty line.
    if (!current.empty() && estimatedTextWidthMm(longer, font, whole.heading) > room) {
      parts.push_back({current, whole.heading, !parts.empty()});
      current = word;
    } else {
      current = longer;
    }
    start = end + 1;
  }
  // The last line is always pushed, so an empty paragraph still takes one row.
  parts.push_back({current, whole.heading, !parts.empty()});
  return parts;
}

struct PanelColumns {
  double columnWidth;
  std::vector<std::vector<PanelLine>> columns;
};

// The lines flowed in order into columns of at most `rows`, never a heading last in a column.
std::vector<std::vector<PanelLine>> flowed(const std::vector<PanelLine>& lines, std::size_t rows) {
  std::vector<std::vector<PanelLine>> columns(1);
  for (const PanelLine& line : lines) {
    // A full column that ends with a heading hands it on to the new column, so the heading stays
    // above its first line. columnsOf passes at least 2 rows, so a full column is never empty
    // here.
    if (columns.back().size() >= rows) {
      std::vector<PanelLine> next;
      if (columns.back().back().heading) {
        next.push_back(columns.back().back());
        columns.back().pop_back();
      }
      columns.push_back(std::move(next));
    }
    columns.back().push_back(line);
  }
  return columns;
}

// As many columns as the width holds, with the fewest rows that keep to them.
PanelColumns columnsOf(const std::vector<PanelParagraph>& paragraphs, double width) {
  // As many columns of at least narrowestWorkshopPanelMm as fit with their gaps, and at least one.
  // At 180 mm this is floor(185 / 60) = 3 columns of (180 - 10) / 3 ≈ 56.7 mm each.
  const auto count = static_cast<std::size_t>(
      std::max(1.0, std::floor((width + columnGapMm) / (narrowestWorkshopPanelMm + columnGapMm))));
  PanelColumns p{(width - double(count - 1) * columnGapMm) / double(count), {}};
  std::vector<PanelLine> lines;
  for (const PanelParagraph& line : paragraphs)
    for (PanelLine& part : wrappedLine(line, p.columnWidth)) lines.push_back(std::move(part));
  // Starts at the even share of rows, at least 2, and adds a row until the flow fits. Ten lines in
  // 3 columns start at 4 rows. Moved headings can push the flow into an extra column, hence the
  // loop.
  for (std::size_t rows = std::max<std::size_t>(2, (lines.size() + count - 1) / count);; ++rows) {
    p.columns = flowed(lines, rows);
    // The flow may take fewer columns than the width holds.
    if (p.columns.size() <= count) return p;
  }
}

}  // namespace

double paragraphPanelHeightMm(const std::vector<PanelParagraph>& paragraphs, double width) {
  std::size_t rows = 0;
  for (const auto& column : columnsOf(paragraphs, width).columns) rows = std::max(rows, column.size());
  // Taken from the tallest column. Four rows give 8 + 3 × 3.5 + 1.5 = 20 mm, and no lines at all
  // give 9.5 mm.
  return firstLineMm + double(rows > 0 ? rows - 1 : 0) * lineStepMm + bottomRoomMm;
}

void drawParagraphPanel(DrawingPage& page, double left, double top, double width, std::string_view cp437Title,
                        const std::vector<PanelParagraph>& paragraphs) {
  page.text(left, top + titleBaselineMm, text::translated(cp437Title), {titleFontMm, TextAnchor::start, true},
            "workshop-title");
  const PanelColumns p = columnsOf(paragraphs, width);
  for (std::size_t c = 0; c < p.columns.size(); ++c) {
    const double x = left + double(c) * (p.columnWidth + columnGapMm);
    for (std::size_t row = 0; row < p.columns[c].size(); ++row) {
      const PanelLine& line = p.columns[c][row];
      // Continued lines are indented. Headings use the heading font, bold, and their own class.
      page.text(x + (line.continued ? continuedIndentMm : 0), top + firstLineMm + double(row) * lineStepMm, line.text,
                {line.heading ? headingFontMm : lineFontMm, TextAnchor::start, line.heading},
                line.heading ? "workshop-heading" : "workshop-line");
    }
  }
}

double workshopPanelHeightMm(const yagi::YagiDesign& d, const yagi::Workshop& w, double width) {
  // Rebuilds the paragraphs the same way drawWorkshopPanel does, so the two agree on the layout.
  return paragraphPanelHeightMm(linesOf(d, w), width);
}

void drawWorkshopPanel(DrawingPage& page, double left, double top, double width, const yagi::YagiDesign& d,
                       const yagi::Workshop& w) {
  drawParagraphPanel(page, left, top, width, workshopTitle, linesOf(d, w));
}

void drawBalanceMark(DrawingPage& page, double x, double y) {
  constexpr double sideMm = 2.4;
  // The triangle's apex is at (x, y) and its base lies sideMm below, drawn in the estimate colour
  // and stroke.
  page.polygon({{x, y}, {x - sideMm / 2, y + sideMm}, {x + sideMm / 2, y + sideMm}}, colours::estimateRed, 1,
               style::estimateStroke, "balance-point");
  // The label starts just right of the triangle, at its base.
  page.text(x + sideMm, y + sideMm, _("équilibre"), {style::smallFontMm, TextAnchor::start, false}, "balance-label");
}

}  // namespace exports
