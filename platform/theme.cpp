#include "platform/theme.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Colours = std::array<QRgb, kThemeRoles>;
using enum SX_ThemeRole;

// ORDER ROLES. Light keeps the colours the windows always had where they are readable; the
// keyword red, the comment green, the line numbers and the selection are a little darker than
// before, and the running statement's green a little paler, to reach 4.5:1.
constexpr auto kLight = std::to_array<QRgb>({
    qRgb(239, 239, 239), // Window
    qRgb(0, 0, 0),       // WindowText
    qRgb(255, 255, 255), // Base
    qRgb(247, 247, 247), // AlternateBase
    qRgb(0, 0, 0),       // Text
    qRgb(239, 239, 239), // Button
    qRgb(0, 0, 0),       // ButtonText
    qRgb(42, 122, 173),  // Highlight
    qRgb(255, 255, 255), // HighlightedText
    qRgb(255, 255, 255), // TitleText
    qRgb(110, 110, 110), // InactiveTitle
    qRgb(255, 255, 220), // ToolTipBase
    qRgb(0, 0, 0),       // ToolTipText
    qRgb(112, 112, 112), // PlaceholderText
    qRgb(0, 0, 255),     // Link
    qRgb(190, 190, 190), // DisabledText
    qRgb(128, 0, 160),   // CompoundKeyword
    qRgb(212, 0, 0),     // Keyword
    qRgb(9, 122, 11),    // Comment
    qRgb(255, 250, 215), // CaretLine
    qRgb(215, 242, 215), // RunningLine
    qRgb(240, 240, 240), // GutterBase
    qRgb(108, 108, 108), // GutterText
    qRgb(0, 0, 0),       // GutterCurrent
    qRgb(255, 255, 255), // MarginGround
    qRgb(100, 100, 200), // MarginHatch
    qRgb(128, 128, 128), // Workspace
});
static_assert(kLight.size() == kThemeRoles);

// The same hues, lightened, on a near-black ground.
constexpr auto kDark = std::to_array<QRgb>({
    qRgb(45, 45, 48),    // Window
    qRgb(230, 230, 230), // WindowText
    qRgb(30, 30, 30),    // Base
    qRgb(40, 40, 42),    // AlternateBase
    qRgb(220, 220, 220), // Text
    qRgb(58, 58, 62),    // Button
    qRgb(230, 230, 230), // ButtonText
    qRgb(38, 79, 139),   // Highlight
    qRgb(255, 255, 255), // HighlightedText
    qRgb(255, 255, 255), // TitleText
    qRgb(70, 70, 74),    // InactiveTitle
    qRgb(60, 60, 52),    // ToolTipBase
    qRgb(240, 240, 240), // ToolTipText
    qRgb(150, 150, 150), // PlaceholderText
    qRgb(120, 175, 255), // Link
    qRgb(110, 110, 110), // DisabledText
    qRgb(206, 150, 255), // CompoundKeyword
    qRgb(255, 130, 120), // Keyword
    qRgb(106, 200, 106), // Comment
    qRgb(52, 50, 38),    // CaretLine
    qRgb(28, 66, 36),    // RunningLine
    qRgb(40, 40, 42),    // GutterBase
    qRgb(150, 150, 150), // GutterText
    qRgb(235, 235, 235), // GutterCurrent
    qRgb(36, 36, 40),    // MarginGround
    qRgb(110, 110, 200), // MarginHatch
    qRgb(70, 70, 74),    // Workspace
});
static_assert(kDark.size() == kThemeRoles);

