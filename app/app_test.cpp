// The whole environment on the offscreen platform: start-up and exit, the menu bars, the open
// dispatch with its picture and sound imports, the Sounds and Pictures command, Go with its RUN
// window and dialogs, and the refusals while a program runs.

#include "app/application.h"
#include "app/childframes.h"
#include "app/commands.h"
#include "app/icons.h"
#include "app/inspector.h"
#include "app/mainframe.h"
#include "app/recovery.h"
#include "app/test_support.h"
#include "core/test_files.h"
#include "docs/bitmap.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/finddialog.h"
#include "editor/mediacommands.h"
#include "editor/mediadialogs.h"
#include "editor/mediawizard.h"
#include "engine/picture.h"
#include "engine/sound.h"
#include "lang/program.h"
#include "platform/datapaths.h"
#include "platform/sharedimage.h"
#include "platform/test_wave.h"
#include "runhost/askdialog.h"
#include "runhost/errdialog.h"
#include "runhost/runthread.h"
#include "runhost/runview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <csignal>
#include <functional>
#include <memory>

namespace {

// Titles come with their "&" marks and in the order of the bar, so comparing the list checks the
// access keys and the order as well as the names.
QStringList MenuTitles(SX_MainFrame& frame) {
    QStringList titles;
    for (QAction* a : frame.menuBar()->actions())
        titles.append(a->text());
    return titles;
}

} // namespace

// QTest runs the private slots in the order declared here, with the _data functions supplying
// rows. The tests build their own application, so what they can pass on to one another is the
// shared folder, the stored settings, the working folder and the process environment. A test that
// changes one of these puts it back before it ends.
class AppTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startupAndExit();
    void stepIntoAndOutStandBesideSingleStep();
    void penTracerToggleOnTheToolbarShowsItsState();
    void saveAsStartsAmongTheUsersDocuments_data();
    void saveAsStartsAmongTheUsersDocuments();
    void quittingAnswersForEveryModifiedProgram_data();
    void quittingAnswersForEveryModifiedProgram();
    void startupLibraryMessages_data();
    void startupLibraryMessages();
    void menusFollowTheActiveFrame();
    void openDispatch_data();
    void openDispatch();
    void refusedFilesAreNotOpened_data();
    void refusedFilesAreNotOpened();
    void soundNamedOnTheCommandLineIsRefused();
    void droppedFilesGoThroughTheOpenDispatch();
    void importPictureFromTheOpenDispatch_data();
    void importPictureFromTheOpenDispatch();
    void importSoundFromTheOpenDispatch();
    void soundsAndPicturesInsertsTheStatement();
    void saveTellsWhatWentWithTheProgram();
    void removeUnusedKeepsWhatTheLearnerKeeps();
    void openingAnOpenFileActivatesIt();
    void goWithCompileErrorSelectsTheStatement();
    void runTitlesFollowTheOutcome_data();
    void runTitlesFollowTheOutcome();
    void runtimeErrorDialogHighlightsTheStatement();
    void haltMessageShowsTheHaltDialog();
    void refusalsWhileAProgramRuns();
    void debugStatementPausesUntilContinue();
    void evaluateFollowsTheRun();
    void lineNumbersAndCaretPosition();
    void slowRunHighlightsEachStatementInOrder();
    void inspectorShowsAProgramPausedTwoCallsDeep();
    void inspectorShowsBigValuesOfARunawayRunInPages();
    void stepByStepPausesAtEveryStatement();
    void examplesOpenAsUntitledDocuments();
    void exampleOptionOpensANewUntitledProgram();
    void windowMenuListsTheOpenWindows();
    void formAnswersComeFromItsDialog();
    void getFileNameCancelledGivesEmptyText();
    void stopClosesTheDialogTheRunWaitsOn();
    void outOfMemoryEndsTheRunAndTheNextRunsNormally();
    void rerunBringsAFrameLeftOutsideBackFirst();
    void disabledButtonsShowTheirGreyImage();
    void rerunRunsTheProgramOfTheLastGo();
    void runWindowGrownBeyondItsDrawing();
    void findAndReplaceDialogs();
    void lockIndicatorsFollowKeyPresses();
    void colourAdviceAtMostEvery48Hours_data();
    void colourAdviceAtMostEvery48Hours();
    void recoveryChildHoldsModifiedDocuments();
    void documentsOfAKilledEnvironmentAreOffered();
    void savedAndClosedDocumentsLeaveNoCopies();
    void zoomKeysResizeEveryEditWindowAndAreKept();
    void redoStandsNextToUndo();
    void rerunSaysItRunsTheSameProgram();

private:
    // One folder for the whole series, removed with the test object. Files stay between tests, so
    // a test writes its own file before use and a name shared by two rows has to be cleared in
    // between.
    QTemporaryDir m_dir;
    // The working folder at the start, to go back to after a test that needs another one.
    QString m_startFolder;
};

// Closing one test's main window must not end the process, as more applications are built after
// it.
void AppTest::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    m_startFolder = QDir::currentPath();
}

// Checks a start without files and an ordinary end, then starts once more in the same process to
// show that the first left nothing in the way.
void AppTest::startupAndExit() {
    {
        Started s;
        QVERIFY(s.ok);
        // Messages collected during start-up; a plain start is expected to show none.
        QVERIFY(s.messages.isEmpty());
        QVERIFY(s.frame().isVisible());
        QCOMPARE(s.frame().windowTitle(), QStringLiteral("SX"));
        QCOMPARE(s.frame().statusText(), QStringLiteral("Welcome to Scribbix!"));
        QCOMPARE(s.app.runThread().state(), RunThreadState::Idle);
        // No file named: one new, empty document.
        QCOMPARE(s.frame().editFrames().size(), size_t(1));
        QCOMPARE(s.frame().editFrames()[0]->windowTitle(), QStringLiteral("Untitled1"));
        // With a single unmodified document and no run, nothing has to be asked and the window
        // closes at once.
        s.frame().close();
        QVERIFY(!s.frame().isVisible());
    }
    // The run thread has ended with the application; a second one starts cleanly.
    Started again;
    QVERIFY(again.ok);
}

// An empty message stands for a library that is accepted. The two others are refused for different
// reasons: "Forward 1, 2" does not compile, while "Forward 10" compiles but is a statement outside
// a function.
void AppTest::startupLibraryMessages_data() {
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<QString>("message");
    QTest::newRow("functions only") << QByteArray("Function f(x)\r\n\tReturn x\r\n") << QString();
    QTest::newRow("syntax error") << QByteArray("Function f(x)\r\n\tForward 1, 2\r\n")
                                  << "The startup file \"_SX_startup.SX\" contains syntax errors";
    QTest::newRow("executable code") << QByteArray("Forward 10\r\n")
                                     << "The startup file \"_SX_startup.SX\" contains executable code.";
}

// Writes the row's text as the start-up library of an otherwise empty folder and starts the
// application there.
void AppTest::startupLibraryMessages() {
    QFETCH(QByteArray, library);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(WriteBytes(folder.filePath(QStringLiteral("_SX_startup.SX")), library.toStdString()));
    // Has to happen before Started is built, because the library is read during start-up, from the
    // working folder.
    QDir::setCurrent(folder.path());
    {
        Started s;
        QVERIFY(s.ok);
        if (message.isEmpty()) {
            QVERIFY(s.messages.isEmpty());
            // An accepted library leaves its functions in the environment that programs are
            // compiled against, so f can be found without a program having been opened.
            QVERIFY(s.app.environment().FindFunction("f") != nullptr);
        } else {
            QCOMPARE(s.messages.size(), 1);
            // Only the beginning is compared; the message may go on with details after it.
            QVERIFY2(s.messages[0].startsWith(message), qPrintable(s.messages[0]));
        }
    }
    // The application has ended by now and the temporary folder is about to be removed, so the
    // process must not keep it as its working folder.
    QDir::setCurrent(m_startFolder);
}

// Takes the window through its three menu sets: an edit window active, no document at all, and a
// RUN window active.
void AppTest::menusFollowTheActiveFrame() {
    Started s;
    const QStringList edit{"&File", "&Edit", "&View", "&Run", "&Tools", "&Debug", "&Window", "&Help"};
    QCOMPARE(s.frame().menuSet(), SX_MainFrame::MenuSet::Edit);
    QCOMPARE(MenuTitles(s.frame()), edit);

    // Closing the only document leaves the frame empty, which is the state with the shortest menu
    // bar.
    s.frame().editFrames()[0]->close();
    // The test asks for the refresh itself and so does not depend on when an idle update would
    // come.
    s.frame().UpdateCommands();
    QCOMPARE(s.frame().menuSet(), SX_MainFrame::MenuSet::NoDocument);
    QCOMPARE(MenuTitles(s.frame()), (QStringList{"&File", "&View", "&Help"}));
    QVERIFY(!s.frame().action(SX_Command::FileSave)->isEnabled());

    SX_EditView& view = NewProgram(s.app, "x = 1\r\n")->view();
    s.frame().UpdateCommands();
    QCOMPARE(MenuTitles(s.frame()), edit);
    QVERIFY(s.frame().action(SX_Command::Go)->isEnabled());
    view.Go();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    // After Go the RUN window is made active explicitly, since the menu set follows the active
    // child window and not the fact that something ran.
    s.frame().mdiArea()->setActiveSubWindow(RunFrame(s.frame()));
    s.frame().UpdateCommands();
    QCOMPARE(s.frame().menuSet(), SX_MainFrame::MenuSet::Run);
    QCOMPARE(MenuTitles(s.frame()),
             (QStringList{"&File", "&Edit", "&Stop", "&Debug", "&View", "&Window", "&Help"}));
    // Waited for, because Rerun may become available a little after the run is reported as ended.
    QTRY_VERIFY(s.frame().action(SX_Command::Rerun)->isEnabled());
    // Go belongs to the edit window: with the RUN window active it is off and Rerun takes its
    // place.
    QVERIFY(!s.frame().action(SX_Command::Go)->isEnabled());
}

// [folder] says whether the path is made as a folder or as a file, [opens] whether a document
// comes of it; an empty message means that no box is shown.
void AppTest::openDispatch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    QTest::newRow("program") << "prog.SX" << false << true << QString();
    QTest::newRow("extension in lower case") << "lower.sx" << false << true << QString();
    // The message repeats the extension exactly as the file has it, "TxT", although extensions are
    // matched without regard to case, as the row before this shows.
    QTest::newRow("text file, extension as written")
        << "notes.TxT" << false << false
        << "Scribbix can only handle *.SX, *.WAV and *.BMP files -- it cannot open *.TxT files.";
    // Without an extension to quote, the message speaks of "the requested file or folder". A name
    // that ends in a dot is treated the same way.
    QTest::newRow("folder without an extension") << "folder" << true << false
                                                 << "Scribbix can only handle *.SX, .WAV and *.BMP files -- "
                                                    "it cannot open the requested file or folder.";
    QTest::newRow("name ending in a dot") << "odd." << false << false
                                          << "Scribbix can only handle *.SX, .WAV and *.BMP files -- it "
                                             "cannot open the requested file or folder.";
    // Once a document exists, pictures and sounds go to the import.
    QTest::newRow("bitmap that cannot be read")
        << "pic.BMP" << false << false << "Could not read the selected bitmap file.  Try another.";
}

// Makes the row's file or folder, opens it in a running application and compares the message boxes
// with the one expected.
void AppTest::openDispatch() {
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(name);
    if (folder)
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(WriteBytes(path, "Forward 10\r\n"));
    Started s;
    SX_ChildFrameEdit* opened = nullptr;
    // AnswerModals runs the action, answers the boxes that come up and returns their texts, so an
    // unexpected box shows up as a difference in the list.
    const QStringList shown = AnswerModals([&] { opened = s.app.OpenDocumentFile(path); });
    QCOMPARE(opened != nullptr, opens);
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    if (opens) {
        QCOMPARE(opened->doc().Text(), std::string("Forward 10\r\n"));
        // A document that opened is put first in the recent files, under its absolute path.
        QCOMPARE(s.app.recentFiles().value(0), QFileInfo(path).absoluteFilePath());
    }
}

