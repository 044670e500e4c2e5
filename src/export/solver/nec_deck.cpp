// The NEC-2 deck: free space, boom not modelled, so each wire carries the element's electrical
// length (the boom correction only compensates for a metal boom the model does not have).
// Tags: 1 reflector, 2 driven element (a straight dipole fed at its centre), 3 and up the
// directors. The boom runs along +x from the reflector at x = 0; elements lie along y at z = 0.
#include <algorithm>
#include <cmath>
#include <vector>

#include "export/solver/nec_deck.h"

#include "export/format/element_names.h"
#include "export/format/number_text.h"
#include "version.h"

namespace exports {

namespace {

// nec2c fails on longer comment cards: every card stays within 80 columns.
// 13 segments on a half-wave element (under 0.04 wavelength each) keep the gain within 0.1 dB
// of a model twice as fine, at a fifth of its solving time: the sweep's five frequencies cost
// about what one frequency of the finer model does.
constexpr int fewestSegments = 13;
// Segments per wavelength at most: NEC-2 wants segments well under a tenth of a wavelength.
constexpr double segmentsPerWavelength = 26;
// Below about four radii per segment the thin-wire kernel loses accuracy.
constexpr double shortestSegmentInRadii = 4;
// The sweep: the centre and two steps on each side, each a fraction of the centre frequency.
constexpr double sweepStepFraction = 0.01;
constexpr int sweepStepsEachSide = 2;

// The sphere at sphereStepDeg, a quarter of it: theta 0 to 90, phi 0 to 180. Every deck's Yagis
// are symmetric about the XY plane and fed symmetrically about the XZ plane, so the power gain
// of the rest mirrors it.
std::string sphereCard() {
  return "RP 0 " + std::to_string(90 / sphereStepDeg + 1) + " " + std::to_string(180 / sphereStepDeg + 1) +
         " 1000 0.0 0.0 " + fixedText(sphereStepDeg, 1) + " " + fixedText(sphereStepDeg, 1) + "\n";
}

std::string metres(double millimetres) { return fixedText(millimetres / 1000.0, 6); }
std::string mm(float value) { return fixedText(value, 2); }
std::string megahertz(double value) { return fixedText(value, 6); }
std::string rightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The sweep's steps as a whole percentage of the centre ("2 %").
std::string percentOf(int steps) {
  return std::to_string(static_cast<int>(std::lround(steps * sweepStepFraction * 100))) + " %";
}

const char* mountingText(yagi::Mounting mounting) {
  switch (mounting) {
    case yagi::Mounting::insulatedThroughBoom: return "insulated, through the boom";
    case yagi::Mounting::insulatedOnBoom: return "insulated, on the boom";
    case yagi::Mounting::notInsulatedOnBoom: break;
  }
  return "not insulated, on the boom";
}

// A frequency as the deck writes it, to the millionth of a MHz.
double writtenMhz(double mhz) { return std::round(mhz * 1e6) / 1e6; }

// The sweep's frequencies below the centre, then above it. Each has a card of its own: after a
// frequency loop, NEC-2 computes every pattern card but the first at the loop's last frequency only.
std::vector<double> sweepFrequenciesOf(const yagi::YagiDesign& d) {
  const double centreMhz = d.inputs.centreFrequencyMhz;
  const double stepMhz = centreMhz * sweepStepFraction;
  std::vector<double> frequencies;
  for (int step = -sweepStepsEachSide; step <= sweepStepsEachSide; ++step)
    if (step != 0) frequencies.push_back(writtenMhz(centreMhz + step * stepMhz));
  return frequencies;
}

// An odd count of at least fewestSegments, so the feed sits on the middle segment.
int segmentCountOf(double lengthMm, double wavelengthMm) {
  int count = static_cast<int>(std::ceil(lengthMm / wavelengthMm * segmentsPerWavelength));
  count = std::max(count, fewestSegments);
  return count % 2 == 0 ? count + 1 : count;
}

}  // namespace

namespace {

// The design's wires, their tags from `firstTag` + 1, the boom along x at (y, z) in mm.
std::string wireCards(const yagi::YagiDesign& d, const yagi::ElementTable& wireMm, int firstTag, double yMm,
                      double zMm) {
  const double radiusMm = double(d.elementDiameterMm) / 2.0;
  std::string cards;
  for (std::size_t i = 0; i < std::size_t(yagi::listedElementCount(d)); ++i) {
    const std::string x = metres(d.positionMm[i]);
    const double halfMm = double(wireMm[i]) / 2.0;
    const std::string z = zMm == 0 ? "0.0" : metres(zMm);
    cards += "GW " + std::to_string(firstTag + int(i) + 1) + " " +
             std::to_string(segmentCountOf(d.electricalLengthMm[i], d.wavelengthMm)) + " " + x + " " +
             metres(yMm - halfMm) + " " + z + " " + x + " " + metres(yMm + halfMm) + " " + z + " " +
             fixedText(radiusMm / 1000.0, 7) + "\n";
  }
  return cards;
}

// The source at the middle of the driven element, its tag after `firstTag`.
std::string feedCard(const yagi::YagiDesign& d, int firstTag) {
  const int segments =
      yagi::listedElementCount(d) > 1 ? segmentCountOf(d.electricalLengthMm[1], d.wavelengthMm) : fewestSegments;
  return "EX 0 " + std::to_string(firstTag + 2) + " " + std::to_string(segments / 2 + 1) + " 0 1.0 0.0";
}

// The comments, the wires and the feed: every deck of the design starts with them.
std::string deckHead(const yagi::YagiDesign& d, const DeckOptions& options) {
  const double radiusMm = double(d.elementDiameterMm) / 2.0;
  const double wavelengthMm = d.wavelengthMm;
  const double gainDbi = double(d.gainDbd) + yagi::halfWaveDipoleGainDbi;
  const int elementCount = yagi::listedElementCount(d);
  yagi::ElementTable wireMm = d.electricalLengthMm;
  if (options.drivenElectricalLengthMm) wireMm[1] = *options.drivenElectricalLengthMm;

  std::string deck;
  const auto card = [&deck](const std::string& text) { deck += text + "\n"; };

  card("CM YAGOPLAN " + std::string(programVersion) + " - DL6WU long-boom Yagi");
  card("CM Frequency " + shortestText(d.inputs.centreFrequencyMhz) + " MHz, " + std::to_string(elementCount) +
       " elements");
  card("CM Element diameter " + mm(d.elementDiameterMm) + " mm, boom diameter " + mm(d.boomDiameterMm) + " mm");
  card("CM Mounting " + std::to_string(yagi::choiceNumberOf(d.inputs.mounting)) + ": elements " +
       mountingText(d.inputs.mounting));
  card("CM Free space, boom not modelled: the wires carry the electrical lengths,");
  card("CM the boom correction of " + mm(d.boomCorrection.correctionMm) + " mm removed from the lengths to cut.");
  if (options.drivenElectricalLengthMm)
    card("CM Driven element tuned by the solver to no reactance: wire " + mm(*options.drivenElectricalLengthMm) +
         " mm.");
  card("CM Estimated gain " + fixedText(d.gainDbd, 2) + " dBd = " + fixedText(gainDbi, 2) + " dBi");
  card("CM Estimated -3 dB beam widths: horizontal " + shortestText(d.beamWidthHorizontalDeg) + " deg, vertical " +
       shortestText(d.beamWidthVerticalDeg) + " deg");
  card("CM Horizontal beam width: XY plane (theta 90, phi swept), E-plane");
  card("CM Vertical beam width: XZ plane (phi 0, theta swept), H-plane");
  card("CM Forward is +x, from the reflector towards the directors.");
  card("CM Sweep from -" + percentOf(sweepStepsEachSide) + " to +" + percentOf(sweepStepsEachSide) +
       " of the centre in steps of " + percentOf(1) + ": gains forward");
  card("CM (phi 0) and back (phi 180), over the rear half of the XY and XZ planes");
  card("CM (90 to 270 deg off forward) and the feed impedance at each frequency.");
  card("CM At the centre, a quarter of the sphere every " + std::to_string(sphereStepDeg) +
       " deg (the rest mirrors it)");
  card("CM for the antenna temperature.");
  card("CM Tag  element         cut mm    wire mm  position mm");
  bool warned = false;
  for (std::size_t i = 0; i < std::size_t(elementCount); ++i) {
    std::string name = elementKeyOf(static_cast<int>(i));
    name.resize(std::max<std::size_t>(name.size(), 12), ' ');
    card("CM " + rightAligned(std::to_string(i + 1), 3) + "  " + name +
         rightAligned(fixedText(d.elementLengthMm[i], 2), 9) + rightAligned(fixedText(wireMm[i], 2), 11) +
         rightAligned(fixedText(d.positionMm[i], 2), 13));
    const int segments = segmentCountOf(d.electricalLengthMm[i], wavelengthMm);
    const double segmentMm = double(wireMm[i]) / segments;
    if (!warned && segmentMm < shortestSegmentInRadii * radiusMm) {
      warned = true;
      card("CM Warning: segments of " + fixedText(segmentMm, 2) + " mm are shorter than 4 element radii");
      card("CM (radius " + fixedText(radiusMm, 2) + " mm): the thin-wire model is less accurate here.");
    }
  }
  card("CE");

  deck += wireCards(d, wireMm, 0, 0, 0);
  card("GE 0");
  card(feedCard(d, 0));
  return deck;
}

// The centre with both pattern cuts, then (`sphere`) the whole sphere for the antenna temperature.
std::string centreCards(const yagi::YagiDesign& d, bool sphere = true) {
  return "FR 0 1 0 0 " + megahertz(d.inputs.centreFrequencyMhz) +
         " 0.0\nRP 0 1 360 1000 90.0 0.0 0.0 1.0\nRP 0 360 1 1000 0.0 0.0 1.0 0.0\n" + (sphere ? sphereCard() : "");
}

// A frequency of the sweep: the gains forward (phi 0) and back (phi 180), then the rear halves
// of the XY cut (phi 90 to 270) and of the XZ cut (theta 180 to 360).
std::string sweepCards(double mhz) {
  return "FR 0 1 0 0 " + megahertz(mhz) +
         " 0.0\nRP 0 1 2 1000 90.0 0.0 0.0 180.0\nRP 0 1 181 1000 90.0 90.0 0.0 1.0\n"
         "RP 0 181 1 1000 180.0 0.0 1.0 0.0\n";
}

}  // namespace

std::string writeNecDeck(const yagi::YagiDesign& d, const DeckOptions& options) {
  // Below the centre, then above it, after the centre.
  std::string deck = deckHead(d, options) + centreCards(d);
  for (const double mhz : sweepFrequenciesOf(d)) deck += sweepCards(mhz);
  return deck + "EN\n";
}

std::vector<std::string> necDecksForRuns(const yagi::YagiDesign& d, int runs, const DeckOptions& options) {
  std::vector<std::string> blocks = {centreCards(d)};
  for (const double mhz : sweepFrequenciesOf(d)) blocks.push_back(sweepCards(mhz));
  const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(runs, 1)), 1, blocks.size());
  // The frequencies in order, cut into `count` runs of as even a share as can be, the larger
  // shares first.
  const std::string head = deckHead(d, options);
  std::vector<std::string> decks;
  std::size_t next = 0;
  for (std::size_t run = 0; run < count; ++run) {
    const std::size_t share = (blocks.size() - next + (count - run) - 1) / (count - run);
    std::string deck = head;
    for (std::size_t i = 0; i < share; ++i) deck += blocks[next++];
    decks.push_back(deck + "EN\n");
  }
  return decks;
}

