// The messages of the commands, their drawings and the form in the user's language. French is the
// source language: a message is looked up by its French text in the catalog in use (po/<lang>.po,
// compiled into the program), and stays French when there is no catalog or no translation. The
// interactive program never switches a catalog on.
//
//   _("fréquence refusée")  the message in the language in use, CP437
//   N_("fréquence")         the CP437 literal, marked for the catalogs, translated later with
//                           text::translated
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "text/cp437.h"

#define N_(french) french##_cp437
#define _(french) ::text::translated(french##_cp437)

namespace text {

// A CP437 message in the language in use (the same bytes when it has no translation).
std::string translated(std::string_view cp437French);

// The message with its "{}" filled in order with the values ("{0}", "{1}"... by number, which
// lets a translation change their order); "{{" and "}}" write a brace.
std::string filledMessage(std::string_view pattern, std::span<const std::string_view> values);
std::string filledMessage(std::string_view pattern, std::initializer_list<std::string_view> values);

// The languages the program has a catalog for ("en"...), French not included.
std::span<const std::string_view> catalogLanguages();

// Uses the catalog of a language from catalogLanguages(); "" or "fr" (or any other) is French.
void useLanguage(std::string_view language);
// The language in use: "fr" or one of catalogLanguages().
std::string_view languageInUse();

// The settings gettext reads to choose the messages' language, and the system's user interface
// language where it has one ("en-US" on Windows, "" elsewhere).
struct LanguageSettings {
  std::string_view language;    // LANGUAGE: a list "de:en_GB:fr"
  std::string_view lcAll;       // LC_ALL
  std::string_view lcMessages;  // LC_MESSAGES
  std::string_view lang;        // LANG
  std::string_view systemLanguage;
};

// The language the messages take, as gettext chooses: the locale from LC_ALL, LC_MESSAGES then
// LANG (the system's language when none is set); in the C and POSIX locales French, the source,
// whatever LANGUAGE says; otherwise the first of LANGUAGE's list, then the locale, that names
// French or a language of the catalogs ("en_US.UTF-8" trying "en_US" then "en").
std::string chooseLanguage(const LanguageSettings& settings, std::span<const std::string_view> available);

}  // namespace text
