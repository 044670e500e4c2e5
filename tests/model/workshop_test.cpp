#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/yagi/cut_plan.h"
#include "model/yagi/design.h"
#include "model/yagi/workshop.h"

namespace {

// The fewest rods by trying every partition of the pieces (restricted growth strings).
std::size_t bruteForceRods(const std::vector<float>& pieces, float stock, float kerf) {
  std::size_t best = pieces.size();
  std::vector<std::size_t> rodOf(pieces.size(), 0);
  const auto search = [&](auto& self, std::size_t i, std::size_t rods) -> void {
    if (rods >= best) return;
    if (i == pieces.size()) {
      for (std::size_t r = 0; r < rods; ++r) {
        std::vector<float> onRod;
        for (std::size_t k = 0; k < pieces.size(); ++k)
          if (rodOf[k] == r) onRod.push_back(pieces[k]);
        if (!yagi::fitsOneRod(onRod, stock, kerf)) return;
      }
      best = rods;
      return;
    }
    for (std::size_t r = 0; r <= rods; ++r) {
      rodOf[i] = r;
      self(self, i + 1, std::max(rods, r + 1));
    }
  };
  search(search, 0, 0);
  return best;
}

// Every piece that fits the stock on exactly one rod, each rod within the stock, its offcut what
// is left after a kerf per piece.
void expectSoundPlan(const yagi::CutPlan& plan, const std::vector<float>& pieces) {
  std::vector<int> seen(pieces.size(), 0);
  for (const yagi::StockRod& rod : plan.rods) {
    std::vector<float> onRod;
    double usedMm = 0;
    for (std::size_t piece : rod.pieces) {
      ++seen.at(piece);
      onRod.push_back(pieces[piece]);
      usedMm += double(pieces[piece]) + double(plan.kerfMm);
    }
    EXPECT_FALSE(rod.pieces.empty());
    EXPECT_TRUE(yagi::fitsOneRod(onRod, plan.stockLengthMm, plan.kerfMm));
    EXPECT_NEAR(rod.offcutMm, std::max(0.0, double(plan.stockLengthMm) - usedMm), 1e-3);
  }
  for (std::size_t piece : plan.joined) ++seen.at(piece);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(seen[i], 1) << "piece " << i;
    const bool joined = std::find(plan.joined.begin(), plan.joined.end(), i) != plan.joined.end();
    EXPECT_EQ(joined, pieces[i] > plan.stockLengthMm) << "piece " << i;
  }
}

TEST(CutPlan, FewestRodsWhereFirstFitDecreasingTakesOneMore) {
  const std::vector<float> pieces = {1100, 900, 650, 500, 400, 300};
  const yagi::CutPlan exact = yagi::planCuts(pieces, 2000, 2);
  expectSoundPlan(exact, pieces);
  ASSERT_EQ(exact.rods.size(), 2u);
  EXPECT_EQ(exact.rods[0].pieces, (std::vector<std::size_t>{0, 3, 5}));  // 1100 + 500 + 300 + 3 kerfs
  EXPECT_FLOAT_EQ(exact.rods[0].offcutMm, 94);
  EXPECT_EQ(exact.rods[1].pieces, (std::vector<std::size_t>{1, 2, 4}));  // 900 + 650 + 400 + 3 kerfs
  EXPECT_FLOAT_EQ(exact.rods[1].offcutMm, 44);
  EXPECT_EQ(yagi::planCutsFirstFitDecreasing(pieces, 2000, 2).rods.size(), 3u);
}

TEST(CutPlan, KerfPerCutAndPiecesOfTheWholeStock) {
  struct Case {
    std::vector<float> pieces;
    float stock, kerf;
    std::size_t rods;
  };
  const Case cases[] = {
      {{999, 999}, 2000, 2, 1},     // 999 + 2 + 999: the last piece ends at the rod's end
      {{999.5f, 999}, 2000, 2, 2},  // half a mm too long for one rod
      {{2000, 1}, 2000, 2, 2},      // a piece of the whole stock leaves nothing to cut
      {{2000.5f, 10}, 2000, 2, 1},  // longer than the stock: joined, not on a rod
      {{}, 2000, 2, 0},
  };
  for (const Case& c : cases) {
    const yagi::CutPlan plan = yagi::planCuts(c.pieces, c.stock, c.kerf);
    expectSoundPlan(plan, c.pieces);
    EXPECT_EQ(plan.rods.size(), c.rods) << c.pieces.size() << " pieces, first " << (c.pieces.empty() ? 0 : c.pieces[0]);
  }
}

// Small random sets against every partition; larger ones never worse than first-fit decreasing.
TEST(CutPlan, ExactOnSmallSetsNeverWorseThanFirstFitDecreasing) {
  std::uint32_t state = 12345;
  const auto next = [&](std::uint32_t below) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % below;
  };
  int firstFitWorse = 0;
  for (int round = 0; round < 1100; ++round) {
    const bool small = round < 1000;
    std::vector<float> pieces(small ? 3 + next(6) : 9 + next(30));
    for (float& p : pieces)
      p = small ? 250.0f + 50.0f * float(next(21)) : 200.0f + float(next(1900)) + 0.25f * float(next(4));
    const float kerf = float(next(4));
    const yagi::CutPlan plan = yagi::planCuts(pieces, 2000, kerf);
    expectSoundPlan(plan, pieces);
    const std::size_t ffd = yagi::planCutsFirstFitDecreasing(pieces, 2000, kerf).rods.size();
    EXPECT_LE(plan.rods.size(), ffd) << "round " << round;
    if (small) {
      std::vector<float> fitting;
      for (float p : pieces)
        if (p <= 2000) fitting.push_back(p);
      EXPECT_EQ(plan.rods.size(), bruteForceRods(fitting, 2000, kerf)) << "round " << round;
      if (ffd > plan.rods.size()) ++firstFitWorse;
    }
  }
  EXPECT_GT(firstFitWorse, 0);  // the cases reach where the search matters
}