// A document, a picture or a sound that is a pipe without a writer, a link to /dev/zero, a
// folder or a file over its limit: the open says it cannot read it, and nothing blocks.
void AppTest::refusedFilesAreNotOpened_data() {
    // The kind travels as an int, which QTest can hold without further declaration, and is cast
    // back in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    for (const sxtest::RefusedKind kind : sxtest::kRefusedKinds) {
        if (kind == sxtest::RefusedKind::DevZero) continue; // no extension to open it by
        const QString why = QString::fromLatin1(sxtest::RefusedReason(kind));
        const char* name = sxtest::RefusedKindName(kind);
        // The three openers word a refusal differently: a document gives a heading and the reason,
        // a picture one general sentence, a sound the bare reason.
        QTest::addRow("%s as a document", name) << int(kind) << "z.SX"
                                                << "Failed to open document.\n" + why;
        QTest::addRow("%s as a picture", name) << int(kind) << "z.BMP"
                                               << "Could not read the selected bitmap file.  Try another.";
        QTest::addRow("%s as a sound", name) << int(kind) << "z.WAV" << why;
    }
}

// Puts something unreadable at the path, opens it and expects one message and no document.
void AppTest::refusedFilesAreNotOpened() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(name);
    // Programs and media have separate size limits. The one that belongs to the extension is
    // handed over, so that the oversized file is too large for the reader it will meet.
    const uint64_t limit = name.endsWith(QLatin1String(".SX")) ? kMaxProgramFileBytes : kMaxMediaFileBytes;
    // An empty result means the obstacle could not be made; the test stops here and does not go on
    // to open something else.
    QVERIFY(!sxtest::MakeRefused(sxtest::RefusedKind(kind), QFile::encodeName(path).toStdString(), limit)
                 .empty());
    Started s;
    // Set up before the open and alive to the end of the function, so a read that blocks, for
    // example on a pipe nobody writes to, is covered by the guard's 30 seconds.
    sxtest::HangGuard guard("opening " + name.toStdString(), 30);
    SX_ChildFrameEdit* opened = nullptr;
    const QStringList shown = AnswerModals([&] { opened = s.app.OpenDocumentFile(path); });
    QVERIFY(!opened);
    QCOMPARE(shown, QStringList{message});
    // The first call clears the folder kind, the second the others. The next row with the same
    // extension uses the same path and has to find it free.
    QDir(path).removeRecursively();
    QFile::remove(path);
}

// A sound needs an open document to be imported into, and at start-up there is none yet.
void AppTest::soundNamedOnTheCommandLineIsRefused() {
    const QString path = m_dir.filePath(QStringLiteral("hello.WAV"));
    // Four bytes are no complete sound. The message expected is about how the file was handed over
    // and not about its contents.
    QVERIFY(WriteBytes(path, "RIFF"));
    Started s({path});
    QVERIFY(s.ok);
    QCOMPARE(s.messages, QStringList{QStringLiteral(
                             "Scribbix can handle *.WAV and *.BMP files only after it has been opened.  You "
                             "cannot drag these files into the Scribbix icon.")});
    // A start that was given a file makes no "Untitled1" in its place, so after the refusal the
    // window is empty.
    QVERIFY(s.frame().editFrames().empty());
}

// Drops two files at once and expects them to be handled one by one: the refused text file does
// not keep the program from opening.
void AppTest::droppedFilesGoThroughTheOpenDispatch() {
    const QString program = m_dir.filePath(QStringLiteral("dropped.SX"));
    const QString text = m_dir.filePath(QStringLiteral("readme.TXT"));
    QVERIFY(WriteBytes(program, "x = 1\r\n"));
    QVERIFY(WriteBytes(text, "hello\n"));
    Started s;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(program), QUrl::fromLocalFile(text)});
    const QStringList shown = AnswerModals([&] { s.frame().OpenDroppedFiles(data); });
    QCOMPARE(shown,
             QStringList{QStringLiteral(
                 "Scribbix can only handle *.SX, *.WAV and *.BMP files -- it cannot open *.TXT files.")});
    // The document made at start-up and the dropped program; the text file adds none.
    QCOMPARE(s.frame().editFrames().size(), size_t(2));
    QCOMPARE(s.frame().activeEditFrame()->doc().fileName(), QStringLiteral("dropped.SX"));
}

// A null name means that the dialog's proposals are taken as they are. The other row types a name
// the picture store does not accept.
void AppTest::importPictureFromTheOpenDispatch_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("proposals kept") << QString() << QStringList();
    QTest::newRow("name the store refuses")
        << "tree("
        << QStringList{"\"tree(\" is an illegal name for a picture (illegal both for a single-frame and "
                       "for a multi-frame picture)"};
}

void AppTest::importPictureFromTheOpenDispatch() {
    QFETCH(QString, name);
    QFETCH(QStringList, messages);
    const QString path = m_dir.filePath(QStringLiteral("tree.bmp"));
    SX_Bitmap bitmap;
    // Odd sizes show how the anchor is proposed: 101 / 2 and 51 / 2 in whole numbers give 50 and
    // 25.
    bitmap.width = 101;
    bitmap.height = 51;
    bitmap.pixels.assign(101 * 51, 0x00FF00);
    QVERIFY(CreateBMPFile(path.toStdString(), bitmap).ok);
    Started s;
    // A second document besides the one from start-up, so that the check on modified documents
    // covers more than one.
    NewProgram(s.app, "x = 1\r\n");
    s.frame().UpdateCommands();
    QVERIFY(s.frame().action(SX_Command::ImportPicture)->isEnabled());
    // Sounds and Pictures is off while the stores are empty; the end of the test expects it on
    // after an import.
    QVERIFY(!s.frame().action(SX_Command::SoundsPictures)->isEnabled());

    QStringList proposals;
    QImage preview;
    const QStringList shown =
        AnswerModals([&] { s.app.OpenDocumentFile(path); }, QMessageBox::NoButton,
                     [&](QDialog& dialog) {
                         auto* import = qobject_cast<SX_PictureImportDlg*>(&dialog);
                         // The handler is called for other dialogs too, and those are left alone.
                         if (!import) return;
                         proposals = QStringList{import->nameEdit()->text(), import->anchorXEdit()->text(),
                                                 import->anchorYEdit()->text()};
                         // The size labels are found by how their text begins and added to the
                         // same list, so one comparison covers the name, the anchor and the size.
                         for (const QLabel* label : import->findChildren<QLabel*>())
                             if (label->text().startsWith(QLatin1String("bitmap ")))
                                 proposals.append(label->text());
                         // The picture itself is shown before it is taken.
                         preview = import->previewLabel()->pixmap().toImage();
                         // isNull and not isEmpty: a null string is the row that keeps the
                         // proposed name.
                         if (!name.isNull()) import->nameEdit()->setText(name);
                         import->okButton()->click();
                     });
    QCOMPARE(proposals, (QStringList{"tree", "50", "25", "bitmap width = 101", "bitmap height = 51"}));
    QCOMPARE(preview.size(), QSize(101, 51));
    // The pixel in the middle shows that the preview holds the file's own colour and not an empty
    // image of the right size.
    QCOMPARE(preview.pixelColor(50, 25), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(shown, messages);

    const bool imported = messages.isEmpty();
    // Looked up under the name from the file. After the refused name nothing may be stored, so the
    // search gives null.
    const SX_PicturePtr picture = PictureStore(s.app.environment()).Find("tree");
    QCOMPARE(picture != nullptr, imported);
    if (imported) QCOMPARE(picture->frame->anchor(), (SX_Point{50, 25}));
    // Every open document carries the stores, so each has changed.
    QCOMPARE(s.frame().editFrames().size(), size_t(2));
    // The stores are shared by the open documents, so both documents turn modified on an import
    // and neither does after a refusal.
    for (SX_ChildFrameEdit* frame : s.frame().editFrames())
        QCOMPARE(frame->doc().isModified(), imported);
    s.frame().UpdateCommands();
    QCOMPARE(s.frame().action(SX_Command::SoundsPictures)->isEnabled(), imported);
}

// Opens a sound file with a document present, and follows it through the import dialog into the
// environment's sound store.
void AppTest::importSoundFromTheOpenDispatch() {
    const QString path = m_dir.filePath(QStringLiteral("ding.WAV"));
    const std::vector<uint8_t> wave = TestWaveOfMs(50);
    QVERIFY(WriteBytes(path, std::string_view(reinterpret_cast<const char*>(wave.data()), wave.size())));
    Started s;
    QString size;
    // Starts as true, so the check below fails if the dialog did not come up and the flag was not
    // set.
    bool another = true;
    const QStringList shown = AnswerModals([&] { s.app.OpenDocumentFile(path); }, QMessageBox::NoButton,
                                           [&](QDialog& dialog) {
                                               auto* sound = qobject_cast<SX_SoundImportDlg*>(&dialog);
                                               if (!sound) return;
                                               size =
                                                   sound->findChild<QLabel*>(QStringLiteral("size"))->text();
                                               another = sound->anotherButton()->isEnabled();
                                               // Without a sound device this plays nothing, and must not
                                               // stand in the way.
                                               sound->playButton()->click();
                                               sound->importButton()->click();
                                           });
    QVERIFY(shown.isEmpty());
    // The size told is that of the whole file, header included, since the vector holds exactly the
    // bytes that were written.
    QCOMPARE(size, QStringLiteral("%1 bytes").arg(wave.size()));
    // The file came from the open dispatch: there is no file dialog to choose another from.
    QVERIFY(!another);
    // Stored under the file's name without folder or extension, and byte for byte as it was on
    // disk.
    const std::vector<uint8_t>* stored = FindSound(s.app.environment().sounds, "ding");
    QVERIFY(stored);
    QVERIFY(*stored == wave);
    QVERIFY(s.frame().editFrames()[0]->doc().isModified());
}

// Picks a stored sound in the wizard and checks the text put at the caret.
void AppTest::soundsAndPicturesInsertsTheStatement() {
    Started s;
    SX_ChildFrameEdit* edit = NewProgram(s.app, "Forward 10\r\n");
    // Put straight into the store, because the import has a test of its own; one entry is enough
    // to turn the command on.
    PutSound(s.app.environment().sounds, "beep", TestWaveOfMs(10));
    QTextCursor end = edit->view().textCursor();
    // The statement goes in at the caret. After the final line break that is an empty last line,
    // so nothing is put in the middle of "Forward 10".
    end.movePosition(QTextCursor::End);
    edit->view().setTextCursor(end);
    s.frame().UpdateCommands();
    QVERIFY(s.frame().action(SX_Command::SoundsPictures)->isEnabled());

    AnswerModals([&] { s.frame().action(SX_Command::SoundsPictures)->trigger(); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     auto* wizard = qobject_cast<SX_MediaWizard*>(&dialog);
                     if (!wizard) return;
                     wizard->soundList()->item(0)->setSelected(true);
                     // The statement's number is one less than the list index: entry 3 writes ",
                     // 2".
                     wizard->syncBox()->setCurrentIndex(3);
                     wizard->insertButton()->click();
                 });
    QCOMPARE(edit->doc().Text(), std::string("Forward 10\r\nSound \"beep\", 2"));

    // A read-only document takes no statement.
    edit->doc().setReadOnly(true);
    s.frame().UpdateCommands();
    QVERIFY(!s.frame().action(SX_Command::SoundsPictures)->isEnabled());
    QVERIFY(!s.frame().action(SX_Command::ImportSound)->isEnabled());
}

// Checks the wording alone first, with the number of pictures before the number of sounds, and
// then a real save.
void AppTest::saveTellsWhatWentWithTheProgram() {
    QCOMPARE(SavedWithText(0, 0), QStringLiteral("saved"));
    QCOMPARE(SavedWithText(1, 0), QStringLiteral("saved with 1 picture"));
    QCOMPARE(SavedWithText(0, 2), QStringLiteral("saved with 2 sounds"));
    QCOMPARE(SavedWithText(2, 1), QStringLiteral("saved with 2 pictures and 1 sound"));

    const QString path = m_dir.filePath(QStringLiteral("carries.SX"));
    QVERIFY(WriteBytes(path, "Forward 1\r\n"));
    Started s({path});
    SX_ChildFrameEdit* frame = s.frame().editFrames()[0];
    const QImage image(4, 4, QImage::Format_RGB32);
    // Three stored frames but two pictures: both walker(...) names are frames of the one picture
    // "walker".
    for (const char* name : {"ball", "walker(90,1,100)", "walker(90,2,100)"})
        QVERIFY(PictureStore(s.app.environment()).StoreFrame(name, FrameFromImage(image, {2, 2}, 4, 4)));
    PutSound(s.app.environment().sounds, "ding", TestWaveOfMs(10));
    // With false the document goes to the path it already has and no file dialog appears; the Save
    // As test passes true.
    QVERIFY(s.app.SaveDocument(*frame, false));
    QCOMPARE(s.frame().statusText(), QStringLiteral("saved with 2 pictures and 1 sound"));
}

// Fills the stores with used and unused media, then calls the command twice: once accepted with
// one entry unticked, once cancelled.
void AppTest::removeUnusedKeepsWhatTheLearnerKeeps() {
    Started s;
    // Names are found in any open program, whatever their case.
    SX_ChildFrameEdit* first = NewProgram(s.app, "Pen \"Ball\"\r\nForward 10\r\n");
    NewProgram(s.app, "Sound \"ding\"\r\n");
    const QImage image(4, 4, QImage::Format_RGB32);
    // "ball" is used by the first program, written there as "Ball", and "ding" by the second. That
    // leaves "tree", "walker" and "beep" without a use.
    for (const char* name : {"ball", "walker(90,1,100)", "walker(90,2,100)", "tree"})
        QVERIFY(PictureStore(s.app.environment()).StoreFrame(name, FrameFromImage(image, {2, 2}, 4, 4)));
    PutSound(s.app.environment().sounds, "ding", TestWaveOfMs(10));
    PutSound(s.app.environment().sounds, "beep", TestWaveOfMs(10));
    // Storing media may have marked the documents as modified. Cleared here, the marks found at
    // the end can come only from the removal.
    for (SX_ChildFrameEdit* frame : s.frame().editFrames())
        frame->doc().SetModified(false);
    s.frame().mdiArea()->setActiveSubWindow(first);
    s.frame().UpdateCommands();
    QAction* remove = s.frame().action(SX_Command::RemoveUnusedMedia);
    QVERIFY(remove->isEnabled());

    // Each listing: what was offered; the learner keeps "tree" the first time, then cancels.
    QList<QStringList> offered;
    // The first pass accepts and the second rejects, so the second list also shows what the first
    // removal left behind.
    for (const bool accept : {true, false})
        AnswerModals([&] { remove->trigger(); }, QMessageBox::NoButton,
                     [&](QDialog& dialog) {
                         if (dialog.objectName() != QLatin1String("removeUnused")) return;
                         auto* list = dialog.findChild<QListWidget*>(QStringLiteral("unused"));
                         QStringList texts;
                         for (int row = 0; row < list->count(); ++row) {
                             texts << list->item(row)->text();
                             // Entries start ticked, which means "remove", so what is to stay has
                             // to be unticked. The comparison stands in a lambda: a failure leaves
                             // that lambda, not the test.
                             QCOMPARE(list->item(row)->checkState(), Qt::Checked);
                             if (list->item(row)->text() == QLatin1String("picture tree"))
                                 list->item(row)->setCheckState(Qt::Unchecked);
                         }
                         // Sorted, so that the comparison does not depend on the order in which
                         // the dialog lists pictures and sounds.
                         texts.sort();
                         offered << texts;
                         accept ? dialog.accept() : dialog.reject();
                     });
    // The two walker frames are offered as one picture. The second list is down to "tree", which
    // was spared the first time and is offered again as it is still unused.
    QCOMPARE(offered,
             (QList<QStringList>{{"picture tree", "picture walker", "sound beep"}, {"picture tree"}}));
    SX_PictureStore& pictures = PictureStore(s.app.environment());
    // "tree" survives both passes: unticked in the first, and kept by the cancel in the second.
    QVERIFY(pictures.Find("ball") && pictures.Find("tree") && !pictures.Find("walker"));
    QVERIFY(FindSound(s.app.environment().sounds, "ding") && !FindSound(s.app.environment().sounds, "beep"));
    // The files are smaller once saved again.
    for (SX_ChildFrameEdit* frame : s.frame().editFrames())
        QVERIFY(frame->doc().isModified());
}

void AppTest::openingAnOpenFileActivatesIt() {
    const QString path = m_dir.filePath(QStringLiteral("twice.SX"));
    QVERIFY(WriteBytes(path, "x = 1\r\n"));
    Started s({path});
    QCOMPARE(s.frame().editFrames().size(), size_t(1));
    // Puts another document in front, so that the second open has something to bring the file's
    // window back from.
    s.app.FileNew();
    SX_ChildFrameEdit* again = s.app.OpenDocumentFile(path);
    // Still two: the file's window and the new one. Opening the path again returned the existing
    // window.
    QCOMPARE(s.frame().editFrames().size(), size_t(2));
    QCOMPARE(s.frame().activeEditFrame(), again);
}

// The mistake stands on the third line, so a selection that merely stayed at the start of the text
// would be noticed.
void AppTest::goWithCompileErrorSelectsTheStatement() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "x = 1\r\nRepeat 3\r\nForward 1, 2\r\n")->view();
    const QStringList shown = AnswerModals([&] { view.Go(); });
    QCOMPARE(shown.size(), 1);
    // The statement is selected once the application is idle.
    QTRY_COMPARE(view.textCursor().selectedText(), QStringLiteral("Forward 1, 2"));
    // The program is compiled before a RUN window is made, so an error at that point leaves none
    // behind.
    QVERIFY(RunFrame(s.frame()) == nullptr);
}

