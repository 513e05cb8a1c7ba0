// The themes: every ink keeps its contrast against its ground in every theme, System included
// whatever palette the desktop hands it, and the palette the application takes holds the
// theme's colours.

#include "platform/theme.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

// A desktop palette from its main colours.
QPalette Desktop(QColor window, QColor windowText, QColor base, QColor text, QColor highlight,
                 QColor highlightedText) {
    QPalette p(window, window);
    p.setColor(QPalette::WindowText, windowText);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, base);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, windowText);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, highlightedText);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    // As Qt makes it: the text, half transparent.
    QColor placeholder = text;
    placeholder.setAlpha(128);
    p.setColor(QPalette::PlaceholderText, placeholder);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    return p;
}

// The palette of the style Qt falls back on.
QPalette PlainLightDesktop() {
    // White on this highlight is only about 3.7 to 1, so even a plain light desktop holds a
    // combination that misses 4.5.
    return Desktop(QColor(239, 239, 239), Qt::black, Qt::white, Qt::black, QColor(48, 140, 198), Qt::white);
}

// A dark desktop whose base is the grey the old fixed keyword colours could not be read on.
QPalette DarkerDesktop() {
    // White reads at about 10.9 to 1 on the 0x3D base and 12.8 on the window, so these colours can
    // stay, as SystemFollowsTheDesktopWhereItIsReadable expects.
    return Desktop(QColor(50, 50, 50), Qt::white, QColor(0x3D, 0x3D, 0x3D), Qt::white, QColor(90, 90, 90),
                   Qt::white);
}

// Everything a middle grey: no colour of it can be kept as it is.
QPalette GreyDesktop() {
    // The text is about 1.2 to 1 on its base. Even white on the 125 highlight reaches only about
    // 4.1, so an ink fixed at white becomes readable there only if its ground moves.
    return Desktop(QColor(128, 128, 128), QColor(140, 140, 140), QColor(120, 120, 120), QColor(135, 135, 135),
                   QColor(125, 125, 125), QColor(130, 130, 130));
}

// One run of the contrast test. The name becomes part of the test's name, so it must be unique and
// made of letters and digits. Only System depends on the desktop.
struct ThemeCase {
    const char* name;
    SX_ThemeChoice choice;
    QPalette desktop;
    double least; // for text
};

// googletest finds this by argument-dependent lookup, so it must stay in ThemeCase's namespace;
// without it a failing case is shown as raw bytes.
void PrintTo(const ThemeCase& c, std::ostream* os) {
    *os << c.name;
}

class ThemeContrastTest : public testing::TestWithParam<ThemeCase> {};

TEST_P(ThemeContrastTest, EveryInkReadableOnItsGround) {
    const ThemeCase& c = GetParam();
    const SX_Theme theme = SX_Theme::Make(c.choice, c.desktop);
    // The expected ratio is written out in each case, so a theme that lowered its own minimum
    // fails here instead of passing the looser check below.
    EXPECT_EQ(theme.minimumContrast(), c.least);
    double lowest = 21;
    std::string lowestPair;
    for (const SX_ThemePair& pair : ThemePairs()) {
        const double ratio = ContrastRatio(theme.colour(pair.ink).rgb(), theme.colour(pair.ground).rgb());
        const std::string name =
            std::string(ThemeRoleName(pair.ink)) + " on " + std::string(ThemeRoleName(pair.ground));
        // EXPECT, not ASSERT: the loop goes on after a miss, so one run names every failing pair.
        // A graphic is held to its own lower minimum.
        EXPECT_GE(ratio, theme.minimumContrast(pair.text)) << name;
        // The style paints this ink whatever the theme says, so it must equal the default Light
        // theme's; moving it would mend the ratio on paper only.
        if (pair.fixedInk) {
            EXPECT_EQ(theme.colour(pair.ink), SX_Theme().colour(pair.ink))
                << name << ": the style's ink moved";
        }
        if (pair.text && ratio < lowest) {
            lowest = ratio;
            lowestPair = name;
        }
    }
    std::cout << c.name << ": least text contrast " << lowest << " (" << lowestPair << ")\n";
}

// System runs against three desktops because its colours are computed from them; for the fixed
// tables one desktop is enough.
INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeContrastTest,
    testing::Values(ThemeCase{"Light", SX_ThemeChoice::Light, PlainLightDesktop(), 4.5},
                    ThemeCase{"Dark", SX_ThemeChoice::Dark, PlainLightDesktop(), 4.5},
                    ThemeCase{"HighContrast", SX_ThemeChoice::HighContrast, PlainLightDesktop(), 7.0},
                    ThemeCase{"SystemLight", SX_ThemeChoice::System, PlainLightDesktop(), 4.5},
                    ThemeCase{"SystemDarker", SX_ThemeChoice::System, DarkerDesktop(), 4.5},
                    ThemeCase{"SystemGrey", SX_ThemeChoice::System, GreyDesktop(), 4.5}),
    [](const testing::TestParamInfo<ThemeCase>& info) { return std::string(info.param.name); });