std::string necFeedDeck(const yagi::YagiDesign& d, const DeckOptions& options) {
  return deckHead(d, options) + "FR 0 1 0 0 " + megahertz(d.inputs.centreFrequencyMhz) +
         " 0.0\nRP 0 1 2 1000 90.0 0.0 0.0 180.0\nEN\n";
}

std::string necImpedanceDeck(const yagi::YagiDesign& d, const DeckOptions& options,
                             const std::vector<double>& frequenciesMhz) {
  std::string deck = deckHead(d, options);
  for (const double mhz : frequenciesMhz) deck += "FR 0 1 0 0 " + megahertz(mhz) + " 0.0\nXQ 0\n";
  return deck + "EN\n";
}

std::vector<double> necDeckFrequenciesMhz(const yagi::YagiDesign& d) {
  std::vector<double> frequencies = {writtenMhz(d.inputs.centreFrequencyMhz)};
  for (const double mhz : sweepFrequenciesOf(d)) frequencies.push_back(mhz);
  return frequencies;
}

std::string necCentreDeck(const yagi::YagiDesign& d) { return deckHead(d, {}) + centreCards(d) + "EN\n"; }

namespace {

// The planes the positions are symmetric about, as NEC-2's GX card numbers them: 10 for the XZ
// plane (y mirrored), 1 for the XY plane (z mirrored); the Yagi at the positive corner first.
struct ArraySymmetry {
  int planes = 0;
  yagi::StackPosition corner;
};

ArraySymmetry symmetryOf(const std::vector<yagi::StackPosition>& positions) {
  ArraySymmetry s;
  const auto has = [&](float y, float z) {
    return std::any_of(positions.begin(), positions.end(),
                       [&](const yagi::StackPosition& p) { return p.yMm == y && p.zMm == z; });
  };
  if (positions.empty()) return s;
  s.corner = *std::max_element(positions.begin(), positions.end(),
                               [](const auto& a, const auto& b) { return a.yMm + a.zMm < b.yMm + b.zMm; });
  const float y = s.corner.yMm, z = s.corner.zMm;
  if (positions.size() == 2 && y > 0 && z == 0 && has(-y, 0)) s.planes = 10;
  else if (positions.size() == 2 && y == 0 && z > 0 && has(0, -z)) s.planes = 1;
  else if (positions.size() == 4 && y > 0 && z > 0 && has(-y, z) && has(y, -z) && has(-y, -z)) s.planes = 11;
  return s;
}

}  // namespace

