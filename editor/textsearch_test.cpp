// The search rules of Find, Find Next and Replace All, on text as the source view shows it.

#include "editor/textsearch.h"

#include <QTest>

namespace {

// Not a letter, digit or underscore, so it also counts as a word boundary in whole word searches.
const QChar kLineBreak = QChar::ParagraphSeparator;

// Builds the options from three flags in the order case, whole word, upward. Options(false, true,
// true) ignores case, takes whole words only and searches up.
SX_FindOptions Options(bool matchCase, bool wholeWord, bool up) {
    SX_FindOptions options;
    options.matchCase = matchCase ? SX_FindCase::Match : SX_FindCase::Ignore;
    options.word = wholeWord ? SX_FindWord::Whole : SX_FindWord::Part;
    options.direction = up ? SX_FindDirection::Up : SX_FindDirection::Down;
    return options;
}

} // namespace

// Qt Test runs each slot whose name ends in _data first, then the slot of the same name once per
// row that it added.
class TextSearchTest : public QObject {
    Q_OBJECT
private slots:
    void findText_data();
    void findText();
    void findWrapping_data();
    void findWrapping();
    void findAllNeverOverlaps();
    void searchableTextNeedsBytes_data();
    void searchableTextNeedsBytes();
};

// The three flags of a row stand in the order that Options takes them, between the start index and
// the expected match start. -1 stands for no match.
void TextSearchTest::findText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");

    // Seven characters, with matches starting at 0 and 4. The rows below move only the start index
    // and the direction around these two.
    const QString twice = QStringLiteral("abc abc");
    QTest::newRow("down starts at from") << twice << "abc" << 0 << false << false << false << 0;
    QTest::newRow("down skips a match begun before from")
        << twice << "abc" << 1 << false << false << false << 4;
    QTest::newRow("down past the last match") << twice << "abc" << 5 << false << false << false << -1;
    // An upward search turns its end limit into a latest start: 7 - 3 = 4, so the match [4, 7) is
    // still allowed.
    QTest::newRow("up takes a match ending at from") << twice << "abc" << 7 << false << false << true << 4;
    // The latest start is 6 - 3 = 3, which rules out the match at 4 and leaves the one at 0.
    QTest::newRow("up skips a match ending after from") << twice << "abc" << 6 << false << false << true << 0;
    // 2 - 3 gives -1. The search must stop there, because lastIndexOf would read a negative start
    // as counted from the end and find the match at 4.
    QTest::newRow("up before the first match") << twice << "abc" << 2 << false << false << true << -1;
    // The limit is cut to the text's length first: min(99, 7) - 3 = 4.
    QTest::newRow("from beyond the text") << twice << "abc" << 99 << false << false << true << 4;
    QTest::newRow("longer than the text") << "ab"
                                          << "abc" << 0 << false << false << false << -1;

    QTest::newRow("case ignored") << "x = 1: FORWARD 10"
                                  << "forward" << 0 << false << false << false << 7;
    QTest::newRow("case matched") << "x = 1: FORWARD 10"
                                  << "forward" << 0 << true << false << false << -1;
    // Case folding has to work beyond ASCII: the capital in the text and the small letter sought
    // differ in code but match when case is ignored.
    QTest::newRow("case of a high byte ignored")
        << QStringLiteral("x = \u0160a") << QStringLiteral("\u0161A") << 0 << false << false << false << 4;

    // Candidates at 0 and 1 are refused because each has the other x as its neighbour. The search
    // steps on by one character after a refusal and accepts 3.
    QTest::newRow("whole word skips parts down") << "xx x"
                                                 << "x" << 0 << false << true << false << 3;
    // Going up, the candidates at 3 and 2 are refused in turn, each moving the latest start one
    // below itself, until 0 is accepted.
    QTest::newRow("whole word skips parts up") << "x xx"
                                               << "x" << 4 << false << true << true << 0;
    QTest::newRow("underscore belongs to the word") << "x_1 x"
                                                    << "x" << 0 << false << true << false << 4;
    QTest::newRow("digits belong to the word") << "x1 x"
                                               << "x" << 0 << false << true << false << 3;
    // The match ends in "=", which is no word character, so the digit right after it is not
    // checked and the match stands.
    QTest::newRow("whole word ending in an operator") << "a =1"
                                                      << "a =" << 0 << false << true << false << 0;
    // Qt counts pi as a letter, which would join it to the 2 and refuse the match. IsWordChar
    // excludes it by name.
    QTest::newRow("pi ends a word") << QStringLiteral("r = 2\u03C0") << "2" << 0 << false << true << false
                                    << 4;
    QTest::newRow("a line break ends a word") << QStringLiteral("ab") + kLineBreak + QStringLiteral("x")
                                              << "ab" << 0 << false << true << false << 0;

    // The break takes up one index, so the second line starts at 3.
    QTest::newRow("next line") << QStringLiteral("ab") + kLineBreak + QStringLiteral("ab") << "ab" << 1
                               << false << false << false << 3;
    QTest::newRow("operator symbol") << QStringLiteral("If a \u2260 b") << QStringLiteral("\u2260") << 0
                                     << false << false << false << 5;
}

