// View > Theme in the whole environment: a choice recolours every open window at once and is
// kept for the next start, System follows the desktop when it changes, and the RUN window's
// drawing stays the program's in every theme.

#include "app/commands.h"
#include "app/test_support.h"
#include "app/texts.h"
#include "platform/theme.h"
#include "runhost/runview.h"

#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QSyntaxHighlighter>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

namespace {

const QString kThemeKey = QStringLiteral("Settings/theme");
constexpr SX_Command kThemeCommands[] = {SX_Command::ThemeSystem, SX_Command::ThemeLight,
                                         SX_Command::ThemeDark, SX_Command::ThemeHighContrast};

// The colour the highlighter gave the character at [column] of [line].
QColor ColourAt(SX_EditView& view, int line, int column) {
    const QTextBlock block = view.document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format.foreground().color();
    return view.palette().color(QPalette::Text);
}

// The Theme submenu of the View menu the frame shows now.
QMenu* ThemeMenu(SX_MainFrame& frame) {
    for (QAction* title : frame.menuBar()->actions())
        if (title->text() == QLatin1String("&View"))
            return title->menu()->findChild<QMenu*>(QStringLiteral("theme"));
    return nullptr;
}

// Chooses [choice] from the View menu as the user would.
void Choose(Started& s, SX_ThemeChoice choice) {
    QMenu* menu = ThemeMenu(s.frame());
    QVERIFY(menu);
    QAction* action = s.frame().action(kThemeCommands[int(choice)]);
    QVERIFY(menu->actions().contains(action));
    action->trigger();
    for (SX_Command command : kThemeCommands)
        QCOMPARE(s.frame().action(command)->isChecked(), command == kThemeCommands[int(choice)]);
}

// What an edit window shows in [theme]: its grounds, its text, a compound keyword on line 1, a
// comment on line 2 with the caret in it, and the gutter.
void ShowsTheme(SX_EditView& view, const SX_Theme& theme) {
    using enum SX_ThemeRole;
    QCOMPARE(view.palette().color(QPalette::Base), theme.colour(Base));
    QCOMPARE(view.palette().color(QPalette::Text), theme.colour(Text));
    QCOMPARE(view.palette().color(QPalette::Highlight), theme.colour(Highlight));
    QCOMPARE(ColourAt(view, 0, 0), theme.colour(CompoundKeyword));
    QCOMPARE(ColourAt(view, 1, 12), theme.colour(Comment));
    QCOMPARE(view.extraSelections().front().format.background().color(), theme.colour(CaretLine));
    auto* gutter = view.findChild<QWidget*>(QStringLiteral("lineNumbers"));
    QVERIFY(gutter);
    QCOMPARE(gutter->grab().toImage().pixelColor(1, 1), theme.colour(GutterBase));
}

SX_EditView& OpenProgram(Started& s) {
    SX_EditView& view = NewProgram(s.app, "Repeat 2\r\n  Forward 5 // on\r\n")->view();
    QTextCursor caret(view.document()->findBlockByNumber(1));
    view.setTextCursor(caret);
    return view;
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void switchingRecoloursEveryOpenWindowAndIsKept();
    void theDrawingIsTheProgramsInEveryTheme();
    void systemFollowsTheDesktopWhenItChanges();
    void inactiveWindowTitlesReadOnADarkTheme();
};

void ThemeTest::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    QSettings(QString::fromLatin1(kTextOrganisation), QString::fromLatin1(kTextApplication))
        .remove(kThemeKey);
}

void ThemeTest::switchingRecoloursEveryOpenWindowAndIsKept() {
    const SX_Theme dark = SX_Theme::Make(SX_ThemeChoice::Dark, {});
    const SX_Theme highContrast = SX_Theme::Make(SX_ThemeChoice::HighContrast, {});
    const SX_Theme light = SX_Theme::Make(SX_ThemeChoice::Light, {});
    {
        Started s;
        QCOMPARE(s.app.theme(), SX_ThemeChoice::System);
        SX_EditView& first = OpenProgram(s);
        SX_EditView& second = OpenProgram(s);
        Choose(s, SX_ThemeChoice::Dark);
        ShowsTheme(first, dark);
        ShowsTheme(second, dark);
        QCOMPARE(s.app.settings().value(kThemeKey).toString(), QStringLiteral("dark"));
    }
    {
        Started again;
        QCOMPARE(again.app.theme(), SX_ThemeChoice::Dark);
        QVERIFY(again.frame().action(SX_Command::ThemeDark)->isChecked());
        SX_EditView& view = OpenProgram(again);
        ShowsTheme(view, dark);
        Choose(again, SX_ThemeChoice::HighContrast);
        ShowsTheme(view, highContrast);
        // System: the desktop's palette where it is readable (this one's base is white), not
        // the one the theme before left.
        Choose(again, SX_ThemeChoice::System);
        QCOMPARE(view.palette().color(QPalette::Base), QColor(Qt::white));
        ShowsTheme(view, SX_Theme::Current());
        Choose(again, SX_ThemeChoice::Light);
        ShowsTheme(view, light);
        QCOMPARE(again.app.settings().value(kThemeKey).toString(), QStringLiteral("light"));
    }
}

