/*
 * Turns the arguments into a CommandResult and, for the installed program, writes it out.
 * runCommand parses the arguments, answers --help and --version, checks --output before any work,
 * and dispatches through commandRuns. It turns each exception into a status and a UTF-8 message: 2
 * for usage errors and refused values, 1 for output and internal failures, 128 plus the signal for
 * an interrupted solver, and statusSolverPending with its decks when the runner still lacks
 * outputs. runCommandLine guards runCommandLineUnguarded, which sets the locale and language, then
 * prints the warnings and delivers the output, or prints the message and raises the signal again.
 * runCommand itself writes nothing.
 */
#include "cli/command_line.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_runs.h"
#include "cli/output_file.h"
#include "export/solver/solver_runner.h"
#include "platform/locale/message_language.h"
#include "platform/locale/user_locale.h"
#include "text/cp437.h"
#include "text/translation.h"
#include "version.h"

using namespace cp437::literals;

namespace cli {

namespace {

constexpr int statusSuccess = 0;
constexpr int statusFailure = 1;
constexpr int statusUsage = 2;
// The status of a program a signal ended, as shells report it.
constexpr int statusBySignal = 128;

// The output path that stands for standard output.
constexpr std::string_view standardOutputPath = "-";

using Run = CommandOutput (*)(const Arguments&, const CommandContext&);

struct CommandRun {
  CommandId id;
  Run run;
};

// runParsed scans this table for the parsed command's id and runs the matching entry.
constexpr CommandRun commandRuns[] = {
    {CommandId::yagi, runYagiCommand},     {CommandId::compare, runCompareCommand},
    {CommandId::stack, runStackCommand},   {CommandId::foldedDipole, runFoldedDipoleCommand},
    {CommandId::tMatch, runTMatchCommand}, {CommandId::balun, runBalunCommand},
    {CommandId::sweep, runSweepCommand},
};

// The result keeps an empty output; only the status and message are set.
CommandResult failure(int status, const std::string& utf8Message) {
  CommandResult result;
  result.status = status;
  result.errorMessage = utf8Message;
  return result;
}

// strerror's text comes in the locale's charset and is converted to UTF-8 for the message.
std::string systemReason(int error) { return platform::utf8FromLocale(std::strerror(error)); }

// "impossible d'écrire le fichier « r.txt » (No such file or directory)", without the full stop.
std::string unwritableFileMessage(const std::string& path, const OutputFileFailure& failure) {
  // The failure's own reason comes first, then the text for its errno, otherwise no parenthesis at
  // all.
  const std::string reason = !failure.reason.empty() ? failure.reason
                             : failure.error != 0    ? systemReason(failure.error)
                                                     : std::string();
  if (reason.empty()) return utf8Text(_("impossible d'écrire le fichier {}"), {quoteTyped(path)});
  return utf8Text(_("impossible d'écrire le fichier {} ({})"), {quoteTyped(path), reason});
}

// The output to standard output or to its file; status 1 and a message when it cannot be written.
int deliver(const CommandResult& result) {
#ifndef _WIN32
  // A PDF bound for standard output is refused when that output is a terminal, with the usage
  // status 2; this check exists only outside Windows.
  if (!result.outputPath && result.binary && ::isatty(STDOUT_FILENO)) {
    platform::printErrorMessage(
        utf8Text(_("le PDF ne s'écrit pas dans un terminal : indiquez --output FICHIER ou redirigez la sortie.")));
    return statusUsage;
  }
#endif
  if (!result.outputPath) {
    // errno is cleared so the reason reported comes from this write and flush.
    errno = 0;
    std::fwrite(result.output.data(), 1, result.output.size(), stdout);
    // A failed write is caught by the flush result and the stream's error flag.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      platform::printErrorMessage(
          utf8Text(_("impossible d'écrire les résultats sur la sortie standard ({})."), {systemReason(errno)}));
      return statusFailure;
    }
    return statusSuccess;
  }
  // writeOutputFile returns a failure only when the file could not be written.
  if (const auto failure = writeOutputFile(*result.outputPath, result.output)) {
    platform::printErrorMessage(unwritableFileMessage(*result.outputPath, *failure) + ".");
    return statusFailure;
  }
  return statusSuccess;
}

CommandResult runParsed(const Arguments& arguments, const CommandContext& context) {
  CommandResult result;
  // Help is tested before version, so when both are given, help wins; after a command, it gives
  // that command's usage.
  if (arguments.has(OptionId::help)) {
    result.output = utf8Text(arguments.command ? usageText(*arguments.command) : usageText());
    return result;
  }
  if (arguments.has(OptionId::version)) {
    result.output = "yagoplan " + std::string(programVersion) + "\n" +
                    utf8Text(_("Licence GPL-3.0-or-later : GNU GPL version 3 ou ultérieure "
                               "<https://gnu.org/licenses/gpl.html>.\n"
                               "Ce programme est un logiciel libre ; il est fourni sans aucune garantie.\n"));
    return result;
  }
  const std::string* path = arguments.value(OptionId::output);
  // "-" keeps outputPath empty, which means standard output.
  if (path && *path != standardOutputPath) {
    result.outputPath = *path;
    // Refused before the work, which can take the solver long.
    if (const auto failure = checkOutputFile(*path)) throw OutputFailure{unwritableFileMessage(*path, *failure)};
  }
  // Only a parsed command reaches here, because runCommand returns earlier when there is no
  // command, help or version.
  for (const CommandRun& command : commandRuns) {
    if (command.id != *arguments.command) continue;
    CommandOutput output = command.run(arguments, context);
    result.output = std::move(output.bytes);
    result.binary = output.binary;
    result.warnings = std::move(output.warnings);
  }
  return result;
}

