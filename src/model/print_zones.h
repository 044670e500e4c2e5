// Print zones: the comma of a print list moves to the next zone of 14 columns.
#pragma once

namespace model {

inline constexpr int printZoneWidth = 14;
// On the 80-column screen a zone must fit whole: the last one starts at column 57.
inline constexpr int lastScreenZoneColumn = 57;

// True for the first column of a zone after the first (15, 29, 43, ...).
constexpr bool startsPrintZone(long column) { return column > 1 && (column - 1) % printZoneWidth == 0; }

}  // namespace model
