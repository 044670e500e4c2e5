#include "export/design_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <numbers>
#include <string_view>
#include <vector>

#include "export/number_text.h"
#include "version.h"
#include "console/number_format.h"
#include "shell/units.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace app {

namespace {

constexpr double marginMm = 15;
constexpr double frameInsetMm = 10;
constexpr double contentWidthMm = drawingPageWidthMm - 2 * marginMm;
constexpr double rowWidthMm = contentWidthMm - 5;  // room for the labels right of the last element
constexpr double pageBottomMm = drawingPageHeightMm - marginMm - 3;
constexpr double longestElementDrawnMm = 100;
constexpr double smallFontMm = 2.5;
constexpr double textFontMm = 2.8;
constexpr double titleFontMm = 4.5;
constexpr double charWidthEm = 0.55;  // about the width of a digit in a sans-serif font
// The progressive spacing list puts the reflector this far from the boom's end, and the last
// director as far from the other end.
constexpr float boomEndMarginMm = 13;
// Drawing scales 1:n offered, largest drawing first.
constexpr std::array<double, 16> scaleDenominators = {1,   2,   5,    10,   20,   25,   50,   100,
                                                      200, 250, 500, 1000, 2000, 2500, 5000, 10000};
constexpr double patternRadiusMm = 38;
constexpr double patternRangeDb = 40;
constexpr std::array<double, 4> patternRingsDb = {3, 10, 20, 30};

std::string trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The results file's roundings, wide enough never to overflow.
std::string mmText(float value) { return trimmed(console::formatPicture("########.##", value)); }
std::string inchText(float millimetres) {
  return trimmed(console::formatPicture("######.###",
                                        static_cast<float>(double(millimetres) * double(shell::inchPerMm))));
}
std::string freeText(float value) { return trimmed(console::formatFreeNumber(value)); }

std::string coordinate(double value) { return fixedText(value, 2); }
std::string wholeText(double value) { return std::to_string(std::lround(value)); }

std::string escaped(std::string_view utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

std::string shortName(std::size_t index) {
  if (index == 0) return "R";
  if (index == 1) return "DR";
  return "D" + std::to_string(index - 1);
}

std::string mountingText(int mounting) {
  switch (mounting) {
    case 1: return std::string("éléments isolés, fixés à travers le boom"_cp437);
    case 2: return std::string("éléments isolés, fixés sur le boom"_cp437);
    default: return std::string("éléments non isolés, fixés sur le boom"_cp437);
  }
}

double textWidthMm(std::string_view text, double fontMm) { return double(text.size()) * charWidthEm * fontMm; }

struct TextStyle {
  double fontMm = textFontMm;
  const char* anchor = "start";
  bool bold = false;
  double rotateDeg = 0;
};

class Svg {
 public:
  void text(double x, double y, std::string_view cp437Text, TextStyle style = {}, std::string_view cls = {}) {
    body_ += "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" font-size=\"" + coordinate(style.fontMm) + "\"";
    if (std::string_view(style.anchor) != "start") body_ += " text-anchor=\"" + std::string(style.anchor) + "\"";
    if (style.bold) body_ += " font-weight=\"bold\"";
    if (style.rotateDeg != 0)
      body_ += " transform=\"rotate(" + coordinate(style.rotateDeg) + " " + coordinate(x) + " " + coordinate(y) + ")\"";
    if (!cls.empty()) body_ += " class=\"" + std::string(cls) + "\"";
    body_ += ">" + escaped(utf8Of(cp437Text)) + "</text>\n";
  }
  void line(double x1, double y1, double x2, double y2, double widthMm, std::string_view cls = {}) {
    body_ += "<line";
    if (!cls.empty()) body_ += " class=\"" + std::string(cls) + "\"";
    body_ += " x1=\"" + coordinate(x1) + "\" y1=\"" + coordinate(y1) + "\" x2=\"" + coordinate(x2) + "\" y2=\"" +
             coordinate(y2) + "\" stroke-width=\"" + coordinate(widthMm) + "\"/>\n";
  }
  void rect(double x, double y, double w, double h, std::string_view attributes) {
    body_ += "<rect x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\" width=\"" + coordinate(w) + "\" height=\"" +
             coordinate(h) + "\" " + std::string(attributes) + "/>\n";
  }
  void raw(std::string_view markup) { body_ += markup; }
  const std::string& body() const { return body_; }

 private:
  std::string body_;
};

// Blocks flow down the pages; a block that does not fit starts a new page.
class PageFlow {
 public:
  double y() const { return y_; }
  int pages() const { return page_ + 1; }
  void reserve(double heightMm) {
    if (y_ + heightMm > pageTop() + pageBottomMm && y_ > pageTop() + marginMm + 0.5) {
      ++page_;
      y_ = pageTop() + marginMm;
    }
  }
  void advance(double heightMm) { y_ += heightMm; }
  double remaining() const { return pageTop() + pageBottomMm - y_; }

 private:
  double pageTop() const { return page_ * drawingPageHeightMm; }
  int page_ = 0;
  double y_ = marginMm;
};

float requiredBoomLengthMm(const YagiSummary& d) {
  if (d.elements.size() < 2 || !d.elements[1].spacingMm) return static_cast<float>(2.0 * double(boomEndMarginMm));
  float position = static_cast<float>(double(*d.elements[1].spacingMm) + double(boomEndMarginMm));
  for (std::size_t i = 2; i < d.elements.size(); ++i)
    position = static_cast<float>(double(position) + double(d.elements[i].spacingMm.value_or(0)));
  return static_cast<float>(double(position) + double(boomEndMarginMm));
}

// The largest drawing that holds the boom in one row, or else the smallest scale that keeps
// neighbouring elements readableElementGapMm apart, in as many rows as the boom needs.
double scaleDenominatorOf(const YagiSummary& d, double boomMm) {
  double longestMm = 0;
  double closestMm = 0;
  for (const ElementResult& e : d.elements) {
    longestMm = std::max(longestMm, double(e.lengthMm));
    if (e.spacingMm && *e.spacingMm > 0)
      closestMm = closestMm == 0 ? double(*e.spacingMm) : std::min(closestMm, double(*e.spacingMm));
  }
  double readable = scaleDenominators.front();
  for (double n : scaleDenominators)
    if (closestMm == 0 || closestMm / n >= readableElementGapMm) readable = n;
  double fitting = scaleDenominators.back();  // the largest drawing whose longest element fits a row
  for (double n : scaleDenominators) {
    if (longestMm / n > longestElementDrawnMm) continue;
    fitting = std::min(fitting, n);
    if (boomMm / n <= rowWidthMm) return n <= readable ? n : std::max(readable, fitting);
  }
  return std::max(readable, fitting);
}

void drawTitleBlock(Svg& svg, PageFlow& flow, const YagiSummary& d, const std::string& dateText, double scale,
                    float boomToCutMm) {
  const double height = 40;
  flow.reserve(height);
  const double top = flow.y();
  const bool inches = d.units == LengthUnits::inches;
  svg.rect(marginMm, top, contentWidthMm, height, "class=\"title-block\" fill=\"none\" stroke=\"black\" stroke-width=\"0.35\"");
  svg.text(marginMm + 3, top + 7,
           std::string("Antenne Yagi DL6WU, "_cp437) + std::to_string(d.elementCount) + std::string(" éléments, "_cp437) +
               trimmed(console::formatPicture("####.##", d.frequencyMhz)) + " MHz",
           {titleFontMm, "start", true});
  const auto withInches = [&](float mm) { return mmText(mm) + " mm" + (inches ? " = " + inchText(mm) + " pouces" : ""); };
  const std::vector<std::vector<std::string>> columns = {
      {std::string("Fréquence : "_cp437) + trimmed(console::formatPicture("####.##", d.frequencyMhz)) + " MHz",
       "Bande : " + (d.band ? *d.band : std::string("hors des bandes amateur")),
       std::string("Éléments : "_cp437) + std::to_string(d.elementCount),
       "Montage : " + mountingText(d.mounting)},
      {std::string("Diamètre des éléments : "_cp437) + withInches(d.elementDiameterMm),
       std::string("Diamètre du boom : "_cp437) + withInches(d.boomDiameterMm),
       "Longueur du boom : " + withInches(d.boomLengthMm),
       std::string("Boom à couper : "_cp437) + withInches(boomToCutMm)},
      {std::string("Gain estimé : "_cp437) + trimmed(console::formatPicture("##.##", d.gainDbd)) + " dBd",
       std::string("Faisceau horizontal à -3 dB : "_cp437) + freeText(d.beamWidthHorizontalDeg) + std::string("°"_cp437),
       std::string("Faisceau vertical à -3 dB : "_cp437) + freeText(d.beamWidthVerticalDeg) + std::string("°"_cp437),
       "Correction du boom : " + withInches(d.boomCorrectionMm)},
  };
  const double columnWidth = contentWidthMm / 3;
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (std::size_t r = 0; r < columns[c].size(); ++r)
      svg.text(marginMm + 3 + double(c) * columnWidth, top + 13.5 + double(r) * 5, columns[c][r], {}, "title-field");
  svg.text(marginMm + 3, top + 36.5,
           "YAGOPLAN " + std::string(programVersion) + " - " + dateText + std::string(" - Échelle du plan 1:"_cp437) +
               wholeText(scale) + std::string(" - R réflecteur, DR dipôle replié, D1, D2... directeurs"_cp437),
           {}, "title-field");
  flow.advance(height + 6);
}

void drawAntenna(Svg& svg, PageFlow& flow, const YagiSummary& d, double scale, float boomToCutMm) {
  const double rowSpanMm = rowWidthMm * scale;
  const double boomStartMm = -double(boomEndMarginMm);
  const double boomEndMm = boomStartMm + double(boomToCutMm);
  const int rowCount = std::max(1, static_cast<int>(std::ceil((boomEndMm - boomStartMm) / rowSpanMm - 1e-9)));

  double longestMm = 0;
  std::size_t longestLabel = 0;
  for (const ElementResult& e : d.elements) {
    longestMm = std::max(longestMm, double(e.lengthMm));
    longestLabel = std::max(longestLabel, mmText(e.positionMm).size());
  }
  const double halfMm = longestMm / 2 / scale;
  const double boomDrawnMm = std::max(double(d.boomDiameterMm) / scale, 0.8);
  const double rowHeight = 9.5 + 2 * halfMm + 4 + textWidthMm(std::string(longestLabel, '0'), smallFontMm) + 2;

  flow.reserve(8 + rowHeight);
  svg.text(marginMm, flow.y() + 4,
           std::string("Vue de dessus, échelle 1:"_cp437) + wholeText(scale) +
               std::string(" ; boom à couper "_cp437) + mmText(boomToCutMm) +
               std::string(" mm, réflecteur à "_cp437) + mmText(boomEndMarginMm) +
               std::string(" mm du bout ; longueurs de coupe en mm le long des éléments, positions en mm depuis le réflecteur"_cp437),
           {textFontMm}, "drawing-note");
  flow.advance(8);

  for (int row = 0; row < rowCount; ++row) {
    flow.reserve(rowHeight);
    const double top = flow.y();
    const double fromMm = boomStartMm + row * rowSpanMm;
    const double toMm = std::min(fromMm + rowSpanMm, boomEndMm);
    const auto xOf = [&](double positionMm) { return marginMm + (positionMm - fromMm) / scale; };
    const double axis = top + 9.5 + halfMm;
    const double dimension = axis + halfMm + 3;

    svg.rect(xOf(fromMm), axis - boomDrawnMm / 2, (toMm - fromMm) / scale, boomDrawnMm,
             "class=\"boom\" fill=\"#d8d8d8\" stroke=\"black\" stroke-width=\"0.25\"");
    if (row > 0)
      svg.text(xOf(fromMm), top + 2.5, std::string("suite de la rangée "_cp437) + std::to_string(row), {smallFontMm}, "row-note");
    if (row + 1 < rowCount)
      svg.text(xOf(toMm), top + 2.5, std::string("suite rangée "_cp437) + std::to_string(row + 2), {smallFontMm, "end"}, "row-note");

    double firstX = -1;
    double lastX = -1;
    for (std::size_t i = 0; i < d.elements.size(); ++i) {
      const ElementResult& e = d.elements[i];
      const double position = e.positionMm;
      const bool last = i + 1 == d.elements.size();
      if (position < fromMm || (position >= fromMm + rowSpanMm && !(last && row + 1 == rowCount))) continue;
      const double x = xOf(position);
      const double half = double(e.lengthMm) / 2 / scale;
      if (firstX < 0) firstX = x;
      lastX = x;
      svg.line(x, axis - half, x, axis + half, 0.5, "element");
      svg.text(x, top + 7.5, shortName(i), {smallFontMm, "middle", true}, "element-name");
      svg.text(x + 0.4 + 0.75 * smallFontMm, axis - boomDrawnMm / 2 - 1.5, mmText(e.lengthMm), {smallFontMm, "start", false, -90},
               "element-length");
      svg.line(x, axis + half + 0.8, x, dimension + 1.5, 0.13, "extension");
      svg.text(x + 0.4 + 0.75 * smallFontMm, dimension + 2, mmText(e.positionMm), {smallFontMm, "end", false, -90},
               "position");
    }
    if (firstX >= 0) svg.line(firstX, dimension, std::max(lastX, firstX), dimension, 0.25, "dimension");
    flow.advance(rowHeight);
  }
  flow.advance(4);
}

void drawTable(Svg& svg, PageFlow& flow, const YagiSummary& d) {
  const bool inches = d.units == LengthUnits::inches;
  struct Column {
    std::string title;
    std::string unit;
    double widthMm;
  };
  std::vector<Column> columns = {{std::string("Élément"_cp437), "", 18}, {"Coupe", "mm", 26}};
  if (inches) columns.push_back({"Coupe", "pouces", 24});
  columns.push_back({std::string("Électrique"_cp437), "mm", 26});
  columns.push_back({"Position", "mm", 26});
  if (inches) columns.push_back({"Position", "pouces", 24});
  columns.push_back({"Espacement", "mm", 26});
  if (inches) columns.push_back({"Espacement", "pouces", 24});

  const double rowHeight = 4.6;
  const double headHeight = 11;
  double tableWidth = 0;
  for (const Column& c : columns) tableWidth += c.widthMm;
  const double groupGap = 12;
  const auto groupsAcross = std::max(1, static_cast<int>((contentWidthMm + groupGap) / (tableWidth + groupGap)));

  const auto drawHead = [&](double left, double top) {
    double x = left;
    svg.raw("<g class=\"table-head\">\n");
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const double at = c == 0 ? x : x + columns[c].widthMm;
      svg.text(at, top + 4, columns[c].title, {textFontMm, c == 0 ? "start" : "end", true});
      if (!columns[c].unit.empty()) svg.text(at, top + 8, columns[c].unit, {textFontMm, "end"});
      x += columns[c].widthMm;
    }
    svg.raw("</g>\n");
    svg.line(left, top + 9.5, x, top + 9.5, 0.25);
  };
  const auto drawRow = [&](std::size_t i, double left, double top) {
    const ElementResult& e = d.elements[i];
    std::vector<std::string> cells = {shortName(i), mmText(e.lengthMm)};
    if (inches) cells.push_back(inchText(e.lengthMm));
    cells.push_back(mmText(e.electricalLengthMm));
    cells.push_back(mmText(e.positionMm));
    if (inches) cells.push_back(inchText(e.positionMm));
    cells.push_back(e.spacingMm ? mmText(*e.spacingMm) : "");
    if (inches) cells.push_back(e.spacingMm ? inchText(*e.spacingMm) : "");
    svg.raw("<g class=\"table-row\">\n");
    double x = left;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      svg.text(c == 0 ? x : x + columns[c].widthMm, top + 3.4, cells[c], {textFontMm, c == 0 ? "start" : "end"});
      x += columns[c].widthMm;
    }
    svg.raw("</g>\n");
  };

