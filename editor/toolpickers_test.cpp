// Select the Pen's Font and Select a Color: the texts they write, where the colour dialog
// starts, and the commands with their dialogs answered here.

#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/test_host.h"
#include "editor/test_support.h"
#include "editor/toolpickers.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "runhost/messagebox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QTest>

#include <memory>

namespace {

// An edit window over [text] with [selection] selected from its start.
struct Editor {
    // Selects the first [selection] characters: a new cursor starts at 0, and KeepAnchor leaves
    // the anchor there while the position moves. The cursor is a separate object, so the selection
    // reaches the view only through setTextCursor.
    Editor(std::string_view text, int selection) {
        doc.InitNew(QStringLiteral("Untitled1"));
        doc.SetText(text);
        view = std::make_unique<SX_EditView>(doc, host);
        view->OnInitialUpdate();
        view->show();
        QTextCursor cursor(doc.textDocument());
        cursor.setPosition(selection, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }
    // The view is built on references to the host and the document. Being declared last, it is
    // destroyed first, while both still exist.
    SX_QuietEditHost host;
    SX_Doc doc;
    std::unique_ptr<SX_EditView> view;
};

// Underline is never set here, so the statements expected from these fonts end in underline=0.
QFont Font(const QString& family, double points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

// The first three tests check the text functions without a view; the others run the commands on an
// Editor while AnswerModals answers what they open.
class ToolPickersTest : public QObject {
    Q_OBJECT
private slots:
    void penFontStatement_data();
    void penFontStatement();
    void colorDialogStart_data();
    void colorDialogStart();
    void colorText_data();
    void colorText();
    void chooseFontInsertsThePenStatement();
    void chooseColorStartsAtTheSelectionAndInserts_data();
    void chooseColorStartsAtTheSelectionAndInserts();
    void refusedBeforeTheDialogOpens();
};

void ToolPickersTest::penFontStatement_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("statement");
    QTest::newRow("Courier New 12 bold")
        << Font("Courier New", 12, true, false)
        << R"(Pen fontname="Courier New", fontsize=12, bold=1, italic=0, underline=0)";
    // 10.5 * 10 = 105 tenths, which comes back as 10.5, whereas the whole sizes in the other rows
    // show no decimal point.
    QTest::newRow("tenths of a point, italic")
        << Font("Liberation Serif", 10.5, false, true)
        << R"(Pen fontname="Liberation Serif", fontsize=10.5, bold=0, italic=1, underline=0)";
    // Weight 600. QFont::bold() is already true for it, so this row fails if the statement is
    // written from bold() instead of the exact weight.
    QFont demi = Font("Arial", 9, false, false);
    demi.setWeight(QFont::DemiBold);
    QTest::newRow("only weight 700 is bold")
        << demi << R"(Pen fontname="Arial", fontsize=9, bold=0, italic=0, underline=0)";
    // Each quote within the name gets a backslash, and the outer quotes stay plain.
    QTest::newRow("quote in a face name stays inside the string")
        << Font("My \"Face\"", 8, false, false)
        << R"(Pen fontname="My \"Face\"", fontsize=8, bold=0, italic=0, underline=0)";
}

void ToolPickersTest::penFontStatement() {
    QFETCH(QFont, font);
    QFETCH(QString, statement);
    QCOMPARE(PenFontStatement(font), statement);
}

// Rows hold the selected bytes and the colour expected from them. Black stands for a selection
// that is not three numbers within range.
void ToolPickersTest::colorDialogStart_data() {
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QColor>("start");
    // 0.5 * 255 = 127.5, which lround takes to 128.
    QTest::newRow("1,0.5,0 rounds half away") << QByteArray("1,0.5,0") << QColor(255, 128, 0);
    QTest::newRow("2,0,0 is out of range: black") << QByteArray("2,0,0") << QColor(0, 0, 0);
    // The %f conversion skips blanks before a number. The products are 51, 102 and 153 after
    // rounding.
    QTest::newRow("spaces after the commas") << QByteArray("0.2, 0.4, 0.6") << QColor(51, 102, 153);
    // sscanf reports two numbers read where three are required.
    QTest::newRow("two numbers: black") << QByteArray("1,1") << QColor(0, 0, 0);
    QTest::newRow("negative: black") << QByteArray("0,-0.1,0") << QColor(0, 0, 0);
    QTest::newRow("words: black") << QByteArray("red") << QColor(0, 0, 0);
    // An empty string makes sscanf return EOF, which is not 3 either.
    QTest::newRow("no selection: black") << QByteArray() << QColor(0, 0, 0);
}

void ToolPickersTest::colorDialogStart() {
    QFETCH(QByteArray, selection);
    QFETCH(QColor, start);
    QCOMPARE(ColorDialogStart(selection.toStdString()), start);
}

// The numbers have at most five significant digits, and whole ones show no decimal point.
void ToolPickersTest::colorText_data() {
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("red") << QColor(255, 0, 0) << "1,0,0";
    QTest::newRow("grey 128") << QColor(128, 128, 128) << "0.50196,0.50196,0.50196";
    QTest::newRow("white") << QColor(255, 255, 255) << "1,1,1";
    // Leading zeros do not count as digits: 1/255 = 0.00392157 keeps five digits after them, and
    // 254/255 = 0.996078 is rounded to 0.99608.
    QTest::newRow("1/255") << QColor(1, 0, 254) << "0.0039216,0,0.99608";
}

void ToolPickersTest::colorText() {
    QFETCH(QColor, color);
    QFETCH(QString, text);
    QCOMPARE(ColorText(color), text);
}

// The command blocks in the dialog's own event loop; the timer of AnswerModals fires inside that
// loop and calls the handler below, which closes the dialog.
void ToolPickersTest::chooseFontInsertsThePenStatement() {
    Editor e("x\n", 1);
    // Starts as true, so the check below also fails when no font dialog was ever seen.
    bool effectsShown = true;
    const QStringList boxes =
        AnswerModals([&] { ChoosePenFont(*e.view); }, QMessageBox::NoButton,
                     [&](QDialog& dialog) {
                         auto* fonts = qobject_cast<QFontDialog*>(&dialog);
                         if (!fonts) return;
                         effectsShown = false;
                         // isVisibleTo asks whether a box would show when the dialog does, so a
                         // box in a hidden group counts as hidden although it was not hidden
                         // itself.
                         for (QCheckBox* box : fonts->findChildren<QCheckBox*>())
                             effectsShown = effectsShown || box->isVisibleTo(fonts);
                         fonts->setCurrentFont(Font("Liberation Mono", 12, true, false));
                         fonts->accept();
                     });
    // Only message boxes leave a text in this list; an entry here would mean that the command
    // reported something.
    QCOMPARE(boxes, QStringList());
    QVERIFY2(!effectsShown, "no underline or strike-out choices");
    // The statement has taken the place of the selected "x", and the line break after it is
    // untouched.
    QCOMPARE(e.doc.Text(),
             std::string(R"(Pen fontname="Liberation Mono", fontsize=12, bold=1, italic=0, underline=0)") +
                 "\n");
}

// A row holds the selected text, the colour the dialog must open with, the colour then chosen in
// it and the text that must replace the selection.
void ToolPickersTest::chooseColorStartsAtTheSelectionAndInserts_data() {
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QByteArray>("inserted");
    QTest::newRow("orange selection, red chosen")
        << QByteArray("1,0.5,0") << QColor(255, 128, 0) << QColor(255, 0, 0) << QByteArray("1,0,0");
    QTest::newRow("out of range starts black, grey chosen")
        << QByteArray("2,0,0") << QColor(0, 0, 0) << QColor(128, 128, 128)
        << QByteArray("0.50196,0.50196,0.50196");
}

// Follows one row through the whole command: from the selection to the starting colour, and from
// the chosen colour to the document's text.
void ToolPickersTest::chooseColorStartsAtTheSelectionAndInserts() {
    QFETCH(QByteArray, selection);
    QFETCH(QColor, start);
    QFETCH(QColor, chosen);
    QFETCH(QByteArray, inserted);
    // The selection covers the row's text but not the line break, which must therefore still be
    // there at the end.
    Editor e(selection.toStdString() + "\n", int(selection.size()));
    // Stays an invalid colour if no colour dialog appears. That differs from black, so the second
    // row cannot pass by accident.
    QColor started;
    AnswerModals([&] { ChooseColor(*e.view); }, QMessageBox::NoButton,
                 [&](QDialog& dialog) {
                     auto* colors = qobject_cast<QColorDialog*>(&dialog);
                     if (!colors) return;
                     // Read before the chosen colour is set, which would overwrite it.
                     started = colors->currentColor();
                     colors->setCurrentColor(chosen);
                     colors->accept();
                 });
    QCOMPARE(started, start);
    QCOMPARE(e.doc.Text(), inserted.toStdString() + "\n");
}

// Checks the two refusals, a read-only document and a run in progress. Each must show its message
// box and leave the dialog closed.
void ToolPickersTest::refusedBeforeTheDialogOpens() {
    Editor e("1,0,0\n", 5);
    e.doc.setReadOnly(true);
    bool opened = false;
    const QStringList boxes = AnswerModals([&] { ChooseColor(*e.view); }, QMessageBox::NoButton,
                                           [&](QDialog& dialog) {
                                               opened = true;
                                               // Closes a dialog that should not have come, so that
                                               // the command returns and the checks below can
                                               // report it.
                                               dialog.reject();
                                           });
    // Exactly one box is expected, with the message for a read-only document.
    QCOMPARE(boxes, QStringList{CatalogueText("Windows", 24)});
    QVERIFY(!opened);
    // Made editable again, so that the run in progress is the only reason left for the second
    // refusal.
    e.doc.setReadOnly(false);
    e.host.running = true;
    // The other command is used here, which shows that both ask before opening their dialogs.
    QCOMPARE(AnswerModals([&] { ChoosePenFont(*e.view); }), QStringList{CatalogueText("Windows", 65)});
}

// The tests show real widgets and modal dialogs, so they need a full application object with an
// event loop.
QTEST_MAIN(ToolPickersTest)
#include "toolpickers_test.moc"