// White and bright colours on black, 7:1 and more.
constexpr auto kHighContrast = std::to_array<QRgb>({
    qRgb(0, 0, 0),       // Window
    qRgb(255, 255, 255), // WindowText
    qRgb(0, 0, 0),       // Base
    qRgb(24, 24, 24),    // AlternateBase
    qRgb(255, 255, 255), // Text
    qRgb(40, 40, 40),    // Button
    qRgb(255, 255, 255), // ButtonText
    qRgb(0, 64, 160),    // Highlight
    qRgb(255, 255, 255), // HighlightedText
    qRgb(255, 255, 255), // TitleText
    qRgb(40, 40, 40),    // InactiveTitle
    qRgb(0, 0, 0),       // ToolTipBase
    qRgb(255, 255, 255), // ToolTipText
    qRgb(200, 200, 200), // PlaceholderText
    qRgb(255, 255, 0),   // Link
    qRgb(150, 150, 150), // DisabledText
    qRgb(255, 150, 255), // CompoundKeyword
    qRgb(255, 255, 0),   // Keyword
    qRgb(80, 255, 80),   // Comment
    qRgb(36, 36, 36),    // CaretLine
    qRgb(0, 44, 70),     // RunningLine
    qRgb(0, 0, 0),       // GutterBase
    qRgb(210, 210, 210), // GutterText
    qRgb(255, 255, 0),   // GutterCurrent
    qRgb(0, 0, 0),       // MarginGround
    qRgb(0, 200, 255),   // MarginHatch
    qRgb(32, 32, 32),    // Workspace
});
static_assert(kHighContrast.size() == kThemeRoles);

constexpr double kTextContrast = 4.5;
constexpr double kHighTextContrast = 7.0;
constexpr double kGraphicContrast = 3.0;

// The roles the application's palette holds, and their palette roles.
constexpr std::pair<SX_ThemeRole, QPalette::ColorRole> kPaletteRoles[] = {
    {Window, QPalette::Window},
    {WindowText, QPalette::WindowText},
    {Base, QPalette::Base},
    {AlternateBase, QPalette::AlternateBase},
    {Text, QPalette::Text},
    {Button, QPalette::Button},
    {ButtonText, QPalette::ButtonText},
    {Highlight, QPalette::Highlight},
    {HighlightedText, QPalette::HighlightedText},
    {ToolTipBase, QPalette::ToolTipBase},
    {ToolTipText, QPalette::ToolTipText},
    {PlaceholderText, QPalette::PlaceholderText},
    {Link, QPalette::Link},
};

// The grounds System makes from the desktop's own: each as far from the desktop's colour as the
// table's is from the table's.
constexpr std::pair<SX_ThemeRole, SX_ThemeRole> kTints[] = {
    {CaretLine, Base},    {RunningLine, Base}, {GutterBase, Base},
    {MarginGround, Base}, {Workspace, Window}, {InactiveTitle, Window},
};

// Grounds that must stand on the same side of the middle grey as another.
constexpr std::pair<SX_ThemeRole, SX_ThemeRole> kSameSide[] = {
    {AlternateBase, Base}, {CaretLine, Base}, {RunningLine, Base}, {GutterBase, Base}};

constexpr std::string_view kRoleNames[] = {
    "Window",        "WindowText",      "Base",        "AlternateBase",   "Text",
    "Button",        "ButtonText",      "Highlight",   "HighlightedText", "TitleText",
    "InactiveTitle", "ToolTipBase",     "ToolTipText", "PlaceholderText", "Link",
    "DisabledText",  "CompoundKeyword", "Keyword",     "Comment",         "CaretLine",
    "RunningLine",   "GutterBase",      "GutterText",  "GutterCurrent",   "MarginGround",
    "MarginHatch",   "Workspace",
};
static_assert(std::size(kRoleNames) == kThemeRoles);

constexpr std::string_view kChoiceKeys[] = {"system", "light", "dark", "highContrast"};
static_assert(std::size(kChoiceKeys) == kThemeChoices);

std::vector<SX_ThemePair> MakePairs() {
    std::vector<SX_ThemePair> pairs = {
        {WindowText, Window},
        {Text, Base},
        {Text, AlternateBase},
        {ButtonText, Button},
        // Before the selection's text, which then keeps its colour where it can.
        {TitleText, Highlight, true, true},
        {TitleText, InactiveTitle, true, true},
        {HighlightedText, Highlight},
        {ToolTipText, ToolTipBase},
        {PlaceholderText, Base},
        {Link, Base},
        {GutterText, GutterBase},
        {GutterCurrent, GutterBase},
        {MarginHatch, MarginGround, false},
    };
    // Source text lies on the view's ground, on the caret's line and on the running statement.
    for (SX_ThemeRole ink : {Text, CompoundKeyword, Keyword, Comment})
        for (SX_ThemeRole ground : {Base, CaretLine, RunningLine})
            pairs.push_back({ink, ground});
    return pairs;
}

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb c) {
    return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
}

