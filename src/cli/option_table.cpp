/*
 * Holds the fixed tables of every option and command and builds the usage texts from them. Each
 * OptionSpec gives an option's id, name, value name, the commands taking it, a label, its help and
 * its choices. Each CommandSpec gives a command's name, summary, formats, required options and
 * optional format help. specOf looks entries up by id. usageText walks the commands, then the
 * global options, aligning each help line in a column. Help strings are marked with N_ and
 * translated only when printed.
 */
#include "cli/option_table.h"

#include <algorithm>
#include <vector>

#include "cli/value_ranges.h"
#include "model/yagi/yagi_inputs.h"
#include "text/cp437.h"
#include "text/translation.h"

using namespace cp437::literals;

namespace cli {

namespace {

// The first unit is the default that readDesignOptions uses.
constexpr std::string_view unitChoices[] = {"mm", "inch"};
// Only yagi offers touchstone, which the format help ties to --pattern.
constexpr OutputFormat yagiFormats[] = {OutputFormat::text,      OutputFormat::json, OutputFormat::csv,
                                        OutputFormat::nec,       OutputFormat::svg,  OutputFormat::pdf,
                                        OutputFormat::touchstone};
// stack has every yagi format except touchstone.
constexpr OutputFormat stackFormats[] = {OutputFormat::text, OutputFormat::json, OutputFormat::csv,
                                         OutputFormat::nec,  OutputFormat::svg,  OutputFormat::pdf};
// sweep and compare draw curves and charts, so they have SVG and PDF but no NEC model.
constexpr OutputFormat sweepFormats[] = {OutputFormat::text, OutputFormat::json, OutputFormat::csv, OutputFormat::svg,
                                         OutputFormat::pdf};
// a4 comes first, the default that paperOption uses.
constexpr std::string_view paperChoices[] = {"a4", "letter"};
constexpr OutputFormat calculatorFormats[] = {OutputFormat::text, OutputFormat::json};
constexpr std::string_view countChoices[] = {"2", "4"};
constexpr std::string_view layoutChoices[] = {"horizontal", "vertical", "square"};
constexpr std::string_view lineImpedanceChoices[] = {"50", "75"};
constexpr std::string_view boomShapeChoices[] = {"round", "square"};
constexpr OutputFormat compareFormats[] = {OutputFormat::text, OutputFormat::json, OutputFormat::csv, OutputFormat::svg,
                                           OutputFormat::pdf};

// Each command has its own bit, so sets of commands combine with |.
constexpr CommandSet yagi = commandBit(CommandId::yagi);
constexpr CommandSet stack = commandBit(CommandId::stack);
// The options of a design, which the comparison of counts and the arrays take too.
constexpr CommandSet design = yagi | commandBit(CommandId::compare) | stack;
constexpr CommandSet balun = commandBit(CommandId::balun);
constexpr CommandSet sweep = commandBit(CommandId::sweep);

// The entries' order is the order of the option lines in the help. Each id looked up must have an
// entry here, since specOf dereferences what its search finds. Global options carry globalOption
// alone and are listed apart. Mounting's empty help is replaced by its choices, and the format
// help may be replaced by a command's own.
constexpr OptionSpec options[] = {
    {OptionId::help, "help", "", globalOption, "", N_("affiche cette aide et quitte"), {}},
    {OptionId::version, "version", "", globalOption, "", N_("affiche la version et quitte"), {}},
    {OptionId::terminal, "terminal", "", globalOption, "", N_("programme interactif dans le terminal"), {}},
    {OptionId::window, "window", "", globalOption, "", N_("programme interactif dans une fenêtre"), {}},
    {OptionId::frequency, "frequency", "MHZ", everyCommand, N_("fréquence"), N_("fréquence centrale"), {}},
    {OptionId::elements, "elements", "N", design, N_("nombre d'éléments"), N_("nombre d'éléments"), {}},
    {OptionId::elementDiameter,
     "element-diameter",
     "D",
     design,
     N_("diamètre des éléments"),
     N_("diamètre des éléments"),
     {}},
    {OptionId::boomDiameter, "boom-diameter", "D", design, N_("diamètre du boom"), N_("diamètre ou arête du boom"), {}},
    // The help of the mounting is the choices with their descriptions.
    {OptionId::mounting, "mounting", "1|2|3", design, N_("montage"), "", yagi::mountingChoices},
    {OptionId::units, "units", "mm|inch", design, N_("unité"), N_("unité des diamètres (mm par défaut)"), unitChoices},
    {OptionId::shoulder,
     "shoulder",
     "D",
     design,
     N_("longueur de l'épaulement"),
     N_("ajoute la protubérance des éléments depuis\n"
        "l'épaulement du manchon (montage 1)"),
     {}},
    {OptionId::format,
     "format",
     "FORMAT",
     everyCommand | sweep,
     N_("format"),
     N_("résultats, JSON, tableau CSV des éléments,\n"
        "modèle NEC-2, plan d'atelier SVG ou PDF à\n"
        "imprimer (text par défaut) ; touchstone : S11\n"
        "calculé par nec2c, en .s1p (avec --pattern)"),
     {}},
    {OptionId::pattern,
     "pattern",
     "",
     design,
     "",
     N_("avec --format svg, pdf ou json : ajoute les\n"
        "diagrammes et le balayage en fréquence\n"
        "calculés par nec2c"),
     {}},
    {OptionId::paper, "paper", "a4|letter", design | sweep, N_("papier"),
     N_("papier du plan, en paysage (a4 par défaut)"), paperChoices},
    {OptionId::velocityFactor,
     "velocity-factor",
     "V",
     yagi | balun | stack,
     N_("coefficient de vélocité"),
     N_("coefficient de vélocité du câble"),
     {}},
    {OptionId::count, "count", "2|4", stack, N_("nombre d'antennes"), N_("nombre d'antennes du groupement"),
     countChoices},
    {OptionId::layout, "layout", "horizontal|vertical|square", stack, N_("disposition"),
     N_("côte à côte, l'une au-dessus de l'autre (à 2)\n"
        "ou en carré (à 4) ; horizontal à 2, square à 4\n"
        "par défaut"),
     layoutChoices},
    {OptionId::distanceHorizontal,
     "distance-horizontal",
     "D",
     stack,
     N_("distance horizontale"),
     N_("distance entre booms le long des éléments\n"
        "(distance de couplage de l'antenne par défaut)"),
     {}},
    {OptionId::distanceVertical,
     "distance-vertical",
     "D",
     stack,
     N_("distance verticale"),
     N_("distance entre booms l'un au-dessus de l'autre\n"
        "(distance de couplage de l'antenne par défaut)"),
     {}},
    {OptionId::lineImpedance, "line-impedance", "50|75", stack | yagi, N_("impédance des câbles"),
     N_("impédance des câbles d'alimentation (50 par\n"
        "défaut)"),
     lineImpedanceChoices},
    {OptionId::dividerInner,
     "divider-inner",
     "D",
     stack,
     N_("diamètre du conducteur central"),
     N_("diamètre du conducteur central du coupleur\n"
        "(12 mm par défaut)"),
     {}},
    {OptionId::jobs,
     "jobs",
     "N",
     design,
     N_("nombre de calculs simultanés"),
     N_("avec --pattern : calculs de nec2c menés en même\n"
        "temps (autant que de processeurs par défaut)"),
     {}},
    {OptionId::skyTemperature,
     "sky-temperature",
     "K",
     design,
     N_("température du ciel"),
     N_("avec --pattern : température du ciel en\n"
        "kelvins (celle de la bande par défaut)"),
     {}},
    {OptionId::earthTemperature,
     "earth-temperature",
     "K",
     design,
     N_("température du sol"),
     N_("avec --pattern : température du sol en\n"
        "kelvins (celle de la bande par défaut)"),
     {}},
    {OptionId::elevation,
     "elevation",
     "DEG",
     design,
     N_("élévation"),
     N_("avec --pattern : élévation du faisceau pour\n"
        "la température d'antenne, de 0 à 90 degrés\n"
        "(30 par défaut)"),
     {}},
    {OptionId::tune,
     "tune",
     "",
     yagi,
     "",
     N_("avec --pattern, ou --format nec : accorde\n"
        "l'élément alimenté par nec2c (réactance nulle)"),
     {}},
    {OptionId::stockLength,
     "stock-length",
     "L",
     yagi | stack,
     N_("longueur des barres"),
     N_("longueur des barres du plan de coupe (2000 mm,\n"
        "72 pouces en pouces, par défaut)"),
     {}},
    {OptionId::kerf,
     "kerf",
     "D",
     yagi | stack,
     N_("trait de scie"),
     N_("trait de scie perdu à chaque coupe (2 mm, 0.08\n"
        "pouce en pouces, par défaut)"),
     {}},
    {OptionId::elementWall,
     "element-wall",
     "D",
     yagi | stack,
     N_("paroi des éléments"),
     N_("paroi des éléments en tube (pleins par défaut)"),
     {}},
    {OptionId::boomWall,
     "boom-wall",
     "D",
     yagi | stack,
     N_("paroi du boom"),
     N_("paroi du boom (1.5 mm, 2 mm pour un boom de\n"
        "25 mm et plus, par défaut)"),
     {}},
    {OptionId::boomShape, "boom-shape", "round|square", yagi | stack, N_("forme du boom"),
     N_("boom rond, ou carré dont la taille est l'arête\n"
        "(round par défaut)"),
     boomShapeChoices},
    {OptionId::windSpeed,
     "wind-speed",
     "KMH",
     yagi | stack,
     N_("vitesse du vent"),
     N_("vitesse du vent de la charge au vent, en km/h\n"
        "(130 par défaut)"),
     {}},
    {OptionId::output,
     "output",
     N_("FICHIER"),
     everyCommand | sweep,
     "",
     N_("écrit dans FICHIER au lieu de la sortie standard"),
     {}},
    {OptionId::measured,
     "measured",
     N_("FICHIER"),
     yagi,
     "",
     N_("balayage mesuré (Touchstone .s1p, .s2p) : le\n"
        "compare au calcul de nec2c et dit de combien\n"
        "raccourcir ou allonger l'élément alimenté\n"
        "(implique --pattern)"),
     {}},
    {OptionId::lineLength,
     "line-length",
     "D",
     yagi,
     N_("longueur du câble de mesure"),
     N_("avec --measured : longueur du câble entre\n"
        "l'antenne et l'analyseur, dans l'unité du\n"
        "projet (0 par défaut)"),
     {}},
    {OptionId::lineVelocityFactor,
     "line-velocity-factor",
     "V",
     yagi,
     N_("coefficient de vélocité du câble de mesure"),
     N_("avec --measured : coefficient de vélocité du\n"
        "câble de mesure (0.66 par défaut)"),
     {}},
};

// yagi, compare and stack share this list, and readDesignOptions checks yagi's entry for all
// three.
constexpr OptionId yagiRequired[] = {OptionId::frequency, OptionId::elements, OptionId::elementDiameter,
                                     OptionId::boomDiameter, OptionId::mounting};
constexpr OptionId calculatorRequired[] = {OptionId::frequency};
// The balun alone also requires a velocity factor.
constexpr OptionId balunRequired[] = {OptionId::frequency, OptionId::velocityFactor};

// Commands appear in this order in the full usage. compare, stack and sweep carry their own format
// help, and sweep requires no option, since its usage takes a file before the options.
constexpr CommandSpec commands[] = {
    {CommandId::yagi, "yagi", N_("calcule une antenne Yagi DL6WU, sans écran"), yagiFormats, yagiRequired},
    {CommandId::compare, "compare", N_("compare les nombres d'éléments d'une même antenne"), compareFormats,
     yagiRequired, N_("tableau, JSON, CSV, graphique SVG ou PDF\n(text par défaut)")},
    {CommandId::stack, "stack", N_("groupement de 2 ou 4 antennes et son coupleur"), stackFormats, yagiRequired,
     N_("résultats, JSON, tableau CSV des antennes,\nmodèle NEC-2, plan SVG ou PDF (text par défaut)")},
    {CommandId::foldedDipole, "folded-dipole", N_("dipôle replié à diamètres égaux"), calculatorFormats,
     calculatorRequired},
    {CommandId::tMatch, "t-match", N_("adaptation en T d'un dipôle"), calculatorFormats, calculatorRequired},
    {CommandId::balun, "balun", N_("balun coaxial 4:1 en câble coaxial"), calculatorFormats, balunRequired},
    {CommandId::sweep,
     "sweep",
     N_("lit le balayage d'un analyseur (Touchstone)"),
     sweepFormats,
     {},
     N_("balayage, JSON, tableau CSV, courbes SVG ou\nPDF (text par défaut)")},
};

constexpr std::size_t optionColumn = 4;    // where an option starts in its command's list
constexpr std::size_t helpColumn = 33;     // where the help of a command's option starts
constexpr std::size_t summaryColumn = 18;  // where a command's summary, or a global option's help, starts

// With {"text", "json"} and "|" it gives "text|json"; the separator goes before each value once
// the text is non-empty, so a leading empty value drops one separator.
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
  // Each help line, split at '\n', is padded out to the column; an empty help still gives one
  // padded line, and a help ending in '\n' gives a trailing blank one.
  while (start <= help.size()) {
    const std::size_t end = std::min(help.find('\n', start), help.size());
    // A head that leaves no room for one space before the column moves the help to the next line,
    // so the padding below never goes negative.
    if (first && text.size() + 1 > column) text += "\n";
    // The padding counts from the start of the current line: the head's line on the first help
    // line, an empty line after that.
    const std::size_t lineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    // Example: "    --element-diameter D" is 24 characters, so 9 spaces bring its help to column
    // 33, and each later line gets 33 spaces.
    text += std::string(column - (text.size() - lineStart), ' ') + std::string(help.substr(start, end - start)) + "\n";
    first = false;
    // After the last piece, end equals the help's size, so start passes it and the loop stops.
    start = end + 1;
  }
  return text;
}

// The options whose help line ends with the values they accept.
bool isRangeInHelp(OptionId id) {
  // Their help gets ", " and the range text appended, except --elements under compare.
  return id == OptionId::frequency || id == OptionId::elements || id == OptionId::velocityFactor;
}

// One line per mounting, its choice and then its translated description; optionLines aligns them.
std::string mountingHelp() {
  std::string help;
  for (const yagi::Mounting mounting : yagi::mountings)
    help += (help.empty() ? "" : "\n") + std::string(yagi::choiceOf(mounting)) + " " +
            text::translated(yagi::mountingDescriptionOf(mounting));
  return help;
}

}  // namespace