  // Rows run down a column group, then on in the next group to the right, then on the next page.
  flow.reserve(headHeight + 3 * rowHeight);
  std::size_t next = 0;
  while (next < d.elements.size()) {
    const auto rowsDown = static_cast<std::size_t>(std::max(1.0, std::floor((flow.remaining() - headHeight) / rowHeight)));
    const std::size_t left = d.elements.size() - next;
    const std::size_t perGroup =
        left <= rowsDown ? left : std::min(rowsDown, (left + groupsAcross - 1) / groupsAcross);  // balanced groups
    std::size_t usedRows = 0;
    for (int group = 0; group < groupsAcross && next < d.elements.size(); ++group) {
      const double groupLeft = marginMm + group * (tableWidth + groupGap);
      drawHead(groupLeft, flow.y());
      std::size_t row = 0;
      for (; row < perGroup && next < d.elements.size(); ++row, ++next)
        drawRow(next, groupLeft, flow.y() + headHeight + double(row) * rowHeight);
      usedRows = std::max(usedRows, row);
    }
    flow.advance(headHeight + double(usedRows) * rowHeight + 4);
    if (next < d.elements.size()) flow.reserve(drawingPageHeightMm);
  }
}

void drawPolar(Svg& svg, double cx, double cy, const PatternCut& cut, double peakDbi, std::string_view title,
               std::string_view cls) {
  svg.text(cx, cy - patternRadiusMm - 6, title, {textFontMm, "middle", true});
  svg.raw("<circle class=\"ring-0\" cx=\"" + coordinate(cx) + "\" cy=\"" + coordinate(cy) + "\" r=\"" +
          coordinate(patternRadiusMm) + "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.3\"/>\n");
  for (double ringDb : patternRingsDb) {
    const double r = patternRadiusMm * (1 - ringDb / patternRangeDb);
    svg.raw("<circle cx=\"" + coordinate(cx) + "\" cy=\"" + coordinate(cy) + "\" r=\"" + coordinate(r) +
            "\" fill=\"none\" stroke=\"#999999\" stroke-width=\"0.15\"" +
            (ringDb == 3 ? std::string(" stroke-dasharray=\"1 0.8\"") : std::string()) + "/>\n");
  }
  for (int angle = 0; angle < 180; angle += 30) {
    const double a = angle * std::numbers::pi / 180;
    svg.line(cx - patternRadiusMm * std::cos(a), cy + patternRadiusMm * std::sin(a), cx + patternRadiusMm * std::cos(a),
             cy - patternRadiusMm * std::sin(a), 0.1);
  }
  svg.text(cx + patternRadiusMm + 1, cy + 1, std::string("0°"_cp437), {2.2}, "forward");
  std::string points;
  for (std::size_t i = 0; i < cut.gainDbi.size(); ++i) {
    const double relative = std::max(double(cut.gainDbi[i]) - peakDbi, -patternRangeDb);
    const double r = patternRadiusMm * (1 + relative / patternRangeDb);
    const double a = double(i) * std::numbers::pi / 180;
    points += (points.empty() ? "" : " ") + coordinate(cx + r * std::cos(a)) + "," + coordinate(cy - r * std::sin(a));
  }
  svg.raw("<polygon class=\"" + std::string(cls) + "\" points=\"" + points +
          "\" fill=\"#c8dcf0\" fill-opacity=\"0.6\" stroke=\"#003c8c\" stroke-width=\"0.35\"/>\n");
  for (double ringDb : patternRingsDb)
    svg.text(cx + 0.8, cy - patternRadiusMm * (1 - ringDb / patternRangeDb) - 0.5, "-" + wholeText(ringDb) + " dB", {2.0},
             "ring-label");
}

