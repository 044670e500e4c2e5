// The machine-readable renderings of a Yagi design.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "export/solver/driven_tuning.h"
#include "export/solver/measured_fit.h"
#include "export/solver/nec2c_output.h"
#include "model/feed/coax_balun_design.h"
#include "model/yagi/design.h"
#include "model/yagi/workshop.h"

namespace exports {

// The unit typed diameters are given in, as the command line names it ("mm", "inch").
const char* unitNameOf(model::LengthUnit unit);

// One JSON object with the design's figures, its balun's length for a cable of that (accepted)
// velocity factor, one entry per element, the workshop figures (the design's defaults without
// `workshop`) and the solver's verdict when there is one.
std::string writeDesignJson(const yagi::YagiDesign& design, const SolverResult* solver = nullptr,
                            float velocityFactor = feed::solidPolyethyleneVelocityFactor,
                            const TunedDriven* tuned = nullptr, const MeasuredComparison* measured = nullptr,
                            const yagi::WorkshopInputs* workshop = nullptr);

// The French sentence of measurementWarningOf, "{}" for the fit's residual, marked for the catalogs.
std::string_view measurementWarningPattern();

// The warning of a measurement the driven element's length alone does not explain (CP437), from
// the pattern or its translation; nothing when it is explained.
std::optional<std::string> measurementWarningOf(const MeasuredComparison& measured,
                                                std::string_view pattern = measurementWarningPattern());

// The design's warnings as a JSON array at `depth`: [{"code": ..., "message": ...}, ...].
std::string writeWarningsJson(const yagi::YagiDesign& design, int depth);

// A header row, then one row per element: name, length to cut in mm and inches, electrical
// length, position from the reflector and from the boom's end, spacing from the previous element,
// protrusion from the shoulder (empty without a shoulder).
std::string writeDesignCsv(const yagi::YagiDesign& design);

// The results file's body in the language in use (CP437, CR LF): the French file's layout.
std::string writeResultsBody(const yagi::YagiDesign& design);

// The solver's verdict in the language in use for a terminal (UTF-8): gain, front-to-back ratio, beam widths,
// feed impedance and standing-wave ratio, then the sweep.
std::string writeSolverText(const SolverResult& solver);

}  // namespace exports