void ThemeTest::theDrawingIsTheProgramsInEveryTheme() {
    Roomy s;
    QFile house(QStringLiteral(SX_TEST_SOURCE_DIR "/examples/house.SX"));
    QVERIFY(house.open(QIODevice::ReadOnly));
    SX_ChildFrameRun* run = RunToEnd(s, house.readAll().toStdString());
    QVERIFY(run);
    SX_RunView& view = run->view();
    // Smaller than the window, on the margin.
    view.ZoomOut();
    QTRY_VERIFY(view.zoom() < 1);
    // Pixels whose neighbours are drawing too: the shrunk drawing's edge is smoothed.
    auto inside = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!view.DrawingPixelAt(QPointF(x + dx + 0.5, y + dy + 0.5))) return false;
        return true;
    };
    s.app.setTheme(SX_ThemeChoice::Light);
    const QImage before = view.grab().toImage();
    for (SX_ThemeChoice choice :
         {SX_ThemeChoice::Dark, SX_ThemeChoice::HighContrast, SX_ThemeChoice::System}) {
        s.app.setTheme(choice);
        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.size(), before.size());
        const QColor ground = SX_Theme::Current().colour(SX_ThemeRole::MarginGround);
        const QColor hatch = SX_Theme::Current().colour(SX_ThemeRole::MarginHatch);
        int drawing = 0;
        int margin = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (inside(x, y)) {
                    ++drawing;
                    if (shown.pixel(x, y) != before.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("drawing pixel %1,%2 changed").arg(x).arg(y)));
                } else if (x == 0 && view.DrawingPixelAt(QPointF(x + 0.5, y + 0.5)) == std::nullopt &&
                           y < view.drawingArea().height()) {
                    // The margin's first column: the theme's ground and hatch only.
                    const QColor c = shown.pixelColor(x, y);
                    QVERIFY2(c == ground || c == hatch, qPrintable(c.name()));
                    margin += c == hatch;
                }
            }
        QVERIFY(drawing > 10000);
        QVERIFY(margin > 0);
    }
}

void ThemeTest::systemFollowsTheDesktopWhenItChanges() {
    Started s;
    s.app.setTheme(SX_ThemeChoice::System);
    QSignalSpy changed(&SX_ThemeSignal::instance(), &SX_ThemeSignal::changed);
    // The desktop tells every window of its new colours (here the frame, twice over, stands for
    // several windows).
    const auto desktopChanges = [&s] {
        QEvent themeChange(QEvent::ThemeChange);
        for (int i = 0; i < 2; ++i)
            QCoreApplication::sendEvent(s.frame().windowHandle(), &themeChange);
    };
    desktopChanges();
    // Taken once for all of them.
    QTRY_COMPARE(changed.count(), 1);
    QTest::qWait(50);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(SX_Theme::Current().choice(), SX_ThemeChoice::System);

    // A theme chosen in the program stays whatever the desktop does.
    Choose(s, SX_ThemeChoice::Dark);
    changed.clear();
    desktopChanges();
    QTest::qWait(50);
    QCOMPARE(changed.count(), 0);
}

void ThemeTest::inactiveWindowTitlesReadOnADarkTheme() {
    Started s;
    SX_ChildFrameEdit* behind = NewProgram(s.app, "x = 1\r\n");
    NewProgram(s.app, "y = 2\r\n");
    QVERIFY(s.frame().mdiArea()->activeSubWindow() != behind);
    // Light pixels of the buttons at the title's right end: their signs, against the dark ground.
    const auto lightPixels = [&] {
        const int height = behind->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, behind);
        const QImage buttons =
            behind->grab(QRect(behind->width() - 3 * height, 0, 3 * height, height)).toImage();
        int light = 0;
        for (int y = 0; y < buttons.height(); ++y)
            for (int x = 0; x < buttons.width(); ++x)
                light += buttons.pixelColor(x, y).lightness() > 200;
        return light;
    };
    for (SX_ThemeChoice choice : {SX_ThemeChoice::Dark, SX_ThemeChoice::HighContrast}) {
        Choose(s, choice);
        QVERIFY2(lightPixels() > 20, qPrintable(QString::number(lightPixels())));
    }
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
