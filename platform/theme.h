#pragma once
// SX_Theme: the colours every window takes, by role. Light, Dark and High Contrast are fixed
// tables (theme.cpp); System starts from the desktop's palette, light or dark by its window
// colour, and moves any colour that would be hard to read until it is not.
//
// The rule every theme keeps: each ink drawn on a ground (ThemePairs) has a contrast ratio of at
// least minimumContrast() against it, by the WCAG 2 relative luminance formula. The RUN
// window's drawing is the program's and takes nothing from here.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPalette>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class SX_ThemeChoice : uint8_t { System, Light, Dark, HighContrast };
inline constexpr int kThemeChoices = 4;

// ORDER ROLES: the tables in theme.cpp follow this order.
enum class SX_ThemeRole : uint8_t {
    // The application's palette.
    Window,
    WindowText,
    Base,
    AlternateBase,
    Text,
    Button,
    ButtonText,
    Highlight, // also the selection that shows an error's statement
    HighlightedText,
    TitleText,     // the style writes the active child window's title in white on Highlight
    InactiveTitle, // ... and, on a dark theme, the other windows' titles in white on this
    ToolTipBase,
    ToolTipText,
    PlaceholderText,
    Link,
    DisabledText, // inactive controls: exempt from the contrast rule, as WCAG has it
    // The source view.
    CompoundKeyword,
    Keyword,
    Comment,
    CaretLine,
    RunningLine, // the statement a slowed run is at
    GutterBase,
    GutterText,
    GutterCurrent, // the caret line's number
    // The RUN window around a drawing smaller than the window.
    MarginGround,
    MarginHatch,
    // The main window's ground behind the child windows.
    Workspace,
};
inline constexpr int kThemeRoles = int(SX_ThemeRole::Workspace) + 1;

// An ink and the ground it is drawn on. Text must be readable; a graphic (the margin's hatch)
// need only be seen, at the WCAG ratio for graphics. A fixed ink is the style's own, whatever
// the palette says: only its ground can move.
struct SX_ThemePair {
    SX_ThemeRole ink;
    SX_ThemeRole ground;
    bool text = true;
    bool fixedInk = false;
};

// Every ink-on-ground combination the windows draw.
std::span<const SX_ThemePair> ThemePairs();

// The WCAG 2 contrast ratio of two colours (alpha ignored): 1 to 21.
double ContrastRatio(QRgb a, QRgb b);

// The settings' name of a choice ("system", "light", "dark", "highContrast") and back.
std::string_view ThemeKey(SX_ThemeChoice choice);
std::optional<SX_ThemeChoice> ThemeChoiceOfKey(std::string_view key);
// A role's name, for reports.
std::string_view ThemeRoleName(SX_ThemeRole role);

class SX_Theme {
public:
    // Light until something else is made.
    SX_Theme();
    // The theme [choice] stands for; System derives it from [desktop].
    static SX_Theme Make(SX_ThemeChoice choice, const QPalette& desktop);

    SX_ThemeChoice choice() const { return m_choice; }
    bool dark() const { return m_dark; }
    // The least ratio of a text (or graphic) pair: 4.5 (3), and 7 for High Contrast.
    double minimumContrast(bool text = true) const;
    QColor colour(SX_ThemeRole role) const { return QColor(m_colours[size_t(role)]); }
    // The application's palette: the same colours in the active and inactive groups, so a
    // selection stays as readable while a dialog has the focus.
    QPalette palette() const;

    // [image] for this theme's grounds: on a dark theme every pixel's lightness is mirrored and
    // its hue and saturation kept, so dark lines turn light and the colours stay recognisable.
    QImage ImageOnGround(const QImage& image) const;
    // [icon] at [size] pixels, its normal and disabled images made as ImageOnGround makes them.
    QIcon IconOnGround(const QIcon& icon, int size) const;

    // The theme the windows show now.
    static const SX_Theme& Current();
    // Makes [choice] the current theme: the application's palette becomes its palette, then
    // every window that draws with its own colours is told (ThemeSignal). System is derived from
    // the desktop's palette, and again whenever the desktop changes it.
    static void Apply(SX_ThemeChoice choice);

private:
    // Moves inks, and grounds where an ink can go no further, until every pair keeps the rule.
    void EnforceContrast();

    SX_ThemeChoice m_choice = SX_ThemeChoice::Light;
    bool m_dark = false;
    std::array<QRgb, kThemeRoles> m_colours{};
};

// Emits changed() after the current theme has changed; applies System again after the desktop
// has changed its colours.
class SX_ThemeSignal final : public QObject {
    Q_OBJECT
public:
    static SX_ThemeSignal& instance();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    SX_ThemeSignal();

    bool m_desktopChanged = false; // System is to be applied again
};
