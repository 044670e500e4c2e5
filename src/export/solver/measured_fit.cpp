/*
 * Compares a measured S11 sweep with the model to find how far the driven element's length is off.
 * The measured points near the centre frequency are brought to the feed point, through the
 * measuring line when its length is positive. The model is then run at five wire lengths, from -4
 * % to +4 % in 2 % steps. Its feed impedance is interpolated across length and then frequency, and
 * the length error with the smallest RMS reflection difference is found by a fine scan followed by
 * a golden-section search. The rest builds SWR figures, the advice text, prediction frequencies
 * spread over runs, and a Touchstone file of predicted S11.
 */
#include "export/solver/measured_fit.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <stdexcept>

#include "export/format/number_text.h"
#include "export/solver/nec2c_output.h"
#include "export/solver/nec_deck.h"
#include "export/sweep_writers.h"
#include "model/touchstone/reflection_figures.h"
#include "text/cp437.h"
#include "text/translation.h"
#include "version.h"

using namespace cp437::literals;

namespace exports {

namespace {

using Complex = std::complex<double>;

// The driven element's wire changed by these shares of its length, each one run of nec2c.
constexpr double deltaStepFraction = 0.02;
// Steps -2 to 2 of 2 % each give errors of -4, -2, 0, +2 and +4 % of the wire.
constexpr int deltaStepsEachSide = 2;
// The model's frequencies over the window: the measured ones when so few, else this many evenly.
constexpr std::size_t mostModelFrequencies = 21;
// The fine scan of the length error between the runs, then the golden section.
constexpr int scanSteps = 800;
// 800 steps over the 8 % span: with a 1000 mm wire that is 80 mm, so 0.1 mm per step.
constexpr int goldenSteps = 40;

[[noreturn]] void fail(std::string_view cp437Text) { throw std::runtime_error(cp437::textToUtf8(cp437Text)); }

// Lagrange's polynomial through the (up to) four of the points nearest x.
Complex interpolated(const std::vector<double>& xs, const std::vector<Complex>& ys, double x) {
  // A single point gives a constant.
  if (xs.size() == 1) return ys[0];
  // upper is the first x above the target, clamped to 1..size-1. The window starts two points
  // below it, then moves back so that four points fit. With five deltas and x between xs[1] and
  // xs[2] it uses 0..3; past the last one it uses 1..4 and extrapolates. xs must be ascending for
  // upper_bound.
  const std::size_t upper = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::upper_bound(xs.begin(), xs.end(), x) - xs.begin()), 1, xs.size() - 1);
  const std::size_t count = std::min<std::size_t>(4, xs.size());
  std::size_t first = upper >= 2 ? upper - 2 : 0;
  first = std::min(first, xs.size() - count);
  Complex sum = 0;
  // Each point's weight is 1 at its own x and 0 at the others', so at a node the sample itself
  // comes back.
  for (std::size_t i = first; i < first + count; ++i) {
    double weight = 1;
    for (std::size_t j = first; j < first + count; ++j)
      if (j != i) weight *= (x - xs[j]) / (xs[i] - xs[j]);
    sum += weight * ys[i];
  }
  return sum;
}

struct FeedPoint {
  double frequencyHz;
  Complex impedanceOhm;
};

// The measured points of the window, their impedance at the feed point.
std::vector<FeedPoint> windowPoints(const yagi::YagiDesign& d, const touchstone::MeasuredSweep& sweep,
                                    const MeasuringLine& line) {
  const double centreHz = double(d.inputs.centreFrequencyMhz) * 1e6;
  std::vector<FeedPoint> points;
  for (const touchstone::ReflectionPoint& p : sweep.points) {
    // Only points within fitWindowFraction of the centre frequency are fitted.
    if (std::abs(p.frequencyHz - centreHz) > centreHz * fitWindowFraction) continue;
    const auto z = touchstone::figuresOf(p.s11, sweep.referenceOhm).impedanceOhm;
    // Points whose reflection gives no impedance are skipped.
    if (!z) continue;
    const Complex feed = line.lengthM > 0 ? touchstone::impedanceBeyondLine(*z, p.frequencyHz, line.lengthM,
                                                                            line.velocityFactor, line.impedanceOhm)
                                          : *z;
    // Drops points that the line transform turns non-finite.
    if (std::isfinite(feed.real()) && std::isfinite(feed.imag())) points.push_back({p.frequencyHz, feed});
  }
  return points;
}

