// The comparison's chart and the array's scan page: count labels that never overlap, in the
// layout for every range of counts and in the PDF as a reader measures its words; the solver's
// front-to-back ratio and worst SWR plotted; an inch design's boom lengths in inches; the scan's
// distance axis, its legend and the distances the design uses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "export/drawing/compare_drawing.h"
#include "export/drawing/drawing_numbers.h"
#include "export/drawing/pdf_writer.h"
#include "export/drawing/stack_drawing.h"
#include "support/yagi_design_setup.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace {

using testsupport::acceptedDesign;

// A label's box as a PDF reader measures the word: the font's ascent and descent around the baseline.
struct LabelBox {
  double left, top, right, bottom;
  bool overlaps(const LabelBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

std::vector<const exports::DrawnText*> textsOf(const exports::DrawingPage& page, const std::string& cls) {
  std::vector<const exports::DrawnText*> texts;
  for (const exports::DrawingItem& item : page.items())
    if (const auto* t = std::get_if<exports::DrawnText>(&item); t && t->cls == cls) texts.push_back(t);
  return texts;
}

std::vector<std::string> stringsOf(const exports::DrawingPage& page, const std::string& cls) {
  std::vector<std::string> texts;
  for (const exports::DrawnText* t : textsOf(page, cls)) texts.push_back(t->text);
  return texts;
}

// The solver's figures of a count, made up but shaped as nec2c gives them: the gain under the
// estimate, the ratio swinging from 15 to 29 dB, the worst SWR from 1.1 to 1.9 (infinite for 2).
exports::ComparedSolver madeUpSolver(const yagi::YagiDesign& d) {
  const double n = d.inputs.elementCount;
  exports::ComparedSolver s;
  s.gainDbi = static_cast<float>(double(d.gainDbd) + 2.15 - 0.4 + 0.3 * std::sin(n));
  s.frontToBackDb = static_cast<float>(15 + 14 * std::abs(std::sin(n * 0.7)));
  s.worstSwr = n == 2 ? INFINITY : static_cast<float>(1.1 + 0.8 * std::abs(std::cos(n)));
  return s;
}

const yagi::YagiInputs inputs432 = testsupport::yagiInputs(432, 2, 4, 20, 2);

std::vector<exports::ComparedCount> countsOf(int from, int to, bool solved, const yagi::YagiInputs& in = inputs432) {
  std::vector<exports::ComparedCount> counts;
  for (int n = from; n <= to; ++n) {
    yagi::YagiInputs one = in;
    one.elementCount = n;
    exports::ComparedCount c;
    c.elementCount = n;
    c.design = acceptedDesign(one);
    if (solved) c.solver = madeUpSolver(*c.design);
    counts.push_back(std::move(c));
  }
  return counts;
}

exports::DrawingDocument comparison(const std::vector<exports::ComparedCount>& counts,
                                    const yagi::YagiInputs& in = inputs432) {
  exports::ComparisonDrawingOptions options;
  options.date = {2015, 12, 24};
  return exports::layOutComparison(in, counts, options);
}

// Every range within 2:48, with and without the solver: each count labelled once in each series,
// no two labels overlapping.
TEST(CliCompareChart, CountLabelsNeverOverlapForAnyRange) {
  std::vector<exports::ComparedCount> all[2] = {countsOf(2, 48, false), countsOf(2, 48, true)};
  for (const bool solved : {false, true}) {
    for (int from = 2; from <= 48; ++from) {
      for (int to = from; to <= 48; ++to) {
        const std::vector<exports::ComparedCount> counts(all[solved].begin() + (from - 2),
                                                         all[solved].begin() + (to - 1));
        const exports::DrawingDocument document = comparison(counts);
        ASSERT_EQ(document.pages.size(), 1u);
        const exports::DrawingPage& page = document.pages[0];
        std::vector<std::string> wanted;
        for (int n = from; n <= to; ++n) wanted.push_back(std::to_string(n));
        const std::string range = std::to_string(from) + ":" + std::to_string(to) + (solved ? " solved" : "");
        ASSERT_EQ(stringsOf(page, "estimate-label"), wanted) << range;
        ASSERT_EQ(stringsOf(page, "solver-label"), solved ? wanted : std::vector<std::string>{}) << range;
        std::vector<LabelBox> boxes;
        for (const char* cls : {"estimate-label", "solver-label"}) {
          for (const exports::DrawnText* t : textsOf(page, cls)) {
            const double half = exports::estimatedTextWidthMm(t->text, t->style.fontMm, true) / 2;
            boxes.push_back({t->x - half, t->y - 0.93 * t->style.fontMm, t->x + half, t->y + 0.24 * t->style.fontMm});
          }
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
          for (std::size_t j = i + 1; j < boxes.size(); ++j)
            ASSERT_FALSE(boxes[i].overlaps(boxes[j])) << range << ": labels " << i << " and " << j;
      }
    }
  }
}

// The solver's plots under the gain's, each titled, a square per count at its figure; the table
// gives the same figures.
TEST(CliCompareChart, FrontToBackAndWorstSwrPlotted) {
  const std::vector<exports::ComparedCount> counts = countsOf(2, 12, true);
  const exports::DrawingDocument document = comparison(counts);
  const exports::DrawingPage& page = document.pages[0];
  EXPECT_EQ(stringsOf(page, "plot-title"),
            (std::vector<std::string>{
                "Avant/arri\x8Are \x85 180\xF8 en dB (nec2c)",
                "ROS sur 50 \xEA le plus fort dans la bande (nec2c) ; infini ou au-del\x85 de 2.0 : sur le "
                "bord haut"}));
  // Squares of each solver plot, one per count, left to right.
  for (const char* cls : {"solver-front-back-point", "solver-swr-point"}) {
    std::vector<double> xs;
    for (const exports::DrawingItem& item : page.items())
      if (const auto* r = std::get_if<exports::DrawnRect>(&item); r && r->cls == cls) xs.push_back(r->x);
    ASSERT_EQ(xs.size(), counts.size()) << cls;
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i], xs[i - 1]) << cls;
  }
}

// An inch design's boom lengths in inches in the table.
TEST(CliCompareChart, AnInchDesignsBoomInInches) {
  const yagi::YagiInputs inches = testsupport::yagiInputs(432, 2, 0.157f, 0.787f, 2, model::LengthUnit::inches);
  const std::vector<exports::ComparedCount> counts = countsOf(5, 6, false, inches);
  const exports::DrawingDocument document = comparison(counts, inches);
  const exports::DrawingPage& page = document.pages[0];
  std::vector<std::string> cells;
  for (const exports::DrawingItem& item : page.items())
    if (const auto* t = std::get_if<exports::DrawnText>(&item); t && t->cls.empty() && t->style.fontMm == 2.5)
      cells.push_back(t->text);
  const auto at = std::find(cells.begin(), cells.end(), "pouces");
  ASSERT_NE(at, cells.end());
  const std::string boom = exports::inchText(counts[0].design->boomLengthMm);
  EXPECT_NE(std::find(cells.begin(), cells.end(), boom), cells.end()) << boom;
}

#ifndef _WIN32
// The PDF's words as pdftotext measures them, in millimetres.
struct Word {
  LabelBox box;
  std::string text;
};

std::vector<Word> wordsOfPdf(const std::string& pdf) {
  const std::string path = testing::TempDir() + "chart.pdf";
  std::ofstream(path, std::ios::binary) << pdf;
  std::vector<Word> words;
  FILE* pipe = popen(("pdftotext -bbox '" + path + "' - 2>/dev/null").c_str(), "r");
  if (!pipe) return words;
  std::string out;
  char buffer[4096];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  static const std::regex word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  const double mm = 25.4 / 72;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), word); it != std::sregex_iterator(); ++it)
    words.push_back(
        {{std::stod((*it)[1]) * mm, std::stod((*it)[2]) * mm, std::stod((*it)[3]) * mm, std::stod((*it)[4]) * mm},
         (*it)[5]});
  return words;
}

