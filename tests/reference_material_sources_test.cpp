/*
 * Tests the three-page list of material sources in a headless run, where each Enter at a page's
 * prompt turns to the next page. The first two tests check whole rows of pages 1 and 3 against
 * fixed text. The column test rebuilds each entry row from materialSourcePages() and compares it
 * with the screen. The page is placed by columns: business at 2, materials at 32, and the
 * telephone either right-aligned to column 76, after "FAX" at 58, or at 68. The last test shows
 * that several different answers turn the page instead of ending the section.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "reference/material_sources.h"
#include "support/headless_run.h"
#include "text/cp437.h"

using shell::SectionExit;
using testsupport::HeadlessRun;

namespace {

// The head row and the rule above the entries are shared by all three pages; each page has its own
// wording of the prompt.
const std::string headRow = "      COMMERCES                   MATÉRIELS                        TÉL#";
const std::string rule = " " + std::string(75, '-');
const std::string page1Prompt = "                 Voulez-vous en voir d'autres (O/Q/(M)enu) ?";
const std::string page2Prompt = "                  Voulez-vous en voir en plus  (O/Q/Menu) ?";
const std::string page3Prompt = "              Souhaitez-vous retourner au Menu Principal (O/Q) ?";

// No value means the section is still waiting for input when the keys run out.
std::optional<SectionExit> runSources(HeadlessRun& run, const std::string& keys) {
  return run.runSection(reference::runMaterialSources, keys);
}

TEST(MaterialSources, FirstPage) {
  HeadlessRun run;
  // With no keys, page 1 stays on the screen at its prompt.
  EXPECT_FALSE(runSources(run, "").has_value());  // stopped at the page 1 prompt

  struct RowCase {
    int row;
    std::string text;  // trimmed
  };
  const RowCase rows[] = {
      {1, ""},
      {2, "       Programme - YAGOPLAN     Date : 24-12-2015    Heure :  09:05:03"},
      {3, ""},
      {4, "            ***** QUELQUES ADRESSES DE MATÉRIELS POUR ANTENNES *****"},
      {5, ""},
      {6, headRow},
      {7, rule},
      {8, " Comptoir Lutèce Composants    Tores et Perles            Par correspondance"},
      {9, " 12, passage des Bobiniers     Ferrites"},
      {10, " 75011 PARIS"},
      {11, ""},
      {12, " Comptoir Lutèce Composants    Tores et Perles                02 61 91 27 40"},
      {13, " B.P. 2317                     Ferrites                  FAX  02 61 91 27 41"},
      {19, ""},
      {20, " ARRL                          Antenna Book                     860-555-0142"},
      {21, " 225 Main Street                                         FAX    860-555-0143"},
      {23, " USA"},
      {24, page1Prompt},
      {25, ""},
  };
  // Rows 14 to 18 and 22 are not listed here; the column test covers every entry row.
  for (const RowCase& c : rows) EXPECT_EQ(run.rowTrimmed(c.row), c.text) << "row " << c.row << "\n" << run.screenDump();
  EXPECT_EQ(run.cursorRow(), 24);
  // The cursor sits just past the page 1 prompt on row 24.
  EXPECT_EQ(run.cursorColumn(), 62);
  EXPECT_EQ(run.cell(8, 2).foregroundColour(), platform::Colour::yellow);
  EXPECT_EQ(run.cell(24, 18).foregroundColour(), platform::Colour::white);
}

TEST(MaterialSources, ThirdPage) {
  HeadlessRun run;
  // Two Enters turn past pages 1 and 2; the later pages have no title block, so the head row sits
  // at row 3 instead of 6.
  EXPECT_FALSE(runSources(run, "\r\r").has_value());  // stopped at the page 3 prompt

  // Index r - 1 holds screen row r.
  const std::string rows[25] = {
      "",
      "",
      headRow,
      rule,
      " Amateurs locaux               Assistance et/ou Conseil            Local",
      "",
      " Magasin local                 Matériels et pièces                 Local",
      "",
      " Casses locales                Métaux                              Local",
      "",
      " Radio-Club local              Assistance et/ou Conseil            Local",
      "",
      " Mon local radio               Matériels divers                    Local",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      "",
      page3Prompt,
      "",
  };
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.rowTrimmed(r), rows[r - 1]) << "row " << r;
  EXPECT_EQ(run.cursorColumn(), 66);
}

// Pads `line` with spaces so that the next text starts at `column`.
void placeAt(std::string& line, int column, std::string_view text) {
  // Columns are 1-based, so text for column 32 needs at most 31 characters before it; a failing
  // ASSERT here returns only from placeAt, and the test then carries on.
  ASSERT_LE(static_cast<int>(line.size()), column - 1) << "overlaps: " << cp437::glyphsToUtf8(text);
  // For example, a 27-character business name padded for column 32 grows to 31 characters before
  // the materials are appended.
  line.resize(column - 1, ' ');
  line += text;
}

TEST(MaterialSources, EveryEntryKeepsToItsColumns) {
  struct PageCase {
    std::string keys;
    int firstEntryRow;
    std::string prompt;
  };
  // Page 1 starts its entries at row 8 under its title block, and pages 2 and 3 start at row 5;
  // this table is indexed by page, so it assumes at most three pages.
  const PageCase pageCases[] = {{"", 8, page1Prompt}, {"\r", 5, page2Prompt}, {"\r\r", 5, page3Prompt}};
  const auto& pages = reference::materialSourcePages();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    HeadlessRun run;
    runSources(run, pageCases[p].keys);
    // The head row and the rule always sit two rows and one row above the first entry.
    EXPECT_EQ(run.rowTrimmed(pageCases[p].firstEntryRow - 2), headRow) << "page " << p + 1;
    EXPECT_EQ(run.rowTrimmed(pageCases[p].firstEntryRow - 1), rule) << "page " << p + 1;
    int r = pageCases[p].firstEntryRow;
    for (const reference::MaterialSourceEntry& entry : pages[p]) {
      ASSERT_GE(entry.rows.size(), 1u);
      // A single blank row separates consecutive entries, but there is none before the first
      // entry.
      if (&entry != &pages[p].front()) {
        EXPECT_EQ(run.rowTrimmed(r), "") << "page " << p + 1 << " row " << r;  // the gap between entries
        ++r;
      }
      for (const reference::MaterialSourceRow& row : entry.rows) {
        std::string line;
        placeAt(line, 2, row.business);
        if (!row.materials.empty()) placeAt(line, 32, row.materials);
        if (!row.telephone.empty()) {
          // The telephone ends at column 76: a 12-character number such as "860-555-0142" starts
          // at 77 - 12 = 65 and fills columns 65 to 76.
          const int rightAligned = 77 - static_cast<int>(row.telephone.size());
          switch (row.placement) {
            case reference::TelephonePlacement::rightAligned: placeAt(line, rightAligned, row.telephone); break;
            case reference::TelephonePlacement::fax:
              // Fax rows put the "FAX" label at column 58 and right-align the number after it.
              placeAt(line, 58, "FAX");
              placeAt(line, rightAligned, row.telephone);
              break;
            // Column 68 is where "TÉL#" starts in the head row.
            case reference::TelephonePlacement::underHead: placeAt(line, 68, row.telephone); break;
          }
        }
        // The expected line is built in CP437 glyph bytes and converted to UTF-8 to match the
        // screen rows.
        EXPECT_EQ(run.rowTrimmed(r), cp437::glyphsToUtf8(line)) << "page " << p + 1 << " row " << r;
        ++r;
      }
    }
    // The last entry must end above row 24, where the prompt is drawn.
    EXPECT_LT(r - 1, 24) << "page " << p + 1 << " runs into the prompt";
    EXPECT_EQ(run.rowTrimmed(24), pageCases[p].prompt);
  }
}

TEST(MaterialSources, AnswersOtherThanMOrQTurnThePage) {
  struct StayCase {
    std::string keys;
    std::string promptShown;
  };
  // "Menu" followed by Enter turns the page like "O" or a bare Enter, both from page 1 and from
  // page 2.
  const StayCase cases[] = {
      {"Menu\r", page2Prompt},   {"O\r", page2Prompt},  {"\r", page2Prompt},
      {"\rMenu\r", page3Prompt}, {"\r\r", page3Prompt},
  };
  for (const StayCase& c : cases) {
    HeadlessRun run;
    // The section is still waiting at the next page's prompt, not returning to the menu.
    EXPECT_EQ(runSources(run, c.keys), std::nullopt) << "keys " << c.keys;
    // With the head row at row 3, the screen shows page 2 or 3 rather than page 1.
    EXPECT_EQ(run.rowTrimmed(3), headRow) << "keys " << c.keys;
    EXPECT_EQ(run.rowTrimmed(24), c.promptShown) << "keys " << c.keys;
  }
}

}  // namespace
