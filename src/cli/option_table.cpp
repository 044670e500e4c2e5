#include "cli/option_table.h"

#include <algorithm>
#include <vector>

#include "cli/value_ranges.h"
#include "model/yagi/yagi_inputs.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace cli {

namespace {

constexpr std::string_view unitChoices[] = {"mm", "inch"};
constexpr OutputFormat yagiFormats[] = {OutputFormat::text,      OutputFormat::json, OutputFormat::csv,
                                        OutputFormat::nec,       OutputFormat::svg,  OutputFormat::pdf,
                                        OutputFormat::touchstone};
constexpr OutputFormat stackFormats[] = {OutputFormat::text, OutputFormat::json, OutputFormat::csv,
                                         OutputFormat::nec,  OutputFormat::svg,  OutputFormat::pdf};
constexpr OutputFormat sweepFormats[] = {OutputFormat::text, OutputFormat::json, OutputFormat::csv, OutputFormat::svg,
                                         OutputFormat::pdf};
constexpr std::string_view paperChoices[] = {"a4", "letter"};
constexpr OutputFormat calculatorFormats[] = {OutputFormat::text, OutputFormat::json};
constexpr std::string_view countChoices[] = {"2", "4"};
constexpr std::string_view layoutChoices[] = {"horizontal", "vertical", "square"};
constexpr std::string_view lineImpedanceChoices[] = {"50", "75"};
constexpr std::string_view boomShapeChoices[] = {"round", "square"};
constexpr OutputFormat compareFormats[] = {OutputFormat::text, OutputFormat::json, OutputFormat::csv, OutputFormat::svg,
                                           OutputFormat::pdf};

constexpr CommandSet yagi = commandBit(CommandId::yagi);
constexpr CommandSet stack = commandBit(CommandId::stack);
// The options of a design, which the comparison of counts and the arrays take too.
constexpr CommandSet design = yagi | commandBit(CommandId::compare) | stack;
constexpr CommandSet balun = commandBit(CommandId::balun);
constexpr CommandSet sweep = commandBit(CommandId::sweep);

constexpr OptionSpec options[] = {
    {OptionId::help, "help", "", globalOption, "", "affiche cette aide et quitte", {}},
    {OptionId::version, "version", "", globalOption, "", "affiche la version et quitte", {}},
    {OptionId::terminal, "terminal", "", globalOption, "", "programme interactif dans le terminal", {}},
    {OptionId::window, "window", "", globalOption, "", "programme interactif dans une fenêtre"_cp437, {}},
    {OptionId::frequency, "frequency", "MHZ", everyCommand, "fréquence"_cp437, "fréquence centrale"_cp437, {}},
    {OptionId::elements, "elements", "N", design, "nombre d'éléments"_cp437, "nombre d'éléments"_cp437, {}},
    {OptionId::elementDiameter,
     "element-diameter",
     "D",
     design,
     "diamètre des éléments"_cp437,
     "diamètre des éléments"_cp437,
     {}},
    {OptionId::boomDiameter,
     "boom-diameter",
     "D",
     design,
     "diamètre du boom"_cp437,
     "diamètre ou arête du boom"_cp437,
     {}},
    // The help of the mounting is the choices with their descriptions.
    {OptionId::mounting, "mounting", "1|2|3", design, "montage", "", yagi::mountingChoices},
    {OptionId::units, "units", "mm|inch", design, "unité"_cp437, "unité des diamètres (mm par défaut)"_cp437,
     unitChoices},
    {OptionId::shoulder,
     "shoulder",
     "D",
     design,
     "longueur de l'épaulement"_cp437,
     "ajoute la protubérance des éléments depuis\n"
     "l'épaulement du manchon (montage 1)"_cp437,
     {}},
    {OptionId::format,
     "format",
     "FORMAT",
     everyCommand | sweep,
     "format",
     "résultats, JSON, tableau CSV des éléments,\n"
     "modèle NEC-2, plan d'atelier SVG ou PDF à\n"
     "imprimer (text par défaut) ; touchstone : S11\n"
     "calculé par nec2c, en .s1p (avec --pattern)"_cp437,
     {}},
    {OptionId::pattern,
     "pattern",
     "",
     design,
     "",
     "avec --format svg, pdf ou json : ajoute les\n"
     "diagrammes et le balayage en fréquence\n"
     "calculés par nec2c"_cp437,
     {}},
    {OptionId::paper, "paper", "a4|letter", design | sweep, "papier",
     "papier du plan, en paysage (a4 par défaut)"_cp437, paperChoices},
    {OptionId::velocityFactor,
     "velocity-factor",
     "V",
     yagi | balun | stack,
     "coefficient de vélocité"_cp437,
     "coefficient de vélocité du câble"_cp437,
     {}},
    {OptionId::count, "count", "2|4", stack, "nombre d'antennes"_cp437, "nombre d'antennes du groupement"_cp437,
     countChoices},
    {OptionId::layout, "layout", "horizontal|vertical|square", stack, "disposition",
     "côte à côte, l'une au-dessus de l'autre (à 2)\n"
     "ou en carré (à 4) ; horizontal à 2, square à 4\n"
     "par défaut"_cp437,
     layoutChoices},
    {OptionId::distanceHorizontal,
     "distance-horizontal",
     "D",
     stack,
     "distance horizontale",
     "distance entre booms le long des éléments\n"
     "(distance de couplage de l'antenne par défaut)"_cp437,
     {}},
    {OptionId::distanceVertical,
     "distance-vertical",
     "D",
     stack,
     "distance verticale",
     "distance entre booms l'un au-dessus de l'autre\n"
     "(distance de couplage de l'antenne par défaut)"_cp437,
     {}},
    {OptionId::lineImpedance, "line-impedance", "50|75", stack | yagi, "impédance des câbles"_cp437,
     "impédance des câbles d'alimentation (50 par\n"
     "défaut)"_cp437,
     lineImpedanceChoices},
    {OptionId::dividerInner,
     "divider-inner",
     "D",
     stack,
     "diamètre du conducteur central"_cp437,
     "diamètre du conducteur central du coupleur\n"
     "(12 mm par défaut)"_cp437,
     {}},
    {OptionId::jobs,
     "jobs",
     "N",
     design,
     "nombre de calculs simultanés"_cp437,
     "avec --pattern : calculs de nec2c menés en même\n"
     "temps (autant que de processeurs par défaut)"_cp437,
     {}},
    {OptionId::skyTemperature,
     "sky-temperature",
     "K",
     design,
     "température du ciel"_cp437,
     "avec --pattern : température du ciel en\n"
     "kelvins (celle de la bande par défaut)"_cp437,
     {}},
    {OptionId::earthTemperature,
     "earth-temperature",
     "K",
     design,
     "température du sol"_cp437,
     "avec --pattern : température du sol en\n"
     "kelvins (celle de la bande par défaut)"_cp437,
     {}},
    {OptionId::elevation,
     "elevation",
     "DEG",
     design,
     "élévation"_cp437,
     "avec --pattern : élévation du faisceau pour\n"
     "la température d'antenne, de 0 à 90 degrés\n"
     "(30 par défaut)"_cp437,
     {}},
    {OptionId::tune,
     "tune",
     "",
     yagi,
     "",
     "avec --pattern, ou --format nec : accorde\n"
     "l'élément alimenté par nec2c (réactance nulle)"_cp437,
     {}},
    {OptionId::stockLength,
     "stock-length",
     "L",
     yagi | stack,
     "longueur des barres",
     "longueur des barres du plan de coupe (2000 mm,\n"
     "72 pouces en pouces, par défaut)"_cp437,
     {}},
    {OptionId::kerf,
     "kerf",
     "D",
     yagi | stack,
     "trait de scie",
     "trait de scie perdu à chaque coupe (2 mm, 0.08\n"
     "pouce en pouces, par défaut)"_cp437,
     {}},
    {OptionId::elementWall,
     "element-wall",
     "D",
     yagi | stack,
     "paroi des éléments"_cp437,
     "paroi des éléments en tube (pleins par défaut)"_cp437,
     {}},
    {OptionId::boomWall,
     "boom-wall",
     "D",
     yagi | stack,
     "paroi du boom",
     "paroi du boom (1.5 mm, 2 mm pour un boom de\n"
     "25 mm et plus, par défaut)"_cp437,
     {}},
    {OptionId::boomShape, "boom-shape", "round|square", yagi | stack, "forme du boom",
     "boom rond, ou carré dont la taille est l'arête\n"
     "(round par défaut)"_cp437,
     boomShapeChoices},
    {OptionId::windSpeed,
     "wind-speed",
     "KMH",
     yagi | stack,
     "vitesse du vent",
     "vitesse du vent de la charge au vent, en km/h\n"
     "(130 par défaut)",
     {}},
    {OptionId::output,
     "output",
     "FICHIER",
     everyCommand | sweep,
     "",
     "écrit dans FICHIER au lieu de la sortie standard"_cp437,
     {}},
    {OptionId::measured,
     "measured",
     "FICHIER",
     yagi,
     "",
     "balayage mesuré (Touchstone .s1p, .s2p) : le\n"
     "compare au calcul de nec2c et dit de combien\n"
     "raccourcir ou allonger l'élément alimenté\n"
     "(implique --pattern)"_cp437,
     {}},
    {OptionId::lineLength,
     "line-length",
     "D",
     yagi,
     "longueur du câble de mesure"_cp437,
     "avec --measured : longueur du câble entre\n"
     "l'antenne et l'analyseur, dans l'unité du\n"
     "projet (0 par défaut)"_cp437,
     {}},
    {OptionId::lineVelocityFactor,
     "line-velocity-factor",
     "V",
     yagi,
     "coefficient de vélocité du câble de mesure"_cp437,
     "avec --measured : coefficient de vélocité du\n"
     "câble de mesure (0.66 par défaut)"_cp437,
     {}},
};

constexpr OptionId yagiRequired[] = {OptionId::frequency, OptionId::elements, OptionId::elementDiameter,
                                     OptionId::boomDiameter, OptionId::mounting};
constexpr OptionId calculatorRequired[] = {OptionId::frequency};
constexpr OptionId balunRequired[] = {OptionId::frequency, OptionId::velocityFactor};

constexpr CommandSpec commands[] = {
    {CommandId::yagi, "yagi", "calcule une antenne Yagi DL6WU, sans écran"_cp437, yagiFormats, yagiRequired},
    {CommandId::compare, "compare", "compare les nombres d'éléments d'une même antenne"_cp437, compareFormats,
     yagiRequired, "tableau, JSON, CSV, graphique SVG ou PDF\n(text par défaut)"_cp437},
    {CommandId::stack, "stack", "groupement de 2 ou 4 antennes et son coupleur"_cp437, stackFormats, yagiRequired,
     "résultats, JSON, tableau CSV des antennes,\nmodèle NEC-2, plan SVG ou PDF (text par défaut)"_cp437},
    {CommandId::foldedDipole, "folded-dipole", "dipôle replié à diamètres égaux"_cp437, calculatorFormats,
     calculatorRequired},
    {CommandId::tMatch, "t-match", "adaptation en T d'un dipôle"_cp437, calculatorFormats, calculatorRequired},
    {CommandId::balun, "balun", "balun coaxial 4:1 en câble coaxial"_cp437, calculatorFormats, balunRequired},
    {CommandId::sweep,
     "sweep",
     "lit le balayage d'un analyseur (Touchstone)"_cp437,
     sweepFormats,
     {},
     "balayage, JSON, tableau CSV, courbes SVG ou\nPDF (text par défaut)"_cp437},
};

// The format option's help for the calculators, whose only formats are text and JSON.
constexpr std::string_view calculatorFormatHelp = "résultats ou JSON (text par défaut)"_cp437;
// The velocity factor's help for a Yagi, whose drawing and JSON give the balun's length.
constexpr std::string_view yagiVelocityFactorHelp =
    "avec --format svg, pdf ou json : coefficient\n"
    "de vélocité du câble du balun 4:1,\n"_cp437;

constexpr std::size_t optionColumn = 4;    // where an option starts in its command's list
constexpr std::size_t helpColumn = 33;     // where the help of a command's option starts
constexpr std::size_t summaryColumn = 18;  // where a command's summary, or a global option's help, starts

std::string joined(std::span<const std::string_view> values, std::string_view separator) {
  std::string text;
  for (std::string_view v : values) text += (text.empty() ? "" : std::string(separator)) + std::string(v);
  return text;
}

// "  --name VALUE" and its help lines, the help aligned in one column.
std::string optionLines(std::string_view head, std::string_view help, std::size_t column) {
  std::string text(head);
  std::size_t start = 0;
  bool first = true;
  while (start <= help.size()) {
    const std::size_t end = std::min(help.find('\n', start), help.size());
    if (first && text.size() + 1 > column) text += "\n";
    const std::size_t lineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    text += std::string(column - (text.size() - lineStart), ' ') + std::string(help.substr(start, end - start)) + "\n";
    first = false;
    start = end + 1;
  }
  return text;
}

// The options whose help line ends with the values they accept.
bool isRangeInHelp(OptionId id) {
  return id == OptionId::frequency || id == OptionId::elements || id == OptionId::velocityFactor;
}

std::string mountingHelp() {
  std::string help;
  for (const yagi::Mounting mounting : yagi::mountings)
    help += (help.empty() ? "" : "\n") + std::string(yagi::choiceOf(mounting)) + " " +
            std::string(yagi::mountingDescriptionOf(mounting));
  return help;
}

}  // namespace

