// The design form's module (calcul.html): the command line run in memory on the arguments the
// page hands in; the page reads its status, output, message and the option a refusal is about.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/form_fields.h"

namespace {

cli::CommandResult lastRun;
std::string formFields;

}  // namespace

extern "C" {

// The arguments after the program's name, each ended by a NUL byte, `size` bytes in all
// (UTF-8). Returns the command's status.
EMSCRIPTEN_KEEPALIVE int yagoplan_form_run(const char* arguments, int size) {
  std::vector<std::string_view> args;
  for (int at = 0; at < size;) {
    const std::string_view arg(arguments + at);
    args.push_back(arg);
    at += static_cast<int>(arg.size()) + 1;
  }
  const auto result = cli::runCommand(args);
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

// The ranges, mountings and units beside the fields (JSON).
EMSCRIPTEN_KEEPALIVE const char* yagoplan_form_fields() {
  if (formFields.empty()) formFields = cli::yagiFormFieldsJson();
  return formFields.c_str();
}

}  // extern "C"
#endif
