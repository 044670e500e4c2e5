/*
 * Tests the translation layer. chooseLanguage picks a language from the locale settings and the
 * catalogs on offer, filledMessage fills placeholders, and MessageCatalog::fromMo parses catalog
 * bytes. useLanguage sets the global language that _ translates through. French is the source
 * language and needs no catalog. The last test sets the language back to fr, so later tests see
 * the source texts.
 */
#include "text/translation.h"

#include <gtest/gtest.h>

#include <string>

#include "text/embedded_catalogs.h"
#include "text/message_catalog.h"

namespace {

using namespace cp437::literals;

// fr is not listed because, as the source language, it is always known; the case it:fr:en still
// picks it.
const std::string_view available[] = {"en", "de"};

struct LanguageCase {
  text::LanguageSettings settings;
  std::string_view expected;
};

// Under a C or POSIX locale the answer is fr whatever LANGUAGE holds. Otherwise LANGUAGE's first
// known entry wins, then LC_ALL, LC_MESSAGES and LANG in that order. A region or modifier such as
// _DE@euro falls back to its language.
TEST(ChooseLanguage, FollowsGettextsOrder) {
  const LanguageCase cases[] = {
      {{"", "", "", "", ""}, "fr"},                        // no locale at all: C
      {{"", "", "", "C.UTF-8", ""}, "fr"},                 // the C locales are the source
      {{"en", "", "", "C", ""}, "fr"},                     // LANGUAGE is ignored under C
      {{"en", "POSIX", "", "en_US.UTF-8", ""}, "fr"},      // LC_ALL first
      {{"", "", "", "en_US.UTF-8", ""}, "en"},             // en_US, then en
      {{"", "", "", "fr_FR.UTF-8", ""}, "fr"},             //
      {{"", "", "en_GB.UTF-8", "fr_FR.UTF-8", ""}, "en"},  // LC_MESSAGES before LANG
      {{"", "fr_CA.UTF-8", "en_GB.UTF-8", "", ""}, "fr"},  // LC_ALL before LC_MESSAGES
      {{"it:de_AT:en", "", "", "fr_FR.UTF-8", ""}, "de"},  // LANGUAGE's first known entry
      {{"it:fr:en", "", "", "en_US.UTF-8", ""}, "fr"},     // French counts as known
      {{"it", "", "", "en_US.UTF-8", ""}, "en"},           // none known: the locale
      {{"", "", "", "ja_JP.UTF-8", ""}, "fr"},             // no catalog: the source
      {{"", "", "", "", "en-US"}, "en"},                   // Windows' interface language
      {{"", "", "", "de_DE@euro", ""}, "de"},              //
  };
  for (const LanguageCase& c : cases)
    EXPECT_EQ(text::chooseLanguage(c.settings, available), c.expected)
        << c.settings.language << " | " << c.settings.lcAll << " | " << c.settings.lcMessages << " | "
        << c.settings.lang << " | " << c.settings.systemLanguage;
}

// Empty braces take arguments in order and {n} takes argument n. Doubled braces print a single
// brace. A missing argument prints nothing, and a named placeholder stays as written.
TEST(FilledMessage, FillsInOrderOrByNumber) {
  EXPECT_EQ(text::filledMessage("valeur {} hors de {}.", {"12", "[1, 5]"}), "valeur 12 hors de [1, 5].");
  EXPECT_EQ(text::filledMessage("{1} before {0}", {"a", "b"}), "b before a");
  EXPECT_EQ(text::filledMessage("{{literal}} {}", {"x"}), "{literal} x");
  EXPECT_EQ(text::filledMessage("missing {} {}", {"one"}), "missing one ");
  EXPECT_EQ(text::filledMessage("{name} stays", {"x"}), "{name} stays");
}

TEST(MessageCatalog, RefusesBytesThatAreNoCatalog) {
  EXPECT_FALSE(text::MessageCatalog::fromMo(""));
  EXPECT_FALSE(text::MessageCatalog::fromMo("not a catalog at all"));
  for (const text::EmbeddedCatalog& catalog : text::embeddedCatalogs()) {
    ASSERT_TRUE(text::MessageCatalog::fromMo(catalog.moBytes)) << catalog.language;
    // Dropping the last byte of a good catalog makes fromMo refuse it, so data cut short is
    // rejected.
    EXPECT_FALSE(text::MessageCatalog::fromMo(catalog.moBytes.substr(0, catalog.moBytes.size() - 1)))
        << catalog.language;
  }
}

// Every translation can be held as the program holds its texts, in CP437.
TEST(MessageCatalog, EveryTranslationSpellsInCodePage437) {
  ASSERT_FALSE(text::embeddedCatalogs().empty());
  for (const text::EmbeddedCatalog& embedded : text::embeddedCatalogs()) {
    const auto catalog = text::MessageCatalog::fromMo(embedded.moBytes);
    ASSERT_TRUE(catalog);
    for (std::uint32_t n = 0; n < catalog->messageCount(); ++n) {
      if (catalog->sourceAt(n).empty()) continue;  // the header
      const std::string_view translation = catalog->translationAt(n);
      // The round trip gives back the same UTF-8 text only if every character has a CP437 code.
      EXPECT_EQ(cp437::textToUtf8(cp437::textFromUtf8(translation)), translation) << embedded.language;
    }
  }
}

TEST(Translated, UsesTheCatalogInUseAndFallsBackToTheSource) {
  text::useLanguage("en");
  EXPECT_EQ(text::languageInUse(), "en");
  EXPECT_EQ(_("option inconnue {}."), "unknown option {}.");
  // A message the catalog lacks comes back as its source text, converted to CP437.
  EXPECT_EQ(_("aucun message de ce texte"), "aucun message de ce texte"_cp437);
  text::useLanguage("fr");
  EXPECT_EQ(text::languageInUse(), "fr");
  EXPECT_EQ(_("option inconnue {}."), "option inconnue {}.");
}

}  // namespace
