// The figures of a reflection coefficient against its reference: impedance, standing-wave ratio
// and return loss, none of them where they have no finite value; and an impedance measured at the
// end of a lossless line, brought back to the line's far end.
#pragma once

#include <complex>
#include <optional>

namespace touchstone {

struct ReflectionFigures {
  std::optional<std::complex<double>> impedanceOhm;  // nothing where S11 is exactly 1
  std::optional<double> swr;                         // nothing where |S11| >= 1
  std::optional<double> returnLossDb;                // nothing where |S11| >= 1 or S11 is 0
};

ReflectionFigures figuresOf(std::complex<double> s11, double referenceOhm);

// The reflection of an impedance against a reference.
std::complex<double> reflectionOf(std::complex<double> impedanceOhm, double referenceOhm);

// The impedance at the far end of a lossless line of `lengthM`, seen as `measuredOhm` at its near end.
std::complex<double> impedanceBeyondLine(std::complex<double> measuredOhm, double frequencyHz, double lengthM,
                                         double velocityFactor, double lineOhm);

}  // namespace touchstone