// The command line run; whatever escapes it is the caller's.
CommandLineOutcome runCommandLineUnguarded(int argc, char** argv, exports::SolverRunner* solver) {
  // The locale is set before parsing so that quoteTyped converts typed text from the user's
  // charset.
  platform::useUserLocale();
  text::useLanguage(platform::messageLanguage());
  std::vector<std::string_view> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  CommandLineOutcome outcome;
  const std::optional<CommandResult> result = runCommand(args, &outcome.interface, solver);
  if (!result) {
    // The back-ends take what they need of the locale themselves; the interactive program is French.
    platform::useProgramLocale();
    text::useLanguage("fr");
    return outcome;
  }
  // Warnings are printed before the output is delivered, even if the delivery then fails.
  if (result->status == statusSuccess) {
    for (const std::string& warning : result->warnings)
      platform::printErrorMessage(utf8Text(_("attention : {}"), {warning}));
    outcome.exitStatus = deliver(*result);
    return outcome;
  }
  platform::printErrorMessage(result->errorMessage);
  if (result->stopSignal) {
    // Stopped as the signal would have stopped it, now that the solver's folder is gone.
    std::signal(*result->stopSignal, SIG_DFL);
    // With the default action restored, raising the signal ends the process; the status below is
    // set only if it returns.
    std::raise(*result->stopSignal);
  }
  outcome.exitStatus = result->status;
  return outcome;
}

// Used only for the interruption message; any other number reads "signal".
const char* signalName(int signalNumber) {
  switch (signalNumber) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
#ifdef SIGHUP
    case SIGHUP: return "SIGHUP";
#endif
    default: return "signal";
  }
}

}  // namespace

std::optional<CommandResult> runCommand(std::span<const std::string_view> args, InterfaceRequest* interface,
                                        exports::SolverRunner* solver) {
  try {
    const Arguments arguments = parseArguments(args);
    // The interactive program is chosen only with no command, help or version, as in "yagoplan
    // --terminal".
    if (!arguments.command && !arguments.has(OptionId::help) && !arguments.has(OptionId::version)) {
      if (interface)
        *interface = arguments.has(OptionId::terminal) ? InterfaceRequest::terminal
                     : arguments.has(OptionId::window) ? InterfaceRequest::window
                                                       : InterfaceRequest::automatic;
      return std::nullopt;
    }
    return runParsed(arguments, CommandContext{solver});
  } catch (const exports::SolverDecksPending& pending) {
    // The message is empty; the caller runs the decks and calls again with their outputs.
    CommandResult result = failure(statusSolverPending, "");
    result.solverDecks = pending.decks;
    return result;
  } catch (const CommandError& error) {
    CommandResult result = failure(
        statusUsage, error.pointToHelp ? utf8Text(_("{} Voir « yagoplan --help »."), {error.message}) : error.message);
    // The option is reported by its long name from the option table.
    if (error.option) result.refusedOption = specOf(*error.option).name;
    return result;
  } catch (const OutputFailure& output) {
    // unwritableFileMessage ends without a full stop, so one is added here.
    return failure(statusFailure, output.message + ".");
  } catch (const exports::SolverInterrupted& stop) {
    CommandResult result = failure(statusBySignal + stop.signalNumber,
                                   utf8Text(_("calcul de nec2c interrompu ({})."), {signalName(stop.signalNumber)}));
    result.stopSignal = stop.signalNumber;
    return result;
  } catch (const std::bad_alloc&) {
    return failure(statusFailure, utf8Text(_("mémoire insuffisante.")));
  } catch (const std::exception& error) {
    return failure(statusFailure, utf8Text(_("erreur interne : {}."), {error.what()}));
  } catch (...) {
    return failure(statusFailure, utf8Text(_("erreur interne : exception inconnue.")));
  }
}

// Must be called inside a catch block, since the bare throw rethrows the exception being handled;
// if printing throws as well, a fixed line goes to stderr.
int reportEscapedFailure() noexcept {
  std::string what = utf8Text(_("exception inconnue"));
  try {
    throw;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  try {
    platform::printErrorMessage(utf8Text(_("erreur interne : {}."), {what}));
  } catch (...) {
    std::fputs("yagoplan : erreur interne.\n", stderr);
  }
  return statusFailure;
}

// Any exception escaping the command or the output ends as status 1 with its text on standard
// error.
CommandLineOutcome runCommandLine(int argc, char** argv, exports::SolverRunner* solver) {
  try {
    return runCommandLineUnguarded(argc, argv, solver);
  } catch (...) {
    CommandLineOutcome outcome;
    outcome.exitStatus = reportEscapedFailure();
    return outcome;
  }
}

}  // namespace cli
