// The design form's module (calcul.html): the command line run in memory on the arguments the
// page hands in; the page reads its status, output, message and the option a refusal is about.
// A command that asks the solver ends first with statusSolverPending and its decks; the page runs
// them (nec2c in Web Workers), hands their outputs back and runs the command again.
#include <emscripten/emscripten.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/form_fields.h"
#include "export/solver/solver_runner.h"
#include "text/translation.h"

namespace {

// The outputs the page has handed in, by deck: a command whose decks all have theirs gets them,
// otherwise its decks are pending. A command may ask for several sets in turn (--measured: the
// fit's, then the verdict's); each run goes one set further.
class PageRunner : public exports::SolverRunner {
 public:
  std::vector<std::string> run(const std::vector<std::string>& decks) override {
    std::vector<std::string> outputs;
    for (const std::string& deck : decks) {
      const auto found = outputs_.find(deck);
      if (found == outputs_.end()) {
        pending_ = decks;
        added_ = 0;
        throw exports::SolverDecksPending{decks};
      }
      outputs.push_back(found->second);
    }
    return outputs;
  }
  // The output of the next pending deck, in the pending decks' order.
  void addOutput(std::string output) {
    if (added_ < pending_.size()) outputs_[pending_[added_++]] = std::move(output);
  }
  void forget() {
    pending_.clear();
    added_ = 0;
    outputs_.clear();
  }

 private:
  std::vector<std::string> pending_;
  std::size_t added_ = 0;
  std::map<std::string, std::string> outputs_;
};

cli::CommandResult lastRun;
std::map<std::string, std::string> formFields;  // by language
PageRunner pageRunner;

}  // namespace

extern "C" {

// The language of the messages, texts and drawings that follow: "en", or "fr" (the source).
EMSCRIPTEN_KEEPALIVE void yagoplan_form_use_language(const char* language) { text::useLanguage(language); }

// The arguments after the program's name, each ended by a NUL byte, `size` bytes in all
// (UTF-8). Returns the command's status.
EMSCRIPTEN_KEEPALIVE int yagoplan_form_run(const char* arguments, int size) {
  std::vector<std::string_view> args;
  for (int at = 0; at < size;) {
    const std::string_view arg(arguments + at);
    args.push_back(arg);
    at += static_cast<int>(arg.size()) + 1;
  }
  const auto result = cli::runCommand(args, nullptr, &pageRunner);
  lastRun = result ? *result : cli::CommandResult{};
  if (!result) {
    lastRun.status = 2;
    lastRun.errorMessage = "commande attendue.";
  }
  return lastRun.status;
}

EMSCRIPTEN_KEEPALIVE const char* yagoplan_form_output() { return lastRun.output.data(); }
EMSCRIPTEN_KEEPALIVE int yagoplan_form_output_size() { return static_cast<int>(lastRun.output.size()); }
EMSCRIPTEN_KEEPALIVE const char* yagoplan_form_message() { return lastRun.errorMessage.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* yagoplan_form_refused_option() { return lastRun.refusedOption.c_str(); }
// The warnings of the last run in the language in use, as standard error gives them.
EMSCRIPTEN_KEEPALIVE int yagoplan_form_warning_count() { return static_cast<int>(lastRun.warnings.size()); }
EMSCRIPTEN_KEEPALIVE const char* yagoplan_form_warning(int index) {
  return index >= 0 && index < yagoplan_form_warning_count() ? lastRun.warnings[static_cast<std::size_t>(index)].c_str()
                                                             : "";
}

// The decks of the last run that ended pending, one by one (NUL-ended text).
EMSCRIPTEN_KEEPALIVE int yagoplan_form_deck_count() { return static_cast<int>(lastRun.solverDecks.size()); }
EMSCRIPTEN_KEEPALIVE const char* yagoplan_form_deck(int index) {
  return index >= 0 && index < yagoplan_form_deck_count() ? lastRun.solverDecks[static_cast<std::size_t>(index)].c_str()
                                                          : "";
}

// nec2c's output of the pending decks, one call each in the decks' order, before the command is
// run again; forgotten when the page gives up a computation.
EMSCRIPTEN_KEEPALIVE void yagoplan_form_add_solver_output(const char* output, int size) {
  pageRunner.addOutput(std::string(output, static_cast<std::size_t>(size)));
}
EMSCRIPTEN_KEEPALIVE void yagoplan_form_forget_solver_outputs() { pageRunner.forget(); }

// The ranges, mountings and units beside the fields (JSON).
EMSCRIPTEN_KEEPALIVE const char* yagoplan_form_fields() {
  std::string& fields = formFields[std::string(text::languageInUse())];
  if (fields.empty()) fields = cli::yagiFormFieldsJson();
  return fields.c_str();
}

}  // extern "C"
