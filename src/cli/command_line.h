// The command line: --help, --version and the commands yagi, folded-dipole, t-match and balun
// (GNU conventions, option names in English, messages in French), or the interactive program.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace exports {
class SolverRunner;
}  // namespace exports

namespace cli {

// The back-end the interactive program is asked to use.
enum class InterfaceRequest { automatic, terminal, window };

// What a command gives: its status (0 done, 1 an output or internal failure, 2 a usage error or
// a refused value), its output and where it goes, or the message of its failure.
struct CommandResult {
  int status = 0;
  std::string output;                     // UTF-8
  std::optional<std::string> outputPath;  // --output, else standard output ("-" too)
  bool binary = false;                    // a PDF: never written to a terminal
  std::string errorMessage;               // UTF-8, without the program's name
  std::string refusedOption;              // the option a usage error or refusal is about ("frequency"), if one
  std::optional<int> stopSignal;          // the signal that stopped the command, if one did
  std::vector<std::string> solverDecks;   // the runs the design form must do first (statusSolverPending)
  std::vector<std::string> warnings;      // UTF-8, without the program's name
};

// The status of a command whose solver runs the design form must do before it asks again.
inline constexpr int statusSolverPending = 3;

// The arguments after the program's name, parsed and run; nothing is written anywhere.
// Nothing when they ask for the interactive program. The solver's runs go to `solver` when one is
// given (the design form), else to nec2c processes.
std::optional<CommandResult> runCommand(std::span<const std::string_view> args, InterfaceRequest* interface = nullptr,
                                        exports::SolverRunner* solver = nullptr);

// What the program does with its arguments: a command run to its end, its output and messages
// written (the exit status), or the interactive program on the back-end asked for.
struct CommandLineOutcome {
  std::optional<int> exitStatus;
  InterfaceRequest interface = InterfaceRequest::automatic;
};
// The solver's runs go to `solver` when one is given (the tests), else to nec2c processes.
// Whatever escapes the command is said on standard error as reportEscapedFailure says it.
CommandLineOutcome runCommandLine(int argc, char** argv, exports::SolverRunner* solver = nullptr);

// The last word, inside a catch block: "erreur interne" and what the exception says (or
// "exception inconnue") on standard error; the status 1 to exit with.
int reportEscapedFailure() noexcept;

}  // namespace cli
