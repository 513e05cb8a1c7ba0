/*
 * Checks the choice of language and the table of choices. The system's languages are passed in as
 * lists, so the results do not depend on the locale of the machine.
 */
#include "platform/desktop/language.h"

#include <gtest/gtest.h>

namespace {

// Order decides between served languages: "en-GB" before "de-DE" stops at English, while "sv-SE"
// is passed over for "nl-NL".
TEST(Language, ResolvesTheChoiceOrTheSystemsLanguages) {
    const struct {
        const char* chosen;
        QStringList system;
        const char* resolved;
    } cases[] = {
        {"", {"de-DE", "en-US"}, "de"},
        {"", {"de-AT"}, "de"},
        {"", {"fr-CA"}, "fr"},
        {"", {"es-MX", "es"}, "es"},
        {"", {"nl-BE"}, "nl"},
        {"", {"pt-BR"}, "pt_BR"},
        {"", {"pt-PT"}, "pt_BR"},
        // English anywhere, the C locale and languages with no translation: the sources' texts.
        {"", {"en-GB", "de-DE"}, "en"},
        {"", {"C"}, "en"},
        {"", {"ja-JP"}, "en"},
        {"", {"sv-SE", "nl-NL"}, "nl"},
        {"", {}, "en"},
        // A choice in the settings wins over the system's.
        {"en", {"de-DE"}, "en"},
        {"pt_BR", {"de-DE"}, "pt_BR"},
        {"fr", {"en-US"}, "fr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveLanguage(QString::fromLatin1(c.chosen), c.system), QString::fromLatin1(c.resolved))
            << c.chosen << " " << c.system.join(u',').toStdString();
}

TEST(Language, ChoicesNameThemselves) {
    const auto languages = Languages();
    // Seven is the system's entry, English and five translations; the indexes below depend on the
    // table's order, so a new language may move them.
    ASSERT_EQ(languages.size(), 7u);
    EXPECT_STREQ(languages.front().code, "");
    EXPECT_EQ(QString::fromUtf8(languages[3].name), QStringLiteral("Fran\u00e7ais"));
    EXPECT_EQ(QString::fromUtf8(languages[6].name), QStringLiteral("Portugu\u00eas (Brasil)"));
}

} // namespace
