// Pieces cut from stock rods of one length: the fewest rods found exactly for a few pieces (branch
// and bound), first-fit decreasing beyond. Every cut takes a kerf; a piece longer than the stock
// needs a joint and is listed apart.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace yagi {

// Up to this many pieces the plan is the exact optimum.
inline constexpr std::size_t exactCutPlanPieces = 16;

struct StockRod {
  std::vector<std::size_t> pieces;  // indices of the pieces given, longest first
  float offcutMm = 0;               // what is left after the last cut's kerf
};

struct CutPlan {
  float stockLengthMm = 0;
  float kerfMm = 0;
  std::vector<StockRod> rods;
  std::vector<std::size_t> joined;  // pieces longer than the stock, in the order given
};

// k pieces fit a rod when their lengths plus k - 1 kerfs are at most the stock's length.
bool fitsOneRod(std::span<const float> lengthsMm, float stockLengthMm, float kerfMm);

// The plan of the pieces: exact up to exactCutPlanPieces pieces, first-fit decreasing beyond.
CutPlan planCuts(std::span<const float> pieceLengthsMm, float stockLengthMm, float kerfMm);

// The first-fit decreasing plan alone.
CutPlan planCutsFirstFitDecreasing(std::span<const float> pieceLengthsMm, float stockLengthMm, float kerfMm);

}  // namespace yagi
