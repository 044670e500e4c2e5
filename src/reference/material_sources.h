// Menu choice 7: a directory of places to obtain antenna materials, on three pages.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "console/console_fwd.h"
#include "shell/section_exit.h"

namespace reference {

// Where the text of the telephone column goes on its row.
enum class TelephonePlacement {
  rightAligned,  // ends in column 76 (a number, or "Par correspondance")
  fax,           // "FAX" in column 58, the number ending in column 76
  underHead,     // from column 68, under the column head
};

// One row of an entry: the texts of the business, materials and telephone columns.
struct MaterialSourceRow {
  std::string_view business;   // from column 2
  std::string_view materials;  // from column 32
  std::string_view telephone;
  TelephonePlacement placement = TelephonePlacement::rightAligned;
};

// One directory entry: a business and its rows (name first, then address rows).
struct MaterialSourceEntry {
  std::vector<MaterialSourceRow> rows;
};

using MaterialSourcePage = std::vector<MaterialSourceEntry>;

// The three pages of the directory.
const std::array<MaterialSourcePage, 3>& materialSourcePages();

shell::SectionExit runMaterialSources(console::Console& con);

}  // namespace reference
