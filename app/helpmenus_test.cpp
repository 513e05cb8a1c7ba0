// Help in the environment: finding the viewer and its folder, the group menus filled from the
// command table (items, order, groups, ids, enabled state), the argument vector a menu item
// starts, F1's choice of topic, and F1 and Shift+F1 in a running environment.

#include "app/application.h"
#include "app/childframes.h"
#include "app/helpmenus.h"
#include "app/mainframe.h"
#include "builtins/commands.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/test_support.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

// A help installation in [dir]: the viewer (an executable file) and the topics folder.
void MakeHelp(const QDir& dir, const QString& program, const QString& folder) {
    // An empty name leaves that part out, which is how the rows of findHelp describe half an
    // installation.
    if (!program.isEmpty()) {
        // QFile does not create missing folders, so the parent, such as "opt" for "opt/SX_Help",
        // has to be made first.
        dir.mkpath(QFileInfo(dir.filePath(program)).path());
        QFile file(dir.filePath(program));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        // FindHelp accepts the viewer only if it is executable; without ExeOwner this file would
        // count as missing.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!folder.isEmpty()) QVERIFY(dir.mkpath(folder));
}

// Separators come out as "-", so one list comparison checks the items, their order and where the
// groups are divided.
QStringList Titles(const QMenu& menu) {
    QStringList titles;
    for (QAction* a : menu.actions())
        titles.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return titles;
}

// Takes the place of the real launcher: commands are stored and no process is started. The
// callback holds a pointer to this object, so the recorder must not be moved or destroyed while
// the callback can still be called.
struct Recorder {
    QList<SX_CommandLine> started;
    SX_HelpMenus::Launcher launcher() {
        return [this](const SX_CommandLine& command) { started.append(command); };
    }
};

// Neither path has to exist on the test machine, because available() only asks whether the two
// strings are non-empty.
const QString kViewer = QStringLiteral("/opt/sx/SX_Help");
// Blanks and quotes in a folder name stay inside one argument.
const QString kFolder = QStringLiteral("/opt/sx/a \"help\" dir");

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot whose name ends in _data
// is not a test itself; it supplies the rows for the test it is named after.
class HelpMenusTest : public QObject {
    Q_OBJECT
private slots:
    void findHelp_data();
    void findHelp();
    void findHelpThroughLinks();
    void menusFollowTheRegistrationList();
    void itemsAreEnabledOnlyWithHelp();
    void menuItemStartsTheViewer_data();
    void menuItemStartsTheViewer();
    void withoutHelpAMessageInsteadOfTheViewer();
    void topicAtTheCaret_data();
    void topicAtTheCaret();
    void f1AndShiftF1InTheEnvironment();
};

// Program and folder are given relative to the temporary folder.
void HelpMenusTest::findHelp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("programDir"); // where SX runs, inside the temporary folder
    QTest::addColumn<bool>("available");

    QTest::newRow("both beside the program") << "bin/SX_Help"
                                             << "bin/SX_HelpDir"
                                             << "bin" << true;
    QTest::newRow("viewer without folder") << "bin/SX_Help"
                                           << ""
                                           << "bin" << false;
    QTest::newRow("folder without viewer") << ""
                                           << "bin/SX_HelpDir"
                                           << "bin" << false;
    // From "bin" the second candidate is "bin/../share/scribbix/help", which is the same place as
    // "share/scribbix/help" here.
    QTest::newRow("installed layout") << "bin/SX_Help"
                                      << "share/scribbix/help"
                                      << "bin" << true;
}

void HelpMenusTest::findHelp() {
    QFETCH(QString, program);
    QFETCH(QString, folder);
    QFETCH(QString, programDir);
    QFETCH(bool, available);
    QTemporaryDir temp;
    QDir dir(temp.path());
    dir.mkpath(programDir);
    MakeHelp(dir, program, folder);
    const SX_HelpPaths paths = FindHelp(dir.filePath(programDir));
    QCOMPARE(paths.available(), available);
    // The other rows leave one of the two paths empty, so only a complete result is compared.
    if (available) {
        QCOMPARE(paths.program, QDir::cleanPath(dir.filePath(program)));
        // FindHelp has folded "bin/.." away in the installed layout, so the expected path must be
        // in its clean form as well.
        QCOMPARE(paths.folder, QDir::cleanPath(dir.filePath(folder)));
    }
}