// pdf leaves the switch for the return below, which also answers for values outside the
// enumerators.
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

// Views of the static tables, valid for the whole run.
std::span<const OptionSpec> optionSpecs() { return options; }
std::span<const CommandSpec> commandSpecs() { return commands; }

// Linear search over the table; every id passed must be in it.
const OptionSpec& specOf(OptionId id) {
  return *std::find_if(std::begin(options), std::end(options), [id](const OptionSpec& s) { return s.id == id; });
}

const CommandSpec& specOf(CommandId id) {
  return *std::find_if(std::begin(commands), std::end(commands), [id](const CommandSpec& s) { return s.id == id; });
}

namespace {

// A command's line and the lines of its options.
std::string commandLines(const CommandSpec& command) {
  // The command's summary is aligned at the summary column, then each option belonging to it
  // follows, in the table's order, at the help column.
  std::string text = optionLines("  " + std::string(command.name), text::translated(command.summary), summaryColumn);
  for (const OptionSpec& option : options) {
    if (!belongsTo(option, command.id)) continue;
    std::string head = std::string(optionColumn, ' ') + "--" + std::string(option.name);
    std::string help = text::translated(option.help);
    // Mounting's help is rebuilt from the mounting table for every command.
    if (option.id == OptionId::mounting) help = mountingHelp();
    // The branches are tried in order: the velocity factor gets its own help under yagi and stack,
    // and under balun falls to the last branch, which appends the range to the table's help.
    if (option.id == OptionId::velocityFactor && command.id == CommandId::yagi)
      help = text::filledMessage(_("avec --format svg, pdf ou json : coefficient\n"
                                   "de vélocité du câble du balun 4:1,\n{} ({} par défaut)"),
                                 {rangeTextOf(option.id), defaultTextOf(option.id)});
    else if (option.id == OptionId::velocityFactor && command.id == CommandId::stack)
      help = text::filledMessage(_("coefficient de vélocité des câbles,\n{} ({} par défaut)"),
                                 {rangeTextOf(option.id), defaultTextOf(option.id)});
    else if (option.id == OptionId::lineImpedance && command.id == CommandId::yagi)
      help = _("avec --measured : impédance du câble de\nmesure (50 par défaut)");
    else if (isRangeInHelp(option.id) && !(option.id == OptionId::elements && command.id == CommandId::compare))
      help += ", " + rangeTextOf(option.id);
    // The format head lists the command's own formats, e.g. "--format text|json" for a calculator.
    // Its help is the command's format help, else a generic one for every command except yagi,
    // which keeps the table's help.
    if (option.id == OptionId::format) {
      std::vector<std::string_view> names;
      for (const OutputFormat format : command.formats) names.push_back(nameOf(format));
      head += " " + joined(names, "|");
      if (!command.formatHelp.empty()) help = text::translated(command.formatHelp);
      else if (command.id != CommandId::yagi) help = _("résultats ou JSON (text par défaut)");
    } else if (option.id == OptionId::elements && command.id == CommandId::compare) {
      // Under compare, --elements shows "A:B" and its range instead of a value name.
      head += " A:B";
      help = text::filledMessage(_("nombres d'éléments comparés, de A à B ({})"), {rangeTextOf(option.id)});
    } else if (takesValue(option)) {
      head += " " + text::translated(option.valueName);
    }
    text += optionLines(head, help, helpColumn);
  }
  return text;
}

// Printed at the end of both usage texts.
constexpr std::string_view optionsNote =
    N_("Une option s'écrit « --nom valeur » ou « --nom=valeur » ; son nom peut être abrégé tant\n"
       "qu'il reste sans ambiguïté (--freq). « -- » termine les options ; « --output - » écrit\n"
       "sur la sortie standard.\n"
       "État de sortie : 0 réussite, 1 échec d'écriture, 2 erreur d'utilisation ou valeur refusée.\n");

}  // namespace