yagi::YagiDesign designOf(float mhz, int count, float element, float boom, yagi::Mounting mounting) {
  yagi::YagiInputs in;
  in.centreFrequencyMhz = mhz;
  in.elementCount = count;
  in.elementDiameter = element;
  in.boomDiameter = boom;
  in.mounting = mounting;
  return *yagi::computeDesign(in);
}

// 144 MHz, 3 elements of 6 mm, boom 20 mm (wall 1.5 mm), mounting 3: each mass by hand.
TEST(Workshop, MassesAndBalancePointByHand) {
  const yagi::YagiDesign d = designOf(144, 3, 6, 20, yagi::Mounting::notInsulatedOnBoom);
  const yagi::Workshop w = yagi::computeWorkshop(d, yagi::workshopDefaultsOf(d));
  const double rod = 3.14159265 * 3 * 3 * 2.7e-6;                   // kg per mm of a 6 mm rod
  const double tube = 3.14159265 * (10 * 10 - 8.5 * 8.5) * 2.7e-6;  // of a 20 x 1.5 mm tube
  const double reflector = 1026.3728 * rod, driven = 984.7349 * rod, director = 936.2313 * rod;
  const double boom = 575.612 * tube;
  const double total = reflector + driven + director + boom;
  EXPECT_FLOAT_EQ(w.inputs.boomWallMm, 1.5f);
  EXPECT_NEAR(w.elementsMassKg, reflector + driven + director, 1e-6);
  EXPECT_NEAR(w.boomMassKg, boom, 1e-6);
  EXPECT_NEAR(w.massKg, total, 1e-6);
  EXPECT_NEAR(w.balanceFromBoomEndMm,
              (reflector * 13 + driven * 398.146 + director * 562.612 + boom * 575.612 / 2) / total, 1e-3);
  EXPECT_NEAR(w.windAreaElementsM2, (1026.3728 + 984.7349 + 936.2313) * 6e-6, 1e-8);
  EXPECT_NEAR(w.windAreaBoomM2, 575.612 * 20e-6, 1e-8);
  // Broadside to the elements, the larger area: 1/2 x 1.225 x (130 / 3.6)^2 x 1.2 x A.
  EXPECT_NEAR(w.windLoadN, 0.5 * 1.225 * (130 / 3.6) * (130 / 3.6) * 1.2 * w.windAreaElementsM2, 1e-4);
  EXPECT_NEAR(w.windLoadN, 16.9492, 1e-3);
  // Two rods: the reflector and director 1 share one, the driven element would not fit beside it.
  ASSERT_EQ(w.cuts.rods.size(), 2u);
  EXPECT_EQ(w.cuts.rods[0].pieces, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(w.cuts.rods[1].pieces, (std::vector<std::size_t>{1}));
}

TEST(Workshop, TubesSquareBoomAndTheThickWallOfLargeBooms) {
  const yagi::YagiDesign d = designOf(50.2f, 8, 12, 40, yagi::Mounting::insulatedOnBoom);
  yagi::WorkshopInputs in = yagi::workshopDefaultsOf(d);
  EXPECT_FLOAT_EQ(in.boomWallMm, 2);
  in.elementWallMm = 1;
  in.boomShape = yagi::BoomShape::square;
  const yagi::Workshop w = yagi::computeWorkshop(d, in);
  EXPECT_NEAR(w.elementsMassKg, w.totalElementLengthMm * 3.14159265 * (36 - 25) * 2.7e-6, 1e-5);
  EXPECT_NEAR(w.boomMassKg, d.boomToCutMm * (40.0 * 40 - 36 * 36) * 2.7e-6, 1e-5);
}

// At 50 MHz every element is longer than 2 m: all joined, none dropped, no rod to buy.
TEST(Workshop, ElementsLongerThanTheStockAreJoined) {
  const yagi::YagiDesign d = designOf(50.2f, 8, 12, 40, yagi::Mounting::insulatedOnBoom);
  const yagi::Workshop w = yagi::computeWorkshop(d, yagi::workshopDefaultsOf(d));
  EXPECT_TRUE(w.cuts.rods.empty());
  EXPECT_EQ(w.cuts.joined, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  yagi::WorkshopInputs longer = yagi::workshopDefaultsOf(d);
  longer.stockLengthMm = 3000;
  const yagi::Workshop w3 = yagi::computeWorkshop(d, longer);
  EXPECT_TRUE(w3.cuts.joined.empty());
  EXPECT_EQ(w3.cuts.rods.size(), 8u);
}

TEST(Workshop, InchDesignsTakeInchStockAndKerf) {
  yagi::YagiInputs in;
  in.centreFrequencyMhz = 144;
  in.elementCount = 10;
  in.units = model::LengthUnit::inches;
  in.elementDiameter = 0.25f;
  in.boomDiameter = 1;
  in.mounting = yagi::Mounting::insulatedOnBoom;
  const yagi::WorkshopInputs w = yagi::workshopDefaultsOf(*yagi::computeDesign(in));
  EXPECT_FLOAT_EQ(w.stockLengthMm, 1828.8f);
  EXPECT_FLOAT_EQ(w.kerfMm, 2.032f);
  EXPECT_FLOAT_EQ(w.boomWallMm, 2);  // 25.4 mm
}

}  // namespace
