// The NEC-2 card deck of a design: what --format nec writes and what the solver runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/yagi/design.h"
#include "model/yagi/stacking.h"

namespace exports {

// What may differ from the design's own wires: the driven element as the solver tuned it.
struct DeckOptions {
  std::optional<float> drivenElectricalLengthMm;
};

// A NEC-2 card deck of the design in free space (see nec_deck.cpp).
std::string writeNecDeck(const yagi::YagiDesign& design, const DeckOptions& options = {});

// The same deck cut into `runs` decks (at most one a frequency), its frequencies in order: the
// solver runs them at once, each giving what the whole deck gives of its frequencies.
std::vector<std::string> necDecksForRuns(const yagi::YagiDesign& design, int runs, const DeckOptions& options = {});

// The step of the whole sphere the centre frequency's decks ask for: the antenna temperature
// integrated on it, the gain interpolated between its points, comes within 0.6 % of the same
// integral on nec2c's far field at every degree.
inline constexpr int sphereStepDeg = 5;

// The centre frequency alone with both pattern cuts and the whole sphere.
std::string necCentreDeck(const yagi::YagiDesign& design);

// An array's deck with every Yagi written out, or with one and NEC-2's GX card mirroring it
// where the positions are symmetric about the XZ plane, the XY plane or both: the same figures
// from a matrix solved in independent blocks.
enum class ArrayDeck { full, symmetric };

// The deck of an array of the design's Yagis at those positions, fed in phase: the centre
// frequency with both pattern cuts, and the whole sphere with `sphere`.
std::string necArrayDeck(const yagi::YagiDesign& design, const std::vector<yagi::StackPosition>& positions,
                         bool sphere = true, ArrayDeck form = ArrayDeck::full);

// A deck of the centre frequency alone, for its feed impedance.
std::string necFeedDeck(const yagi::YagiDesign& design, const DeckOptions& options);

// A deck of the feed impedance alone at each of those frequencies (no pattern).
std::string necImpedanceDeck(const yagi::YagiDesign& design, const DeckOptions& options,
                             const std::vector<double>& frequenciesMhz);

// The frequencies the deck asks the solver for, in the deck's order: the centre first (with both
// pattern cuts), then the sweep below and above it.
std::vector<double> necDeckFrequenciesMhz(const yagi::YagiDesign& design);

}  // namespace exports