// In the PDF: the count labels inside the gain plot, every one of both series, none overlapping.
TEST(CliCompareChart, CountLabelsApartInThePdf) {
  if (std::system("pdftotext -v >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  for (const auto& [from, to] : {std::pair{2, 48}, std::pair{2, 10}, std::pair{18, 39}}) {
    const exports::DrawingDocument document = comparison(countsOf(from, to, true));
    std::string pdf;
    try {
      pdf = exports::writeDrawingPdf(document);
    } catch (const exports::PdfWriterUnavailable& unavailable) {
      GTEST_SKIP() << "cairo is not installed: " << unavailable.missing;
    }
    const exports::DrawnRect* frame = nullptr;
    for (const exports::DrawingItem& item : document.pages[0].items())
      if (const auto* r = std::get_if<exports::DrawnRect>(&item); r && r->cls == "chart-frame" && !frame) frame = r;
    ASSERT_NE(frame, nullptr);
    std::vector<LabelBox> labels;
    for (const Word& w : wordsOfPdf(pdf)) {
      const double x = (w.box.left + w.box.right) / 2, y = (w.box.top + w.box.bottom) / 2;
      if (std::regex_match(w.text, std::regex("\\d+")) && x > frame->x && x < frame->x + frame->width && y > frame->y &&
          y < frame->y + frame->height)
        labels.push_back(w.box);
    }
    const std::string range = std::to_string(from) + ":" + std::to_string(to);
    ASSERT_EQ(labels.size(), 2u * std::size_t(to - from + 1)) << range;
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(labels[i].overlaps(labels[j])) << range << ": words " << i << " and " << j;
  }
}
#endif

// ---- The array's scan page ----

exports::StackedArray arrayOf(yagi::StackLayout layout, int count, float horizontalMm, float verticalMm) {
  exports::StackedArray a{acceptedDesign(432, 17, 4, 20, 2), {}, {}, {}, {}, {}};
  a.inputs.count = count;
  a.inputs.layout = layout;
  a.inputs.distanceHorizontalMm = horizontalMm;
  a.inputs.distanceVerticalMm = verticalMm;
  a.harness = yagi::computeHarness(a.inputs, 432);
  exports::ArraySolver s;
  s.gainDbi = 19.5f;
  s.singleGainDbi = 16.9f;
  for (const bool vertical : {false, true}) {
    const float chosen = vertical ? verticalMm : horizontalMm;
    if ((vertical ? verticalMm : horizontalMm) == 0) continue;
    for (int k = 0; k < exports::scanPoints; ++k) {
      const double factor = exports::scanFirstFactor +
                            (exports::scanLastFactor - exports::scanFirstFactor) * k / (exports::scanPoints - 1);
      s.scan.push_back({static_cast<float>(chosen * factor), vertical, static_cast<float>(18.6 + 0.2 * k), -14});
    }
  }
  a.solver = s;
  return a;
}

// The distance axis's values, a legend entry per curve, a dashed mark at each distance the
// design uses, standing where the curve's point at that distance stands.
TEST(CliStackScan, DistanceAxisLegendAndTheDesignsDistance) {
  exports::StackDrawingOptions options;
  options.date = {2015, 12, 24};
  struct Case {
    exports::StackedArray array;
    std::vector<std::string> ticks;
    std::vector<std::string> legend;
  };
  const Case cases[] = {
      {arrayOf(yagi::StackLayout::horizontal, 2, 1000, 0),
       {"600", "800", "1000", "1200", "1400"},
       {"distance horizontale"}},
      {arrayOf(yagi::StackLayout::square, 4, 1000, 800),
       {"400", "600", "800", "1000", "1200", "1400"},
       {"distance horizontale", "distance verticale"}},
  };
  for (const Case& c : cases) {
    const exports::DrawingDocument document = exports::layOutStack(c.array, options);
    ASSERT_EQ(document.pages.size(), 2u);
    const exports::DrawingPage& page = document.pages[1];
    EXPECT_EQ(stringsOf(page, "scan-axis-distance"), c.ticks);
    EXPECT_EQ(stringsOf(page, "scan-legend"), c.legend);
    std::vector<const exports::DrawnLine*> marks;
    std::vector<const exports::DrawnPath*> curves;
    for (const exports::DrawingItem& item : page.items()) {
      if (const auto* l = std::get_if<exports::DrawnLine>(&item); l && l->cls == "scan-chosen") marks.push_back(l);
      if (const auto* p = std::get_if<exports::DrawnPath>(&item); p && p->cls.starts_with("scan-")) curves.push_back(p);
    }
    ASSERT_EQ(marks.size(), c.legend.size());
    ASSERT_EQ(curves.size(), c.legend.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
      EXPECT_GT(marks[i]->stroke.dashMm, 0);
      EXPECT_EQ(marks[i]->stroke.colour, curves[i]->stroke.colour);
      EXPECT_NEAR(marks[i]->x1, curves[i]->points[4].x, 1e-9);  // the middle of the scan: the distance chosen
    }
    EXPECT_EQ(stringsOf(page, "scan-chosen-label").front(), "choisie : 1000.00");
  }
}

// The array's cut list under the divider, and on a page of its own before the solver's when a
// long plan (48 rods of 350 mm) leaves it no room there.
TEST(CliStackCutList, UnderTheDividerOrOnAPageOfItsOwn) {
  exports::StackDrawingOptions options;
  options.date = {2015, 12, 24};
  exports::StackedArray fits = arrayOf(yagi::StackLayout::horizontal, 2, 1000, 0);
  fits.workshop = yagi::computeWorkshop(fits.design, yagi::workshopDefaultsOf(fits.design));
  const exports::DrawingDocument one = exports::layOutStack(fits, options);
  ASSERT_EQ(one.pages.size(), 2u);
  EXPECT_EQ(stringsOf(one.pages[0], "workshop-title"), std::vector<std::string>{"Liste de coupe du groupement"});
  const std::vector<std::string> lines = stringsOf(one.pages[0], "workshop-line");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.end()[-2], std::string("câbles d'alimentation 50.00 Ω : 2 x 572.52 = 1145.04"_cp437));
  EXPECT_EQ(lines.back(), std::string("coupleur, ligne à air 35.36 Ω : 1 x 173.49"_cp437));

  exports::StackedArray longer = arrayOf(yagi::StackLayout::horizontal, 2, 1000, 0);
  longer.design = acceptedDesign(432, 48, 4, 20, 2);
  yagi::WorkshopInputs shortRods = yagi::workshopDefaultsOf(longer.design);
  shortRods.stockLengthMm = 350;
  longer.workshop = yagi::computeWorkshop(longer.design, shortRods);
  ASSERT_EQ(longer.workshop.cuts.rods.size(), 48u);
  const exports::DrawingDocument three = exports::layOutStack(longer, options);
  ASSERT_EQ(three.pages.size(), 3u);
  EXPECT_TRUE(stringsOf(three.pages[0], "workshop-title").empty());
  EXPECT_EQ(stringsOf(three.pages[1], "workshop-title"), std::vector<std::string>{"Liste de coupe du groupement"});
  EXPECT_EQ(stringsOf(three.pages[2], "scan-title").size(), 1u);
}

}  // namespace