std::vector<double> modelFrequenciesMhz(const std::vector<FeedPoint>& points) {
  std::vector<double> mhz;
  // With 21 points or fewer the model runs at exactly the measured frequencies; more points, for
  // example 41 from 140 to 150 MHz, give 21 evenly spaced from 140 to 150 in 0.5 MHz steps.
  if (points.size() <= mostModelFrequencies) {
    for (const FeedPoint& p : points) mhz.push_back(p.frequencyHz / 1e6);
    return mhz;
  }
  const double from = points.front().frequencyHz / 1e6, to = points.back().frequencyHz / 1e6;
  for (std::size_t i = 0; i < mostModelFrequencies; ++i)
    mhz.push_back(from + (to - from) * double(i) / double(mostModelFrequencies - 1));
  return mhz;
}

std::vector<Complex> impedancesOf(const std::string& output, std::size_t count) {
  std::vector<Complex> z;
  for (const Nec2cFrequency& f : readNec2cFrequencies(output))
    if (f.feed) z.push_back({f.feed->realOhm, f.feed->imaginaryOhm});
  // One feed impedance per requested frequency is required; any other count throws.
  if (z.size() != count) fail(_("la sortie de nec2c ne contient pas les impédances d'alimentation attendues"));
  return z;
}

std::optional<double> swrOn50(Complex z) {
  return touchstone::figuresOf(touchstone::reflectionOf(z, feedLineImpedanceOhm), feedLineImpedanceOhm).swr;
}

// Gives the magnitude only: the sign is carried by which advice message is picked.
std::string signedMm(double mm) { return fixedText(std::abs(mm), 1); }

}  // namespace

std::optional<std::string> measurementCoverageRefusal(const yagi::YagiDesign& d,
                                                      const touchstone::MeasuredSweep& sweep) {
  const double centreHz = double(d.inputs.centreFrequencyMhz) * 1e6;
  // Reads the front and back points, so the sweep must be non-empty and in ascending frequency.
  if (sweep.points.front().frequencyHz > centreHz || sweep.points.back().frequencyHz < centreHz)
    return _("le balayage mesuré ne couvre pas la fréquence centrale de l'antenne");
  int inside = 0;
  for (const touchstone::ReflectionPoint& p : sweep.points)
    inside += std::abs(p.frequencyHz - centreHz) <= centreHz * fitWindowFraction;
  if (inside < fewestFitPoints)
    return _("le balayage mesuré a moins de 3 points à 5 % ou moins de la fréquence centrale");
  return std::nullopt;
}