// The title names "Untitled2" because start-up has already used "Untitled1". A Halt without a
// message counts as an ordinary end; the endless loop is there to be stopped.
void AppTest::runTitlesFollowTheOutcome_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QString>("title");
    QTest::newRow("finished") << QByteArray("x = 1\r\n") << false << "<Untitled2> RUN Window - Ran";
    QTest::newRow("halted") << QByteArray("Halt\r\nx = 1\r\n") << false << "<Untitled2> RUN Window - Ran";
    QTest::newRow("stopped") << QByteArray("While 1\r\n\tx = 1\r\n") << true
                             << "<Untitled2> RUN Window - Stopped";
}

void AppTest::runTitlesFollowTheOutcome() {
    QFETCH(QByteArray, program);
    QFETCH(bool, stop);
    QFETCH(QString, title);
    Started s;
    SX_EditView& view = NewProgram(s.app, program.toStdString())->view();
    view.Go();
    SX_ChildFrameRun* run = RunFrame(s.frame());
    QVERIFY(run);
    // Accepts either state, since a short program may be over before the first look at it, and
    // waiting for "running" alone could then go on until the time is up.
    QTRY_VERIFY(run->view().RunInProgress() || run->windowTitle().endsWith(QLatin1String("Ran")));
    if (stop) {
        // Checked only for the endless program, which is sure to be running still; for the short
        // ones this title might already be gone.
        QCOMPARE(run->windowTitle(), QStringLiteral("<Untitled2> RUN Window - R u n n i n g"));
        // Brings the command states up to date before Stop is tested; triggering a disabled action
        // would do nothing.
        s.frame().UpdateCommands();
        QVERIFY(s.frame().action(SX_Command::Stop)->isEnabled());
        s.frame().action(SX_Command::Stop)->trigger();
    }
    QTRY_COMPARE_WITH_TIMEOUT(run->windowTitle(), title, kRunTimeoutMs);
    // The title can change before the application has finished with the run, so this is waited for
    // separately.
    QTRY_VERIFY(!s.app.RunInProgress());
    QVERIFY(!view.doc().running());
}

void AppTest::runtimeErrorDialogHighlightsTheStatement() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "x = 1\r\ny = nothing + 1\r\nz = 2\r\n")->view();
    const QString message = RunWithErrorDialog(s, view, SX_ERR_Dlg::kHighlight).message;
    QVERIFY2(message.contains(QLatin1String("nothing")), qPrintable(message));
    // A run that ends in an error gets the same title as one that finishes; "Stopped" is kept for
    // the user's Stop.
    QCOMPARE(RunFrame(s.frame())->windowTitle(), QStringLiteral("<Untitled2> RUN Window - Ran"));
    QTRY_COMPARE(view.textCursor().selectedText(), QStringLiteral("y = nothing + 1"));
}

// Halt with a text uses the same dialog class as a run-time error, so its answers, highlight or
// OK, are there too.
void AppTest::haltMessageShowsTheHaltDialog() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "Halt \"done\"\r\n")->view();
    const QString message = RunWithErrorDialog(s, view, SX_ERR_Dlg::kOk).message;
    QCOMPARE(message, QStringLiteral("done"));
    // "OK" asks for no highlight: the caret stays where it was.
    QVERIFY(!view.textCursor().hasSelection());
}

// Keeps an endless program running and tries to edit, to open a file, to quit and to close
// windows. All of it is refused until the run is stopped.
void AppTest::refusalsWhileAProgramRuns() {
    Started s;
    SX_ChildFrameEdit* edit = NewProgram(s.app, "While 1\r\n\tx = 1\r\n");
    const QString other = m_dir.filePath(QStringLiteral("other.SX"));
    QVERIFY(WriteBytes(other, "x = 1\r\n"));
    edit->view().Go();
    SX_ChildFrameRun* run = RunFrame(s.frame());
    // Waited for before the attempts, since the refusals depend on the run having started.
    QTRY_VERIFY(s.app.RunInProgress());
    // The edit commands are off in the program's own edit window too.
    s.frame().mdiArea()->setActiveSubWindow(edit);
    s.frame().UpdateCommands();
    QCOMPARE(s.frame().menuSet(), SX_MainFrame::MenuSet::Edit);
    // Commands that would change the text, open a file or quit are off. Find stays on, as it only
    // moves the selection.
    QVERIFY(!s.frame().action(SX_Command::AppExit)->isEnabled());
    QVERIFY(!s.frame().action(SX_Command::FileOpen)->isEnabled());
    QVERIFY(!s.frame().action(SX_Command::IndentRight)->isEnabled());
    QVERIFY(!s.frame().action(SX_Command::EditReplace)->isEnabled());
    QVERIFY(s.frame().action(SX_Command::EditFind)->isEnabled());

    // Three attempts made one after the other, giving three messages whose order tells which
    // attempt each belongs to.
    const QStringList shown = AnswerModals([&] {
        QTest::keyClick(&edit->view(), Qt::Key_A);
        s.app.OpenDocumentFile(other);
        s.frame().close();
    });
    QCOMPARE(shown.size(), 3);
    QVERIFY(
        shown[0].startsWith(QLatin1String("You cannot edit a program while another program is running.")));
    QVERIFY(
        shown[1].startsWith(QLatin1String("You cannot open a file while a Scribbix program is running;")));
    QVERIFY(
        shown[2].startsWith(QLatin1String("You cannot exit Scribbix while a Scribbix program is running.")));
    // Neither the edit frame nor the RUN frame closes meanwhile.
    edit->close();
    run->close();
    // Start-up's document, the endless program and its RUN window. The two close calls just before
    // this took none of them away.
    QCOMPARE(s.frame().mdiArea()->subWindowList().size(), 3);
    QVERIFY(s.frame().isVisible());

    run->view().Stop();
    // The run thread ends some time after the request, so the end is waited for before the text is
    // looked at and the application goes down.
    QTRY_VERIFY_WITH_TIMEOUT(!s.app.RunInProgress(), kRunTimeoutMs);
    // The "a" typed during the run did not get into the program.
    QCOMPARE(edit->doc().Text(), std::string("While 1\r\n\tx = 1\r\n"));
}

// Follows one pause: the Debug statement stops the program, the edit window shows where, and
// Continue lets it run to its end.
void AppTest::debugStatementPausesUntilContinue() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "x = 1\r\nDebug\r\ny = 2\r\nz = 3\r\n")->view();
    view.Go();
    SX_RunView& run = RunFrame(s.frame())->view();
    QTRY_VERIFY_WITH_TIMEOUT(run.CanContinue(), kRunTimeoutMs);
    // The Debug statement is shown while the program waits.
    QTRY_COMPARE(view.textCursor().selectedText(), QStringLiteral("Debug"));
    // A paused program still counts as running in the title; the pause shows elsewhere, as the
    // inspector test checks.
    QCOMPARE(RunFrame(s.frame())->windowTitle(), QStringLiteral("<Untitled2> RUN Window - R u n n i n g"));
    run.Continue();
    QTRY_COMPARE_WITH_TIMEOUT(RunFrame(s.frame())->windowTitle(),
                              QStringLiteral("<Untitled2> RUN Window - Ran"), kRunTimeoutMs);
}

