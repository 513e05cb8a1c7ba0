// The interface in another language: it follows the locale (German in this test's process), a
// choice in the settings overrides it, Qt's own dialogs follow, and in every language each menu
// reaches each of its commands by a mnemonic of its own.

#include "app/helpmenus.h"
#include "app/inspector.h"
#include "app/test_support.h"
#include "app/texts.h"
#include "core/catalogue_data.h"
#include "core/messages.h"
#include "platform/desktop/language.h"
#include "platform/desktop/textcodec.h"
#include "runhost/messagebox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include <set>

namespace {

// The letter after a single '&', in lower case; null when there is none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts.append(action->text());
    return texts;
}

// Checks [menu] and its sub-menus: no two entries share a mnemonic, and every command and every
// sub-menu of commands has one. Entries listed from elsewhere (help topics, examples, recent
// files, windows) are reached by the arrow keys in a menu that has a mnemonic.
void CheckMenu(const QMenu& menu, const QString& path, const std::set<const QAction*>& commands,
               std::set<const QAction*>& reached, QStringList& problems) {
    std::map<QChar, QString> used;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QString where = path + QStringLiteral(" > ") + action->text();
        const QChar mnemonic = Mnemonic(action->text());
        // Our sub-menus have names; the help groups' are lists of topics.
        const bool listed =
            !commands.contains(action) && !(action->menu() && !action->menu()->objectName().isEmpty());
        if (mnemonic.isNull() && !listed) problems.append(where + QStringLiteral(" has no mnemonic"));
        if (!mnemonic.isNull()) {
            const auto [clash, fresh] = used.emplace(mnemonic, action->text());
            if (!fresh) problems.append(where + QStringLiteral(" shares its mnemonic with ") + clash->second);
        }
        if (commands.contains(action)) reached.insert(action);
        if (action->menu()) CheckMenu(*action->menu(), where, commands, reached, problems);
    }
}

// The problems of every menu of the three menu bars, as "language: path: problem".
QStringList MenuProblems(SX_MainFrame& frame, const QString& language) {
    QStringList problems;
    std::set<const QAction*> commands;
    for (const auto& [row, action] : frame.commands())
        commands.insert(action);
    std::set<const QAction*> reached;
    for (auto set :
         {SX_MainFrame::MenuSet::NoDocument, SX_MainFrame::MenuSet::Edit, SX_MainFrame::MenuSet::Run}) {
        std::map<QChar, QString> titles;
        for (const QMenu* menu : frame.menus(set)) {
            const QString where = language + QStringLiteral(": ") + menu->title();
            const QChar mnemonic = Mnemonic(menu->title());
            if (mnemonic.isNull()) problems.append(where + QStringLiteral(" has no mnemonic"));
            const auto [clash, fresh] = titles.emplace(mnemonic, menu->title());
            if (!fresh) problems.append(where + QStringLiteral(" shares its mnemonic with ") + clash->second);
            CheckMenu(*menu, where, commands, reached, problems);
        }
    }
    // A command in no menu is reached by its keys.
    for (const auto& [row, action] : frame.commands())
        if (!reached.contains(action) && action->shortcuts().isEmpty())
            problems.append(language + QStringLiteral(": ") + action->text() +
                            QStringLiteral(" is reached neither by a menu nor by keys"));
    problems.removeDuplicates();
    return problems;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Each test starts with the language the locale gives.
    void init() {
        QSettings(QString::fromLatin1(kTextOrganisation), QString::fromLatin1(kTextApplication))
            .remove(QStringLiteral("Settings/language"));
    }
    void followsTheLocale();
    void compileErrorIsGerman();
    void openDialogIsGerman();
    void choiceOverridesTheLocale();
    void mnemonicsAreUniqueInEveryLanguage();
    void standardKeys();
    void catalogueTranslationsAreAllTaken();
};

void LanguageTest::followsTheLocale() {
    Started s;
    QCOMPARE(s.app.language(), QStringLiteral("de"));
    const QMenu* file = s.frame().menus(SX_MainFrame::MenuSet::Edit).front();
    QCOMPARE(file->title(), QStringLiteral("&Datei"));
    const QStringList texts = Texts(*file);
    for (const char* german : {"&Neu", "\u00d6&ffnen...", "Schl&ie\u00dfen", "&Speichern",
                               "Speichern &unter...", "&Drucken...", "&Beenden"})
        QVERIFY2(texts.contains(QString::fromUtf8(german)), german);
    QCOMPARE(s.frame().action(SX_Command::FileOpen)->statusTip(),
             QStringLiteral("Ein vorhandenes Programm \u00f6ffnen"));
    // The catalogue's texts for what the windows show; the statements stay English.
    QCOMPARE(CatalogueText(WindowsMsg::HelpBasicDrawing),
             QStringLiteral("Scribbix-Anweisungen: Grundlegendes Zeichnen"));
    QCOMPARE(EnglishResource(kSectionWindows, 47), std::string("Scribbix Statements: Basic Drawing"));
    // The help viewer is asked for the same language, and the topic by its English name.
    const SX_CommandLine help =
        HelpCommandLine({QStringLiteral("SX_Help"), QStringLiteral("help")}, HelpContentsTopic());
    QCOMPARE(help.arguments, (QStringList{"--language", "de", "Topic", "Contents", "help"}));
}

