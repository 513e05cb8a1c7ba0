// Screen readers and projectors: every toolbar button and view is named for assistive
// technology, the caret's place and the drawing are told, and the interface size scales the
// application and is kept.

#include "app/inspector.h"
#include "app/interfacesize.h"
#include "app/test_support.h"
#include "editor/finddialog.h"
#include "editor/mediadialogs.h"
#include "editor/mediawizard.h"
#include "runhost/askdialog.h"
#include "runhost/errdialog.h"
#include "runhost/runanimation.h"
#include "runhost/rundescribe.h"
#include "runhost/runexport.h"
#include "runhost/runink.h"
#include "runhost/runprint.h"
#include "runhost/runview.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {

// The focusable controls shown under [root] that have no accessible name, by class and name.
QStringList Unnamed(QWidget& root);

// Goes through Qt's accessibility layer, so the answer is the name a screen reader would get,
// including one Qt takes from the widget itself, such as a button's text. An object without an
// accessible interface gives an empty string, which the tests count as having no name.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Works as AccessibleName does but asks for the longer description, which here carries changing
// facts: the caret's place and what the drawing shows.
QString AccessibleDescription(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

// Looks at the descendants of [root] but not at [root] itself, so a caller that cares about the
// window's own name has to check it separately, as the dialog test does.
QStringList Unnamed(QWidget& root) {
    QStringList unnamed;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // A widget counts as visible when its ancestors are shown too. A root that is still hidden
        // would therefore give an empty list and pass, so callers show the window and its optional
        // panels first.
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus) continue;
        // A spin box speaks for the text field inside it.
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        // The class name is added because many child widgets have no object name; without it a
        // failure could print an empty line.
        if (AccessibleName(w).isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()),
                                                   w->objectName());
    }
    return unnamed;
}

using DialogMaker = std::function<QDialog*(Started&)>;

} // namespace

// QTest keeps a column's values in QVariant, which needs the type declared to Qt's meta-type
// system. The macro specialises a Qt template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogMaker)

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    // The tests close their main window and start another within one process. With Qt's default,
    // closing the last window would ask the application to quit in the middle of the series.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void everyToolbarButtonAndViewIsNamed();
    void everyControlOfTheWindowIsNamed();
    void everyControlOfTheDialogsIsNamed_data();
    void everyControlOfTheDialogsIsNamed();
    void caretPlaceIsTold();
    void drawingIsDescribed();
    void interfaceSizeScalesAndIsKept_data();
    void interfaceSizeScalesAndIsKept();
};

// Runs a short program first, because the view whose name should be "Drawing" belongs to the RUN
// window that the run opens.
void AccessTest::everyToolbarButtonAndViewIsNamed() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    QVERIFY(run);
    // Counted so that the loop cannot pass by finding nothing: buttons that are hidden or have no
    // default action are skipped, and the total is checked after the loop.
    int buttons = 0;
    for (QToolBar* bar : s.frame().findChildren<QToolBar*>()) {
        QVERIFY2(!AccessibleName(bar).isEmpty(), qPrintable(bar->objectName()));
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (!button->isVisible() || !button->defaultAction()) continue;
            ++buttons;
            QVERIFY2(!AccessibleName(button).isEmpty(), qPrintable(button->defaultAction()->text()));
        }
        // A second pass over the same bar catches focusable widgets that are not tool buttons,
        // such as a combo box.
        for (QWidget* w : bar->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible())
                QVERIFY2(!AccessibleName(w).isEmpty(), w->metaObject()->className());
    }
    QVERIFY(buttons > 20);
    QCOMPARE(AccessibleName(&s.frame().editFrames().front()->view()), QStringLiteral("Program source"));
    QCOMPARE(AccessibleName(&run->view()), QStringLiteral("Drawing"));
    QCOMPARE(AccessibleName(&s.frame().inspector()), QStringLiteral("Inspector"));
    // These three panes are looked up by object name. One that was renamed or is gone gives a null
    // pointer, which has no accessible name, so the check fails with the name printed.
    for (const char* name : {"variables", "calls", "pens"})
        QVERIFY2(!AccessibleName(s.frame().inspector().findChild<QWidget*>(QLatin1String(name))).isEmpty(),
                 name);
}

// Covers the main window with its optional parts open, since Unnamed passes over what is not
// visible.
void AccessTest::everyControlOfTheWindowIsNamed() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    QVERIFY(run);
    s.frame().activeEditFrame();
    // The timeline and, below, the inspector are shown before the list is made; hidden, their
    // controls would drop out of the check unnoticed.
    run->view().ink().setTimelineShown(true);
    s.frame().inspector().show();
    const QStringList unnamed = Unnamed(s.frame());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