// Opens the Expression Evaluator with [source]; answers the value it shows.
QString EvaluateWith(Started& s, const QString& source) {
    // Stays empty when the evaluator does not open, so the caller's comparison fails and does not
    // hang.
    QString value;
    AnswerModals([&] { s.frame().action(SX_Command::Evaluate)->trigger(); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("source"));
                     // Recognises the evaluator by its "source" field and leaves other dialogs
                     // alone.
                     if (!edit) return;
                     edit->setText(source);
                     // Read directly after the text is set: the evaluator works the value out as
                     // its source changes and needs no button for it.
                     value = dialog.findChild<QLabel*>(QStringLiteral("value"))->text();
                     dialog.accept();
                 });
    return value;
}

// Follows the evaluator through four states: no run, paused inside a function, running, and
// stopped.
void AppTest::evaluateFollowsTheRun() {
    Started s;
    QVERIFY(s.frame().action(SX_Command::Evaluate)->isEnabled());
    QCOMPARE(EvaluateWith(s, QStringLiteral("1+2*3")), QStringLiteral("7"));
    // The call passes x[1] + 1, that is 2 + 1, so n is 3 inside f. The loop after Debug keeps the
    // program busy once it is continued, which gives time to see the command switched off.
    SX_EditView& view =
        NewProgram(s.app,
                   "Function f(n)\r\n  Debug\r\n  While 1\r\n    n = n\r\nx = [1, 2]\r\nf(x[1] + 1)\r\n")
            ->view();
    view.Go();
    SX_RunView& run = RunFrame(s.frame())->view();
    QTRY_VERIFY_WITH_TIMEOUT(run.CanContinue(), kRunTimeoutMs);
    // The last edit window is the program's own; the command's state is checked from there and not
    // from the RUN window.
    s.frame().mdiArea()->setActiveSubWindow(s.frame().editFrames().back());
    s.frame().UpdateCommands();
    QVERIFY2(s.frame().action(SX_Command::Evaluate)->isEnabled(), "a paused program can be inspected");
    // Reads the local n and the global x in one expression, so both scopes have to be in reach of
    // the paused call.
    QCOMPARE(EvaluateWith(s, QStringLiteral("[n, x]")), QStringLiteral("[3, [1, 2]]"));
    run.Continue();
    QTRY_VERIFY(!run.CanContinue());
    s.frame().UpdateCommands();
    QVERIFY2(!s.frame().action(SX_Command::Evaluate)->isEnabled(), "not while the program runs");
    run.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    s.frame().mdiArea()->setActiveSubWindow(s.frame().editFrames().back());
    s.frame().UpdateCommands();
    QTRY_VERIFY(s.frame().action(SX_Command::Evaluate)->isEnabled());
    // After the stop the globals of the last run can still be read, though f and its n are gone.
    QCOMPARE(EvaluateWith(s, QStringLiteral("x")), QStringLiteral("[1, 2]"));
}

// Checks the line number margin, the caret's place in the status bar and the marked line, then
// switches the margin off and on.
void AppTest::lineNumbersAndCaretPosition() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "x = 1\r\ny = 22\r\n")->view();
    auto* gutter = view.findChild<QWidget*>(QStringLiteral("lineNumbers"));
    QVERIFY(gutter);
    QVERIFY(gutter->isVisible());
    QVERIFY(gutter->width() > 0);
    // The text area starts to the right of the margin, so the numbers do not cover the first
    // characters.
    QVERIFY(view.viewport()->x() >= gutter->width());
    QTextCursor cursor(view.document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    view.setTextCursor(cursor);
    s.frame().UpdateCommands();
    QCOMPARE(s.frame().findChild<QLabel*>(QStringLiteral("caret"))->text(), QStringLiteral("Ln 2, Col 5"));
    QVERIFY(!view.extraSelections().isEmpty());
    // The first extra selection marks the caret's line, whose block number counts from zero. The
    // full-width property makes it reach across the view and not just under the text.
    QCOMPARE(view.extraSelections().front().cursor.blockNumber(), 1);
    QVERIFY(view.extraSelections().front().format.property(QTextFormat::FullWidthSelection).toBool());

    QAction* lineNumbers = s.frame().action(SX_Command::LineNumbers);
    QVERIFY(lineNumbers->isChecked());
    lineNumbers->trigger();
    QVERIFY(!lineNumbers->isChecked());
    QVERIFY(!gutter->isVisible());
    QCOMPARE(s.app.settings().value(QStringLiteral("Settings/lineNumbers")), QVariant(false));
    // With the margin hidden its room is given back, and only the frame's own border is left.
    QCOMPARE(view.viewport()->x(), view.frameWidth());
    QVERIFY2(!NewProgram(s.app, "")->view().findChild<QWidget*>(QStringLiteral("lineNumbers"))->isVisible(),
             "new windows follow the setting");
    // Switched on again, which also leaves the stored setting as later sessions should find it.
    lineNumbers->trigger();
    QVERIFY(gutter->isVisible());
    QCOMPARE(s.app.settings().value(QStringLiteral("Settings/lineNumbers")), QVariant(true));
    // Showing and hiding the margin concerns the view alone; a step on the undo stack would mean
    // that the document had been touched.
    QVERIFY2(view.document()->isUndoAvailable() == false, "the text and its undo steps are untouched");
}

// Puts the speed control at [pace] as the user would, through its box on the Go/Debug toolbar.
void ChoosePace(Started& s, RunPace pace) {
    auto* box = s.frame().findChild<QComboBox*>(QStringLiteral("runPace"));
    QVERIFY(box);
    // Setting the index from code does not send activated(), which Qt keeps for a choice made by
    // the user, so the next line sends it. The index serves as the pace, so the box lists the
    // paces in the order of the enumeration.
    box->setCurrentIndex(int(pace));
    emit box->activated(int(pace));
    QCOMPARE(s.app.runPace(), pace);
}

// Collects the lines the view marks during a slow run and compares the whole sequence, not just
// the last one.
void AppTest::slowRunHighlightsEachStatementInOrder() {
    Started s;
    ChoosePace(s, RunPace::Slow);
    QVERIFY(s.frame().action(SX_Command::PaceSlow)->isChecked());
    SX_EditView& view = NewProgram(s.app, "Repeat 2\r\n  a = 1\r\n  b = a + 1\r\n  c = b + 1\r\n")->view();
    QList<int> lines;
    connect(&view, &SX_EditView::runningLineChanged, &view, [&](int line) {
        if (line > 0) lines.append(line);
    });
    const QTextCursor caret = view.textCursor();
    view.Go();
    // Looks in while the run is under way: two lines have been told and five are still to come at
    // the slow pace.
    QTRY_COMPARE_WITH_TIMEOUT(lines.size(), 2, kRunTimeoutMs);
    // The running statement is marked with an extra selection, so the user's caret stays where it
    // was.
    QCOMPARE(view.textCursor(), caret);
    QVERIFY2(view.extraSelections().size() == 2, "the caret's line and the running statement");
    QVERIFY(view.extraSelections().back().format.property(QTextFormat::FullWidthSelection).toBool());
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    // The Repeat line is told once, then its three statements in each of the two rounds: 1, then
    // 2, 3, 4 and 2, 3, 4 again.
    QCOMPARE(lines, (QList<int>{1, 2, 3, 4, 2, 3, 4}));
    QCOMPARE(view.runningLine(), 0);
    // Leaves the pace at full speed, as the other tests count on their programs ending quickly.
    ChoosePace(s, RunPace::Full);
}

// The rows of [tree] with their children, one line each, children indented.
QStringList TreeLines(QTreeWidget& tree) {
    QStringList out;
    // A std::function, because the lambda calls itself for the children. Two spaces are added per
    // level, so the lines show the nesting as well as the texts.
    std::function<void(QTreeWidgetItem*, const QString&)> add = [&](QTreeWidgetItem* item,
                                                                    const QString& indent) {
        QStringList columns;
        // Empty columns are left out, so an item with a name and no value gives the name alone,
        // without a trailing separator.
        for (int c = 0; c < tree.columnCount(); ++c)
            if (!item->text(c).isEmpty()) columns.append(item->text(c));
        out.append(indent + columns.join(QStringLiteral(" | ")));
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), indent + QStringLiteral("  "));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        add(tree.topLevelItem(i), QString());
    return out;
}

// Stops inside a function called by another one and compares the panes of the inspector line by
// line, then lets the program end and compares again.
void AppTest::inspectorShowsAProgramPausedTwoCallsDeep() {
    Started s;
    SX_Inspector& inspector = s.frame().inspector();
    QVERIFY(!inspector.isVisible());
    // The starred parameters are passed by reference and xs by value. So u leads to t and on to
    // total, while xs is a copy of items.
    SX_EditView& view = NewProgram(s.app, "total = 5\r\n"
                                          "items = [1, [2]]\r\n"
                                          "Function outer(*t, xs)\r\n"
                                          "  Local k = 2\r\n"
                                          "  inner(t, xs[1])\r\n"
                                          "Function inner(*u, *e)\r\n"
                                          "  Forward 10\r\n"
                                          "  Debug\r\n"
                                          "  u = u + 1\r\n"
                                          "outer(total, items)\r\n")
                            ->view();
    view.Go();
    SX_RunView& run = RunFrame(s.frame())->view();
    QTRY_VERIFY_WITH_TIMEOUT(run.CanContinue(), kRunTimeoutMs);
    // The test does not open the inspector; the pause does.
    QTRY_VERIFY2(inspector.isVisible(), "shown by the first pause");
    QTRY_COMPARE(s.frame().statusText(), QStringLiteral("Paused at line 9"));
    s.frame().UpdateCommands();
    QAction* pause = s.frame().action(SX_Command::Pause);
    QVERIFY2(pause->isChecked() && pause->isEnabled(), "Pause shows as pressed");
    QCOMPARE(RunFrame(s.frame())->windowTitle(), QStringLiteral("<Untitled2> RUN Window - R u n n i n g"));
    QTRY_COMPARE(inspector.findChild<QLabel*>(QStringLiteral("state"))->text(),
                 QStringLiteral("Paused at line 9"));
    // Globals first, then the calls from the innermost outwards. The arrow names what a reference
    // stands for in its caller: e is xs[1] in outer. The copy xs and the local k have none.
    QCOMPARE(TreeLines(*inspector.variables()),
             (QStringList{"Globals", "  items | [1, [2]]", "    [0] | 1", "    [1] | [2]", "      [0] | 2",
                          "  total | 5", "inner", QStringLiteral("  u | 5  \u2192 t in outer"),
                          QStringLiteral("  e | [2]  \u2192 xs[1] in outer"), "    [0] | 2", "outer",
                          QStringLiteral("  t | 5  \u2192 total"), "  xs | [1, [2]]", "    [0] | 1",
                          "    [1] | [2]", "      [0] | 2", "  k | 2"}));
    QCOMPARE(TreeLines(*inspector.calls()), (QStringList{"inner | line 5", "outer | line 10"}));
    const QStringList pens = TreeLines(*inspector.pens());
    QCOMPARE(pens.size(), 1);
    // Forward 10 has moved the pen from the middle to 10, 0, so the pane shows the state at the
    // pause and not the one at the start.
    QVERIFY2(pens[0].startsWith(QStringLiteral(": | 10, 0 | 0 | 0, 0, 0 | 1 | down")), qPrintable(pens[0]));

    // A call's line, double-clicked, is selected in the edit window.
    QTRY_COMPARE(view.textCursor().selectedText(), QStringLiteral("Debug"));
    // Row 1 is the outer call. Its line differs from the place of the pause, so a selection that
    // had not moved would be noticed.
    QTreeWidgetItem* outerCall = inspector.calls()->topLevelItem(1);
    emit inspector.calls()->itemDoubleClicked(outerCall, 0);
    QTRY_COMPARE(view.textCursor().selectedText(), QStringLiteral("outer(total, items)"));

    // Pressed again, Pause lets the program go on; at the end the last scope is shown.
    pause->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    QTRY_VERIFY(
        inspector.findChild<QLabel*>(QStringLiteral("state"))->text().startsWith(QStringLiteral("After")));
    // total is 6: the addition to u after the pause went through both references into the global.
    // The entries of inner and outer are gone, as their calls have returned.
    QCOMPARE(TreeLines(*inspector.variables()),
             (QStringList{"Globals", "  items | [1, [2]]", "    [0] | 1", "    [1] | [2]", "      [0] | 2",
                          "  total | 6"}));
    QVERIFY(inspector.calls()->topLevelItemCount() == 0);
    s.frame().UpdateCommands();
    QVERIFY(!pause->isChecked());
    // The pause message is cleared and does not stay behind after the end.
    QCOMPARE(s.frame().statusText(), QString());
}