void LanguageTest::compileErrorIsGerman() {
    Started s;
    SX_ChildFrameEdit* frame = NewProgram(s.app, "Forward 10\r\nx = (1 + 2\r\n");
    QString title;
    const QStringList messages = AnswerModals([&] { frame->view().Go(); }, QMessageBox::NoButton, {},
                                              [&](QMessageBox& box) { title = box.windowTitle(); });
    QCOMPARE(title, QStringLiteral("\u00dcbersetzungsfehler"));
    QCOMPARE(messages, QStringList{QStringLiteral("zu einer '(' fehlt die passende ')'")});
}

void LanguageTest::openDialogIsGerman() {
    Started s;
    QStringList buttons;
    QString label;
    AnswerModals([&] { s.frame().action(SX_Command::FileOpen)->trigger(); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     auto* open = qobject_cast<QFileDialog*>(&dialog);
                     if (!open) return;
                     for (const QAbstractButton* b : open->findChild<QDialogButtonBox*>()->buttons())
                         buttons.append(b->text());
                     label = open->labelText(QFileDialog::FileType);
                     dialog.reject();
                 });
    QStringList german{QStringLiteral("&\u00d6ffnen"), QStringLiteral("Abbrechen")};
    buttons.sort();
    german.sort();
    QCOMPARE(buttons, german);
    QCOMPARE(label, QStringLiteral("Dateien des Typs:"));
}

void LanguageTest::choiceOverridesTheLocale() {
    Started s;
    s.app.setLanguage(QStringLiteral("en"));
    QTRY_COMPARE(s.frame().menus(SX_MainFrame::MenuSet::Edit).front()->title(), QStringLiteral("&File"));
    QCOMPARE(s.frame().action(SX_Command::FileOpen)->text(), QStringLiteral("&Open..."));
    QCOMPARE(CatalogueText(WindowsMsg::HelpBasicDrawing),
             QStringLiteral("Scribbix Statements: Basic Drawing"));
    QVERIFY(s.frame().action(SX_Command::LanguageEnglish)->isChecked());
    s.app.setLanguage(QStringLiteral("fr"));
    QTRY_COMPARE(s.frame().menus(SX_MainFrame::MenuSet::Edit).front()->title(), QStringLiteral("&Fichier"));
    // Windows made before the change follow it too.
    QCOMPARE(s.frame().inspector().windowTitle(), QStringLiteral("Inspecteur"));
    QCOMPARE(s.frame().toolBar(SX_Command::ToolsToolBar)->windowTitle(), QStringLiteral("Outils"));
    // Kept for the next start.
    QCOMPARE(s.app.settings().value(QStringLiteral("Settings/language")).toString(), QStringLiteral("fr"));
    s.app.setLanguage(QString());
    QTRY_COMPARE(s.frame().menus(SX_MainFrame::MenuSet::Edit).front()->title(), QStringLiteral("&Datei"));
}

void LanguageTest::mnemonicsAreUniqueInEveryLanguage() {
    Started s;
    QStringList problems;
    for (const SX_Language& language : Languages()) {
        if (!*language.code) continue;
        s.app.setLanguage(QString::fromLatin1(language.code));
        QCoreApplication::processEvents();
        QCOMPARE(s.app.language(), QString::fromLatin1(language.code));
        problems += MenuProblems(s.frame(), QString::fromLatin1(language.code));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    s.app.setLanguage(QString());
}

void LanguageTest::standardKeys() {
    Started s;
    const struct {
        SX_Command command;
        const char* key;
    } cases[] = {{SX_Command::AppExit, "Ctrl+Q"},
                 {SX_Command::FileClose, "Ctrl+W"},
                 {SX_Command::FileSaveAs, "Ctrl+Shift+S"}};
    std::map<QKeySequence, QString> bound;
    for (const auto& [row, action] : s.frame().commands())
        for (const QKeySequence& key : action->shortcuts()) {
            const auto [clash, fresh] = bound.emplace(key, action->text());
            // Go and Go (Rerun) share Ctrl+G: only one of their windows is active at a time.
            QVERIFY2(fresh || key == QKeySequence(QStringLiteral("Ctrl+G")),
                     qPrintable(key.toString() + " is bound to " + action->text() + " and " + clash->second));
        }
    for (const auto& c : cases)
        QVERIFY2(s.frame().action(c.command)->shortcuts().contains(QKeySequence(QString::fromLatin1(c.key))),
                 c.key);
}

// Every text a shipped catalogue translates is shown: none is refused for conversions that differ
// from the English text's.
void LanguageTest::catalogueTranslationsAreAllTaken() {
    using namespace sx::catalogue;
    const struct {
        std::string_view section;
        std::span<const sx::catalogue::CatalogueText> texts;
    } sections[] = {{kSectionMisc, {kMisc, kMiscCount}},
                    {kSectionWindows, {kWindows, kWindowsCount}},
                    {kSectionCompileErrors, {kCompileErrors, kCompileErrorsCount}},
                    {kSectionRunTimeErrors, {kRunTimeErrors, kRunTimeErrorsCount}}};
    SX_Translations translations;
    for (const SX_Language& language : Languages()) {
        if (!*language.code || language.code == std::string_view("en")) continue;
        translations.Install(QString::fromLatin1(language.code));
        int translated = 0;
        for (const auto& [section, texts] : sections)
            for (const sx::catalogue::CatalogueText& text : texts) {
                const QString offered = QCoreApplication::translate(
                    std::string(section).c_str(), text.text, QByteArray::number(text.index).constData());
                if (offered == QString::fromLatin1(text.text)) continue;
                ++translated;
                QCOMPARE(TextToQString(STRnResource(section, text.index)), offered);
            }
        // All but the picture list's headings and the obsolete text.
        QVERIFY2(translated > 230, language.code);
    }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
