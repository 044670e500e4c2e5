// However the solver's runs fail, the command line ends with a status other than 0, one line on
// standard error that says why, and nothing on standard output.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "export/solver/solver_process.h"
#include "platform/locale/user_locale.h"

#ifdef _WIN32
#include "export/solver/windows_reason.h"
#endif

namespace {

// Starts no process: run hands the decks to the stored function, so each case decides what comes
// back or what is thrown.
class FailingRunner : public exports::SolverRunner {
 public:
  explicit FailingRunner(std::function<std::vector<std::string>(const std::vector<std::string>&)> run)
      : run_(std::move(run)) {}
  std::vector<std::string> run(const std::vector<std::string>& decks) override { return run_(decks); }

 private:
  std::function<std::vector<std::string>(const std::vector<std::string>&)> run_;
};

// The short design's drawing with the solver's pattern.
constexpr const char* patternCommand =
    "yagi --frequency 144 --elements 10 --element-diameter 6 --boom-diameter 20 --mounting 3 --pattern --format svg";

// Splits on whitespace, which is enough for these commands because their arguments hold no spaces
// or quotes.
std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

struct FailureCase {
  const char* name;
  std::function<std::vector<std::string>(const std::vector<std::string>&)> run;
  std::string error;  // UTF-8, the whole of standard error
};

const std::vector<FailureCase>& failureCases() {
  // Built once, on first use. A runtime_error's text is printed after "yagoplan : " with a period
  // and newline added. Empty outputs, one per deck, give the missing-patterns message. bad_alloc,
  // a logic_error's what() and a thrown int each get their own line.
  static const std::vector<FailureCase> cases = {
      {"nec2c's status",
       [](const auto&) -> std::vector<std::string> {
         throw std::runtime_error("nec2c a échoué sur le modèle NEC-2 (état 3)");
       },
       "yagoplan : nec2c a échoué sur le modèle NEC-2 (état 3).\n"},
      {"a system call and its reason",
       [](const auto&) -> std::vector<std::string> {
         throw std::runtime_error("impossible d'attendre la fin des calculs de nec2c (Descripteur non valide)");
       },
       "yagoplan : impossible d'attendre la fin des calculs de nec2c (Descripteur non valide).\n"},
      {"runs that wrote nothing", [](const auto& decks) { return std::vector<std::string>(decks.size()); },
       "yagoplan : la sortie de nec2c ne contient pas les diagrammes et le balayage de fréquence attendus.\n"},
      {"no memory", [](const auto&) -> std::vector<std::string> { throw std::bad_alloc(); },
       "yagoplan : mémoire insuffisante.\n"},
      {"an exception of the library",
       [](const auto&) -> std::vector<std::string> { throw std::logic_error("vector::_M_range_check"); },
       "yagoplan : erreur interne : vector::_M_range_check.\n"},
      {"anything else", [](const auto&) -> std::vector<std::string> { throw 7; },
       "yagoplan : erreur interne : exception inconnue.\n"},
  };
  return cases;
}

TEST(CliFailureMessages, EveryFailureOfTheSolverIsSaid) {
  for (const FailureCase& c : failureCases()) {
    SCOPED_TRACE(c.name);
    FailingRunner runner(c.run);
    // argv points into the strings of words, so words must stay unchanged until runCommandLine
    // returns. The program name comes first here, unlike the arguments given to runCommand below.
    std::vector<std::string> words = wordsOf("yagoplan " + std::string(patternCommand));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // Standard output is captured too, to check that it stays empty when the run fails.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const cli::CommandLineOutcome outcome = cli::runCommandLine(static_cast<int>(argv.size()), argv.data(), &runner);
    const std::string error = testing::internal::GetCapturedStderr();
    const std::string output = testing::internal::GetCapturedStdout();
    // The UTF-8 expectation goes through localeTextOf before the comparison, and useProgramLocale
    // is called before the next case runs.
    EXPECT_EQ(error, platform::localeTextOf(c.error));
    platform::useProgramLocale();
    // Each of these failures gives exit status 1, whatever its kind.
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(output, "");
  }
}

// A stop signal is said and passed on (the status a shell gives a program the signal ended).
TEST(CliFailureMessages, AStopWhileTheSolverRunsIsSaid) {
  // SolverInterrupted carries the signal number. The status is 128 plus that number, so SIGINT's
  // value of 2 gives 130, and stopSignal keeps the number for the caller.
  FailingRunner runner([](const auto&) -> std::vector<std::string> { throw exports::SolverInterrupted{SIGINT}; });
  // No program name here: runCommand takes only the arguments that follow it.
  const std::vector<std::string> words = wordsOf(patternCommand);
  const std::vector<std::string_view> args(words.begin(), words.end());
  const auto result = cli::runCommand(args, nullptr, &runner);
  // An empty result would mean the interactive program; a command must give one.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 128 + SIGINT);
  EXPECT_EQ(result->errorMessage, "calcul de nec2c interrompu (SIGINT).");
  EXPECT_EQ(result->stopSignal, SIGINT);
}

// A solver that cannot be started: the system's reason where it gives one.
TEST(CliFailureMessages, ASolverThatCannotStart) {
  // A path in the temporary directory where no executable is expected.
  const std::string absent = (std::filesystem::temp_directory_path() / "yagoplan-absent-nec2c.exe").string();
  exports::ProcessRunner runner(absent, 2);
  try {
    // Starting the process must throw a runtime_error; any other exception leaves the try block
    // and fails the test.
    runner.run({"CE\nEN\n"});
    ADD_FAILURE() << "the run of " << absent << " did not fail";
  } catch (const std::runtime_error& error) {
#ifdef _WIN32
    // On Windows the message ends with the system's text for a file not found; elsewhere it gives
    // no reason.
    EXPECT_EQ(std::string(error.what()),
              "impossible de lancer nec2c (" + exports::windowsReason(ERROR_FILE_NOT_FOUND) + ")");
#else
    EXPECT_EQ(std::string(error.what()), "impossible de lancer nec2c");
#endif
  }
}

}  // namespace
