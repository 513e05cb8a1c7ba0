#pragma once
// The language of the user interface: Qt's own texts, ours, and the message catalogue's. It
// follows the locale unless the settings choose one. English is the texts as they stand in the
// sources: choosing it, or a locale no translation serves, installs nothing at all.

#include <QString>
#include <QStringList>

#include <memory>
#include <span>

class QTranslator;

// The interface's text [source] (UTF-8) in the installed language. Sources are marked for
// lupdate where they are written, with QT_TRANSLATE_NOOP("SX", "...") or tr().
QString UiText(const char* source);

struct SX_Language {
    const char* code; // "" for the system's language
    const char* name; // in its own language (UTF-8)
};

// The choices of the settings: the system's language first, then English and the translations.
std::span<const SX_Language> Languages();

// The language [chosen] ("" for the system's) stands for, given the system's languages in
// order of preference (QLocale::uiLanguages); "en" when no translation serves them.
QString ResolveLanguage(const QString& chosen, const QStringList& uiLanguages);

// The language of the translations installed last ("en" when none are).
QString InstalledLanguage();

// Where our translations are: beside the programs as installed, ../share/scribbix/translations.
QString TranslationsFolder();

class SX_Translations {
public:
    SX_Translations();
    ~SX_Translations();
    // Installs the translations of [language] (a code of Languages(), "" for the system's)
    // from [folder], replacing those installed before; answers the language it stands for.
    // The application must exist; widgets are told through QEvent::LanguageChange.
    QString Install(const QString& language, const QString& folder = TranslationsFolder());
    QString installed() const { return m_installed; }

private:
    void Remove();

    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QString m_installed = QStringLiteral("en");
};
