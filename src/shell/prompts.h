// The quit confirmation and what all question prompts share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console_fwd.h"
#include "model/program_header.h"
#include "shell/section_exit.h"

namespace shell {

// Ends the program ("O"/"o") or returns toMainMenu ("N"/"n"); asks again after anything else.
SectionExit runQuitConfirmation(console::Console& con);

// "Appuyez sur une touche !", a key wait, then yellow on blue.
void keyPause(console::Console& con);

// The three-tone signal of a refused answer.
void errorBeep(console::Console& con);

// The header line of the calculator and reference screens: the label with the day-first date,
// the time label with the time of day, then a line end. Each screen has its own spacing.
void printHeaderLine(console::Console& con, std::string_view timeLabel, std::string_view label = model::headerLabel);

// Each text as one item followed by a line end.
void printLines(console::Console& con, std::initializer_list<std::string_view> lines);

// Upper-case form of an answer (ASCII letters only, like the rest of the program's text).
std::string upperCase(std::string_view answer);

// True when the whole answer is that single letter, in either case.
bool isLetter(std::string_view answer, char upperCaseLetter);

}  // namespace shell