// The characters the items of [tree] hold in their texts and tips.
qsizetype TreeCharacters(QTreeWidget& tree) {
    qsizetype total = 0;
    // Tool tips are counted with the texts, since a full value hidden in a tip would take as much
    // memory as one in a column.
    std::function<void(QTreeWidgetItem*)> add = [&](QTreeWidgetItem* item) {
        for (int c = 0; c < tree.columnCount(); ++c)
            total += item->text(c).size() + item->toolTip(c).size();
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        add(tree.topLevelItem(i));
    return total;
}

// Fills a list and a string, runs out of memory on purpose, and checks that the inspector shows
// the result in previews and pages.
void AppTest::inspectorShowsBigValuesOfARunawayRunInPages() {
    Started s;
    s.app.setMemoryLimitMB(64);
    // The list has 2 elements and doubles 16 times: 2 x 65,536 = 131,072. Forty doublings of the
    // string would need more than two million million characters, so the 64 MB limit ends the run
    // long before that.
    SX_EditView& view = NewProgram(s.app, "l = [1, \"x\"]\r\nRepeat 16\r\n  l = l . l\r\n"
                                          "s = \"ab\"\r\nRepeat 40\r\n  s = s . s\r\n")
                            ->view();
    const QString message = RunWithErrorDialog(s, view, SX_ERR_Dlg::kOk).message;
    QVERIFY2(message.startsWith(QLatin1String("Scribbix ran out of memory.")), qPrintable(message));
    SX_Inspector& inspector = s.frame().inspector();
    QTRY_VERIFY(
        inspector.findChild<QLabel*>(QStringLiteral("state"))->text().startsWith(QStringLiteral("After")));
    QTreeWidget& tree = *inspector.variables();
    // Previews and first pages only: s holds megabytes.
    QVERIFY2(TreeCharacters(tree) < 200000, qPrintable(QString::number(TreeCharacters(tree))));
    QTreeWidgetItem* globals = tree.topLevelItem(0);
    // Just the two globals, the list first and the string second; the lines below rely on that
    // order.
    QCOMPARE(globals->childCount(), 2);
    QTreeWidgetItem* l = globals->child(0);
    QTreeWidgetItem* text = globals->child(1);
    QVERIFY2(l->text(1).startsWith(QLatin1String("[1, \"x\", 1, ")), qPrintable(l->text(1)));
    QVERIFY2(l->text(1).endsWith(QLatin1String("... (131072 elements)")), qPrintable(l->text(1)));
    QVERIFY2(text->text(1).startsWith(QLatin1String("\"ababab")), qPrintable(text->text(1)));
    QVERIFY2(text->text(1).endsWith(QLatin1String(" characters)")), qPrintable(text->text(1)));
    // The preview stays short however long the string is; its length is told at the end in words.
    QVERIFY(text->text(1).size() < 400);

    // A page of elements, then "... more", which gives the next page when activated.
    QCOMPARE(l->childCount(), kInspectElements + 1);
    // Index 199 is the last of the first page, which holds 200 elements.
    QCOMPARE(l->child(199)->text(0), QStringLiteral("[199]"));
    QTreeWidgetItem* more = l->child(kInspectElements);
    // What is left after the first page: 131,072 - 200 = 130,872.
    QCOMPARE(more->text(1), QStringLiteral("130872 more"));
    // Sends the signal that a user's activation would. The entry gives way to the next page and a
    // new "more" entry, so the test fetches its items by index again afterwards.
    emit tree.itemActivated(more, 0);
    QCOMPARE(l->childCount(), 2 * kInspectElements + 1);
    // The list repeats 1, "x", so even indexes hold 1 and odd ones "x". Indexes 200 and 399 are
    // the two ends of the second page.
    QCOMPARE(l->child(200)->text(0) + u' ' + l->child(200)->text(1), QStringLiteral("[200] 1"));
    QCOMPARE(l->child(399)->text(0) + u' ' + l->child(399)->text(1), QStringLiteral("[399] \"x\""));
    // Two pages have been shown by now: 131,072 - 400 = 130,672.
    QCOMPARE(l->child(400)->text(1), QStringLiteral("130672 more"));

    // The string comes in pieces of a hundred characters.
    QCOMPARE(text->child(1)->text(0), QStringLiteral("100..199"));
    // A hundred characters starting at an even place in "abab..." are fifty times "ab", shown in
    // quotes.
    QCOMPARE(text->child(1)->text(1), u'"' + QStringLiteral("ab").repeated(50) + u'"');
    emit tree.itemActivated(text->child(kInspectElements), 0);
    // The first 200 pieces cover 0 to 19,999, so the first one of the next page begins at 200 x
    // 100 = 20,000.
    QCOMPARE(text->child(200)->text(0), QStringLiteral("20000..20099"));
    QVERIFY2(TreeCharacters(tree) < 300000, qPrintable(QString::number(TreeCharacters(tree))));
    // The limit is written to the settings, so it is put back here for the applications that
    // follow.
    s.app.setMemoryLimitMB(0);
}

// At the step pace the program stops before each of its two statements without a Debug in its
// text.
void AppTest::stepByStepPausesAtEveryStatement() {
    Started s;
    ChoosePace(s, RunPace::Step);
    SX_EditView& view = NewProgram(s.app, "x = 1\r\ny = x + 1\r\n")->view();
    view.Go();
    SX_RunView& run = RunFrame(s.frame())->view();
    auto* state = s.frame().inspector().findChild<QLabel*>(QStringLiteral("state"));
    for (const QString& where : {QStringLiteral("Paused at line 1"), QStringLiteral("Paused at line 2")}) {
        // Comes round once per statement. The texts are waited for as well, because they may be
        // set a little later than the run starts to wait.
        QTRY_VERIFY_WITH_TIMEOUT(run.CanContinue(), kRunTimeoutMs);
        QTRY_COMPARE(state->text(), where);
        QTRY_COMPARE(s.frame().statusText(), where);
        // Takes one step only; the pace makes the program stop again at the following statement.
        run.Continue();
    }
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    QCOMPARE(TreeLines(*s.frame().inspector().variables()), (QStringList{"Globals", "  x | 1", "  y | 2"}));
    ChoosePace(s, RunPace::Full);
}

// Opens an example from the menu and checks that the user gets an untitled copy, with the file on
// disk left as it was.
void AppTest::examplesOpenAsUntitledDocuments() {
    Started s;
    auto* examples = s.frame().findChild<QMenu*>(QStringLiteral("examples"));
    QVERIFY(examples);
    // The entries are filled in when the menu is about to open. Sending the signal gets them
    // without a menu popping up.
    emit examples->aboutToShow();
    QStringList names;
    for (QAction* a : examples->actions())
        names.append(a->text());
    QVERIFY2(names.contains(QStringLiteral("hello")), qPrintable(names.join(u',')));
    QVERIFY(names.contains(QStringLiteral("bouncing_ball")));
    const QString path =
        QDir(QStringLiteral(SX_TEST_SOURCE_DIR "/examples")).filePath(QStringLiteral("hello.SX"));
    // Taken before the example is opened, to compare with the file afterwards.
    const QByteArray before = ReadBytes(path);
    examples->actions()[names.indexOf(QStringLiteral("hello"))]->trigger();
    SX_ChildFrameEdit* frame = s.frame().activeEditFrame();
    QVERIFY(frame);
    // Without a path a later Save has to ask for a name and cannot land on the example file. The
    // title still tells where the text came from.
    QVERIFY(!frame->doc().hasPath());
    QCOMPARE(frame->windowTitle(), QStringLiteral("hello (example)"));
    QVERIFY(frame->doc().Text().find("Hello from Scribbix!") != std::string::npos);
    QVERIFY(!frame->doc().isModified());
    QVERIFY(!frame->doc().readOnly());
    QCOMPARE(ReadBytes(path), before);
}

// SX_Help's "Open in editor": SX --example PROGRAM opens a copy, with nothing else beside it;
// Save asks for a name and never writes the help folder's program.
void AppTest::exampleOptionOpensANewUntitledProgram() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Repeat_1.SX"));
    // Written with plain line feeds, which is why the comparison further down turns the document's
    // line ends back.
    const QByteArray program = "// Ten circles\nRepeat r, 10, 100, 10\n  Circle r\n";
    QVERIFY(WriteBytes(path, program.toStdString()));
    Started s({QStringLiteral("--example"), path});
    QVERIFY(s.ok);
    // The example takes the place of the empty document that a start without files would make.
    QCOMPARE(s.frame().editFrames().size(), size_t(1));
    SX_ChildFrameEdit* frame = s.frame().activeEditFrame();
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), QStringLiteral("Repeat_1 (example)"));
    QVERIFY(!frame->doc().hasPath());
    QVERIFY(!frame->doc().isModified());
    QCOMPARE(QByteArray::fromStdString(frame->doc().Text()).replace("\r\n", "\n"), program);
    bool asked = false;
    // The document has no path, so even a plain save brings up the file dialog. Turned down there,
    // the save reports false.
    AnswerModals([&] { QVERIFY(!s.app.SaveDocument(*frame, false)); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                         asked = true;
                         files->reject();
                     }
                 });
    QVERIFY(asked);
    QCOMPARE(ReadBytes(path), program);
}

// Reads the list of windows from the Window menu, chooses the first and reads the list again.
void AppTest::windowMenuListsTheOpenWindows() {
    Started s;
    NewProgram(s.app, "x = 1\r\n");
    QMenu* window = nullptr;
    for (QAction* a : s.frame().menuBar()->actions())
        if (a->text() == u"&Window") window = a->menu();
    QVERIFY(window);
    // The entries, as the menu shows them when it opens; the checked one is marked "*".
    auto entries = [&] {
        emit window->aboutToShow();
        QStringList texts;
        // Entries for windows carry the object name "window"; the menu's other commands and the
        // separators are passed over.
        for (QAction* a : window->actions())
            if (a->objectName() == u"window" && !a->isSeparator())
                texts.append(a->text() + (a->isChecked() ? QStringLiteral("*") : QString()));
        return texts;
    };
    // The number serves as the access key, and the mark is on the second entry because a new
    // program becomes the active window.
    QCOMPARE(entries(), (QStringList{"&1 Untitled1", "&2 Untitled2*"}));
    // Chosen by its text, as a user would pick it, and not by its place in the menu.
    for (QAction* a : window->actions())
        if (a->text() == u"&1 Untitled1") a->trigger();
    QCOMPARE(s.frame().activeEditFrame()->doc().title(), QStringLiteral("Untitled1"));
    QCOMPARE(entries(), (QStringList{"&1 Untitled1*", "&2 Untitled2"}));
}

// Runs [program] in a new window, answering its own dialogs with [answer]; the Halt message the
// program ends with.
QString HaltMessageOf(Started& s, std::string_view program, const std::function<void(QDialog&)>& answer) {
    SX_EditView& view = NewProgram(s.app, program)->view();
    QString message;
    GoAnsweringModals(s, view, [&](QDialog& dialog) {
        // Looked at before [answer] is called, so the callers' handlers deal only with the
        // program's own dialogs. Should the run fail, the error's text would be returned and the
        // caller's comparison would show it.
        if (auto* halt = qobject_cast<SX_ERR_Dlg*>(&dialog)) {
            message = halt->findChild<QLabel*>(QStringLiteral("message"))->text();
            halt->okButton()->click();
            return;
        }
        answer(dialog);
    });
    return message;
}

// Fills in a form as a user would and lets the program join the answers, so the final message
// shows that both fields arrived and in the right order.
void AppTest::formAnswersComeFromItsDialog() {
    Started s;
    QString caption;
    const QString message = HaltMessageOf(
        s, "r = form(\"Name\", [\"First\", \"Last\"])\r\nHalt r[0] . \" \" . r[1]\r\n", [&](QDialog& dialog) {
            auto* form = qobject_cast<SX_ASK_Dlg*>(&dialog);
            if (!form) return;
            caption = form->windowTitle();
            form->field(0)->setText(QStringLiteral("Ann"));
            form->field(1)->setText(QStringLiteral("Lee"));
            // Accepting the form hands the texts back to the waiting program, which then goes on
            // to its Halt.
            form->accept();
        });
    QCOMPARE(caption, QStringLiteral("Name"));
    QCOMPARE(message, QStringLiteral("Ann Lee"));
}

// The brackets in the program make the empty answer visible: a cancelled dialog gives "[]", and a
// run broken off would give another message or none.
void AppTest::getFileNameCancelledGivesEmptyText() {
    Started s;
    QString caption;
    const QString message =
        HaltMessageOf(s, "Halt \"[\" . getFileName(\"Pick one\", 1) . \"]\"\r\n", [&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                caption = files->windowTitle();
                files->reject();
            }
        });
    QCOMPARE(caption, QStringLiteral("Pick one"));
    QCOMPARE(message, QStringLiteral("[]"));
}

