/*
 * Shows a three-page directory of where to get antenna materials. Each page holds entries of up to
 * four rows: business, materials and a telephone number placed in one of three ways.
 * printSourceRow places each field with tabTo at fixed columns. printDirectory prints the head
 * row, a rule and the entries. runMaterialSources shows the pages in order with the matching
 * prompt on row 24. Q leaves for the quit confirmation, M goes back to the menu, and anything else
 * shows the next page. After the last page, it goes back to the menu.
 */
#include "reference/material_sources.h"

#include "console/console.h"

#include <string>

#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace reference {

namespace {

// Screen columns used through the console's tabTo: each field starts at its column.
constexpr int businessColumn = 2;
constexpr int materialsColumn = 32;
constexpr int faxLabelColumn = 58;
constexpr int telephoneHeadColumn = 68;
// Right-aligned numbers end on this column.
constexpr int telephoneLastColumn = 76;

// The heading's words sit over the columns the rows use.
constexpr std::string_view headRow = "      COMMERCES                   MATÉRIELS                        TÉL#"_cp437;

using Row = MaterialSourceRow;
constexpr TelephonePlacement fax = TelephonePlacement::fax;
constexpr TelephonePlacement underHead = TelephonePlacement::underHead;

// The business is always printed. Materials and telephone are skipped when empty, so a short row
// leaves its right side blank.
void printSourceRow(console::Console& con, const MaterialSourceRow& row) {
  const auto printAt = [&con](int column, std::string_view text) {
    con.printItem(con.tabTo(column));
    con.printItem(text);
  };
  printAt(businessColumn, row.business);
  if (!row.materials.empty()) printAt(materialsColumn, row.materials);
  if (!row.telephone.empty()) {
    // The number ends on telephoneLastColumn: a 14-character number starts at 76 + 1 - 14 = 63.
    const int telephoneColumn = telephoneLastColumn + 1 - static_cast<int>(row.telephone.size());
    switch (row.placement) {
      case TelephonePlacement::rightAligned: printAt(telephoneColumn, row.telephone); break;
      case TelephonePlacement::fax:
        // Fax rows print the label at its own column, then the number right-aligned like the
        // others.
        printAt(faxLabelColumn, "FAX");
        printAt(telephoneColumn, row.telephone);
        break;
      // These short entries start under the heading's first letter instead of being aligned on the
      // right.
      case TelephonePlacement::underHead: printAt(telephoneHeadColumn, row.telephone); break;
    }
  }
  // Each row ends with its own line end.
  con.printLine();
}

// The head row, the rule, then the entries separated by one empty row.
void printDirectory(console::Console& con, const MaterialSourcePage& page) {
  con.printLine(headRow);
  // The rule is one space followed by 75 dashes.
  con.printLine(" " + std::string(75, '-'));
  for (std::size_t entry = 0; entry < page.size(); ++entry) {
    // A blank row separates entries; none comes before the first.
    if (entry > 0) con.printLine();
    for (const MaterialSourceRow& row : page[entry].rows) printSourceRow(con, row);
  }
}

// `other` is any answer besides Q and M; the loop treats it as "next page".
enum class PageAnswer { quit, menu, other };

// One prompt per page, listed in the same order as the pages.
struct PagePrompt {
  int column;
  std::string_view question;
};

// The question under each page, on row 24 from its column.
const std::array<PagePrompt, 3> pagePrompts = {{
    {18, "Voulez-vous en voir d'autres (O/Q/(M)enu) "_cp437},
    {19, "Voulez-vous en voir en plus  (O/Q/Menu) "_cp437},
    {15, "Souhaitez-vous retourner au Menu Principal (O/Q) "_cp437},
}};

// The cursor moves to row 24 before the question, so the prompt sits at the same place whatever
// the page's length.
PageAnswer askPagePrompt(console::Console& con, const PagePrompt& prompt) {
  con.setColours(shell::colours::prompt);
  con.moveCursor(24, prompt.column);
  const std::string answer = con.askText(prompt.question);
  // Q is checked before M; any other answer, including an empty one, is `other`.
  if (shell::isLetter(answer, 'Q')) return PageAnswer::quit;
  if (shell::isLetter(answer, 'M')) return PageAnswer::menu;
  return PageAnswer::other;
}

// The first page opens with the header line and the title; the others with two empty rows.
void printPageHeading(console::Console& con, std::size_t page) {
  // Every page opens with an empty row; the first then adds the header line, an empty row and the
  // title.
  con.printLine();
  if (page == 0) {
    shell::printHeaderLine(con, "    Heure :  ");
    con.printLine();
    con.printLine("            ***** QUELQUES ADRESSES DE MATÉRIELS POUR ANTENNES *****"_cp437);
  }
  con.printLine();
}

}  // namespace