// Each row holds a function and not a dialog: the rows are made before the test body has created
// the application and the frame that a dialog needs as its parent. The caller owns the dialog it
// gets.
void AccessTest::everyControlOfTheDialogsIsNamed_data() {
    QTest::addColumn<DialogMaker>("make");
    QTest::newRow("find") << DialogMaker([](Started& s) -> QDialog* {
        // Static, so that the search record outlives the call that builds the dialog. The lambda
        // passed as the view's source refers to [s], which therefore has to live longer than the
        // dialog.
        static SX_Search last;
        return new SX_FindDialog(
            SX_FindDialog::Mode::Find, last, [&s] { return &s.view(); }, &s.frame());
    });
    QTest::newRow("replace") << DialogMaker([](Started& s) -> QDialog* {
        static SX_Search last;
        return new SX_FindDialog(
            SX_FindDialog::Mode::Replace, last, [&s] { return &s.view(); }, &s.frame());
    });
    QTest::newRow("rename") << DialogMaker(
        [](Started& s) -> QDialog* { return new SX_RenameDlg(QStringLiteral("New name:"), &s.frame()); });
    QTest::newRow("import picture") << DialogMaker([](Started& s) -> QDialog* {
        return new SX_PictureImportDlg(QStringLiteral("sun"), 40, 30, 0, 0, &s.frame());
    });
    QTest::newRow("import sound") << DialogMaker([](Started& s) -> QDialog* {
        return new SX_SoundImportDlg(QStringLiteral("ding.wav"), QStringLiteral("ding"), 1000, true,
                                     &s.frame());
    });
    QTest::newRow("sounds and pictures") << DialogMaker(
        [](Started& s) -> QDialog* { return new SX_MediaWizard(s.app.mediaCommands(), &s.frame()); });
    QTest::newRow("export size") << DialogMaker([](Started& s) -> QDialog* {
        return new SX_ExportSizeDialog({640, 480}, true, &s.frame());
    });
    QTest::newRow("export animation") << DialogMaker([](Started& s) -> QDialog* {
        return new SX_AnimationDialog({640, 480}, SX_AnimationFormat::Gif, &s.frame());
    });
    QTest::newRow("extended print") << DialogMaker(
        [](Started& s) -> QDialog* { return new SX_RunPrintDialog(4800, 6400, true, &s.frame()); });
    QTest::newRow("run-time error") << DialogMaker([](Started& s) -> QDialog* {
        return new SX_ERR_Dlg(0, QStringLiteral("Division by zero"), QStringLiteral("line 3"), &s.frame());
    });
    QTest::newRow("form") << DialogMaker([](Started& s) -> QDialog* {
        return new SX_ASK_Dlg(QStringLiteral("Your name"), {QStringLiteral("First"), QStringLiteral("Last")},
                              &s.frame());
    });
    QTest::newRow("describe drawing") << DialogMaker([](Started& s) -> QDialog* {
        return new SX_DescribeDialog(QStringLiteral("a red dot"), &s.frame());
    });
}

// Builds the row's dialog over a real program, shows it and applies the same rule to it as to the
// main window.
void AccessTest::everyControlOfTheDialogsIsNamed() {
    QFETCH(DialogMaker, make);
    Started s;
    NewProgram(s.app, "Forward 10\r\n");
    // Declared after [s], so it is destroyed first. Deleting the dialog here takes it off its
    // parent's list of children, and the frame does not delete it a second time.
    std::unique_ptr<QDialog> dialog(make(s));
    // Has to come before Unnamed, which ignores widgets that are not visible.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The dialog's own name is checked here because Unnamed lists descendants only.
    QVERIFY(!AccessibleName(dialog.get()).isEmpty());
    const QStringList unnamed = Unnamed(*dialog);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u'\n')));
}

void AccessTest::caretPlaceIsTold() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "Forward 10\r\nRight 90\r\n")->view();
    QTextCursor caret = view.textCursor();
    caret.setPosition(view.document()->findBlockByNumber(1).position() + 3);
    view.setTextCursor(caret);
    QCOMPARE(AccessibleDescription(&view), QStringLiteral("Line 2, column 4"));
    // What a screen reader asks for when the events (which the offscreen platform does not
    // pass on) tell it of a change.
    QWidget* pane = s.frame().findChild<QWidget*>(QStringLiteral("caret"));
    // The status bar pane is read after this refresh, whereas the view's own description was right
    // as soon as the caret was set.
    s.frame().UpdateCommands();
    QCOMPARE(AccessibleName(pane), QStringLiteral("Line 2, column 4"));
    QWidget* message = s.frame().findChild<QWidget*>(QStringLiteral("message"));
    s.frame().setStatusText(QStringLiteral("Ready"));
    // The message pane's name is the message itself, and its description stays "Status" to say
    // where the message stands.
    QCOMPARE(AccessibleName(message), QStringLiteral("Ready"));
    QCOMPARE(AccessibleDescription(message), QStringLiteral("Status"));
}

