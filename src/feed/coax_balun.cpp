/*
 * Runs the coaxial balun section as a loop over Next values. runCoaxBalun starts with the
 * introduction and hands control to whichever screen the last answer chose, until a screen asks
 * for the main menu or the quit confirmation. A design asks in turn for the centre frequency, a
 * cable name and a velocity factor. It then computes the half-wave length with computeBalunLength
 * and shows it through coaxBalunLines. The cable name is only passed on to the result lines; the
 * calculation uses only the frequency and the factor. Answers are read as text and matched against
 * single letters with shell::isLetter.
 */
#include "feed/coax_balun.h"

#include "console/console.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "feed/frequency_prompt.h"
#include "model/feed/coax_balun_design.h"
#include "model/feed/coax_balun_lines.h"
#include "shell/colour_roles.h"
#include "shell/prompts.h"
#include "shell/result_line_screen.h"
#include "text/cp437.h"

using namespace cp437::literals;

namespace feed {

namespace {

using shell::SectionExit;

// These are the places a screen can send the user next; only mainMenu and quitConfirmation leave
// the section.
enum class Next { design, verification, mainMenu, quitConfirmation };

// "Voulez-vous " and the options, each initial blinking; then the answer.
std::string askWithInitials(console::Console& con,
                            std::initializer_list<std::pair<std::string_view, std::string_view>> options) {
  // The prompt colour is restored after each initial, so only the initials take the choiceInitial
  // colour.
  con.setColours(shell::colours::prompt);
  con.printText("Voulez-vous "_cp437);
  for (const auto& [initial, rest] : options) {
    con.setColours(shell::colours::choiceInitial);
    con.printText(initial);
    con.setColours(shell::colours::prompt);
    con.printText(rest);
  }
  // The options printed above serve as the question, so askText adds no prompt of its own.
  return con.askText("");
}

// The choice of the introduction, also offered after a design.
Next askDesignTestOrCancel(console::Console& con) {
  // This choice is used by the introduction and again after a design is answered with N.
  const std::string answer = askWithInitials(con, {{"C"_cp437, "oncevoir ou "_cp437},
                                                   {"T"_cp437, "ester un balun 4:1, "_cp437},
                                                   {"A"_cp437, "nnuler ou "_cp437},
                                                   {"Q"_cp437, "uitter <C/T/A/Q>  "_cp437}});
  if (shell::isLetter(answer, 'C')) return Next::design;
  if (shell::isLetter(answer, 'T')) return Next::verification;
  if (shell::isLetter(answer, 'Q')) return Next::quitConfirmation;
  // Any answer other than C, T or Q, including A, goes back to the main menu.
  return Next::mainMenu;
}

Next showIntroduction(console::Console& con) {
  con.setColours(shell::colours::screenText);
  con.clearScreen();
  shell::printLines(con, {
                             ""_cp437,
                             "                     ***** BALUN EN CABLE COAXIAL *****"_cp437,
                             ""_cp437,
                             "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxX"_cp437,
                             "  Le câble coaxial est fréquemment utilisé pour fabriquer des baluns 1:1 ou 4:1"_cp437,
                             "  afin d'alimenter des antennes symétriques avec des coaxiaux asymétriques."_cp437,
                             ""_cp437,
                             "  Cette section montre comment calculer la longueur demi-onde de câble coaxial"_cp437,
                             "  à utiliser en tant que simple balun 4:1 (200 ohms à 50 ohms) pour un dipôle "_cp437,
                             "  replié ou un dipôle symétrique (avec T-Match). Un listing fourni donne les"_cp437,
                             "  coefficients de vélocité de la plupart des câbles coaxiaux."_cp437,
                             ""_cp437,
                             "  Un balun 1:1 peut être construit à l'aide d'un tore de ferrite approprié à"_cp437,
                             "  la bande passante et d'un câble coaxial 50 ohms."_cp437,
                             "  Voir la documentation sur les baluns:"_cp437,
                             ""_cp437,
                             "                      QST, juin 1991,      page 30"_cp437,
                             "                      QST, septembre 1993, page 77"_cp437,
                             "                       CQ, janvier 1993,   page 30"_cp437,
                             ""_cp437,
                             "  Il y a plusieurs fournisseurs de tores - consulter la section \"Fournir"_cp437,
                             "  des sources de matériels et matériaux\", dans ce programme."_cp437,
                         });
  // The choice is asked at (24, 1), below the text.
  con.moveCursor(24, 1);
  return askDesignTestOrCancel(con);
}

Next showVerification(console::Console& con) {
  con.clearScreen();
  con.setColours(shell::colours::screenText);
  shell::printLines(con, {
                             ""_cp437,
                             "                ***** PROCÉDURE DE VÉRIFICATION D'UN BALUN *****"_cp437,
                             ""_cp437,
                             " Pour vérifier ou construire un balun 4:1, lorsque le coefficient de vélocité"_cp437,
                             " du câble coaxial est inconnu, prenez une valeur égale à 0.7 et coupez une"_cp437,
                             " longueur de tresse supérieure à celle que donne la formule, c'est-à-dire plus"_cp437,
                             " grande que 0.7 x Lambda / 2."_cp437,
                             ""_cp437,
                             " Dénudez les extrémités le plus COURT possible ; à une extrémité, faites un"_cp437,
                             " court-circuit, à l'autre, soudez une petite boucle."_cp437,
                             ""_cp437,
                             " Approchez de cette boucle un oscillateur grid-dip (OGD), avec un couplage"_cp437,
                             " MINIMUM, et cherchez un creux bien net. Accordez l'OGD en écoutant le"_cp437,
                             " récepteur, puis raccourcissez le câble par petites coupes jusqu'à ce que la"_cp437,
                             " fréquence entendue sur le récepteur approche de la fréquence souhaitée."_cp437,
                             ""_cp437,
                             ""_cp437,
                             " Cette méthode permet bien sûr de vérifier n'importe quel balun ou câble"_cp437,
                             " coaxial, car le coefficient de vélocité de certains câbles varie d'un"_cp437,
                             " fabricant à l'autre."_cp437,
                             ""_cp437,
                             ""_cp437,
                             ""_cp437,
                         });
  const std::string answer = askWithInitials(con, {{"C"_cp437, "oncevoir un BALUN, "_cp437},
                                                   {"A"_cp437, "nnuler ou "_cp437},
                                                   {"Q"_cp437, "uitter <C/A/Q>  "_cp437}});
  // Unlike the introduction, any answer other than A or Q leads to a design, C included.
  if (shell::isLetter(answer, 'A')) return Next::mainMenu;
  if (shell::isLetter(answer, 'Q')) return Next::quitConfirmation;
  return Next::design;
}

// The frequency prompt stands alone above the cable table.
void printFrequencyHeading(console::Console& con) {
  // This is passed to askCentreFrequency as its heading; unlike the folded dipole's heading, it
  // prints no header line.
  con.printLine();
  con.printLine();
}

std::string askCableName(console::Console& con) {
  shell::printLines(con, {
                             ""_cp437,
                             "          COEFFICIENTS DE VÉLOCITÉ DE QUELQUES COAX. VHF/UHF POPULAIRES"_cp437,
                             ""_cp437,
                             "           CABLE           DIÉLECTRIQUE              VÉL     OHMS"_cp437,
                             "  ****************************************************************************"_cp437,
                         });
  // The table is printed in two parts so that the substitution note stands out in the prompt
  // colour between the header and the rows.
  con.setColours(shell::colours::prompt);
  con.printLine("        Vous pouvez, si souhaité, les substituer par vos câbles favoris"_cp437);
  con.setColours(shell::colours::screenText);
  shell::printLines(con, {
                             "          RG-8/U               POLY                 0.66      52"_cp437,
                             "          RG-8/U FOAM     FOAM POLY                 0.80      50"_cp437,
                             "          RG-9/U               POLY                 0.66      51"_cp437,
                             "          RG-11/U              POLY                 0.66      75"_cp437,
                             "          RG-58/U              POLY                 0.66      53.5"_cp437,
                             "          RG-58/U FOAM    FOAM POLY                 0.79      50"_cp437,
                             "          RG-59/U              POLY                 0.66      73"_cp437,
                             "          RG-59/U FOAM    FOAM POLY                 0.79      75"_cp437,
                             "          RG-62/U FOAM    FOAM POLY                 0.79      95"_cp437,
                             "          RG-141/U           TEFLON                 0.70      50"_cp437,
                             "          RG-142/U           TEFLON                 0.70      50"_cp437,
                             "          RG-174/U             POLY                 0.66      50"_cp437,
                             "          RG-213/U             POLY                 0.66      50"_cp437,
                             ""_cp437,
                         });
  con.moveCursor(24, 20);
  // The name is free text and is never checked against the table; it only reappears in the result
  // lines.
  return con.askText("Quel coaxial projetez-vous d'utiliser "_cp437);
}

// Asked again, silently, until the factor lies strictly between 0 and 1.
float askVelocityFactor(console::Console& con) {
  // The screen is cleared on each try. For example, 0.7 is accepted, while 0, 1 or a negative
  // factor brings the same screen back.
  for (;;) {
    con.clearScreen();
    shell::printLines(con, {
                               ""_cp437,
                               " Si vous ne connaissez pas le coefficient de vélocité du câble coaxial"_cp437,
                               " que vous possédez :"_cp437,
                               " - saissisez ci-dessous la valeur 0.7,"_cp437,
                               " - une fois le calcul du balun effectué, faites les choix N(on) puis T(ester)."_cp437,
                           });
    con.moveCursor(7, 2);
    const float velocityFactor = con.askNumber("Quel est le coefficient de vélocité de ce coaxial "_cp437);
    if (isAcceptedVelocityFactor(velocityFactor)) return velocityFactor;
  }
}

// The result is shown on a cleared screen, below the header line, and the question about another
// cable uses the verification prompt colour.
std::string askAfterResult(console::Console& con, float centreFrequencyMhz, std::string_view cableName,
                           float velocityFactor, const BalunResult& r) {
  con.clearScreen();
  con.printLine();
  con.printLine();
  printHeaderLine(con);
  con.printLine();
  con.printLine();
  shell::printResultLines(con, coaxBalunLines(centreFrequencyMhz, cableName, velocityFactor, r));
  con.setColours(shell::colours::verificationPrompt);
  return con.askText("       Souhaitez-vous utiliser un autre type de coaxial  <O/N/Q> "_cp437);
}

// Frequency, cable, velocity factor and result, as many times as the user asks.
Next runDesigns(console::Console& con) {
  // Each pass is a full design: the frequency prompt comes first, so trying another cable also
  // means entering the frequency again.
  for (;;) {
    const float centreFrequencyMhz =
        askCentreFrequency(con, printFrequencyHeading, "                   FRÉQUENCE CENTRALE DU BALUN en MHz "_cp437);
    const std::string cableName = askCableName(con);
    const float velocityFactor = askVelocityFactor(con);
    const BalunResult r = computeBalunLength(centreFrequencyMhz, velocityFactor);
    const std::string answer = askAfterResult(con, centreFrequencyMhz, cableName, velocityFactor, r);
    // N hands over to the design, test or cancel choice, and its answer goes straight back to
    // runCoaxBalun.
    if (shell::isLetter(answer, 'N')) {
      // Cleared in white on blue (15 and 9) before the choice is offered again.
      con.clearScreen();
      con.moveCursor(2, 1);
      return askDesignTestOrCancel(con);
    }
    if (shell::isLetter(answer, 'Q')) return Next::quitConfirmation;
    // Any answer other than N or Q, including O, starts another design on a cleared screen.
    con.setColours(shell::colours::screenText);
    con.clearScreen();
  }
}

}  // namespace

// The loop ends only by returning. Design and verification each return the next step, so the user
// can move between them any number of times.
SectionExit runCoaxBalun(console::Console& con) {
  Next next = showIntroduction(con);
  for (;;) {
    switch (next) {
      case Next::design: next = runDesigns(con); break;
      case Next::verification: next = showVerification(con); break;
      case Next::mainMenu: return SectionExit::toMainMenu;
      case Next::quitConfirmation: return SectionExit::toQuitConfirmation;
    }
  }
}

}  // namespace feed