void HelpMenusTest::findHelpThroughLinks() {
    // Links beside the program stand in for shortcuts; one that points nowhere finds nothing.
    QTemporaryDir temp;
    QDir dir(temp.path());
    dir.mkpath(QStringLiteral("bin"));
    // The real names and places differ from what FindHelp looks for, so only the links in "bin"
    // can lead to them.
    MakeHelp(dir, QStringLiteral("opt/SX_Help"), QStringLiteral("opt/topics"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("opt/SX_Help")),
                        dir.filePath(QStringLiteral("bin/SX_Help"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("opt/topics")),
                        dir.filePath(QStringLiteral("bin/SX_HelpDir"))));
    QVERIFY(FindHelp(dir.filePath(QStringLiteral("bin"))).available());
    // The link SX_HelpDir stays behind without its target. The viewer is still found, so it is the
    // missing folder alone that makes help unavailable.
    QVERIFY(QDir(dir.filePath(QStringLiteral("opt/topics"))).removeRecursively());
    QVERIFY(!FindHelp(dir.filePath(QStringLiteral("bin"))).available());
}

void HelpMenusTest::menusFollowTheRegistrationList() {
    QMenu help;
    // Stands for the items a Help menu already has; the group menus must come after it, behind a
    // separator.
    help.addAction(QStringLiteral("About"));
    Recorder recorder;
    SX_HelpMenus menus({kViewer, kFolder}, recorder.launcher());
    menus.AppendTo(help);

    QCOMPARE(Titles(help),
             (QStringList{"About", "-", "Scribbix Statements: Basic Drawing",
                          "Scribbix Statements: Advanced Drawing", "Scribbix Statements: Program Control",
                          "Scribbix Statements: Miscellaneous", "-", "Scribbix Built-In Functions: Math",
                          "Scribbix Built-In Functions: Strings", "Scribbix Built-In Functions: State",
                          "Scribbix Built-In Functions: Variables", "Scribbix Built-In Functions: Lists",
                          "Scribbix Built-In Functions: Input and Output",
                          "Scribbix Built-In Functions: Miscellaneous"}));
    QCOMPARE(Titles(*menus.menu(HelpGroup::BasicDrawing)),
             (QStringList{"Backward", "Circle", "Clear", "Color", "Down", "Fill", "Forward", "Goto", "Left",
                          "Print", "Right", "Straight", "Up", "Width"}));
    QCOMPARE(Titles(*menus.menu(HelpGroup::MiscStatements)),
             (QStringList{"Library", "Local", "Pause", "Sound"}));
    // Items keep the order of registration and are not sorted: hdc and hwnd come before get_char.
    QCOMPARE(Titles(*menus.menu(HelpGroup::InputOutput)),
             (QStringList{"closeFile", "hdc", "hwnd", "get_char", "getFileName", "mci", "openFile",
                          "readFile", "writeFile", "writeFileNow"}));
    // The Pen functions are a sub-menu at the end of State.
    const QStringList state = Titles(*menus.menu(HelpGroup::State));
    QCOMPARE(state, (QStringList{"bg_rgb", "dir", "dirTo", "distanceTo", "height", "rgb", "width", "x", "y",
                                 "-", "Pen... Functions"}));
    QCOMPARE(menus.menu(HelpGroup::PenFunctions)->actions().size(), 19);

    // Ids count in registration order: the statements from 2001, the built-ins from 2501.
    const int lastStatement = SX_HelpMenus::kStatementIdBase + kStatementCount;
    const int lastBuiltIn = SX_HelpMenus::kBuiltInIdBase + kBuiltInCount;
    // The counters go up by one per item, so these two checks show that the replay delivered
    // exactly kStatementCount statements and kBuiltInCount built-ins.
    QCOMPARE(menus.lastStatementId(), lastStatement);
    QCOMPARE(menus.lastBuiltInId(), lastBuiltIn);
    QCOMPARE(menus.item(2001)->text(), QStringLiteral("Backward"));
    QCOMPARE(menus.item(lastStatement)->text(), QStringLiteral("Width"));
    QCOMPARE(menus.item(2501)->text(), QStringLiteral("abs"));
    QCOMPARE(menus.item(lastBuiltIn)->text(), QStringLiteral("y"));
    // One past the last statement is at most 2500, which no built-in uses since they start at
    // 2501, so the search must come back with null.
    QVERIFY(!menus.item(lastStatement + 1));
    QVERIFY(!menus.item(lastBuiltIn + 1));
}

