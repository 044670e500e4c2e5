/*
 * Tunes the length of the driven element's wire so that the feed has no reactance at the centre
 * frequency. The secant method is applied to the reactance, and each trial length is one
 * single-frequency feed deck sent through the runner. The folded dipole's cut length is then
 * scaled by the same ratio, and the full verdict is optionally run with the tuned wire.
 */
#include "export/solver/driven_tuning.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/feed/folded_dipole_design.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace exports {

namespace {

// Counts every run, the two starting ones included.
constexpr int mostSearchSteps = 12;
// The first step, and the largest of any step, as a fraction of the method's length.
constexpr double firstStepFraction = 0.02;
constexpr double largestStepFraction = 0.1;

[[noreturn]] void fail(std::string_view cp437Text) { throw std::runtime_error(cp437::textToUtf8(cp437Text)); }

FeedImpedance feedOf(const std::string& output) {
  const std::vector<Nec2cFrequency> frequencies = readNec2cFrequencies(output);
  if (frequencies.empty() || !frequencies.front().feed)
    fail(_("la sortie de nec2c ne contient pas l'impédance d'alimentation attendue"));
  return *frequencies.front().feed;
}

// The feed at each wire length, the runs at once.
std::vector<FeedImpedance> feedsAt(SolverRunner& runner, const yagi::YagiDesign& d,
                                   const std::vector<double>& wiresMm) {
  std::vector<std::string> decks;
  for (double wire : wiresMm) decks.push_back(necFeedDeck(d, {static_cast<float>(wire)}));
  std::vector<FeedImpedance> feeds;
  for (const std::string& output : runner.run(decks)) feeds.push_back(feedOf(output));
  return feeds;
}

}  // namespace

float methodDrivenLengthMm(const yagi::YagiDesign& design) {
  return feed::computeFoldedDipole(design.inputs.centreFrequencyMhz).overallLengthMm;
}

TunedDriven tuneDrivenElement(SolverRunner& runner, const yagi::YagiDesign& d, int runs, bool verdict) {
  // The secant method on the reactance, from the method's length and one a little shorter (a
  // dipole's reactance grows with its length).
  const double methodWire = d.electricalLengthMm[1];
  // The two starting lengths: with a 1000 mm method wire they are 1000 and 980 mm.
  double a = methodWire, b = methodWire * (1 - firstStepFraction);
  std::vector<FeedImpedance> feeds = feedsAt(runner, d, {a, b});
  double xa = feeds[0].imaginaryOhm, xb = feeds[1].imaginaryOhm;
  // On equal reactance magnitudes, b is kept.
  FeedImpedance best = std::abs(xa) < std::abs(xb) ? feeds[0] : feeds[1];
  double bestWire = std::abs(xa) < std::abs(xb) ? a : b;
  int used = 2;
  while (std::abs(best.imaginaryOhm) >= tunedReactanceOhm) {
    // Gives up after 12 runs, or when two equal reactances would make the secant divide by zero.
    if (used >= mostSearchSteps || xb == xa)
      fail(_("nec2c n'a pas trouvé de longueur de l'élément alimenté sans réactance"));
    const double limit = methodWire * largestStepFraction;
    // The secant step is clamped to 10 % of the method wire; for example a = 1000 with xa = 20 and
    // b = 980 with xb = 10 gives 10 * -20 / -10 = 20, so next = 960.
    const double next = b - std::clamp(xb * (b - a) / (xb - xa), -limit, limit);
    const FeedImpedance feed = feedsAt(runner, d, {next}).front();
    ++used;
    a = b, xa = xb;
    b = next, xb = feed.imaginaryOhm;
    // The best length so far is kept, even when a later step lands further from zero.
    if (std::abs(xb) < std::abs(best.imaginaryOhm)) best = feed, bestWire = b;
  }
  TunedDriven tuned;
  tuned.wireMm = static_cast<float>(bestWire);
  // The folded dipole's length is scaled by tuned wire over method wire: a wire 2 % shorter
  // shortens the cut length by 2 %.
  tuned.drivenLengthMm = static_cast<float>(double(methodDrivenLengthMm(d)) * double(tuned.wireMm) / methodWire);
  tuned.feed = best;
  tuned.swr = standingWaveRatioOf(best);
  tuned.runs = used;
  // runs only shares out this final verdict; the search runs one deck at a time.
  if (verdict) tuned.verdict = solveDesign(runner, d, runs, {tuned.wireMm});
  return tuned;
}

}  // namespace exports
