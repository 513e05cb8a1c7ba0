// What key presses tell of the lock keys.

#include "app/lockkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

// The defaults describe a plain first press without text, so a row below spells out just what
// matters to it.
struct Press {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
    bool autoRepeat = false;
};

using Presses = QList<Press>;

const Press kCaps{Qt::Key_CapsLock};
const Press kNum{Qt::Key_NumLock};
const Press kScroll{Qt::Key_ScrollLock};

} // namespace

// Lets the list travel through QVariant, which addColumn and QFETCH need. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Presses)

class LockKeysTest : public QObject {
    Q_OBJECT
private slots:
    void locks_data();
    void locks();
    void stateFromTheWindowSystemComesFirst();
};

void LockKeysTest::stateFromTheWindowSystemComesFirst() {
    // Offscreen there is no keyboard to ask: the key presses alone tell, as before.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QVERIFY(!SX_LockKeys::ReadPlatformState());
    SX_LockKeys locks;
    // The values are in the order Caps, Num, Scroll. The first call changes two locks and returns
    // true; the same state again changes none and returns false.
    QVERIFY(locks.Seed({true, false, true}));
    QVERIFY(!locks.Seed({true, false, true}));
    QVERIFY(locks.on(SX_LockKeys::Lock::Caps) && !locks.on(SX_LockKeys::Lock::Num) &&
            locks.on(SX_LockKeys::Lock::Scroll));
    // Key presses go on from the state told.
    QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    // Caps was seeded on, so one press turns it off; starting from the default state it would have
    // turned on.
    QVERIFY(locks.Observe(caps));
    QVERIFY(!locks.on(SX_LockKeys::Lock::Caps));
}

// Each row lists presses, then the state expected of Caps, Num and Scroll after the last of them.
// A row starts with all three off, so a row that expects off after a change first presses the lock
// key.
void LockKeysTest::locks_data() {
    QTest::addColumn<Presses>("presses");
    QTest::addColumn<bool>("caps");
    QTest::addColumn<bool>("num");
    QTest::addColumn<bool>("scroll");

    QTest::newRow("nothing pressed: all off") << Presses{} << false << false << false;
    QTest::newRow("each lock key toggles its own") << Presses{kCaps, kNum, kScroll} << true << true << true;
    QTest::newRow("a second press turns it off")
        << Presses{kCaps, kCaps, kScroll, kScroll} << false << false << false;
    // The first press turns Caps on. The repeat skips the toggle and has no text to read, so Caps
    // stays on.
    QTest::newRow("a held key repeats without toggling")
        << Presses{kCaps, {Qt::Key_CapsLock, Qt::NoModifier, {}, true}} << true << false << false;

    // The key code is the same in these four; the letter's case and Shift make the difference.
    // Caps is on when exactly one of "capital" and "Shift held" is true.
    const Press upper{Qt::Key_A, Qt::NoModifier, QStringLiteral("A")};
    const Press lower{Qt::Key_A, Qt::NoModifier, QStringLiteral("a")};
    const Press shiftedUpper{Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A")};
    const Press shiftedLower{Qt::Key_A, Qt::ShiftModifier, QStringLiteral("a")};
    QTest::newRow("capital without Shift: caps on") << Presses{upper} << true << false << false;
    QTest::newRow("small with Shift: caps on") << Presses{shiftedLower} << true << false << false;
    // The press of Caps Lock first turns it on, so the result shows the letter turning it off and
    // not just the starting state.
    QTest::newRow("capital with Shift: caps off") << Presses{kCaps, shiftedUpper} << false << false << false;
    QTest::newRow("a letter corrects a missed toggle") << Presses{kCaps, lower} << false << false << false;
    QTest::newRow("accented capital")
        << Presses{{Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00C9")}} << true << false << false;
    // Caps is on beforehand, so a digit or symbol wrongly read as a small letter would show up as
    // off.
    QTest::newRow("digits and symbols tell nothing")
        << Presses{kCaps,
                   {Qt::Key_1, Qt::NoModifier, QStringLiteral("1")},
                   {Qt::Key_Equal, Qt::NoModifier, QStringLiteral("=")}}
        << true << false << false;
    // Read as plain text, this capital without Shift would turn Caps on.
    QTest::newRow("Ctrl with a letter tells nothing")
        << Presses{{Qt::Key_A, Qt::ControlModifier, QStringLiteral("A")}} << false << false << false;

    QTest::newRow("keypad digit: num on")
        << Presses{{Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7")}} << false << true << false;
    QTest::newRow("keypad movement: num off")
        << Presses{kNum, {Qt::Key_Home, Qt::KeypadModifier}} << false << false << false;
    // Shift reverses the keypad's meaning, so a movement here is no proof that Num Lock is off and
    // the state stays on.
    QTest::newRow("keypad with Shift tells nothing")
        << Presses{kNum, {Qt::Key_Home, Qt::KeypadModifier | Qt::ShiftModifier}} << false << true << false;
    // The same key as on the keypad, but without the keypad modifier, so it must leave Num alone.
    QTest::newRow("the main block's arrows tell nothing")
        << Presses{kNum, {Qt::Key_Home}} << false << true << false;
}

void LockKeysTest::locks() {
    QFETCH(Presses, presses);
    QFETCH(bool, caps);
    QFETCH(bool, num);
    QFETCH(bool, scroll);
    SX_LockKeys locks;
    for (const Press& p : presses) {
        // The event is built by hand and passed straight to Observe, so no window or real keyboard
        // takes part.
        const QKeyEvent e(QEvent::KeyPress, p.key, p.modifiers, p.text, p.autoRepeat);
        (void)locks.Observe(e);
    }
    QCOMPARE(locks.on(SX_LockKeys::Lock::Caps), caps);
    QCOMPARE(locks.on(SX_LockKeys::Lock::Num), num);
    QCOMPARE(locks.on(SX_LockKeys::Lock::Scroll), scroll);
}

QTEST_GUILESS_MAIN(LockKeysTest)
#include "lockkeys_test.moc"