void drawPattern(Svg& svg, PageFlow& flow, const YagiSummary& d, const RadiationPattern& p) {
  const double height = 2 * patternRadiusMm + 22;
  flow.reserve(height);
  const double cy = flow.y() + patternRadiusMm + 12;
  double peak = -1e9;
  for (float g : p.ePlane.gainDbi) peak = std::max(peak, double(g));
  for (float g : p.hPlane.gainDbi) peak = std::max(peak, double(g));
  drawPolar(svg, marginMm + patternRadiusMm + 2, cy, p.ePlane, peak,
            "Plan E (horizontal, plan des éléments)"_cp437, "pattern-e");
  drawPolar(svg, marginMm + 3 * patternRadiusMm + 16, cy, p.hPlane, peak, "Plan H (vertical)", "pattern-h");

  const double x = marginMm + 4 * patternRadiusMm + 28;
  double y = flow.y() + 8;
  svg.text(x, y, std::string("Solveur NEC-2 (nec2c) à "_cp437) + trimmed(console::formatPicture("####.##", d.frequencyMhz)) + " MHz",
           {textFontMm, "start", true});
  y += 5;
  svg.text(x, y, std::string("Cercle extérieur : 0 dB = "_cp437) + fixedText(peak, 2) + " dBi", {}, "pattern-peak");
  y += 8;
  const double valueX = x + 50;
  const double solverX = x + 74;
  svg.text(valueX, y, "Estimation", {textFontMm, "end", true});
  svg.text(solverX, y, "nec2c", {textFontMm, "end", true});
  const auto figure = [&](std::string_view label, const std::string& estimate, const std::string& solved,
                          std::string_view cls) {
    y += 5.5;
    svg.text(x, y, label);
    svg.text(valueX, y, estimate, {textFontMm, "end"});
    svg.text(solverX, y, solved, {textFontMm, "end"}, cls);
  };
  figure("Gain (dBd)", trimmed(console::formatPicture("##.##", d.gainDbd)),
         fixedText(double(p.forwardGainDbi) - 2.15, 2), "solver-gain-dbd");
  figure("Gain (dBi)", fixedText(double(d.gainDbd) + 2.15, 2), fixedText(p.forwardGainDbi, 2), "solver-gain-dbi");
  figure(std::string("-3 dB, plan E (°)"_cp437), freeText(d.beamWidthHorizontalDeg), fixedText(p.ePlaneWidthDeg, 1),
         "solver-width-e");
  figure(std::string("-3 dB, plan H (°)"_cp437), freeText(d.beamWidthVerticalDeg), fixedText(p.hPlaneWidthDeg, 1),
         "solver-width-h");
  figure("Avant/arrière (dB)"_cp437, "", fixedText(p.frontToBackDb, 2), "solver-front-back");
  y += 8;
  svg.text(x, y, std::string("Espace libre, boom non modélisé."_cp437), {smallFontMm});
  svg.text(x, y + 4, std::string("Avant à droite (0°), vers les directeurs."_cp437), {smallFontMm});
  flow.advance(height);
}

}  // namespace