// The pages are a function-local static: built once, on the first call, and kept for the program's
// life, so the reference returned stays valid.
const std::array<MaterialSourcePage, 3>& materialSourcePages() {
  // The businesses are illustrative; their numbers come from the ranges kept for fiction.
  // Built at the first visit, not at the program's start.
  static const std::array<MaterialSourcePage, 3> pages = {
      MaterialSourcePage{
          {{
              Row{"Comptoir Lutèce Composants"_cp437, "Tores et Perles"_cp437, "Par correspondance"_cp437},
              Row{"12, passage des Bobiniers"_cp437, "Ferrites"_cp437, ""},
              Row{"75011 PARIS"_cp437, "", ""},
          }},
          {{
              Row{"Comptoir Lutèce Composants"_cp437, "Tores et Perles"_cp437, "02 61 91 27 40"},
              Row{"B.P. 2317"_cp437, "Ferrites"_cp437, "02 61 91 27 41", fax},
              Row{"35023 RENNES CEDEX"_cp437, "", ""},
          }},
          {{
              Row{"Ferrolux Distribution"_cp437, "Tores et perles"_cp437, "01 99 00 48 15"},
              Row{"7, allée des Résistances"_cp437, "Ferrites"_cp437, "01 99 00 48 16", fax},
              Row{"94200 IVRY-SUR-SEINE"_cp437, "(ex-Radio-Bobinages)"_cp437, ""},
          }},
          {{
              Row{"ARRL"_cp437, "Antenna Book"_cp437, "860-555-0142"},
              Row{"225 Main Street"_cp437, "", "860-555-0143", fax},
              Row{"Newington, CT 06111"_cp437, "", ""},
              Row{"USA"_cp437, "", ""},
          }},
      },
      MaterialSourcePage{
          {{
              Row{"Alvétube (Groupe Alvérane)"_cp437, "Tubes alu"_cp437, "04 65 71 30 12"},
              Row{"xxx"_cp437, "", ""},
              Row{"xxx"_cp437, "", ""},
          }},
          {{
              Row{"Négoce Tubes Dauphiné"_cp437, "Tubes"_cp437, "04 65 71 52 86"},
              Row{"xxx"_cp437, "", ""},
              Row{"38 - VOIRON"_cp437, "", ""},
          }},
          {{
              Row{"Comptoir Parisien des Métaux"_cp437, "Tubes et profilés"_cp437, "01 99 00 63 27"},
              Row{"8, impasse des Fondeurs"_cp437, "non ferreux"_cp437, ""},
              Row{"75012 PARIS"_cp437, "", ""},
          }},
          {{
              Row{"DJ9QZ  Klaus Berger"_cp437, "Dipôles repliés et boîtiers"_cp437, ""},
              Row{"Lindenstraße 12"_cp437, "tout montés UHF/VHF"_cp437, ""},
              Row{"D-37099 Lindenau"_cp437, "(DL9QZ)"_cp437, ""},
              Row{"ALLEMAGNE"_cp437, "", ""},
          }},
      },
      MaterialSourcePage{
          {{Row{"Amateurs locaux"_cp437, "Assistance et/ou Conseil"_cp437, "Local"_cp437, underHead}}},
          {{Row{"Magasin local"_cp437, "Matériels et pièces"_cp437, "Local"_cp437, underHead}}},
          {{Row{"Casses locales"_cp437, "Métaux"_cp437, "Local"_cp437, underHead}}},
          {{Row{"Radio-Club local"_cp437, "Assistance et/ou Conseil"_cp437, "Local"_cp437, underHead}}},
          {{Row{"Mon local radio"_cp437, "Matériels divers"_cp437, "Local"_cp437, underHead}}},
      },
  };
  // Later calls return the same array without building it again.
  return pages;
}

shell::SectionExit runMaterialSources(console::Console& con) {
  const auto& pages = materialSourcePages();
  // Pages and prompts are both arrays of three and are indexed together.
  for (std::size_t page = 0; page < pages.size(); ++page) {
    // The screen is cleared before the colours are set again, since the previous page's prompt
    // left the prompt colours on.
    con.clearScreen();
    con.setColours(shell::colours::screenText);
    printPageHeading(con, page);
    printDirectory(con, pages[page]);
    // Page 0 asks with its own question and column, page 1 with the next, and the last page with
    // the return question.
    const PageAnswer answer = askPagePrompt(con, pagePrompts[page]);
    // Q on any page leaves for the quit confirmation at once.
    if (answer == PageAnswer::quit) return shell::SectionExit::toQuitConfirmation;
    // The last page offers no next page: anything but Q goes back to the menu.
    if (answer == PageAnswer::menu) break;
  }
  // Reached through M, or after the last page with anything but Q.
  return shell::SectionExit::toMainMenu;
}

}  // namespace reference