MeasuredComparison compareMeasurement(SolverRunner& runner, const yagi::YagiDesign& d,
                                      const touchstone::MeasuredSweep& sweep, const MeasuringLine& line, int) {
  const std::vector<FeedPoint> points = windowPoints(d, sweep, line);
  // Counts again after the infinite impedances and line transforms have dropped points.
  if (points.size() < std::size_t(fewestFitPoints))
    fail(_("le balayage mesuré a moins de 3 points d'impédance finie près de la fréquence centrale"));
  const std::vector<double> modelMhz = modelFrequenciesMhz(points);
  // Index 1 of the electrical lengths is taken as the driven element's wire.
  const double wireMm = d.electricalLengthMm[1];
  std::vector<double> deltasMm;
  std::vector<std::string> decks;
  for (int step = -deltaStepsEachSide; step <= deltaStepsEachSide; ++step) {
    deltasMm.push_back(wireMm * deltaStepFraction * step);
    decks.push_back(necImpedanceDeck(d, {static_cast<float>(wireMm + deltasMm.back())}, modelMhz));
  }
  const std::vector<std::string> outputs = runner.run(decks);
  // model[i][k]: the feed at the i-th length error and the k-th model frequency.
  std::vector<std::vector<Complex>> model;
  for (const std::string& output : outputs) model.push_back(impedancesOf(output, modelMhz.size()));

  std::vector<double> measuredMhz;
  std::vector<Complex> measuredS11;
  for (const FeedPoint& p : points) {
    measuredMhz.push_back(p.frequencyHz / 1e6);
    measuredS11.push_back(touchstone::reflectionOf(p.impedanceOhm, feedLineImpedanceOhm));
  }
  // The model's feed at any length error and measured frequency: across the runs, then across frequency.
  const auto modelAt = [&](double deltaMm, std::size_t point) {
    std::vector<Complex> acrossFrequency;
    for (std::size_t k = 0; k < modelMhz.size(); ++k) {
      std::vector<Complex> acrossDelta;
      for (const auto& run : model) acrossDelta.push_back(run[k]);
      acrossFrequency.push_back(interpolated(deltasMm, acrossDelta, deltaMm));
    }
    return interpolated(modelMhz, acrossFrequency, measuredMhz[point]);
  };
  // RMS over the window of the complex difference between model and measured reflection, both on
  // feedLineImpedanceOhm.
  const auto residual = [&](double deltaMm) {
    double sum = 0;
    for (std::size_t i = 0; i < measuredMhz.size(); ++i)
      sum += std::norm(touchstone::reflectionOf(modelAt(deltaMm, i), feedLineImpedanceOhm) - measuredS11[i]);
    return std::sqrt(sum / double(measuredMhz.size()));
  };
  const double lowest = deltasMm.front(), highest = deltasMm.back();
  const double scanStep = (highest - lowest) / scanSteps;
  // The scan starts from zero error, so it moves only to a strictly smaller residual.
  double best = 0, bestResidual = residual(0);
  for (int i = 0; i <= scanSteps; ++i) {
    const double delta = lowest + scanStep * i;
    if (const double r = residual(delta); r < bestResidual) best = delta, bestResidual = r;
  }
  // The golden section within a step of the scan's best.
  double a = std::max(lowest, best - scanStep), b = std::min(highest, best + scanStep);
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < goldenSteps; ++i) {
    // c and e sit at about 0.382 and 0.618 of the interval, and the side with the larger residual
    // is dropped. Forty steps shrink the bracket by 0.618^40, about 4e-9.
    const double c = b - ratio * (b - a), e = a + ratio * (b - a);
    if (residual(c) < residual(e)) b = e;
    else a = c;
  }
  // The golden result replaces the scan's only when it is no worse.
  if (const double r = residual((a + b) / 2); r <= bestResidual) best = (a + b) / 2, bestResidual = r;

  MeasuredComparison m;
  m.pointCount = static_cast<int>(sweep.points.size());
  m.frequencyStartMhz = sweep.points.front().frequencyHz / 1e6;
  m.frequencyStopMhz = sweep.points.back().frequencyHz / 1e6;
  // A fit at a model wire 3 mm longer gives -3 mm, which the advice reads as shortening.
  m.drivenCorrectionMm = -best;
  m.fitResidual = bestResidual;
  m.runs = static_cast<int>(decks.size());
  // The whole sweep's SWR on 50 ohms at the feed point.
  std::optional<std::pair<double, Complex>> below, above;
  const double centreMhz = d.inputs.centreFrequencyMhz;
  for (const touchstone::ReflectionPoint& p : sweep.points) {
    const auto z = touchstone::figuresOf(p.s11, sweep.referenceOhm).impedanceOhm;
    if (!z) continue;
    const Complex feed = line.lengthM > 0 ? touchstone::impedanceBeyondLine(*z, p.frequencyHz, line.lengthM,
                                                                            line.velocityFactor, line.impedanceOhm)
                                          : *z;
    const Complex s = touchstone::reflectionOf(feed, feedLineImpedanceOhm);
    const double mhz = p.frequencyHz / 1e6;
    if (mhz <= centreMhz) below = {mhz, s};
    if (mhz >= centreMhz && !above) above = {mhz, s};
    const auto swr = swrOn50(feed);
    // Unlike the fit, the minimum SWR covers the whole sweep.
    if (swr && (!m.minimumSwr || *swr < *m.minimumSwr)) m.minimumSwr = swr, m.minimumSwrMhz = mhz;
  }
  if (below && above) {
    // Linear interpolation of S11 at the centre: below at 144.0 and above at 144.5 with centre
    // 144.3 give t = 0.6. A point exactly at the centre fills both, and t is 0.
    const double t = above->first > below->first ? (centreMhz - below->first) / (above->first - below->first) : 0;
    const Complex s = below->second + t * (above->second - below->second);
    m.swrAtCentre = touchstone::figuresOf(s, feedLineImpedanceOhm).swr;
  }
  // Per window point: the measured SWR beside the model's at zero length error.
  for (std::size_t i = 0; i < points.size(); ++i)
    m.sweep.push_back({measuredMhz[i], swrOn50(points[i].impedanceOhm), swrOn50(modelAt(0, i))});
  return m;
}