std::string_view nameOf(OutputFormat format) {
  switch (format) {
    case OutputFormat::text: return "text";
    case OutputFormat::json: return "json";
    case OutputFormat::csv: return "csv";
    case OutputFormat::nec: return "nec";
    case OutputFormat::svg: return "svg";
    case OutputFormat::touchstone: return "touchstone";
    case OutputFormat::pdf: break;
  }
  return "pdf";
}

std::span<const OptionSpec> optionSpecs() { return options; }
std::span<const CommandSpec> commandSpecs() { return commands; }

const OptionSpec& specOf(OptionId id) {
  return *std::find_if(std::begin(options), std::end(options), [id](const OptionSpec& s) { return s.id == id; });
}

const CommandSpec& specOf(CommandId id) {
  return *std::find_if(std::begin(commands), std::end(commands), [id](const CommandSpec& s) { return s.id == id; });
}

namespace {

// A command's line and the lines of its options.
std::string commandLines(const CommandSpec& command) {
  std::string text = optionLines("  " + std::string(command.name), command.summary, summaryColumn);
  for (const OptionSpec& option : options) {
    if (!belongsTo(option, command.id)) continue;
    std::string head = std::string(optionColumn, ' ') + "--" + std::string(option.name);
    std::string help(option.help);
    if (option.id == OptionId::mounting) help = mountingHelp();
    if (option.id == OptionId::velocityFactor && command.id == CommandId::yagi)
      help = std::string(yagiVelocityFactorHelp) + rangeTextOf(option.id) + " (" + defaultTextOf(option.id) +
             std::string(" par défaut)"_cp437);
    else if (option.id == OptionId::velocityFactor && command.id == CommandId::stack)
      help = std::string("coefficient de vélocité des câbles,\n"_cp437) + rangeTextOf(option.id) + " (" +
             defaultTextOf(option.id) + std::string(" par défaut)"_cp437);
    else if (option.id == OptionId::lineImpedance && command.id == CommandId::yagi)
      help = "avec --measured : impédance du câble de\nmesure (50 par défaut)"_cp437;
    else if (isRangeInHelp(option.id) && !(option.id == OptionId::elements && command.id == CommandId::compare))
      help += ", " + rangeTextOf(option.id);
    if (option.id == OptionId::format) {
      std::vector<std::string_view> names;
      for (const OutputFormat format : command.formats) names.push_back(nameOf(format));
      head += " " + joined(names, "|");
      if (!command.formatHelp.empty()) help = command.formatHelp;
      else if (command.id != CommandId::yagi) help = calculatorFormatHelp;
    } else if (option.id == OptionId::elements && command.id == CommandId::compare) {
      head += " A:B";
      help = std::string("nombres d'éléments comparés, de A à B ("_cp437) + rangeTextOf(option.id) + ")";
    } else if (takesValue(option)) {
      head += " " + std::string(option.valueName);
    }
    text += optionLines(head, help, helpColumn);
  }
  return text;
}

constexpr std::string_view optionsNote =
    "Une option s'écrit « --nom valeur » ou « --nom=valeur » ; son nom peut être abrégé tant\n"
    "qu'il reste sans ambiguïté (--freq). « -- » termine les options ; « --output - » écrit\n"
    "sur la sortie standard.\n"
    "État de sortie : 0 réussite, 1 échec d'écriture, 2 erreur d'utilisation ou valeur refusée.\n"_cp437;

}  // namespace

std::string usageText() {
  std::string text =
      "Utilisation : yagoplan [--terminal | --window]\n"
      "              yagoplan COMMANDE OPTIONS...\n"
      "              yagoplan [COMMANDE] --help | --version\n"
      "\n"
      "Sans argument, yagoplan lance le programme interactif de conception d'antennes Yagi.\n"
      "\n"
      "Commandes :\n";
  for (const CommandSpec& command : commands) text += commandLines(command);
  text += "\nOptions :\n";
  for (const OptionSpec& option : options)
    if (option.commands == globalOption)
      text += optionLines("  --" + std::string(option.name), option.help, summaryColumn);
  return text + "\n" + std::string(optionsNote);
}

std::string usageText(CommandId id) {
  const CommandSpec& command = specOf(id);
  return "Utilisation : yagoplan " + std::string(command.name) + (id == CommandId::sweep ? " FICHIER" : "") +
         " OPTIONS...\n\n" + commandLines(command) + "\n" + std::string(optionsNote);
}

}  // namespace cli