std::string writeDesignDrawing(const YagiSummary& design, const std::string& dateText, const RadiationPattern* pattern) {
  const float boomToCutMm = requiredBoomLengthMm(design);
  const double scale = scaleDenominatorOf(design, boomToCutMm);
  Svg content;
  PageFlow flow;
  drawTitleBlock(content, flow, design, dateText, scale, boomToCutMm);
  drawAntenna(content, flow, design, scale, boomToCutMm);
  if (pattern) drawPattern(content, flow, design, *pattern);
  drawTable(content, flow, design);

  const int pages = flow.pages();
  const double height = pages * drawingPageHeightMm;
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + coordinate(drawingPageWidthMm) +
         "mm\" height=\"" + coordinate(height) + "mm\" viewBox=\"0 0 " + coordinate(drawingPageWidthMm) + " " +
         coordinate(height) + "\" font-family=\"sans-serif\" stroke=\"black\">\n";
  svg += "<title>" + escaped(utf8Of(std::string("YAGOPLAN : antenne Yagi, "_cp437) + std::to_string(design.elementCount) +
                                    std::string(" éléments, "_cp437) + mmText(design.frequencyMhz) + " MHz")) +
         "</title>\n";
  svg += "<style>@page { size: A4 landscape; margin: 0; } text { stroke: none; fill: black; }</style>\n";
  Svg pagesSvg;
  for (int page = 0; page < pages; ++page) {
    const double top = page * drawingPageHeightMm;
    pagesSvg.rect(0, top, drawingPageWidthMm, drawingPageHeightMm, "class=\"page\" fill=\"white\" stroke=\"none\"");
    pagesSvg.rect(frameInsetMm, top + frameInsetMm, drawingPageWidthMm - 2 * frameInsetMm,
                  drawingPageHeightMm - 2 * frameInsetMm, "fill=\"none\" stroke=\"black\" stroke-width=\"0.5\"");
    pagesSvg.text(drawingPageWidthMm - marginMm, top + drawingPageHeightMm - frameInsetMm - 2,
                  "YAGOPLAN " + std::string(programVersion) + " - " + dateText + " - page " + std::to_string(page + 1) + " / " +
                      std::to_string(pages),
                  {smallFontMm, "end"}, "footer");
  }
  svg += pagesSvg.body() + content.body() + "</svg>\n";
  return svg;
}

std::string localDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  if (::localtime_s(&local, &now) != 0) return "";
#else
  if (::localtime_r(&now, &local) == nullptr) return "";
#endif
  std::array<char, 32> buffer{};
  const std::size_t size = std::strftime(buffer.data(), buffer.size(), "%d-%m-%Y", &local);
  return std::string(buffer.data(), size);
}

}  // namespace app