void HelpMenusTest::itemsAreEnabledOnlyWithHelp() {
    QMenu help;
    Recorder recorder;
    // The viewer alone is not enough: with an empty folder the items must be disabled.
    SX_HelpMenus menus({kViewer, QString()}, recorder.launcher());
    menus.AppendTo(help);
    // AppendTo sets the state itself, so this holds without a call of UpdateEnabled or setPaths.
    // One id is from the statements' range, the other from the built-ins'.
    QVERIFY(!menus.item(2012)->isEnabled());
    QVERIFY(!menus.item(2501)->isEnabled());
    // The menus are not built again; the existing actions change their state.
    menus.setPaths({kViewer, kFolder});
    QVERIFY(menus.item(2012)->isEnabled());
    QVERIFY(menus.item(2582)->isEnabled());
}

// The group travels as an int and is cast back in the test. The expected arguments have no
// --language option, so the rows hold only while InstalledLanguage() gives "en".
void HelpMenusTest::menuItemStartsTheViewer_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("Forward") << int(HelpGroup::BasicDrawing) << "Forward"
                             << QStringList{"Statement", "Forward", kFolder};
    QTest::newRow("Elsif") << int(HelpGroup::ProgramControl) << "Elsif"
                           << QStringList{"Statement", "Elsif", kFolder};
    // The item is looked up in its own group menu, so it makes no difference that this menu hangs
    // below State.
    QTest::newRow("penSpeed from the Pen sub-menu")
        << int(HelpGroup::PenFunctions) << "penSpeed" << QStringList{"BI", "penSpeed", kFolder};
    QTest::newRow("get_char") << int(HelpGroup::InputOutput) << "get_char"
                              << QStringList{"BI", "get_char", kFolder};
}

void HelpMenusTest::menuItemStartsTheViewer() {
    QFETCH(int, group);
    QFETCH(QString, text);
    QFETCH(QStringList, arguments);
    QMenu help;
    Recorder recorder;
    SX_HelpMenus menus({kViewer, kFolder}, recorder.launcher());
    menus.AppendTo(help);
    QAction* item = nullptr;
    for (QAction* a : menus.menu(HelpGroup(group))->actions())
        if (a->text() == text) item = a;
    // Stops the test when the group has no item of that text, before the null pointer would be
    // used.
    QVERIFY(item);
    // The signal reaches Choose and then Show by a direct call, so the command is already recorded
    // when trigger() returns.
    item->trigger();
    QCOMPARE(recorder.started.size(), 1);
    QCOMPARE(recorder.started[0].program, kViewer);
    QCOMPARE(recorder.started[0].arguments, arguments);
}

void HelpMenusTest::withoutHelpAMessageInsteadOfTheViewer() {
    Recorder recorder;
    // Here the viewer is the missing half. AppendTo is not called, as Show works without the
    // menus.
    SX_HelpMenus menus({QString(), kFolder}, recorder.launcher());
    const QStringList messages = AnswerModals([&] { menus.Show(HelpContentsTopic()); });
    QCOMPARE(messages,
             QStringList{"The on-line help system is not properly installed.  Please re-install it."});
    QVERIFY(recorder.started.isEmpty());
}