std::string usageText() {
  std::string text =
      _("Utilisation : yagoplan [--terminal | --window]\n"
        "              yagoplan COMMANDE OPTIONS...\n"
        "              yagoplan [COMMANDE] --help | --version\n"
        "\n"
        "Sans argument, yagoplan lance le programme interactif de conception d'antennes Yagi.\n"
        "\n"
        "Commandes :\n");
  for (const CommandSpec& command : commands) text += commandLines(command);
  text += _("\nOptions :\n");
  // Only options whose set is exactly globalOption are listed here, aligned like the command
  // summaries.
  for (const OptionSpec& option : options)
    if (option.commands == globalOption)
      text += optionLines("  --" + std::string(option.name), text::translated(option.help), summaryColumn);
  return text + "\n" + text::translated(optionsNote);
}

std::string usageText(CommandId id) {
  const CommandSpec& command = specOf(id);
  // sweep's usage names the file it reads before the options.
  const std::string usage = id == CommandId::sweep ? _("Utilisation : yagoplan {} FICHIER OPTIONS...\n\n")
                                                   : _("Utilisation : yagoplan {} OPTIONS...\n\n");
  // The command's name fills the pattern, followed by the same lines as in the full usage and then
  // the note.
  return text::filledMessage(usage, {command.name}) + commandLines(command) + "\n" + text::translated(optionsNote);
}

}  // namespace cli
