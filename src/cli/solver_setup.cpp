/*
 * Reads the solver-related options and prepares the runner used to solve radiation patterns.
 * jobsOption checks --jobs and noiseOptions checks the noise options, refusing bad values through
 * refusedValue or usageError. SolverSetup borrows the context's runner when one is given.
 * Otherwise, outside the Emscripten build, it makes and owns a nec2c process runner with --jobs
 * runs at once. That runner shows a progress line on standard error when standard error is a
 * terminal, and the destructor erases that line. In the Emscripten build without a context runner,
 * --pattern is refused.
 */
#include "cli/solver_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#ifdef _WIN32
#include <io.h>
#elif !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

#include "cli/command_runs.h"
#include "text/cp437.h"

#ifndef __EMSCRIPTEN__
#include "export/solver/solver_process.h"
#endif

using namespace cp437::literals;

namespace cli {

namespace {

// Upper bound for --jobs. At most three digits are read, so this is the limit that matters.
constexpr int mostJobs = 64;

#ifndef __EMSCRIPTEN__
// Whether standard error is a terminal, where a progress line can be shown and erased.
bool standardErrorIsTerminal() {
#ifdef _WIN32
  return ::_isatty(::_fileno(stderr)) != 0;
#else
  return ::isatty(STDERR_FILENO) != 0;
#endif
}
#endif

// Writes over the line shown so far.
void showOnStandardError(const std::string& text) {
  // The text begins with "\r", so each new line is written over the previous one. Flushing makes
  // it show at once.
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

int jobsOption(const Arguments& arguments) {
  const std::string* typed = arguments.value(OptionId::jobs);
#ifdef __EMSCRIPTEN__
  constexpr int processors = 1;
#else
  const int processors = exports::processorCount();
#endif
  // Without --jobs, one run goes per processor; the Emscripten build counts one.
  if (typed == nullptr) return processors;
  int jobs = 0;
  // At most three characters, each a digit. For example, "8" and "08" give 8, "100" gives 100 and
  // is then refused as over 64, and "-1" or "1.5" is refused.
  bool whole = !typed->empty() && typed->size() <= 3;
  for (char c : *typed) {
    whole = whole && c >= '0' && c <= '9';
    if (whole) jobs = jobs * 10 + (c - '0');
  }
  if (!whole || jobs < 1 || jobs > mostJobs)
    refusedValue(OptionId::jobs,
                 utf8Text(_("nombre de calculs simultanés refusé ({}) : un nombre entier de 1 à {} est demandé."),
                          {quoteTyped(*typed), std::to_string(mostJobs)}));
  return jobs;
}

namespace {

// A temperature in kelvins above 0.
std::optional<float> temperatureOption(const Arguments& arguments, OptionId id, std::string_view refusal) {
  // An absent option leaves the setting empty.
  if (!arguments.has(id)) return std::nullopt;
  const float kelvin = numberOption(arguments, id);
  // Written negated so that NaN is refused along with zero and negatives. isfinite also refuses
  // infinity.
  if (!(kelvin > 0) || !std::isfinite(kelvin))
    refusedValue(id, utf8Text(text::translated(refusal), {quoteTyped(*arguments.value(id))}));
  return kelvin;
}

}  // namespace

exports::NoiseSettings noiseOptions(const Arguments& arguments) {
  // These three options are only read with --pattern. Each one given without it is a usage error,
  // raised before any value is parsed.
  for (const OptionId id : {OptionId::skyTemperature, OptionId::earthTemperature, OptionId::elevation})
    if (arguments.has(id) && !arguments.has(OptionId::pattern))
      usageError(id,
                 utf8Text(_("l'option {} demande « --pattern »."), {quoteTyped("--" + std::string(specOf(id).name))}));
  exports::NoiseSettings settings;
  settings.skyTemperatureK =
      temperatureOption(arguments, OptionId::skyTemperature,
                        N_("température du ciel refusée ({}) : un nombre de kelvins supérieur à 0 est demandé."));
  settings.earthTemperatureK =
      temperatureOption(arguments, OptionId::earthTemperature,
                        N_("température du sol refusée ({}) : un nombre de kelvins supérieur à 0 est demandé."));
  if (arguments.has(OptionId::elevation)) {
    const float elevation = numberOption(arguments, OptionId::elevation);
    // The negated range test also refuses NaN. Both 0 and 90 degrees are accepted.
    if (!(elevation >= 0 && elevation <= 90))
      refusedValue(OptionId::elevation, utf8Text(_("élévation refusée ({}) : un angle de 0 à 90 degrés est demandé."),
                                                 {quoteTyped(*arguments.value(OptionId::elevation))}));
    settings.elevationDeg = elevation;
  }
  return settings;
}

SolverSetup::SolverSetup(const Arguments& arguments, const CommandContext& context) : jobs_(jobsOption(arguments)) {
  // A runner from the context is only borrowed, and own_ stays empty.
  if (context.solver != nullptr) {
    runner_ = context.solver;
    return;
  }
#ifdef __EMSCRIPTEN__
  refusedValue(OptionId::pattern,
               utf8Text(_("le diagramme de rayonnement demande le solveur nec2c, qui reste au programme YAGOPLAN : "
                          "téléchargez le modèle NEC-2 (--format nec).")));
#else
  const auto nec2c = exports::findNec2c();
  if (!nec2c)
#ifdef _WIN32
    refusedValue(
        OptionId::pattern,
        utf8Text(_("le diagramme de rayonnement demande le solveur nec2c.exe, absent du dossier du programme.")));
#else
    refusedValue(OptionId::pattern,
                 utf8Text(_("le diagramme de rayonnement demande le solveur nec2c : installez le paquet "
                            "« nec2c » (apt install nec2c).")));
#endif
  // own_ owns this runner for the setup's whole life, and runner_ points at it.
  auto processes = std::make_unique<exports::ProcessRunner>(*nec2c, jobs_);
  if (standardErrorIsTerminal())
    processes->setProgress([this](std::size_t done, std::size_t total) {
      const std::string line =
          utf8Text(_("Calcul par nec2c : {} sur {}"), {std::to_string(done), std::to_string(total)});
      const std::size_t width = line.size();
      // Pads with spaces up to the widest line shown so far, so a shorter line hides what is left
      // of a longer one. For example, a 20-byte line after a 22-byte line gets two spaces.
      showOnStandardError("\r" + line + std::string(progressWidth_ > width ? progressWidth_ - width : 0, ' '));
      progressWidth_ = std::max(progressWidth_, width);
    });
  own_ = std::move(processes);
  runner_ = own_.get();
#endif
}

SolverSetup::~SolverSetup() {
  // Runs only if a progress line was shown. It writes spaces over its widest width, then "\r",
  // leaving the cursor at the start of an empty line.
  if (progressWidth_ > 0) showOnStandardError("\r" + std::string(progressWidth_, ' ') + "\r");
}

}  // namespace cli