// Makes one program run out of memory and then runs a second in the same application, to show that
// the failure ends the run and not the environment.
void AppTest::outOfMemoryEndsTheRunAndTheNextRunsNormally() {
    Started s;
    s.app.setMemoryLimitMB(64);
    // The limit is stored as well as applied, which is why the test sets it back at its end.
    QCOMPARE(s.app.settings().value(QStringLiteral("Settings/memMB")).toInt(), 64);
    SX_EditView& view = NewProgram(s.app, "s = \"ab\"\r\nRepeat 40\r\n  s = s . s\r\n")->view();
    const QString message = RunWithErrorDialog(s, view, SX_ERR_Dlg::kHighlight).message;
    QVERIFY2(message.startsWith(QLatin1String("Scribbix ran out of memory.")), qPrintable(message));
    // The statement is indented in its loop, and trimmed keeps the comparison independent of
    // whether the spaces are selected too.
    QTRY_COMPARE(view.textCursor().selectedText().trimmed(), QStringLiteral("s = s . s"));
    // The next run, in the same environment, is not affected.
    SX_EditView& next = NewProgram(s.app, "x = \"ab\" . \"cd\"\r\nHalt x\r\n")->view();
    QString halt;
    AnswerModals(
        [&] {
            next.Go();
            // Waits for the message itself, which the handler fills in when the Halt dialog comes
            // up.
            QTRY_VERIFY_WITH_TIMEOUT(halt.size() > 0, kRunTimeoutMs);
        },
        QMessageBox::NoButton,
        [&](QDialog& dialog) {
            if (auto* box = qobject_cast<SX_ERR_Dlg*>(&dialog)) {
                halt = box->findChild<QLabel*>(QStringLiteral("message"))->text();
                box->okButton()->click();
            }
        });
    QCOMPARE(halt, QStringLiteral("abcd"));
    s.app.setMemoryLimitMB(0);
}

// Stops a program that waits for a form to be answered. The Halt after the form is there to show
// if the program went on.
void AppTest::stopClosesTheDialogTheRunWaitsOn() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "r = form(\"Name\", [\"First\"])\r\nHalt \"answered\"\r\n")->view();
    bool stopped = false;
    GoAnsweringModals(s, view, [&](QDialog& dialog) {
        // The key is sent once, even if the handler is called again for the same dialog while it
        // is closing.
        if (stopped || !qobject_cast<SX_ASK_Dlg*>(&dialog)) return;
        stopped = true;
        // The key of Stop, pressed while the dialog is up: the frame's shortcuts are blocked.
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Pause, Qt::ControlModifier);
    });
    QVERIFY(stopped);
    // The title proves that the run was stopped: had the form been taken as answered, the program
    // would have gone on and ended as "Ran".
    QVERIFY(RunFrame(s.frame())->windowTitle().endsWith(QLatin1String("Stopped")));
    QVERIFY(!QApplication::activeModalWidget());
}

// Runs a program, changes its text, and runs it again from the RUN window, which is expected to
// use the older version.
void AppTest::rerunRunsTheProgramOfTheLastGo() {
    Started s;
    QStringList halts;
    // Shared by both runs, so [halts] holds their messages in order.
    const auto answer = [&](QDialog& dialog) {
        if (auto* halt = qobject_cast<SX_ERR_Dlg*>(&dialog)) {
            halts.append(halt->findChild<QLabel*>(QStringLiteral("message"))->text());
            halt->okButton()->click();
        }
    };
    SX_ChildFrameEdit* edit = NewProgram(s.app, "Halt \"first\"\r\n");
    AnswerModals(
        [&] {
            edit->view().Go();
            QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
        },
        QMessageBox::NoButton, answer);
    // The source changes; Go (Rerun) runs what was compiled at the last Go all the same.
    edit->doc().SetText("Halt \"second\"\r\n");
    SX_ChildFrameRun* run = RunFrame(s.frame());
    // Rerun belongs to the RUN window's commands, so that window has to be the active one.
    s.frame().mdiArea()->setActiveSubWindow(run);
    QTRY_VERIFY(run->view().CanRerun());
    s.frame().UpdateCommands();
    AnswerModals(
        [&] {
            s.frame().action(SX_Command::Rerun)->trigger();
            // RunEnded is still true from the first run, so on its own it could be met before the
            // second has begun. The second message shows that it has really run.
            QTRY_VERIFY_WITH_TIMEOUT(halts.size() == 2 && RunEnded(s.frame()), kRunTimeoutMs);
        },
        QMessageBox::NoButton, answer);
    QCOMPARE(halts, (QStringList{QStringLiteral("first"), QStringLiteral("first")}));
}

void AppTest::rerunBringsAFrameLeftOutsideBackFirst() {
    Started s;
    SX_ChildFrameEdit* edit = NewProgram(s.app, "Forward 10\r\n");
    edit->view().Go();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    SX_ChildFrameRun* run = RunFrame(s.frame());
    // Dragged half out of the main window's free area to the left and up.
    run->move(-run->width() / 2, -run->height() / 2);
    s.frame().mdiArea()->setActiveSubWindow(run);
    QTRY_VERIFY(run->view().CanRerun());
    s.frame().UpdateCommands();
    s.frame().action(SX_Command::Rerun)->trigger();
    // The first run has already ended, so it is the position that shows Rerun has done its work.
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()) && run->x() == 0 && run->y() == 0, kRunTimeoutMs);
    // FitRect returns a rectangle unchanged when it already lies within the free area.
    QCOMPARE(run->geometry(), s.frame().FitRect(run->geometry()));
}

// Compares the pixels of the normal and the disabled icon, as a test for two different images
// would also pass with a merely paler one.
void AppTest::disabledButtonsShowTheirGreyImage() {
    Started s;
    QAction* go = s.frame().action(SX_Command::Go);
    const QImage normal = go->icon().pixmap(16, QIcon::Normal).toImage();
    const QImage disabled = go->icon().pixmap(16, QIcon::Disabled).toImage();
    QVERIFY(normal != disabled);
    // The enabled triangle is green; its disabled image has no colour at all.
    bool green = false, grey = true;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QColor n = normal.pixelColor(x, y), d = disabled.pixelColor(x, y);
            // The margin of 40 keeps greys and near greys from counting as green.
            green |= n.alpha() > 0 && n.green() > n.red() + 40;
            // Transparent pixels are passed over, as their colour is not seen. For the rest, equal
            // red, green and blue means grey.
            grey &= d.alpha() == 0 || (d.red() == d.green() && d.green() == d.blue());
        }
    QVERIFY(green);
    QVERIFY(grey);
    // High-density screens get an image drawn at their size, not a scaled one.
    QCOMPARE(go->icon().pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
}

// Tells apart two ways of enlarging a RUN window: dragging keeps the old drawing, maximising runs
// the program again.
void AppTest::runWindowGrownBeyondItsDrawing() {
    Started s;
    // Room around the first RUN window to grow into.
    s.frame().resize(1400, 1000);
    // The free area follows the frame's new size with the layout, so the test waits for it before
    // a RUN window is placed there.
    QTRY_VERIFY(s.frame().usableArea().width() > 1200);
    NewProgram(s.app, "Forward 10\r\n")->view().Go();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    SX_ChildFrameRun* run = RunFrame(s.frame());
    SX_RunView& view = run->view();
    // Read afresh at each call, because a new run may replace the canvas. The canvas has a size
    // type of its own, turned into QSize here for comparing with the view.
    const auto canvasSize = [&] { return QSize(view.canvas()->size().width, view.canvas()->size().height); };
    const QSize drawn = canvasSize();
    QCOMPARE(drawn, view.size());

    // Dragged larger: the old drawing is shown on the margin, and nothing runs.
    run->resize(run->size() + QSize(40, 30));
    QTRY_VERIFY(run->windowTitle().contains(QLatin1String("Resizing")));
    // Takes the last word of the title without its final character and reads it as a number; a
    // last word of "112%" would give 112. A window made larger has to show more than 100.
    const qsizetype at = run->windowTitle().lastIndexOf(u' ');
    QVERIFY2(run->windowTitle().mid(at + 1).chopped(1).toInt() > 100, qPrintable(run->windowTitle()));
    // Same size as before: the window has grown, but the drawing has not been made again.
    QCOMPARE(canvasSize(), drawn);
    QVERIFY(!view.RunInProgress());

    // Maximised: the program runs again at the new size.
    run->showMaximized();
    // The end of the first run still counts as ended, so the canvas size is part of the condition:
    // it matches the view only after the new run.
    QTRY_VERIFY_WITH_TIMEOUT(canvasSize() == view.size() && RunEnded(s.frame()), kRunTimeoutMs);
    // Wider by more than the 40 of the drag, so the size is the one from maximising.
    QVERIFY(canvasSize().width() > drawn.width() + 40);
}

namespace {

// Looks for the visible one, since a Find dialog that Replace has taken over from stays on as a
// hidden child of the frame. Gives null when none is shown.
SX_FindDialog* ShownFindDialog(SX_MainFrame& frame) {
    for (SX_FindDialog* dialog : frame.findChildren<SX_FindDialog*>())
        if (dialog->isVisible()) return dialog;
    return nullptr;
}

} // namespace

// Works through Find, Find Next, Replace, undo and a read-only document on one text, each step
// starting from the selection the last one left.
void AppTest::findAndReplaceDialogs() {
    Started s;
    SX_ChildFrameEdit* frame = NewProgram(s.app, "Forward 10\r\nforward 20\r\n");
    SX_EditView& view = frame->view();
    view.setTextCursor(QTextCursor(view.document()));
    s.frame().UpdateCommands();

    // Find: not modal; the edit view stays the one searched while the dialog has the focus.
    s.frame().action(SX_Command::EditFind)->trigger();
    SX_FindDialog* find = ShownFindDialog(s.frame());
    QVERIFY(find);
    QVERIFY(!find->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    // Typed in capitals on purpose: it is expected to find both "Forward" and "forward", so the
    // search takes no notice of case.
    QTest::keyClicks(find->findChild<QLineEdit*>(QStringLiteral("what")), QStringLiteral("FORWARD"));
    QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("findNext")), Qt::LeftButton);
    QCOMPARE(view.textCursor().selectionStart(), 0);
    // Find Next repeats the dialog's search.
    s.frame().action(SX_Command::EditFindNext)->trigger();
    // "Forward 10" has 10 characters and the line break counts as one position in the document,
    // although the saved text has two there.
    QCOMPARE(view.textCursor().selectionStart(), 11);
    QCOMPARE(view.textCursor().selectedText(), QStringLiteral("forward"));

    // Replace takes the place of Find, starting with the selection.
    s.frame().action(SX_Command::EditReplace)->trigger();
    SX_FindDialog* replace = ShownFindDialog(s.frame());
    // A dialog of its own and not the Find dialog switched over; the first one is hidden.
    QVERIFY(replace && replace != find);
    QVERIFY(!find->isVisible());
    // Filled with the selected text in its own spelling and not with the "FORWARD" typed before.
    QCOMPARE(replace->findChild<QLineEdit*>(QStringLiteral("what"))->text(), QStringLiteral("forward"));
    replace->findChild<QLineEdit*>(QStringLiteral("with"))->setText(QStringLiteral("Fd"));
    QTest::mouseClick(replace->findChild<QPushButton*>(QStringLiteral("replaceAll")), Qt::LeftButton);
    QCOMPARE(frame->doc().Text(), std::string("Fd 10\r\nFd 20\r\n"));
    s.frame().UpdateCommands();
    // A single undo brings both places back, so Replace All makes one undo step.
    s.frame().action(SX_Command::EditUndo)->trigger();
    QCOMPARE(frame->doc().Text(), std::string("Forward 10\r\nforward 20\r\n"));

    // A read-only document: Replace is off in the menu, and the open dialog is refused.
    frame->doc().setReadOnly(true);
    s.frame().UpdateCommands();
    QVERIFY(!s.frame().action(SX_Command::EditReplace)->isEnabled());
    QVERIFY(s.frame().action(SX_Command::EditFind)->isEnabled());
    // The Replace dialog was opened before the document became read-only, so its button can still
    // be clicked, and the refusal has to come from the action itself.
    const QStringList shown = AnswerModals([&] {
        QTest::mouseClick(replace->findChild<QPushButton*>(QStringLiteral("replaceAll")), Qt::LeftButton);
    });
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].startsWith(QLatin1String("The file is read-only and therefore cannot be modified.")));
    QCOMPARE(frame->doc().Text(), std::string("Forward 10\r\nforward 20\r\n"));
}