void AccessTest::drawingIsDescribed() {
    Roomy s;
    // Twelve strokes of 40 from the middle, turning 30 degrees each time, make one full turn (12 x
    // 30 = 360). The pen is up on the way back, so the description counts 12 lines and not 24.
    SX_ChildFrameRun* run =
        RunToEnd(s, "Color 0, 0, 1\r\nRepeat 12\r\n  Forward 40\r\n  Up\r\n  Goto 0, 0\r\n"
                    "  Down\r\n  Right 30\r\n");
    QVERIFY(run);
    const QString expected = QStringLiteral("12 blue lines, length 40, forming a star around the middle");
    QTRY_COMPARE(AccessibleDescription(&run->view()), expected);
    QCOMPARE(DrawingDescription(run->view()), expected);
    QAction* describe = s.frame().action(SX_Command::DescribeDrawing);
    s.frame().UpdateCommands();
    QVERIFY(describe->isEnabled());
    QString shown;
    bool focused = false;
    AnswerModals([&] { describe->trigger(); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     auto* describeDialog = qobject_cast<SX_DescribeDialog*>(&dialog);
                     // Other dialogs are not read, but the reject below applies to them too, so
                     // the test does not stay waiting on one it does not know.
                     if (describeDialog) {
                         shown = describeDialog->textBox()->toPlainText();
                         // hasFocus needs an active window, which the platform may not provide;
                         // focusWidget tells which child would have the focus once the dialog is
                         // active.
                         focused = describeDialog->textBox()->hasFocus() ||
                                   describeDialog->focusWidget() == describeDialog->textBox();
                     }
                     dialog.reject();
                 });
    // Also fails when the dialog did not appear, since the flag then keeps its starting value.
    QVERIFY(focused);
    QCOMPARE(shown, expected);
}

void AccessTest::interfaceSizeScalesAndIsKept_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("helpScale"); // the help viewer's, a program of its own
    QTest::newRow("150 %") << 150 << 150 << QStringLiteral("1.5");
    QTest::newRow("200 %, the most") << 200 << 200 << QStringLiteral("2");
    QTest::newRow("above the range: 200 %") << 300 << 200 << QStringLiteral("2");
    // At 100 % no scale is handed on, which the empty text stands for.
    QTest::newRow("below the range: 100 %") << 50 << 100 << QString();
}

// Sets a size in one session and reads it back in a second, with the sizes compared to those
// measured at 100 %.
void AccessTest::interfaceSizeScalesAndIsKept() {
    QFETCH(int, percent);
    QFETCH(int, kept);
    QFETCH(QString, helpScale);
    QCOMPARE(InterfaceScaleFactor(kept), helpScale);
    // Lives outside the first session because the second one is measured against the same base.
    qreal basePoints = 0;
    {
        Started s;
        // The size is kept between sessions, so the base is measured only after it has been put to
        // 100.
        s.app.setInterfaceSize(100);
        basePoints = QApplication::font().pointSizeF();
        const int baseIcon = s.frame().toolBar(SX_Command::FileEditToolBar)->iconSize().width();
        s.app.setInterfaceSize(percent);
        QCOMPARE(s.app.interfaceSize(), kept);
        // Compared with [kept] and not [percent]: a request for 300 is held to 200, so a 10-point
        // font becomes 20 points.
        QCOMPARE(QApplication::font().pointSizeF(), basePoints * kept / 100);
        QCOMPARE(s.frame().toolBar(SX_Command::FileEditToolBar)->iconSize().width(), baseIcon * kept / 100);
        // The widgets take the application's font as its change reaches them.
        QTRY_COMPARE(s.frame().menuBar()->font().pointSizeF(), basePoints * kept / 100);
        QTRY_COMPARE(s.frame().inspector().font().pointSizeF(), basePoints * kept / 100);
    }
    // The first application has been destroyed at the closing brace, so the size read here comes
    // from what it stored.
    Started again;
    QCOMPARE(again.app.interfaceSize(), kept);
    QCOMPARE(QApplication::font().pointSizeF(), basePoints * kept / 100);
    // Puts the stored size back for later sessions, and shows that scaling starts from the base
    // font: returning to 100 gives exactly the first size.
    again.app.setInterfaceSize(100);
    QCOMPARE(QApplication::font().pointSizeF(), basePoints);
}

// QTEST_MAIN supplies main with a QApplication, which widgets need. The include after it brings in
// the meta-object code of a Q_OBJECT class defined in a .cpp.
QTEST_MAIN(AccessTest)
#include "access_test.moc"