std::string drivenCorrectionAdvice(double correctionMm) {
  // Rounded to 0.1 mm, so an error under 0.05 mm advises keeping the length; -2.4 mm reads as
  // shortening by 2.4 mm, 1.2 mm each side.
  const double rounded = std::round(correctionMm * 10) / 10;
  if (rounded == 0) return _("garder l'élément rayonnant à sa longueur");
  return text::filledMessage(rounded < 0 ? _("raccourcir l'élément rayonnant de {} mm ({} mm de chaque côté)")
                                         : _("allonger l'élément rayonnant de {} mm ({} mm de chaque côté)"),
                             {signedMm(rounded), signedMm(rounded / 2)});
}

std::vector<double> predictionFrequenciesMhz(double centreMhz, double fromMhz, double toMhz) {
  // A reversed, equal or NaN range falls back to ±2 % of the centre.
  if (!(fromMhz < toMhz)) fromMhz = centreMhz * 0.98, toMhz = centreMhz * 1.02;
  fromMhz = std::min(fromMhz, centreMhz), toMhz = std::max(toMhz, centreMhz);
  const double step = (toMhz - fromMhz) / 20;
  // The grid is anchored on the centre; the 1e-9 keeps an exact multiple from gaining a step. 144
  // MHz with its ±2 % range gives a step of 0.288, 10 steps each side and 21 frequencies.
  const int below = static_cast<int>(std::ceil((centreMhz - fromMhz) / step - 1e-9));
  const int above = static_cast<int>(std::ceil((toMhz - centreMhz) / step - 1e-9));
  std::vector<double> mhz;
  // Rounded to whole hertz.
  for (int k = -below; k <= above; ++k) mhz.push_back(std::round((centreMhz + k * step) * 1e6) / 1e6);
  return mhz;
}

std::vector<PredictedPoint> predictFeedImpedances(SolverRunner& runner, const yagi::YagiDesign& d,
                                                  const std::vector<double>& frequenciesMhz, int runs,
                                                  std::optional<float> drivenWireMm) {
  // At least one run, and no more runs than frequencies.
  const std::size_t count = std::clamp<std::size_t>(std::size_t(std::max(runs, 1)), 1, frequenciesMhz.size());
  std::vector<std::vector<double>> shares;
  std::size_t next = 0;
  for (std::size_t run = 0; run < count; ++run) {
    // Each run takes the ceiling of what remains over the runs left: 21 frequencies in 4 runs give
    // 6, 5, 5 and 5.
    const std::size_t share = (frequenciesMhz.size() - next + (count - run) - 1) / (count - run);
    shares.emplace_back(frequenciesMhz.begin() + long(next), frequenciesMhz.begin() + long(next + share));
    next += share;
  }
  std::vector<std::string> decks;
  for (const auto& share : shares) decks.push_back(necImpedanceDeck(d, {drivenWireMm}, share));
  const std::vector<std::string> outputs = runner.run(decks);
  std::vector<PredictedPoint> points;
  for (std::size_t run = 0; run < shares.size(); ++run) {
    // Outputs are matched to shares by position, each one checked for its exact count.
    const std::vector<Complex> z = impedancesOf(outputs[run], shares[run].size());
    for (std::size_t i = 0; i < z.size(); ++i) points.push_back({shares[run][i], z[i].real(), z[i].imag()});
  }
  return points;
}

std::string writePredictedTouchstone(const yagi::YagiDesign& d, const std::vector<PredictedPoint>& points) {
  std::string text = "! YAGOPLAN " + std::string(programVersion) + " - S11 predicted by nec2c\n";
  text += "! " + shortestText(d.inputs.centreFrequencyMhz) + " MHz, " + std::to_string(d.inputs.elementCount) +
          " elements, feed through the 4:1 balun on 50 ohms\n";
  // Touchstone option line: hertz, S parameters, real and imaginary parts, 50 ohm reference.
  text += "# Hz S RI R 50\n";
  for (const PredictedPoint& p : points) {
    const Complex s = touchstone::reflectionOf({p.resistanceOhm, p.reactanceOhm}, feedLineImpedanceOhm);
    char hertz[32];
    // The frequency is written as a whole number of hertz.
    std::snprintf(hertz, sizeof hertz, "%.0f", std::round(p.frequencyMhz * 1e6));
    text += std::string(hertz) + " " + measuredNumberText(s.real()) + " " + measuredNumberText(s.imag()) + "\n";
  }
  return text;
}

}  // namespace exports
