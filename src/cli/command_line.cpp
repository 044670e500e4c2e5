#include "cli/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/calculator_commands.h"
#include "export/design_drawing.h"
#include "export/design_writers.h"
#include "export/number_text.h"
#include "export/radiation_pattern.h"
#include "version.h"
#include "cli/yagi_command.h"
#include "console/line_input.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace app {

namespace {

constexpr int statusSuccess = 0;
constexpr int statusFailure = 1;
constexpr int statusUsage = 2;

constexpr std::string_view usageText =
    "Utilisation : yagoplan [--terminal | --window]\n"
    "              yagoplan COMMANDE OPTIONS...\n"
    "              yagoplan --help | --version\n"
    "\n"
    "Sans argument, yagoplan lance le programme interactif de conception d'antennes Yagi.\n"
    "\n"
    "Commandes :\n"
    "  yagi            calcule une antenne Yagi DL6WU, sans écran\n"
    "      --frequency MHZ            fréquence centrale, au plus 2310 MHz\n"
    "      --elements N               nombre d'éléments, de 2 à 48\n"
    "      --element-diameter D       diamètre des éléments\n"
    "      --boom-diameter D          diamètre ou arête du boom\n"
    "      --mounting 1|2|3           1 éléments isolés, fixés à travers le boom\n"
    "                                 2 éléments isolés, fixés sur le boom\n"
    "                                 3 éléments non isolés, fixés sur le boom\n"
    "      --units mm|inch            unité des diamètres (mm par défaut)\n"
    "      --shoulder D               ajoute la protubérance des éléments depuis\n"
    "                                 l'épaulement du manchon (montage 1)\n"
    "      --format text|json|csv|nec|svg\n"
    "                                 résultats, JSON, tableau CSV des éléments,\n"
    "                                 modèle NEC-2 ou plan d'atelier SVG à imprimer\n"
    "                                 (text par défaut)\n"
    "      --pattern                  avec --format svg : ajoute le diagramme de\n"
    "                                 rayonnement calculé par nec2c\n"
    "      --output FICHIER           écrit dans FICHIER au lieu de la sortie standard\n"
    "  folded-dipole   dipôle replié : --frequency MHZ\n"
    "  t-match         adaptation en T : --frequency MHZ\n"
    "  balun           balun coaxial 4:1 : --frequency MHZ --velocity-factor V\n"
    "                  (ces trois commandes : --format text|json, --output FICHIER)\n"
    "\n"
    "Options :\n"
    "  --help          affiche cette aide et quitte\n"
    "  --version       affiche la version et quitte\n"
    "  --terminal      programme interactif dans le terminal\n"
    "  --window        programme interactif dans une fenêtre\n"
    "\n"
    "Une option s'écrit « --nom valeur » ou « --nom=valeur ».\n"
    "État de sortie : 0 réussite, 1 échec d'écriture, 2 erreur d'utilisation ou valeur refusée.\n"_cp437;

constexpr std::string_view licenceText =
    "Licence GPL-3.0-or-later : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ce programme est un logiciel libre ; il est fourni sans aucune garantie.\n"_cp437;

// A usage error (pointing to --help) or a refused value: a CP437 message and status 2.
struct CommandError {
  std::string message;
  bool pointToHelp;
};

// The solver could not give the radiation pattern: a CP437 message and status 1.
struct SolverFailure {
  std::string message;
};

[[noreturn]] void usageError(const std::string& message) { throw CommandError{message, true}; }
[[noreturn]] void refusedValue(const std::string& message) { throw CommandError{message, false}; }

std::string quote(std::string_view text) { return std::string("« "_cp437) + cp437::fromUtf8(text) + std::string(" »"_cp437); }

void printError(const std::string& cp437Message) {
  std::fprintf(stderr, "yagoplan : %s\n", utf8Of(cp437Message).c_str());
}

using OptionValues = std::map<std::string, std::string, std::less<>>;

// "--name value" and "--name=value"; the last of a repeated option wins.
OptionValues parseOptions(std::span<char* const> args, std::initializer_list<std::string_view> allowed) {
  OptionValues values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help") {
      values["help"];
      continue;
    }
    if (!arg.starts_with("--") || arg.size() == 2) usageError("argument inattendu " + quote(arg) + ".");
    const auto equals = arg.find('=');
    const std::string_view name = arg.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
    bool known = false;
    for (std::string_view a : allowed) known = known || a == name;
    if (!known) usageError("option inconnue " + quote(arg.substr(0, equals)) + ".");
    if (equals != std::string_view::npos) {
      values[std::string(name)] = std::string(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      values[std::string(name)] = args[++i];
    } else {
      usageError("l'option " + quote(arg) + " demande une valeur.");
    }
  }
  return values;
}