// Presses lock keys and reads the three status bar panes, which show their label while the lock is
// on and are empty otherwise.
void AppTest::lockIndicatorsFollowKeyPresses() {
    Started s;
    auto pane = [&](const char* name) {
        return s.frame().findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(pane("CAP"), QString());
    // Presses reach the application's windows first, whichever window has the focus.
    auto press = [&](QWindow* window, int key) {
        // Built by hand and sent to the window, so the lock state of the real keyboard plays no
        // part.
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window, &e);
    };
    press(s.frame().windowHandle(), Qt::Key_CapsLock);
    press(s.frame().windowHandle(), Qt::Key_ScrollLock);
    QCOMPARE(pane("CAP"), QStringLiteral("CAP"));
    // Num Lock was not pressed, so its pane shows that the other keys do not spill over into it.
    QCOMPARE(pane("NUM"), QString());
    QCOMPARE(pane("SCRL"), QStringLiteral("SCRL"));
    // The second press turns the indicator off again.
    press(s.frame().windowHandle(), Qt::Key_CapsLock);
    QCOMPARE(pane("CAP"), QString());
}

// The rows stand on both sides of two limits: a colour depth of 8 and an age of 48 hours. The
// advice needs a depth of at most 8, and it must not have been shown within that time.
void AppTest::colourAdviceAtMostEvery48Hours_data() {
    QTest::addColumn<int>("depth");
    QTest::addColumn<qint64>("shownSecondsAgo"); // -1: never shown
    QTest::addColumn<bool>("advice");
    constexpr qint64 hour = 3600;
    QTest::newRow("first start on 256 colours") << 8 << qint64(-1) << true;
    QTest::newRow("16 colours") << 4 << qint64(-1) << true;
    // 48 hours are 172,800 seconds. At 172,799 the advice is still held back; the next row has the
    // full time and gets it.
    QTest::newRow("a second short of 48 hours") << 8 << 48 * hour - 1 << false;
    QTest::newRow("48 hours") << 8 << 48 * hour << true;
    // A negative age stores a time one hour ahead of now, which counts as recent. It differs from
    // -1, so it is not taken for "never shown".
    QTest::newRow("shown in the future (clock set back)") << 8 << -hour << false;
    QTest::newRow("high colour, never shown") << 16 << qint64(-1) << false;
    QTest::newRow("true colour, long ago") << 24 << 1000 * hour << false;
}

void AppTest::colourAdviceAtMostEvery48Hours() {
    QFETCH(int, depth);
    QFETCH(qint64, shownSecondsAgo);
    QFETCH(bool, advice);
    // A fixed time handed to the check, so the limits can be met to the second whatever the clock
    // says.
    constexpr qint64 now = 1'700'000'000;
    const QString key = QStringLiteral("Settings/n8");
    Started s;
    // No stored value stands for "never shown"; the other rows store the moment of the last
    // showing, counted back from [now].
    if (shownSecondsAgo == -1)
        s.app.settings().remove(key);
    else
        s.app.settings().setValue(key, now - shownSecondsAgo);
    const QVariant before = s.app.settings().value(key);
    const QStringList shown = AnswerModals([&] { s.app.CheckColourMode(depth, now); });
    // The palette mode depends on the depth alone and is set even when the advice is held back.
    QCOMPARE(s.app.paletteMode(), depth <= 8);
    if (advice) {
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(QLatin1String("Did you know?\n\nScribbix runs best")),
                 qPrintable(shown[0]));
        // Showing the advice stores the new time, from which the next 48 hours are counted.
        QCOMPARE(s.app.settings().value(key).toLongLong(), now);
    } else {
        QVERIFY(shown.isEmpty());
        // When nothing is shown the stored time is left as it was; moving it would put the next
        // advice off for longer and longer.
        QCOMPARE(s.app.settings().value(key), before);
    }
    // Removed so that the next row, or another test, does not start with this row's time.
    s.app.settings().remove(key);
}

// ---- recovery

namespace {

// Names the environment variable through which the parent tells the child where to write its
// "ready" file. Unset or empty, it makes the child's test skip itself.
constexpr const char* kChildVariable = "SX_RECOVERY_CHILD";
// Used for both sides of the wait: how long the parent waits for the file, and how long the child
// stays alive after writing it.
constexpr int kChildReadyMs = 60000;

// Appends [text] to [frame]'s program as typing would (undoable, the document turns modified).
void Type(SX_ChildFrameEdit* frame, const QString& text) {
    // Goes through a cursor on the document and not through SetText, so the change gets onto the
    // undo stack as typing does. A "\n" starts a new line, which Text() gives back as "\r\n".
    QTextCursor cursor(frame->doc().textDocument());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// The copies every session keeps now.
qsizetype RecoveryCopies() {
    // Counts the *.sxr files one level down, since the sessions have a folder each below the
    // recovery folder.
    qsizetype n = 0;
    for (const QFileInfo& session :
         QDir(SX_Recovery::Folder()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        n += QDir(session.absoluteFilePath()).entryList({QStringLiteral("*.sxr")}, QDir::Files).size();
    return n;
}

// Compares the whole title, so "changed.SX" does not find "changed.SX (recovered)". Gives null
// when no window has the title.
SX_ChildFrameEdit* FrameTitled(SX_MainFrame& frame, const QString& title) {
    for (SX_ChildFrameEdit* edit : frame.editFrames())
        if (edit->doc().title() == title) return edit;
    return nullptr;
}

// Points the user's application-data folder at [folder] while it lives.
class DataFolder {
public:
    // The variable belongs to the whole process and is read when the folder is asked for. An
    // object of this class therefore has to be made before the application that should use the
    // folder, and so outlives it.
    explicit DataFolder(const QString& folder) : m_old(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    }
    ~DataFolder() { qputenv("XDG_DATA_HOME", m_old); }

private:
    QByteArray m_old;
};

} // namespace

// Checks the texts and tips of the three step commands and that their buttons stand side by side.
void AppTest::stepIntoAndOutStandBesideSingleStep() {
    Started s;
    const struct {
        SX_Command command;
        const char* text;
        const char* tip;
    } steps[] = {
        {SX_Command::SingleStep, "Single &Step",
         "Run one statement; a function it calls runs through without stopping"},
        {SX_Command::StepInto, "Step &Into",
         "Run one statement, stopping at the start of a function it calls"},
        {SX_Command::StepOut, "Step &Out",
         "Run until the function the program is paused in returns, then stop"},
    };
    // The actions in the order of the toolbar, in which the three are expected to follow one
    // another.
    const QList<QAction*> bar = s.frame().toolBar(SX_Command::GoDebugToolBar)->actions();
    const qsizetype first = bar.indexOf(s.frame().action(SX_Command::SingleStep));
    QVERIFY(first >= 0);
    for (size_t i = 0; i < std::size(steps); ++i) {
        QAction* action = s.frame().action(steps[i].command);
        QVERIFY(action);
        // A menu text can carry a shortcut after a tab; section keeps the part before it.
        QCOMPARE(action->text().section(u'\t', 0, 0), QString::fromLatin1(steps[i].text));
        QCOMPARE(action->toolTip(), QString::fromLatin1(steps[i].tip));
        QCOMPARE(action->statusTip(), QString::fromLatin1(steps[i].tip));
        // value gives null past the end of the list, so a button missing at the end of the bar
        // fails the comparison and does not break off the test.
        QCOMPARE(bar.value(first + qsizetype(i)), action);
    }
}

// Sets the pen tracer from code and expects the button to follow, then presses the button and
// expects the setting to follow.
void AppTest::penTracerToggleOnTheToolbarShowsItsState() {
    Started s;
    // Remembered, to be put back in the last line of the test.
    const bool was = s.app.penTracer();
    QAction* tracer = s.frame().action(SX_Command::PenTracer);
    QVERIFY(s.frame().toolBar(SX_Command::GoDebugToolBar)->actions().contains(tracer));
    QVERIFY(tracer->isCheckable());
    QVERIFY(!tracer->icon().isNull());
    // Goes on and then off, so it ends with the tracer off and the press that follows has to turn
    // it on.
    for (bool on : {true, false}) {
        s.app.setPenTracer(on);
        s.frame().UpdateCommands();
        QCOMPARE(tracer->isChecked(), on);
    }
    // Pressed, the button turns it on.
    tracer->trigger();
    QVERIFY(s.app.penTracer());
    s.app.setPenTracer(was);
}

// [besideTheFile] is true only for a file of the user's own. A new program and both ways of
// opening an example lead to the documents folder, so examples are not saved among the program's
// own files.
void AppTest::saveAsStartsAmongTheUsersDocuments_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("besideTheFile");
    QTest::newRow("File > Examples") << "example"
                                     << "house (example)"
                                     << "house.SX" << false;
    QTest::newRow("new program") << "new"
                                 << "Untitled2"
                                 << "Untitled2.SX" << false;
    QTest::newRow("opened from the examples folder") << "open example"
                                                     << "house.SX"
                                                     << "house.SX" << false;
    QTest::newRow("a file of the user's") << "open own"
                                          << "mine.SX"
                                          << "mine.SX" << true;
}

// Gets the document in the way the row names, asks for Save As and reads the folder and the name
// the dialog starts with.
void AppTest::saveAsStartsAmongTheUsersDocuments() {
    QFETCH(QString, how);
    QFETCH(QString, title);
    QFETCH(QString, offered);
    QFETCH(bool, besideTheFile);
    QTemporaryDir dir;
    const QString own = dir.filePath(QStringLiteral("mine.SX"));
    QVERIFY(WriteBytes(own, "Forward 1\r\n"));
    const QString house = QDir(ExamplesFolder()).filePath(QStringLiteral("house.SX"));
    // Checked first, so that a missing example fails here and not in the comparison of titles.
    QVERIFY(QFileInfo::exists(house));
    Started s;
    // The first and third ways use the same file: OpenExample gives a copy without a path, titled
    // "(example)", while OpenDocumentFile gives the file itself.
    SX_ChildFrameEdit* frame = how == "example"        ? s.app.OpenExample(house)
                               : how == "new"          ? s.app.FileNew()
                               : how == "open example" ? s.app.OpenDocumentFile(house)
                                                       : s.app.OpenDocumentFile(own);
    QVERIFY(frame);
    QCOMPARE(frame->doc().title(), title);
    QString startedIn;
    QString name;
    // True asks for a new name even when the document has a path. The dialog is turned down, so
    // nothing is written and the save reports false.
    AnswerModals([&] { QVERIFY(!s.app.SaveDocument(*frame, true)); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     auto* files = qobject_cast<QFileDialog*>(&dialog);
                     if (!files) return;
                     startedIn = files->directory().absolutePath();
                     // This is the object name Qt gives the name field of its own file dialog. If
                     // it is not found, [name] stays empty and the comparison fails.
                     if (auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                         name = edit->text();
                     files->reject();
                 });
    QCOMPARE(name, offered);
    // Both sides are made canonical, because a temporary or home folder may be reached through a
    // symbolic link.
    QCOMPARE(QFileInfo(startedIn).canonicalFilePath(),
             QFileInfo(besideTheFile ? dir.path() : DocumentsFolder()).canonicalFilePath());
}

// The two answers that settle the question for the remaining documents too; [saved] tells what the
// files should then contain.
void AppTest::quittingAnswersForEveryModifiedProgram_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save All") << int(QMessageBox::SaveAll) << true;
    QTest::newRow("No to All") << int(QMessageBox::NoToAll) << false;
}

// Quits with two modified programs and answers the first question for both.
void AppTest::quittingAnswersForEveryModifiedProgram() {
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QStringList paths{dir.filePath(QStringLiteral("a.SX")), dir.filePath(QStringLiteral("b.SX"))};
    for (const QString& path : paths)
        QVERIFY(WriteBytes(path, "Forward 1\r\n"));
    Started s(paths);
    // Both programs get a line the files do not have yet, so looking for that line later tells
    // whether they were saved.
    for (const QString& name : {QStringLiteral("a.SX"), QStringLiteral("b.SX")})
        Type(FrameTitled(s.frame(), name), QStringLiteral("Right 1\n"));
    QStringList buttons;
    // The empty third argument leaves ordinary dialogs without a handler; the last one looks at
    // the message box before the given answer is used.
    const QStringList asked =
        AnswerModals([&] { s.frame().close(); }, QMessageBox::StandardButton(answer), {},
                     [&](QMessageBox& box) {
                         // The "&" is taken out, as the access keys in the button texts are not
                         // what is compared here.
                         for (QAbstractButton* button : box.buttons())
                             buttons << button->text().remove(u'&');
                     });
    // One question stands for both programs.
    QCOMPARE(asked.size(), 1);
    QVERIFY2(buttons.contains(QStringLiteral("Save All")) && buttons.contains(QStringLiteral("No to All")),
             qPrintable(buttons.join(u',')));
    QVERIFY(s.frame().editFrames().empty());
    // Read from the disk after the windows have closed: with "No to All" the files are as they
    // were first written.
    for (const QString& path : paths)
        QCOMPARE(ReadBytes(path).contains("Right 1"), saved);
}

// The environment the next test kills: two programs from files and a new one, all modified, and
// a Go that writes their copies. Skipped unless that test starts it.
void AppTest::recoveryChildHoldsModifiedDocuments() {
    const QString ready = qEnvironmentVariable(kChildVariable);
    if (ready.isEmpty()) QSKIP("the process that documentsOfAKilledEnvironmentAreOffered kills");
    // The parent put the programs into the folder of the "ready" file, so a single path is enough
    // to tell the child where to work.
    const QString folder = QFileInfo(ready).absolutePath();
    Started s({folder + QStringLiteral("/kept.SX"), folder + QStringLiteral("/changed.SX")});
    Type(FrameTitled(s.frame(), QStringLiteral("kept.SX")), QStringLiteral("Right 90\n"));
    Type(FrameTitled(s.frame(), QStringLiteral("changed.SX")), QStringLiteral("Left 45\n"));
    SX_ChildFrameEdit* fresh = NewProgram(s.app, "Forward 5\r\n");
    // Typed on top of the given text, so that the document is modified and is worth a copy.
    Type(fresh, QStringLiteral("Left 5\n"));
    // Go writes the recovery copies, so the child need not wait for them to be made at some later
    // time.
    fresh->view().Go();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    // Written last: once the parent sees the file, the run is over and the copies are on disk.
    QVERIFY(WriteBytes(ready, "ready"));
    // Killed while waiting here.
    QTest::qWait(kChildReadyMs);
    // Reached only when the parent did not kill the process in time.
    QFAIL("not killed");
}

// Runs this same program a second time as a child, kills it while it holds modified documents, and
// then starts an application that is expected to find what was left.
void AppTest::documentsOfAKilledEnvironmentAreOffered() {
    QTemporaryDir dir;
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("kept.SX")), "Forward 10\r\n"));
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("changed.SX")), "Forward 20\r\n"));
    const QString ready = dir.filePath(QStringLiteral("ready"));
    const QString data = dir.filePath(QStringLiteral("data"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildVariable), ready);
    // Gives the child a data folder of its own, so that its copies do not mix with those of this
    // process or of the user.
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    // Named outright, so that the child runs without a display whatever the surroundings are.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // The argument names one test function, so the child runs that one and not the whole series,
    // which would start children of its own.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("recoveryChildHoldsModifiedDocuments")});
    QVERIFY(child.waitForStarted());
    // Also ends when the child has gone by itself, so a child that failed early does not cost the
    // full minute. The check below then tells the two cases apart.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ready) || child.state() == QProcess::NotRunning,
                             kChildReadyMs);
    QVERIFY(QFileInfo::exists(ready));
    ::kill(pid_t(child.processId()), SIGKILL);
    // SIGKILL cannot be caught, so the child had no chance to clear its copies away. Its end is
    // waited for before a new application looks for sessions left behind.
    QVERIFY(child.waitForFinished());
    // Meanwhile someone else changes one of the files.
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("changed.SX")), "Forward 30\r\nForward 40\r\n"));

    // Points this process at the child's data folder and has to come before Started, which looks
    // for abandoned copies as it starts.
    DataFolder folder(data);
    Started s;
    // One message covers the three documents; it is answered during start-up.
    QCOMPARE(s.messages.size(), 1);
    QVERIFY2(s.messages[0].startsWith(QLatin1String("Scribbix did not end normally")),
             qPrintable(s.messages[0]));
    QVERIFY(s.messages[0].contains(dir.filePath(QStringLiteral("kept.SX"))));

    // The unchanged file opens with the edits, modified.
    SX_ChildFrameEdit* kept = FrameTitled(s.frame(), QStringLiteral("kept.SX"));
    QVERIFY(kept);
    // The text of the file followed by the line typed in the child, which was not saved.
    QCOMPARE(kept->doc().Text(), std::string("Forward 10\r\nRight 90\r\n"));
    QVERIFY(kept->doc().isModified());
    // The changed file opens as it is now, and the edits beside it.
    SX_ChildFrameEdit* changed = FrameTitled(s.frame(), QStringLiteral("changed.SX"));
    QVERIFY(changed);
    // The other program's version is shown as it is on disk, so the recovery does not hide the
    // newer change.
    QCOMPARE(changed->doc().Text(), std::string("Forward 30\r\nForward 40\r\n"));
    QVERIFY(!changed->doc().isModified());
    SX_ChildFrameEdit* beside = FrameTitled(s.frame(), QStringLiteral("changed.SX (recovered)"));
    QVERIFY(beside);
    // Built on the file as the child had read it, "Forward 20", and not on the lines written
    // since.
    QCOMPARE(beside->doc().Text(), std::string("Forward 20\r\nLeft 45\r\n"));
    QVERIFY(beside->doc().isModified());
    // Without a path, saving the recovered text asks for a name and does not overwrite the newer
    // file.
    QVERIFY(!beside->doc().hasPath());
    // The new program comes back as a new one (start-up made Untitled1).
    SX_ChildFrameEdit* fresh = FrameTitled(s.frame(), QStringLiteral("Untitled2"));
    QVERIFY(fresh);
    QCOMPARE(fresh->doc().Text(), std::string("Forward 5\r\nLeft 5\r\n"));
    QVERIFY(fresh->doc().isModified());
    // Offered once: the killed session's copies are gone.
    QVERIFY(SX_Recovery::FindAbandoned().docs.empty());
}

