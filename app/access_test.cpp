// Screen readers and projectors: every toolbar button and view is named for assistive
// technology, the caret's place and the drawing are told, and the interface size scales the
// application and is kept.

#include "app/inspector.h"
#include "app/interfacesize.h"
#include "app/test_support.h"
#include "runhost/rundescribe.h"
#include "runhost/runview.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

namespace {

QString AccessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString AccessibleDescription(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Description) : QString();
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void everyToolbarButtonAndViewIsNamed();
    void caretPlaceIsTold();
    void drawingIsDescribed();
    void interfaceSizeScalesAndIsKept_data();
    void interfaceSizeScalesAndIsKept();
};

void AccessTest::everyToolbarButtonAndViewIsNamed() {
    Roomy s;
    SX_ChildFrameRun* run = RunToEnd(s, "Forward 10\r\n");
    QVERIFY(run);
    int buttons = 0;
    for (QToolBar* bar : s.frame().findChildren<QToolBar*>()) {
        QVERIFY2(!AccessibleName(bar).isEmpty(), qPrintable(bar->objectName()));
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            if (!button->isVisible() || !button->defaultAction()) continue;
            ++buttons;
            QVERIFY2(!AccessibleName(button).isEmpty(), qPrintable(button->defaultAction()->text()));
        }
        for (QWidget* w : bar->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisible())
                QVERIFY2(!AccessibleName(w).isEmpty(), w->metaObject()->className());
    }
    QVERIFY(buttons > 20);
    QCOMPARE(AccessibleName(&s.frame().editFrames().front()->view()), QStringLiteral("Program source"));
    QCOMPARE(AccessibleName(&run->view()), QStringLiteral("Drawing"));
    QCOMPARE(AccessibleName(&s.frame().inspector()), QStringLiteral("Inspector"));
    for (const char* name : {"variables", "calls", "pens"})
        QVERIFY2(!AccessibleName(s.frame().inspector().findChild<QWidget*>(QLatin1String(name))).isEmpty(),
                 name);
}

void AccessTest::caretPlaceIsTold() {
    Started s;
    SX_EditView& view = NewProgram(s.app, "Forward 10\r\nRight 90\r\n")->view();
    QTextCursor caret = view.textCursor();
    caret.setPosition(view.document()->findBlockByNumber(1).position() + 3);
    view.setTextCursor(caret);
    QCOMPARE(AccessibleDescription(&view), QStringLiteral("Line 2, column 4"));
    s.frame().UpdateCommands();
    QCOMPARE(AccessibleName(s.frame().findChild<QWidget*>(QStringLiteral("caret"))),
             QStringLiteral("Line 2, column 4"));
    s.frame().setStatusText(QStringLiteral("Ready"));
    QCOMPARE(AccessibleName(s.frame().findChild<QWidget*>(QStringLiteral("message"))),
             QStringLiteral("Ready"));
}

void AccessTest::drawingIsDescribed() {
    Roomy s;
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
                     if (describeDialog) {
                         shown = describeDialog->textBox()->toPlainText();
                         focused = describeDialog->textBox()->hasFocus() ||
                                   describeDialog->focusWidget() == describeDialog->textBox();
                     }
                     dialog.reject();
                 });
    QVERIFY(focused);
    QCOMPARE(shown, expected);
}

void AccessTest::interfaceSizeScalesAndIsKept_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("kept");
    QTest::newRow("150 %") << 150 << 150;
    QTest::newRow("200 %, the most") << 200 << 200;
    QTest::newRow("above the range: 200 %") << 300 << 200;
    QTest::newRow("below the range: 100 %") << 50 << 100;
}

void AccessTest::interfaceSizeScalesAndIsKept() {
    QFETCH(int, percent);
    QFETCH(int, kept);
    qreal basePoints = 0;
    {
        Started s;
        s.app.setInterfaceSize(100);
        basePoints = QApplication::font().pointSizeF();
        const int baseIcon = s.frame().toolBar(SX_Command::FileEditToolBar)->iconSize().width();
        s.app.setInterfaceSize(percent);
        QCOMPARE(s.app.interfaceSize(), kept);
        QCOMPARE(QApplication::font().pointSizeF(), basePoints * kept / 100);
        QCOMPARE(s.frame().toolBar(SX_Command::FileEditToolBar)->iconSize().width(), baseIcon * kept / 100);
        // The widgets take the application's font as its change reaches them.
        QTRY_COMPARE(s.frame().menuBar()->font().pointSizeF(), basePoints * kept / 100);
        QTRY_COMPARE(s.frame().inspector().font().pointSizeF(), basePoints * kept / 100);
    }
    Started again;
    QCOMPARE(again.app.interfaceSize(), kept);
    QCOMPARE(QApplication::font().pointSizeF(), basePoints * kept / 100);
    again.app.setInterfaceSize(100);
    QCOMPARE(QApplication::font().pointSizeF(), basePoints);
}

QTEST_MAIN(AccessTest)
#include "access_test.moc"
