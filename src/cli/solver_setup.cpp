#include "cli/solver_setup.h"

#include "text/cp437.h"

#ifndef __EMSCRIPTEN__
#include "export/solver/solver_process.h"
#endif

using namespace cp437::literals;

namespace cli {

namespace {

constexpr int mostJobs = 64;

}  // namespace

int jobsOption(const Arguments& arguments) {
  const std::string* typed = arguments.value(OptionId::jobs);
#ifdef __EMSCRIPTEN__
  constexpr int processors = 1;
#else
  const int processors = exports::processorCount();
#endif
  if (typed == nullptr) return processors;
  int jobs = 0;
  bool whole = !typed->empty() && typed->size() <= 3;
  for (char c : *typed) {
    whole = whole && c >= '0' && c <= '9';
    if (whole) jobs = jobs * 10 + (c - '0');
  }
  if (!whole || jobs < 1 || jobs > mostJobs)
    refusedValue(OptionId::jobs, fr("nombre de calculs simultanés refusé ("_cp437) + quoteTyped(*typed) +
                                     fr(") : un nombre entier de 1 à "_cp437) + std::to_string(mostJobs) +
                                     fr(" est demandé."_cp437));
  return jobs;
}

SolverSetup::SolverSetup(const Arguments& arguments, const CommandContext& context) : jobs_(jobsOption(arguments)) {
  if (context.solver != nullptr) {
    runner_ = context.solver;
    return;
  }
#ifdef __EMSCRIPTEN__
  refusedValue(OptionId::pattern,
               fr("le diagramme de rayonnement demande le solveur nec2c, qui reste au programme YAGOPLAN : "
                  "téléchargez le modèle NEC-2 (--format nec)."_cp437));
#else
  const auto nec2c = exports::findNec2c();
  if (!nec2c)
#ifdef _WIN32
    refusedValue(OptionId::pattern,
                 fr("le diagramme de rayonnement demande le solveur nec2c.exe, absent du dossier du programme."_cp437));
#else
    refusedValue(OptionId::pattern, fr("le diagramme de rayonnement demande le solveur nec2c : installez le paquet "
                                       "« nec2c » (apt install nec2c)."_cp437));
#endif
  own_ = std::make_unique<exports::ProcessRunner>(*nec2c, jobs_);
  runner_ = own_.get();
#endif
}

}  // namespace cli