void TextSearchTest::findText() {
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(int, from);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, up);
    QFETCH(int, expected);
    QCOMPARE(FindText(text, what, from, Options(matchCase, wholeWord, up)), qsizetype(expected));
}

// A row gives the selection, then the text sought and the direction, then the expected start and
// whether the search had to go round. "ab" occurs at 0 and 6, "cd" only at 3.
void TextSearchTest::findWrapping_data() {
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("at");
    QTest::addColumn<bool>("wrapped");

    // Text: "ab cd ab"
    QTest::newRow("down from a caret") << 0 << 0 << "ab" << false << 0 << false;
    // Down starts at the selection's end, 2, so the selected match is not found again while
    // another follows.
    QTest::newRow("down from the selected first match") << 0 << 2 << "ab" << false << 6 << false;
    QTest::newRow("down past the end goes on at the start") << 6 << 8 << "ab" << false << 0 << true;
    // Up starts at the selection's start, 6, so the latest start is 6 - 2 = 4 and the match at 0
    // is next.
    QTest::newRow("up from the selected last match") << 6 << 8 << "ab" << true << 0 << false;
    QTest::newRow("up past the start goes on at the end") << 0 << 2 << "ab" << true << 6 << true;
    // Nothing follows index 5, so the second pass from 0 arrives at the selected match itself and
    // reports it as wrapped.
    QTest::newRow("the only match is found again") << 3 << 5 << "cd" << false << 3 << true;
    // Both passes fail. The wrapped flag stays false, since it is set only when the second pass
    // finds something.
    QTest::newRow("nowhere") << 0 << 0 << "zz" << false << -1 << false;
}

void TextSearchTest::findWrapping() {
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(QString, what);
    QFETCH(bool, up);
    QFETCH(int, at);
    QFETCH(bool, wrapped);
    const SX_FindHit hit = FindWrapping(u"ab cd ab", what, selStart, selEnd, Options(false, false, up));
    QCOMPARE(hit.at, qsizetype(at));
    QCOMPARE(hit.wrapped, wrapped);
}

void TextSearchTest::findAllNeverOverlaps() {
    // After a match the search goes on at its end, 0 + 2 = 2, so the overlapping one at 1 is
    // passed over. From 4 only one character is left.
    QCOMPARE(FindAll(u"aaaaa", u"aa", Options(false, false, false)), (std::vector<qsizetype>{0, 2}));
    // The direction of the dialog does not matter: all are found, first to last.
    QCOMPARE(FindAll(u"x xx X", u"x", Options(false, true, true)), (std::vector<qsizetype>{0, 5}));
    // With case matched the capital X at 5 drops out, and the double x is still no whole word.
    QCOMPARE(FindAll(u"x xx X", u"x", Options(true, true, false)), (std::vector<qsizetype>{0}));
    // An empty search text yields no matches; FindText returns -1 for it at once.
    QVERIFY(FindAll(u"abc", u"", Options(false, false, false)).empty());
}

void TextSearchTest::searchableTextNeedsBytes_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("searchable");
    QTest::newRow("plain") << "Forward" << true;
    QTest::newRow("empty") << "" << false;
    // The symbol is outside Latin-1 but has a byte in the code page of program text, so it can be
    // searched for.
    QTest::newRow("operator symbol") << QStringLiteral("\u2264") << true;
    QTest::newRow("euro sign has a byte") << QStringLiteral("\u20AC") << true;
    QTest::newRow("Cyrillic has no byte") << QStringLiteral("\u0416") << false;
    // Its byte shows as pi in the source view, so the character itself cannot be there.
    QTest::newRow("superscript one") << QStringLiteral("\u00B9") << false;
}

void TextSearchTest::searchableTextNeedsBytes() {
    QFETCH(QString, what);
    QFETCH(bool, searchable);
    QCOMPARE(IsSearchable(what), searchable);
}

// The search functions work on plain strings, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TextSearchTest)
#include "textsearch_test.moc"
