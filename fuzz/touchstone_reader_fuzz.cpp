// The Touchstone reader over arbitrary bytes: it reads a sweep or refuses it, never crashes. A
// sweep has rising, finite frequencies and finite reflections; a refusal names a line of the file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <variant>

#include "model/touchstone/reflection_figures.h"
#include "model/touchstone/touchstone_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 1;
  for (char c : bytes) lines += c == '\n';
  // The first byte chooses the port count a file name would give.
  const std::optional<int> named = size > 0 && data[0] % 4 != 0 ? std::optional<int>(data[0] % 4) : std::nullopt;
  const auto read = touchstone::readTouchstone(bytes, named);
  if (const auto* refusal = std::get_if<touchstone::ReadRefusal>(&read)) {
    if (refusal->line < 0 || std::size_t(refusal->line) > lines || refusal->reason.empty()) std::abort();
    return 0;
  }
  const auto& sweep = std::get<touchstone::MeasuredSweep>(read);
  if (sweep.points.empty() || sweep.ports < 1 || sweep.ports > 2 || !(sweep.referenceOhm > 0)) std::abort();
  double last = -1;
  for (const auto& point : sweep.points) {
    if (!(point.frequencyHz > last) || !std::isfinite(point.frequencyHz)) std::abort();
    if (!std::isfinite(point.s11.real()) || !std::isfinite(point.s11.imag())) std::abort();
    last = point.frequencyHz;
    const auto figures = touchstone::figuresOf(point.s11, sweep.referenceOhm);
    if (figures.swr && !(*figures.swr >= 1)) std::abort();
    if (figures.returnLossDb && !(*figures.returnLossDb >= 0)) std::abort();
  }
  return 0;
}