TEST(ContrastRatio, FollowsTheWcagFormula) {
    // (1 + 0.05) / (0 + 0.05) = 21. The swapped call below shows that the lighter colour is the
    // numerator in either argument order.
    EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(255, 255, 255), qRgb(0, 0, 0)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(qRgb(90, 90, 90), qRgb(90, 90, 90)), 1.0);
    // Figures the WCAG examples give.
    EXPECT_NEAR(ContrastRatio(qRgb(118, 118, 118), qRgb(255, 255, 255)), 4.54, 0.01);
    // Pure blue has luminance 0.0722, so 1.05 / 0.1222 = 8.59.
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 255), qRgb(255, 255, 255)), 8.59, 0.01);
}

TEST(Theme, LightKeepsTheColoursThatWereReadable) {
    const SX_Theme light = SX_Theme::Make(SX_ThemeChoice::Light, QPalette());
    EXPECT_FALSE(light.dark());
    EXPECT_EQ(light.colour(SX_ThemeRole::CompoundKeyword), QColor(128, 0, 160));
    EXPECT_EQ(light.colour(SX_ThemeRole::CaretLine), QColor(255, 250, 215));
    EXPECT_EQ(light.colour(SX_ThemeRole::Base), QColor(Qt::white));
    EXPECT_EQ(light.colour(SX_ThemeRole::Text), QColor(Qt::black));
    EXPECT_EQ(light.colour(SX_ThemeRole::MarginHatch), QColor(100, 100, 200));
}

TEST(Theme, SystemFollowsTheDesktopWhereItIsReadable) {
    const SX_Theme darker = SX_Theme::Make(SX_ThemeChoice::System, DarkerDesktop());
    EXPECT_TRUE(darker.dark());
    EXPECT_EQ(darker.colour(SX_ThemeRole::Base), QColor(0x3D, 0x3D, 0x3D));
    EXPECT_EQ(darker.colour(SX_ThemeRole::Text), QColor(Qt::white));
    EXPECT_EQ(darker.colour(SX_ThemeRole::Window), QColor(50, 50, 50));
    // The caret's line is a shade of the desktop's ground, not the light theme's cream.
    EXPECT_LT(darker.colour(SX_ThemeRole::CaretLine).lightness(), 128);

    const SX_Theme light = SX_Theme::Make(SX_ThemeChoice::System, PlainLightDesktop());
    EXPECT_FALSE(light.dark());
    EXPECT_EQ(light.colour(SX_ThemeRole::Window), QColor(239, 239, 239));
    EXPECT_EQ(light.colour(SX_ThemeRole::CaretLine), QColor(255, 250, 215));
    // This purple is about 8.7 to 1 on white and so stays; on DarkerDesktop's base it would be
    // about 1.3.
    EXPECT_EQ(light.colour(SX_ThemeRole::CompoundKeyword), QColor(128, 0, 160));
}

TEST(Theme, PaletteHoldsTheThemeInActiveAndInactiveWindows) {
    const SX_Theme dark = SX_Theme::Make(SX_ThemeChoice::Dark, QPalette());
    const QPalette palette = dark.palette();
    // Qt draws a window without focus from the Inactive group, so a colour set for Active alone
    // would change when a dialog opens.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(palette.color(group, QPalette::Base), dark.colour(SX_ThemeRole::Base));
        EXPECT_EQ(palette.color(group, QPalette::Text), dark.colour(SX_ThemeRole::Text));
        EXPECT_EQ(palette.color(group, QPalette::Highlight), dark.colour(SX_ThemeRole::Highlight));
        EXPECT_EQ(palette.color(group, QPalette::HighlightedText),
                  dark.colour(SX_ThemeRole::HighlightedText));
        EXPECT_EQ(palette.color(group, QPalette::Window), dark.colour(SX_ThemeRole::Window));
    }
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), dark.colour(SX_ThemeRole::DisabledText));
}

TEST(Theme, ChoicesHaveSettingsNames) {
    // Counts on the enumerators running from 0 without gaps; a new choice is checked only once
    // kThemeChoices is raised.
    for (int i = 0; i < kThemeChoices; ++i)
        EXPECT_EQ(ThemeChoiceOfKey(ThemeKey(SX_ThemeChoice(i))), SX_ThemeChoice(i));
    // The round trip would also pass if both directions were renamed together; this pins the
    // spelling itself.
    EXPECT_EQ(ThemeKey(SX_ThemeChoice::HighContrast), "highContrast");
    EXPECT_EQ(ThemeChoiceOfKey("purple"), std::nullopt);
    EXPECT_EQ(ThemeChoiceOfKey(""), std::nullopt);
}

} // namespace
