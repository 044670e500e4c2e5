// Touchstone files as antenna analysers and VNAs write them: version 1 (.s1p, .s2p) and 2.0,
// read to the reflection S11 at each frequency against the file's reference impedance.
#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace touchstone {

struct ReflectionPoint {
  double frequencyHz = 0;
  std::complex<double> s11;
};

struct MeasuredSweep {
  double referenceOhm = 50;  // the reference of port 1
  int ports = 1;
  std::vector<ReflectionPoint> points;  // by strictly rising frequency
};

// Why a file was refused: the line it is about (1 = the first; 0 for the whole file) and the
// reason, in French (CP437); also as its pattern, marked for the catalogs, and the values that
// fill it, so that an output can say it in another language.
struct ReadRefusal {
  int line = 0;
  std::string reason;
  std::string_view pattern;
  std::vector<std::string> values;
};

// The port count a file name announces (".s2p" is 2, in any case), or nothing.
std::optional<int> portCountOfFileName(std::string_view fileName);

// The sweep a file's bytes hold. A version 1 file takes its port count from `namedPorts` (the
// file's name), else from the count of numbers on its first data line.
std::variant<MeasuredSweep, ReadRefusal> readTouchstone(std::string_view bytes,
                                                        std::optional<int> namedPorts = std::nullopt);

}  // namespace touchstone