QRgb Mix(QRgb from, QRgb to, double share) {
    auto channel = [&](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)),
                channel(qBlue(from), qBlue(to)));
}

// [colour] over [ground], for desktop colours that are partly transparent.
QRgb Opaque(const QColor& colour, QRgb ground) {
    return Mix(ground, colour.rgb(), colour.alphaF());
}

QRgb Shifted(QRgb c, QRgb from, QRgb to) {
    auto channel = [](int v, int by) { return std::clamp(v + by, 0, 255); };
    return qRgb(channel(qRed(c), qRed(to) - qRed(from)), channel(qGreen(c), qGreen(to) - qGreen(from)),
                channel(qBlue(c), qBlue(to) - qBlue(from)));
}

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
// Colours move in steps of this share of the way to black or white.
constexpr int kSteps = 64;

// Moves [c] toward [extreme] by the least whole step that makes [ok] true; false when even
// [extreme] itself does not.
template <typename Ok> bool MoveToward(QRgb& c, QRgb extreme, Ok ok) {
    const QRgb from = c;
    for (int step = 1; step <= kSteps; ++step) {
        c = Mix(from, extreme, double(step) / kSteps);
        if (ok()) return true;
    }
    return false;
}

// A ground on which black reads at least as well as white.
bool LightGround(QRgb ground) {
    return ContrastRatio(kBlack, ground) >= ContrastRatio(kWhite, ground);
}

SX_Theme& CurrentTheme() {
    static SX_Theme theme;
    return theme;
}

} // namespace

std::span<const SX_ThemePair> ThemePairs() {
    static const std::vector<SX_ThemePair> pairs = MakePairs();
    return pairs;
}

double ContrastRatio(QRgb a, QRgb b) {
    double la = Luminance(a);
    double lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

std::string_view ThemeKey(SX_ThemeChoice choice) {
    return kChoiceKeys[size_t(choice)];
}

std::optional<SX_ThemeChoice> ThemeChoiceOfKey(std::string_view key) {
    for (int i = 0; i < kThemeChoices; ++i)
        if (kChoiceKeys[i] == key) return SX_ThemeChoice(i);
    return std::nullopt;
}

std::string_view ThemeRoleName(SX_ThemeRole role) {
    return kRoleNames[size_t(role)];
}

SX_Theme::SX_Theme() : m_colours(kLight) {}

SX_Theme SX_Theme::Make(SX_ThemeChoice choice, const QPalette& desktop) {
    SX_Theme theme;
    theme.m_choice = choice;
    switch (choice) {
    case SX_ThemeChoice::Light:
        return theme;
    case SX_ThemeChoice::Dark:
        theme.m_dark = true;
        theme.m_colours = kDark;
        return theme;
    case SX_ThemeChoice::HighContrast:
        theme.m_dark = true;
        theme.m_colours = kHighContrast;
        return theme;
    case SX_ThemeChoice::System:
        break;
    }
    theme.m_dark = desktop.color(QPalette::Active, QPalette::Window).lightness() < 128;
    const Colours& table = theme.m_dark ? kDark : kLight;
    Colours& c = theme.m_colours;
    c = table;
    const QRgb base = desktop.color(QPalette::Active, QPalette::Base).rgb();
    for (const auto& [role, paletteRole] : kPaletteRoles)
        c[size_t(role)] = Opaque(desktop.color(QPalette::Active, paletteRole), base);
    c[size_t(DisabledText)] = Opaque(desktop.color(QPalette::Disabled, QPalette::Text), base);
    for (const auto& [tint, from] : kTints)
        c[size_t(tint)] = Shifted(c[size_t(from)], table[size_t(from)], table[size_t(tint)]);
    c[size_t(GutterCurrent)] = c[size_t(Text)];
    theme.EnforceContrast();
    return theme;
}

double SX_Theme::minimumContrast(bool text) const {
    if (!text) return kGraphicContrast;
    return m_choice == SX_ThemeChoice::HighContrast ? kHighTextContrast : kTextContrast;
}

void SX_Theme::EnforceContrast() {
    Colours& c = m_colours;
    // The source view's grounds stand on the same side of the middle grey as its base, so one
    // ink can be read on all of them.
    for (const auto& [ground, as] : kSameSide) {
        const bool light = LightGround(c[size_t(as)]);
        QRgb& moved = c[size_t(ground)];
        if (LightGround(moved) != light)
            MoveToward(moved, light ? kWhite : kBlack, [&] { return LightGround(moved) == light; });
    }
    // An ink goes toward black on a light ground and toward white on a dark one; where even
    // that is not enough, or the ink is the style's, the ground goes the other way. Moving
    // grounds only ever widens what their other inks had, but a second round checks.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        bool moved = false;
        for (const SX_ThemePair& pair : ThemePairs()) {
            QRgb& ink = c[size_t(pair.ink)];
            QRgb& ground = c[size_t(pair.ground)];
            const double least = minimumContrast(pair.text);
            auto ok = [&] { return ContrastRatio(ink, ground) >= least; };
            if (ok()) continue;
            moved = true;
            const bool light = LightGround(ground);
            if (pair.fixedInk)
                MoveToward(ground, LightGround(ink) ? kBlack : kWhite, ok);
            else if (!MoveToward(ink, light ? kBlack : kWhite, ok))
                MoveToward(ground, light ? kWhite : kBlack, ok);
        }
        if (!moved) return;
    }
}