// Columns are caret positions: 0 is before the first character, and the length of the line is
// after the last.
void HelpMenusTest::topicAtTheCaret_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("topic");

    QTest::newRow("abbreviation Fo") << "Fo 100" << 1 << "Statement"
                                     << "Forward";
    // The word takes up columns 2 to 5 and the caret at 6 stands on the blank, so only the scan to
    // the left finds it. The row also covers leading blanks and mixed case.
    QTest::newRow("caret after the keyword") << "  fORw 10" << 6 << "Statement"
                                             << "Forward";
    QTest::newRow("Elsif") << "ELSIF x > 1" << 0 << "Statement"
                           << "Elsif";
    // The lookup does not settle on one keyword, and without a '(' the built-ins are not tried
    // either.
    QTest::newRow("ambiguous Els") << "Els" << 2 << "Topic"
                                   << "Contents";
    // Column 9 is just behind the '('; it is moved back to 8, the end of the name.
    QTest::newRow("caret after sqrt(") << "y = sqrt(2)" << 9 << "BI"
                                       << "sqrt";
    QTest::newRow("caret inside sqrt") << "y = sqrt(2)" << 5 << "BI"
                                       << "sqrt";
    // With '(' behind it the word can only be a built-in, and there is none of this name.
    QTest::newRow("user function") << "Square(50)" << 3 << "Topic"
                                   << "Contents";
    QTest::newRow("user function inside an expression") << "a = Area(2, 3)" << 6 << "Topic"
                                                        << "Contents";
    QTest::newRow("built-in as a statement") << "push(L, 3)" << 2 << "BI"
                                             << "push";
    // This row and the next two use one word in three settings: before '=' it is a variable,
    // before '(' the built-in, and before a plain argument the statement.
    QTest::newRow("variable named like a keyword") << "width = 3" << 2 << "Topic"
                                                   << "Contents";
    QTest::newRow("width() is the built-in") << "w = width()" << 6 << "BI"
                                             << "width";
    QTest::newRow("Width is the statement") << "Width 3" << 2 << "Statement"
                                            << "Width";
    // The topic belongs to the word at the caret and not to the line, so Forward, which stands
    // before it, is not offered.
    QTest::newRow("a number") << "Forward 100" << 9 << "Topic"
                              << "Contents";
    QTest::newRow("empty line") << "" << 0 << "Topic"
                                << "Contents";
}

void HelpMenusTest::topicAtTheCaret() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, kind);
    QFETCH(QString, topic);
    // The rows run against the program's real command table, so adding or renaming commands can
    // change what they should expect. The column counts bytes of the UTF-8 text, which equal
    // characters in these ASCII lines.
    QCOMPARE(HelpTopicAt(line.toStdString(), column, TheCmdTable()), (SX_HelpTopic{kind, topic}));
}

void HelpMenusTest::f1AndShiftF1InTheEnvironment() {
    SX_App app;
    bool ok = false;
    AnswerModals([&] { ok = app.InitInstance(ParseStartOptions({QStringLiteral("--no-splash")})); });
    QVERIFY(ok);
    SX_MainFrame& frame = *app.mainFrame();
    Recorder recorder;
    // Setting launcher and paths after the start makes the test independent of any help installed
    // on the machine and keeps a viewer from being started.
    frame.helpMenus().setLauncher(recorder.launcher());
    frame.helpMenus().setPaths({kViewer, kFolder});

    SX_ChildFrameEdit* edit = app.FileNew();
    // The first line would give the contents, so the result "Forward" further down proves that the
    // caret's own line is used.
    edit->doc().SetText("x = 4\nFo 100\n");
    frame.UpdateCommands();
    // The edit window's Help menu ends with the group menus.
    QMenu* help = qobject_cast<QMenu*>(frame.menuBar()->actions().back()->menu());
    QVERIFY(help);
    QVERIFY(Titles(*help).contains(QStringLiteral("Scribbix Statements: Basic Drawing")));

    // Blocks count from 0, so this is the line "Fo 100"; one step to the right puts the caret at
    // column 1, inside the abbreviation.
    QTextCursor caret(edit->view().document()->findBlockByNumber(1));
    caret.movePosition(QTextCursor::Right);
    // The cursor is a separate object; moving it has no effect on the view until it is set there.
    edit->view().setTextCursor(caret);
    // The actions are triggered directly and no keys are sent, which is why the shortcuts are
    // compared separately below.
    frame.action(SX_Command::HelpOnWord)->trigger();
    frame.action(SX_Command::HelpContents)->trigger();
    QCOMPARE(recorder.started.size(), 2);
    QCOMPARE(recorder.started[0].arguments, (QStringList{"Statement", "Forward", kFolder}));
    // The caret is still on "Fo", yet this command gives the contents: it does not depend on the
    // word.
    QCOMPARE(recorder.started[1].arguments, (QStringList{"Topic", "Contents", kFolder}));
    QCOMPARE(frame.action(SX_Command::HelpOnWord)->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(frame.action(SX_Command::HelpContents)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));

    AnswerModals([&] { app.ExitInstance(); }, QMessageBox::No);
}

// QTEST_MAIN supplies main() and the application object that menus and windows need. The test
// class is declared in a .cpp file, so its moc code has to be included at the end.
QTEST_MAIN(HelpMenusTest)
#include "helpmenus_test.moc"