const std::string& requiredOption(const OptionValues& values, std::string_view name) {
  const auto found = values.find(name);
  if (found == values.end()) usageError("l'option " + quote("--" + std::string(name)) + " est obligatoire.");
  return found->second;
}

// A number as the program's number prompts accept it.
float numberOption(const OptionValues& values, std::string_view name, std::string_view what) {
  const std::string& text = requiredOption(values, name);
  const auto value = text.empty() ? std::nullopt : console::checkNumberAnswer(text);
  if (!value)
    refusedValue(std::string("valeur refusée pour "_cp437) + std::string(what) + " (" + quote(text) +
                 std::string(") : ce n'est pas un nombre accepté."_cp437));
  return *value;
}

std::string choiceOption(const OptionValues& values, std::string_view name, std::string_view fallback,
                         std::initializer_list<std::string_view> choices) {
  const auto found = values.find(name);
  const std::string value = found == values.end() ? std::string(fallback) : found->second;
  for (std::string_view c : choices)
    if (value == c) return value;
  std::string list;
  for (std::string_view c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
  usageError("valeur " + quote(value) + " de l'option " + quote("--" + std::string(name)) +
             " inconnue (choix : " + list + ").");
}

int writeOutput(const std::string& text, const OptionValues& values) {
  const auto output = values.find("output");
  if (output == values.end()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      printError(std::string("impossible d'écrire les résultats sur la sortie standard ("_cp437) +
                 cp437::fromUtf8(std::strerror(errno)) + ").");
      return statusFailure;
    }
    return statusSuccess;
  }
  errno = 0;
  std::ofstream file(output->second, std::ios::binary | std::ios::trunc);
  if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (file) file.close();
  if (!file) {
    const int error = errno;
    printError(std::string("impossible d'écrire le fichier "_cp437) + quote(output->second) +
               (error != 0 ? " (" + cp437::fromUtf8(std::strerror(error)) + ")." : std::string(".")));
    return statusFailure;
  }
  return statusSuccess;
}

int printUsage() {
  std::fputs(utf8Of(usageText).c_str(), stdout);
  return std::fflush(stdout) == 0 ? statusSuccess : statusFailure;
}

// The workshop drawing, with the solver's radiation pattern when asked for.
std::string writeDrawing(const YagiSummary& summary, bool withPattern) {
  if (!withPattern) return writeDesignDrawing(summary, localDateText(), nullptr);
  const auto solver = findNec2c();
  if (!solver)
#ifdef _WIN32
    refusedValue(std::string("le diagramme de rayonnement demande le solveur nec2c, absent de la version Windows."_cp437));
#else
    refusedValue(std::string("le diagramme de rayonnement demande le solveur nec2c : installez le paquet « nec2c » (apt install nec2c)."_cp437));
#endif
  try {
    const RadiationPattern pattern = solvePattern(*solver, writeNecDeck(summary));
    return writeDesignDrawing(summary, localDateText(), &pattern);
  } catch (const std::runtime_error& error) {
    throw SolverFailure{cp437::fromUtf8(error.what())};
  }
}

int runYagi(std::span<char* const> allArgs) {
  // --pattern is the one option without a value.
  std::vector<char*> args;
  bool pattern = false;
  for (char* arg : allArgs) {
    if (std::string_view(arg) == "--pattern") pattern = true;
    else args.push_back(arg);
  }
  const OptionValues values = parseOptions(args, {"frequency", "elements", "element-diameter", "boom-diameter",
                                                  "mounting", "units", "shoulder", "format", "output"});
  if (values.contains("help")) return printUsage();
  const std::string format = choiceOption(values, "format", "text", {"text", "json", "csv", "nec", "svg"});
  if (pattern && format != "svg") usageError(std::string("l'option « --pattern » demande « --format svg »."_cp437));
  const std::string units = choiceOption(values, "units", "mm", {"mm", "inch"});
  requiredOption(values, "frequency");
  requiredOption(values, "elements");
  requiredOption(values, "element-diameter");
  requiredOption(values, "boom-diameter");
  requiredOption(values, "mounting");
  const std::string mounting = choiceOption(values, "mounting", "", {"1", "2", "3"});

  YagiCommandInputs inputs;
  inputs.frequencyMhz = numberOption(values, "frequency", std::string("fréquence"_cp437));
  inputs.elementCount = numberOption(values, "elements", std::string("nombre d'éléments"_cp437));
  inputs.units = units == "inch" ? LengthUnits::inches : LengthUnits::millimetres;
  inputs.elementDiameter = numberOption(values, "element-diameter", std::string("diamètre des éléments"_cp437));
  inputs.boomDiameter = numberOption(values, "boom-diameter", std::string("diamètre du boom"_cp437));
  inputs.mounting = mounting.front() - '0';
  if (values.contains("shoulder")) {
    numberOption(values, "shoulder", std::string("longueur de l'épaulement"_cp437));
    if (inputs.mounting != 1)
      refusedValue(std::string("l'option « --shoulder » ne vaut que pour le montage 1 (éléments isolés, fixés à travers le boom)."_cp437));
    inputs.shoulderText = values.find("shoulder")->second;
  }

  const auto design = designYagi(inputs);
  if (const auto* refused = std::get_if<InputRefusal>(&design)) refusedValue(cp437::fromUtf8(refused->message));
  const YagiSummary& summary = std::get<YagiSummary>(design);

  std::string text;
  if (format == "json") text = writeDesignJson(summary);
  else if (format == "csv") text = writeDesignCsv(summary);
  else if (format == "nec") text = writeNecDeck(summary);
  else if (format == "svg") text = writeDrawing(summary, pattern);
  else text = writeYagiResultsText(inputs);
  return writeOutput(text, values);
}