// Counts the copies as documents are saved and closed: two, then one, then none.
void AppTest::savedAndClosedDocumentsLeaveNoCopies() {
    QTemporaryDir dir;
    // Declared before the application, which then keeps its copies here; they can be counted
    // without those of other sessions getting in.
    DataFolder folder(dir.filePath(QStringLiteral("data")));
    const QString program = dir.filePath(QStringLiteral("p.SX"));
    QVERIFY(WriteBytes(program, "Forward 1\r\n"));
    {
        Started s({program});
        SX_ChildFrameEdit* frame = FrameTitled(s.frame(), QStringLiteral("p.SX"));
        SX_ChildFrameEdit* fresh = NewProgram(s.app, "x = 1\r\n");
        Type(frame, QStringLiteral("Right 1\n"));
        Type(fresh, QStringLiteral("y = 2\n"));
        fresh->view().Go();
        QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
        // Go has written a copy for each of the two modified documents.
        QCOMPARE(RecoveryCopies(), 2);
        QVERIFY(s.app.SaveDocument(*frame, false));
        // The saved file holds the text now, so its copy is gone while that of the new program
        // stays.
        QCOMPARE(RecoveryCopies(), 1);
        // Closed without saving, on purpose.
        AnswerModals([&] { fresh->close(); }, QMessageBox::No);
        // The copy goes with its document, even though the text was not saved: the user chose to
        // drop it.
        QTRY_COMPARE(RecoveryCopies(), 0);
    }
    // A normal end leaves no session behind.
    QVERIFY(QDir(SX_Recovery::Folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// Zooms with the keys in one session and starts a second to see whether the size was kept.
void AppTest::zoomKeysResizeEveryEditWindowAndAreKept() {
    const QString key = QStringLiteral("Settings/sourcePoints");
    {
        Started s;
        // Clears what an earlier session may have stored and sets the standard size, so the
        // counting below starts at 10 points.
        s.app.settings().remove(key);
        s.app.setSourceFontPoints(SX_App::kSourceFontPoints);
        SX_EditView& first = NewProgram(s.app, "Right 9\r\n")->view();
        SX_EditView& second = NewProgram(s.app, "Left 9\r\n")->view();
        s.frame().UpdateCommands();
        s.frame().activateWindow();
        // Key shortcuts need an active window, which may take a moment, so it is waited for before
        // the focus is set.
        QTRY_COMPARE(QApplication::activeWindow(), &s.frame());
        second.setFocus();
        // Sends the key to the second view and returns the sizes of both, which shows that a zoom
        // in one window reaches the other.
        const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(&second, Qt::Key(key), modifiers);
            return std::pair(first.font().pointSize(), second.font().pointSize());
        };
        // The plus sign needs Shift on many keyboards, so Ctrl with the equals key enlarges too.
        // The sizes go 10, 11, 12 and back to 11.
        QCOMPARE(press(Qt::Key_Equal, Qt::ControlModifier), std::pair(11, 11));
        QCOMPARE(press(Qt::Key_Plus, Qt::ControlModifier), std::pair(12, 12));
        QCOMPARE(press(Qt::Key_Minus, Qt::ControlModifier), std::pair(11, 11));
        // The keys are commands: nothing is typed.
        QCOMPARE(second.doc().Text(), std::string("Left 9\r\n"));
        QCOMPARE(s.app.settings().value(key).toInt(), 11);
    }
    {
        // Kept for the next start; Actual Size goes back to 10 points.
        Started s;
        // The second application was given no size, so the 11 comes from the settings.
        QCOMPARE(s.view().font().pointSize(), 11);
        s.frame().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &s.frame());
        QTest::keyClick(&s.view(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(s.view().font().pointSize(), SX_App::kSourceFontPoints);
        // Takes the test's value out of the settings again, so that later sessions start with the
        // standard size.
        s.app.settings().remove(key);
    }
}

// Types one character, takes it back and brings it back, by the command and by both key
// combinations, and checks where Redo stands.
void AppTest::redoStandsNextToUndo() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "Right 9")->view();
    // The caret goes behind the 9, so that the typed 0 makes "Right 90".
    view.moveCursor(QTextCursor::End);
    s.frame().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &s.frame());
    view.setFocus();
    QTest::keyClicks(&view, QStringLiteral("0"));
    s.frame().UpdateCommands();
    QAction* undo = s.frame().action(SX_Command::EditUndo);
    QAction* redo = s.frame().action(SX_Command::EditRedo);
    // There is nothing to redo until something has been undone.
    QVERIFY(!redo->isEnabled());
    undo->trigger();
    QCOMPARE(view.doc().Text(), std::string("Right 9"));
    // Checked without another UpdateCommands, so the undo itself has to turn Redo on.
    QVERIFY(redo->isEnabled());
    // In the Edit menu right after Undo, and on the File/Edit toolbar.
    const QList<QAction*> edit = s.frame().menuBar()->actions().value(1)->menu()->actions();
    // The menu is taken as the second one of the bar, after File; Redo has to come directly after
    // Undo in it.
    QCOMPARE(edit.indexOf(redo), edit.indexOf(undo) + 1);
    QVERIFY(s.frame().toolBar(SX_Command::FileEditToolBar)->actions().contains(redo));
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        QVERIFY(redo->shortcuts().contains(keys));
        // In the first round the typed character is already taken back and there is nothing left
        // to undo. In the second it takes back what the first keys restored, so both rounds start
        // from "Right 9".
        undo->trigger();
        QTest::keySequence(&view, keys);
        QCOMPARE(view.doc().Text(), std::string("Right 90"));
        // Brings the state of Undo up to date, since a disabled action would ignore the trigger in
        // the next round.
        s.frame().UpdateCommands();
    }
}

// Both tips have to say that the same program runs again, since Rerun does not take up changes
// made to the source since the last Go.
void AppTest::rerunSaysItRunsTheSameProgram() {
    Started s;
    QAction* rerun = s.frame().action(SX_Command::Rerun);
    QCOMPARE(rerun->statusTip(), QStringLiteral("Run the same program again"));
    QCOMPARE(rerun->toolTip(), QStringLiteral("Run the same program again"));
}

// The generated main creates the QApplication that the windows need and, when a function is named
// as an argument, runs that one alone; the recovery test starts its child in this way.
QTEST_MAIN(AppTest)
#include "app_test.moc"