std::string necArrayDeck(const yagi::YagiDesign& d, const std::vector<yagi::StackPosition>& positions, bool sphere,
                         ArrayDeck form) {
  const int elementCount = yagi::listedElementCount(d);
  const ArraySymmetry symmetry = form == ArrayDeck::symmetric ? symmetryOf(positions) : ArraySymmetry{};
  std::string deck;
  const auto card = [&deck](const std::string& text) { deck += text + "\n"; };
  card("CM YAGOPLAN " + std::string(programVersion) + " - array of " + std::to_string(positions.size()) +
       " DL6WU long-boom Yagis");
  card("CM Frequency " + shortestText(d.inputs.centreFrequencyMhz) + " MHz, " + std::to_string(elementCount) +
       " elements each, element diameter " + mm(d.elementDiameterMm) + " mm");
  card("CM Each Yagi as the single deck describes it (electrical lengths, free space), fed in phase.");
  card("CM Booms along +x; their centres across (y along the elements, z up), in mm:");
  if (symmetry.planes == 0) {
    for (std::size_t k = 0; k < positions.size(); ++k)
      card("CM   Yagi " + std::to_string(k + 1) + ": tags " + std::to_string(k * std::size_t(elementCount) + 1) +
           " to " + std::to_string((k + 1) * std::size_t(elementCount)) + ", y " + mm(positions[k].yMm) + ", z " +
           mm(positions[k].zMm));
  } else {
    card("CM   Yagi 1: tags 1 to " + std::to_string(elementCount) + ", y " + mm(symmetry.corner.yMm) + ", z " +
         mm(symmetry.corner.zMm) + "; the others its mirror images (GX):");
    if (symmetry.planes % 10 == 1) card("CM   in the XY plane (z mirrored) first, fed +1 V,");
    if (symmetry.planes >= 10) card("CM   in the XZ plane (y mirrored), fed -1 V: mirrored, the element runs -y.");
  }
  card("CM XY plane (theta 90, phi swept): E-plane; XZ plane (phi 0, theta swept): H-plane.");
  card("CE");
  if (symmetry.planes == 0) {
    for (std::size_t k = 0; k < positions.size(); ++k)
      deck +=
          wireCards(d, d.electricalLengthMm, static_cast<int>(k) * elementCount, positions[k].yMm, positions[k].zMm);
    card("GE 0");
    for (std::size_t k = 0; k < positions.size(); ++k) card(feedCard(d, static_cast<int>(k) * elementCount));
    return deck + centreCards(d, sphere) + "EN\n";
  }
  deck += wireCards(d, d.electricalLengthMm, 0, symmetry.corner.yMm, symmetry.corner.zMm);
  card("GX " + std::to_string(elementCount) + " " + (symmetry.planes < 10 ? "00" : "0") +
       std::to_string(symmetry.planes));
  card("GE 0");
  // NEC-2 mirrors in the XY plane first, then everything so far in the XZ plane, the tags raised
  // by the element count at each copy.
  const int zCopies = symmetry.planes % 10 == 1 ? 2 : 1;
  for (int copy = 0; copy < int(positions.size()); ++copy) {
    std::string feed = feedCard(d, copy * elementCount);
    if (copy >= zCopies) feed.replace(feed.rfind("1.0 0.0"), 7, "-1.0 0.0");
    card(feed);
  }
  return deck + centreCards(d, sphere) + "EN\n";
}

}  // namespace exports