float calculatorFrequency(const OptionValues& values) {
  const float frequencyMhz = numberOption(values, "frequency", std::string("fréquence"_cp437));
  if (!(frequencyMhz > 0 && frequencyMhz <= 2310))
    refusedValue(std::string("fréquence refusée ("_cp437) + quote(values.find("frequency")->second) +
                 std::string(" MHz) : elle doit être supérieure à 0 et au plus 2310 MHz."_cp437));
  return frequencyMhz;
}

CalculatorFormat calculatorFormat(const OptionValues& values) {
  return choiceOption(values, "format", "text", {"text", "json"}) == "json" ? CalculatorFormat::json
                                                                             : CalculatorFormat::text;
}

int runCalculator(std::string_view command, std::span<char* const> args) {
  const bool balun = command == "balun";
  const OptionValues values = balun ? parseOptions(args, {"frequency", "velocity-factor", "format", "output"})
                                    : parseOptions(args, {"frequency", "format", "output"});
  if (values.contains("help")) return printUsage();
  const CalculatorFormat format = calculatorFormat(values);
  const float frequencyMhz = calculatorFrequency(values);
  if (command == "folded-dipole") return writeOutput(writeFoldedDipole(frequencyMhz, format), values);
  if (command == "t-match") return writeOutput(writeTMatch(frequencyMhz, format), values);
  const float velocityFactor = numberOption(values, "velocity-factor", std::string("coefficient de vélocité"_cp437));
  if (!(velocityFactor > 0 && velocityFactor < 1))
    refusedValue(std::string("coefficient de vélocité refusé ("_cp437) + quote(values.find("velocity-factor")->second) +
                 std::string(") : il doit être compris entre 0 et 1, bornes exclues."_cp437));
  return writeOutput(writeBalun(frequencyMhz, velocityFactor, format), values);
}

int runCommand(std::span<char* const> args) {
  const std::string_view first = args.front();
  if (first == "--help" || first == "-h") return printUsage();
  if (first == "--version") {
    std::fputs(("yagoplan " + std::string(programVersion) + "\n" + utf8Of(licenceText)).c_str(), stdout);
    return std::fflush(stdout) == 0 ? statusSuccess : statusFailure;
  }
  if (first.starts_with("-")) usageError("option inconnue " + quote(first) + ".");
  const auto rest = args.subspan(1);
  if (first == "yagi") return runYagi(rest);
  if (first == "folded-dipole" || first == "t-match" || first == "balun") return runCalculator(first, rest);
  usageError("commande inconnue " + quote(first) + ".");
}

}  // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc - 1));
  const std::string_view first = args.front();
  if (first == "--terminal" || first == "--window") return std::nullopt;
  try {
    return runCommand(args);
  } catch (const CommandError& error) {
    printError(error.message + (error.pointToHelp ? std::string(" Voir « yagoplan --help »."_cp437) : std::string()));
    return statusUsage;
  } catch (const SolverFailure& failure) {
    printError(failure.message + ".");
  } catch (const std::bad_alloc&) {
    printError(std::string("mémoire insuffisante."_cp437));
  } catch (const std::exception& error) {
    printError(std::string("erreur interne : "_cp437) + cp437::fromUtf8(error.what()) + ".");
  }
  return statusFailure;
}

}  // namespace app
