/*
 * Chooses the language of the interface and installs its translations. ResolveLanguage turns a
 * setting or the system's preferences into a code of the table, and SX_Translations::Install loads
 * the Qt translators for that code and hooks the message catalogue up to them. Each installation
 * first takes down the previous one, so two languages are never mixed. The code in force is kept
 * both in the object and in a file-wide variable, which lets InstalledLanguage answer without the
 * object.
 */
#include "platform/desktop/language.h"

#include "core/messages.h"
#include "platform/desktop/textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <iterator>

namespace {

// The order matters: ResolveLanguage takes the first entry that fits, and the entry with the empty
// code is skipped there.
constexpr SX_Language kLanguages[] = {
    {"", "System"},
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"nl", "Nederlands"},
    {"pt_BR", "Portugu\u00eas (Brasil)"},
};

constexpr const char* kTranslationsFromPrograms = "../share/scribbix/translations";
// Ours: the interface, then the message catalogue (whose contexts are its sections).
constexpr const char* kOurFiles[] = {"scribbix", "catalogue"};

// Installed on the user interface's thread only.
QString s_installed = QStringLiteral("en");

} // namespace

QString InstalledLanguage() {
    return s_installed;
}

QString UiText(const char* source) {
    return QCoreApplication::translate("SX", source);
}

std::span<const SX_Language> Languages() {
    return kLanguages;
}

// Preferences are tried in order and the first one served wins: "sv-SE", "nl-NL" gives "nl". A
// choice replaces the whole list, so an unknown choice falls to "en" and not to the system's
// languages.
QString ResolveLanguage(const QString& chosen, const QStringList& uiLanguages) {
    const QStringList wanted = chosen.isEmpty() ? uiLanguages : QStringList{chosen};
    for (QString language : wanted) {
        // Qt's list writes "pt-PT" where the table has underscores. That becomes "pt_PT" with the
        // base "pt", which matches the base of "pt_BR".
        language.replace(u'-', u'_');
        const QString base = language.section(u'_', 0, 0).toLower();
        // English in any country is the sources' texts.
        if (base == QLatin1String("en") || base == QLatin1String("c")) return QStringLiteral("en");
        for (const SX_Language& known : kLanguages) {
            const QString code = QString::fromLatin1(known.code);
            // Portuguese anywhere is better served by the Brazilian texts than by English.
            if (!code.isEmpty() && (code == language || code.section(u'_', 0, 0) == base)) return code;
        }
    }
    return QStringLiteral("en");
}

QString TranslationsFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString::fromLatin1(kTranslationsFromPrograms));
}

SX_Translations::SX_Translations() = default;

SX_Translations::~SX_Translations() {
    Remove();
}

// The catalogue's function is cleared first, and each translator is taken out of the application
// before clearing the vector destroys it.
void SX_Translations::Remove() {
    SetCatalogueTranslator({});
    for (const std::unique_ptr<QTranslator>& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
    m_translators.clear();
    m_installed = QStringLiteral("en");
    s_installed = m_installed;
}

QString SX_Translations::Install(const QString& language, const QString& folder) {
    Remove();
    // English returns after Remove has run, so switching back to it leaves no translator behind.
    const QString code = ResolveLanguage(language, QLocale::system().uiLanguages());
    // Removing the translators told the widgets to go back to the sources' texts.
    if (code == QLatin1String("en")) return code;
    // A file that does not load is passed over: its texts stay in English while the language still
    // counts as installed.
    auto load = [this](const QString& name, const QString& from) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(name, from)) return;
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    };
    // Qt asks the translator installed last first, so our texts go before Qt's own where both have
    // one.
    load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const char* file : kOurFiles)
        load(QString::fromLatin1(file) + u'_' + code, folder);
    m_installed = code;
    s_installed = code;
    // The catalogue's texts are Western code page bytes, as the message boxes show them.
    SetCatalogueTranslator([](std::string_view section, int index, std::string_view english) -> std::string {
        // A string_view need not end in a zero byte, which translate() relies on; the copies do.
        const QByteArray context(section.data(), qsizetype(section.size()));
        const QByteArray source(english.data(), qsizetype(english.size()));
        // The message's number goes along as the disambiguation, so equal English texts in one
        // section can be translated differently.
        const QString text = QCoreApplication::translate(context.constData(), source.constData(),
                                                         QByteArray::number(index).constData());
        // Without a translation Qt hands back the source text, so an answer equal to the English
        // is reported as an empty string.
        const QString original = TextToQString(english);
        return text == original || text == QString::fromLatin1(source) ? std::string()
                                                                       : TextFromQString(text);
    });
    return code;
}
