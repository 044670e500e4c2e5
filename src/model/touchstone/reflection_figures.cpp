/*
 * Converts between reflection coefficient and impedance with Z = R(1+Γ)/(1−Γ) and Γ = (Z−R)/(Z+R),
 * and derives SWR and return loss from |Γ|. It also brings an impedance measured through a
 * lossless line back to the line's far end.
 */
#include "model/touchstone/reflection_figures.h"

#include <cmath>
#include <numbers>

namespace touchstone {

namespace {

constexpr double speedOfLightMPerS = 299792458.0;

}  // namespace

ReflectionFigures figuresOf(std::complex<double> s11, double referenceOhm) {
  ReflectionFigures f;
  // At exactly 1 the denominator is zero, so the impedance stays empty.
  if (s11 != std::complex<double>(1, 0)) f.impedanceOhm = referenceOhm * (1.0 + s11) / (1.0 - s11);
  const double magnitude = std::abs(s11);
  if (magnitude < 1) {
    f.swr = (1 + magnitude) / (1 - magnitude);
    // A magnitude of 0, a perfect match, would give infinite return loss.
    if (magnitude > 0) f.returnLossDb = -20 * std::log10(magnitude);
  }
  return f;
}

std::complex<double> reflectionOf(std::complex<double> impedanceOhm, double referenceOhm) {
  return (impedanceOhm - referenceOhm) / (impedanceOhm + referenceOhm);
}

std::complex<double> impedanceBeyondLine(std::complex<double> measuredOhm, double frequencyHz, double lengthM,
                                         double velocityFactor, double lineOhm) {
  // The line's input impedance formula run backwards: a line of -length.
  const double beta = 2 * std::numbers::pi * frequencyHz / (velocityFactor * speedOfLightMPerS);
  const std::complex<double> t(0, std::tan(beta * lengthM));
  // This is Z0·(Z − jZ0·t)/(Z0 − jZ·t), the usual input-impedance formula with t negated.
  return lineOhm * (measuredOhm - lineOhm * t) / (lineOhm - measuredOhm * t);
}

}  // namespace touchstone
