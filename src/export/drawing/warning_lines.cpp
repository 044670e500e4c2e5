/*
 * Writes a sheet's warnings as bold "Attention" lines at its foot, stacked upward from a baseline
 * above the footer. When there are too many, the last line that fits is replaced by a count of the
 * warnings that were dropped.
 */
#include "export/drawing/warning_lines.h"

#include "export/drawing/drawing_style.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

constexpr double warningStepMm = 3.2;
constexpr double aboveFooterMm = 6;

}  // namespace

void drawWarningLines(DrawingPage& page, const Paper& paper, const std::vector<std::string>& cp437Warnings) {
  std::vector<std::string> lines;
  for (const std::string& warning : cp437Warnings) lines.push_back(text::filledMessage(_("Attention : {}"), {warning}));
  if (lines.size() > mostWarningLines) {
    // With 5 warnings and a cap of 3, two are kept and the summary counts 5 - 2 = 3 more, so it
    // stands for exactly the warnings dropped.
    const std::size_t more = lines.size() - (mostWarningLines - 1);
    lines.resize(mostWarningLines - 1);
    lines.push_back(
        text::filledMessage(_("Attention : {} autres avertissements (voir la sortie texte)."), {std::to_string(more)}));
  }
  const double bottom = paper.heightMm - drawingFrameInsetMm - aboveFooterMm;
  // Line i sits (count - 1 - i) steps above the baseline, so the last line lands on it and the
  // earlier ones rise.
  for (std::size_t i = 0; i < lines.size(); ++i)
    page.text(drawingMarginMm, bottom - double(lines.size() - 1 - i) * warningStepMm, lines[i],
              {style::smallFontMm, TextAnchor::start, true}, "warning");
}

}  // namespace exports