QPalette SX_Theme::palette() const {
    QPalette palette(colour(Button), colour(Window));
    for (const auto& [role, paletteRole] : kPaletteRoles)
        palette.setColor(paletteRole, colour(role));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, text, colour(DisabledText));
    return palette;
}

QImage SX_Theme::ImageOnGround(const QImage& image) const {
    if (!m_dark) return image;
    QImage mirrored = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < mirrored.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mirrored.scanLine(y));
        for (int x = 0; x < mirrored.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            line[x] =
                QColor::fromHslF(c.hslHueF(), c.hslSaturationF(), 1 - c.lightnessF(), c.alphaF()).rgba();
        }
    }
    return mirrored;
}

QIcon SX_Theme::IconOnGround(const QIcon& icon, int size) const {
    if (!m_dark) return icon;
    // The pixel ratios of the screens likely to show it.
    constexpr double kRatios[] = {1.0, 2.0};
    QIcon shown;
    for (double ratio : kRatios)
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QPixmap drawn = icon.pixmap(QSize(size, size), ratio, mode);
            QPixmap mirrored = QPixmap::fromImage(ImageOnGround(drawn.toImage()));
            mirrored.setDevicePixelRatio(drawn.devicePixelRatio());
            shown.addPixmap(mirrored, mode);
        }
    return shown;
}

const SX_Theme& SX_Theme::Current() {
    return CurrentTheme();
}

void SX_Theme::Apply(SX_ThemeChoice choice) {
    // The desktop's own palette, with the theme before taken away.
    QGuiApplication::setPalette(QPalette());
    CurrentTheme() = Make(choice, QGuiApplication::palette());
    QGuiApplication::setPalette(CurrentTheme().palette());
    // Qt hands the palette to the widgets later, by posted events: now, so that every window has
    // it before those that draw with the theme's own colours are told.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    emit SX_ThemeSignal::instance().changed();
}

SX_ThemeSignal& SX_ThemeSignal::instance() {
    static SX_ThemeSignal signal;
    return signal;
}

SX_ThemeSignal::SX_ThemeSignal() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool SX_ThemeSignal::eventFilter(QObject* watched, QEvent* e) {
    // The desktop tells each window of its new colours: System takes them once for all.
    if (e->type() == QEvent::ThemeChange && watched->isWindowType() &&
        SX_Theme::Current().choice() == SX_ThemeChoice::System && !m_desktopChanged) {
        m_desktopChanged = true;
        QTimer::singleShot(0, this, [this] {
            m_desktopChanged = false;
            if (SX_Theme::Current().choice() == SX_ThemeChoice::System)
                SX_Theme::Apply(SX_ThemeChoice::System);
        });
    }
    return false;
}
