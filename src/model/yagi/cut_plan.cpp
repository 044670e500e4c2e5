#include "model/yagi/cut_plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace yagi {

namespace {

// Lengths are compared in double: a piece of exactly the room left still fits.
constexpr double fitToleranceMm = 1e-6;

// Each piece takes its length and a kerf from a rod one kerf longer than the stock.
struct Packing {
  double capacityMm;
  std::vector<double> sizesMm;        // of the pieces that fit a rod, longest first
  std::vector<std::size_t> original;  // their indices in the pieces given
};

Packing packingOf(std::span<const float> lengthsMm, float stockLengthMm, float kerfMm,
                  std::vector<std::size_t>& joined) {
  Packing p{double(stockLengthMm) + double(kerfMm), {}, {}};
  for (std::size_t i = 0; i < lengthsMm.size(); ++i) {
    if (double(lengthsMm[i]) > double(stockLengthMm) + fitToleranceMm) joined.push_back(i);
    else p.original.push_back(i);
  }
  std::stable_sort(p.original.begin(), p.original.end(),
                   [&](std::size_t a, std::size_t b) { return lengthsMm[a] > lengthsMm[b]; });
  for (std::size_t i : p.original) p.sizesMm.push_back(double(lengthsMm[i]) + double(kerfMm));
  return p;
}

// The bin of each piece, by first fit in the decreasing order.
std::vector<std::size_t> firstFitBins(const Packing& p) {
  std::vector<double> room;
  std::vector<std::size_t> bins;
  for (double size : p.sizesMm) {
    std::size_t bin = 0;
    while (bin < room.size() && room[bin] + fitToleranceMm < size) ++bin;
    if (bin == room.size()) room.push_back(p.capacityMm);
    room[bin] -= size;
    bins.push_back(bin);
  }
  return bins;
}

std::size_t binCountOf(const std::vector<std::size_t>& bins) {
  return bins.empty() ? 0 : *std::max_element(bins.begin(), bins.end()) + 1;
}

// Depth-first search over the pieces in decreasing order, each into an open rod or a new one,
// cut off where the rods used plus the rest's lower bound cannot beat the best plan found.
class BranchAndBound {
 public:
  explicit BranchAndBound(const Packing& p) : p_(p), best_(firstFitBins(p)), bins_(p.sizesMm.size()) {
    bestCount_ = binCountOf(best_);
    suffixMm_.assign(p.sizesMm.size() + 1, 0);
    for (std::size_t i = p.sizesMm.size(); i-- > 0;) suffixMm_[i] = suffixMm_[i + 1] + p.sizesMm[i];
    floor_ = roundsUp(suffixMm_[0] / p.capacityMm);
  }

  std::vector<std::size_t> solve() {
    if (bestCount_ > floor_) search(0);
    return best_;
  }

 private:
  static std::size_t roundsUp(double rods) { return static_cast<std::size_t>(std::ceil(rods - 1e-9)); }

  void search(std::size_t piece) {
    if (bestCount_ == floor_) return;
    if (piece == p_.sizesMm.size()) {
      best_ = bins_;
      bestCount_ = room_.size();
      return;
    }
    double freeMm = 0;
    for (double r : room_) freeMm += r;
    const double overflowMm = std::max(0.0, suffixMm_[piece] - freeMm);
    if (room_.size() + roundsUp(overflowMm / p_.capacityMm) >= bestCount_) return;
    const double size = p_.sizesMm[piece];
    for (std::size_t bin = 0; bin < room_.size(); ++bin) {
      if (room_[bin] + fitToleranceMm < size) continue;
      // Two rods with the same room left lead to the same plans.
      if (std::find(room_.begin(), room_.begin() + std::ptrdiff_t(bin), room_[bin]) !=
          room_.begin() + std::ptrdiff_t(bin))
        continue;
      room_[bin] -= size;
      bins_[piece] = bin;
      search(piece + 1);
      room_[bin] += size;
    }
    if (room_.size() + 1 < bestCount_) {
      room_.push_back(p_.capacityMm - size);
      bins_[piece] = room_.size() - 1;
      search(piece + 1);
      room_.pop_back();
    }
  }

  const Packing& p_;
  std::vector<std::size_t> best_;
  std::size_t bestCount_ = 0;
  std::size_t floor_ = 0;
  std::vector<std::size_t> bins_;
  std::vector<double> room_;
  std::vector<double> suffixMm_;
};

CutPlan planOf(std::span<const float> lengthsMm, float stockLengthMm, float kerfMm, bool exact) {
  CutPlan plan;
  plan.stockLengthMm = stockLengthMm;
  plan.kerfMm = kerfMm;
  const Packing p = packingOf(lengthsMm, stockLengthMm, kerfMm, plan.joined);
  const std::vector<std::size_t> bins =
      exact && p.sizesMm.size() <= exactCutPlanPieces ? BranchAndBound(p).solve() : firstFitBins(p);
  plan.rods.resize(binCountOf(bins));
  for (std::size_t i = 0; i < bins.size(); ++i) plan.rods[bins[i]].pieces.push_back(p.original[i]);
  for (StockRod& rod : plan.rods) {
    double usedMm = 0;
    for (std::size_t piece : rod.pieces) usedMm += double(lengthsMm[piece]) + double(kerfMm);
    rod.offcutMm = static_cast<float>(std::max(0.0, double(stockLengthMm) - usedMm));
  }
  return plan;
}

}  // namespace

bool fitsOneRod(std::span<const float> lengthsMm, float stockLengthMm, float kerfMm) {
  double usedMm = 0;
  for (float length : lengthsMm) usedMm += double(length) + double(kerfMm);
  return usedMm <= double(stockLengthMm) + double(kerfMm) + fitToleranceMm;
}

CutPlan planCuts(std::span<const float> pieceLengthsMm, float stockLengthMm, float kerfMm) {
  return planOf(pieceLengthsMm, stockLengthMm, kerfMm, true);
}

CutPlan planCutsFirstFitDecreasing(std::span<const float> pieceLengthsMm, float stockLengthMm, float kerfMm) {
  return planOf(pieceLengthsMm, stockLengthMm, kerfMm, false);
}

}  // namespace yagi
