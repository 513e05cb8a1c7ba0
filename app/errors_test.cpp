// Errors and pauses as a learner meets them: where the dialogs say the statement is, what they
// are titled, what gets selected, that the selection of a pause goes again, and that the
// keyboard is back in the edit window after a dialog.

#include "app/test_support.h"
#include "editor/editview.h"
#include "runhost/errdialog.h"
#include "runhost/runview.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The keyboard goes to [view] in the active main window, where the accelerators work.
bool KeyboardIn(Started& s, SX_EditView& view) {
    return QApplication::activeWindow() == &s.frame() && QApplication::focusWidget() == &view;
}

} // namespace

class ErrorsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void errorDialogsSayWhere_data();
    void errorDialogsSayWhere();
    void keyboardIsBackAfterTheDialogs_data();
    void keyboardIsBackAfterTheDialogs();
    void pauseHighlightGoesWhenTheProgramGoesOn_data();
    void pauseHighlightGoesWhenTheProgramGoesOn();

private:
    QTemporaryDir m_dir;
};

void ErrorsTest::errorDialogsSayWhere_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("selected");
    QTest::newRow("run-time error") << QByteArray("x = 1\r\ny = nothing + 1\r\n") << "Run-Time Error"
                                    << "line 2"
                                    << "y = nothing + 1";
    QTest::newRow("halt with a message") << QByteArray("x = 1\r\n\r\nHalt \"done\"\r\n") << "Halt"
                                         << "line 3"
                                         << "Halt \"done\"";
    // Selected from the first character after the indentation: typing over it keeps the
    // statement in its block.
    QTest::newRow("indented statement") << QByteArray("Repeat 2\r\n\ty = nothing + 1\r\n") << "Run-Time Error"
                                        << "line 2"
                                        << "y = nothing + 1";
    QTest::newRow("in a library") << QByteArray("Library \"shapes\"\r\nsquare(10)\r\n") << "Run-Time Error"
                                  << "line 3 of shapes.SX"
                                  << "";
}

void ErrorsTest::errorDialogsSayWhere() {
    QFETCH(QByteArray, program);
    QFETCH(QString, title);
    QFETCH(QString, place);
    QFETCH(QString, selected);
    QVERIFY(WriteBytes(m_dir.filePath(QStringLiteral("shapes.SX")),
                       "// four sides\r\nFunction square(n)\r\n\tForward nothing + n\r\n"));
    const QString path = m_dir.filePath(QStringLiteral("main.SX"));
    QVERIFY(WriteBytes(path, program.toStdString()));
    Started s;
    SX_ChildFrameEdit* edit = s.app.OpenDocumentFile(path);
    QVERIFY(edit);
    const Shown shown = RunWithErrorDialog(s, edit->view(), SX_ERR_Dlg::kHighlight);
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.place, place);
    if (!selected.isEmpty()) QTRY_COMPARE(edit->view().textCursor().selectedText(), selected);
}

void ErrorsTest::keyboardIsBackAfterTheDialogs_data() {
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<int>("button");
    QTest::newRow("compile error") << QByteArray("Foward 10\r\n") << 0;
    QTest::newRow("run-time error, OK") << QByteArray("y = nothing + 1\r\n") << int(SX_ERR_Dlg::kOk);
    QTest::newRow("run-time error, highlight")
        << QByteArray("y = nothing + 1\r\n") << int(SX_ERR_Dlg::kHighlight);
}

void ErrorsTest::keyboardIsBackAfterTheDialogs() {
    QFETCH(QByteArray, program);
    QFETCH(int, button);
    Started s;
    SX_EditView& view = NewProgram(s.app, program.toStdString())->view();
    if (button == 0)
        AnswerModals([&] { view.Go(); });
    else
        RunWithErrorDialog(s, view, button);
    QTRY_VERIFY(KeyboardIn(s, view));
    QTRY_VERIFY(!s.app.RunInProgress());
    // The next Ctrl+G runs the corrected program without a click first.
    view.doc().SetText("Forward 10\r\n");
    // Go closes the RUN window of the last Go before it opens the next.
    const QPointer<SX_ChildFrameRun> before = RunFrame(s.frame());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(before.isNull() && RunFrame(s.frame()) && RunEnded(s.frame()), kRunTimeoutMs);
}

void ErrorsTest::pauseHighlightGoesWhenTheProgramGoesOn_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("continue") << "continue" << false;
    QTest::newRow("stop") << "stop" << false;
    QTest::newRow("the learner's own selection stays") << "select" << true;
}

void ErrorsTest::pauseHighlightGoesWhenTheProgramGoesOn() {
    QFETCH(QString, how);
    QFETCH(bool, kept);
    Started s;
    SX_EditView& view = NewProgram(s.app, "x = 1\r\nRepeat 1\r\n\tDebug\r\ny = 2\r\n")->view();
    view.Go();
    SX_RunView& run = RunFrame(s.frame())->view();
    QTRY_VERIFY_WITH_TIMEOUT(run.CanContinue(), kRunTimeoutMs);
    // The paused statement, from after its indentation.
    QTRY_COMPARE(view.textCursor().selectedText(), QStringLiteral("Debug"));
    if (how == QLatin1String("select")) {
        QTextCursor mine(view.document());
        mine.setPosition(0);
        mine.setPosition(5, QTextCursor::KeepAnchor);
        view.setTextCursor(mine);
    }
    if (how == QLatin1String("stop"))
        run.Stop();
    else
        run.Continue();
    QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
    QTest::qWait(20);
    QCOMPARE(view.textCursor().hasSelection(), kept);
    if (kept) QCOMPARE(view.textCursor().selectedText(), QStringLiteral("x = 1"));
}

QTEST_MAIN(ErrorsTest)
#include "errors_test.moc"
