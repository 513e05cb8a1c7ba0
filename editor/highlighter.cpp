// Character formats for the colour categories of the source view.

#include "editor/highlighter.h"

#include "editor/sourcecolour.h"
#include "platform/textcodec.h"
#include "platform/theme.h"

#include <iterator>

namespace {

// The theme's role of each SX_Colour; plain text is left out of the runs, so it keeps the
// view's own text colour.
constexpr SX_ThemeRole kRoles[] = {SX_ThemeRole::Text, SX_ThemeRole::CompoundKeyword, SX_ThemeRole::Keyword,
                                   SX_ThemeRole::Comment};
static_assert(std::size(kRoles) == size_t(SX_Colour::Comment) + 1);

} // namespace

SX_Highlighter::SX_Highlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    SetColours(SX_Theme::Current());
    connect(&SX_ThemeSignal::instance(), &SX_ThemeSignal::changed, this, [this] {
        SetColours(SX_Theme::Current());
        rehighlight();
    });
}

SX_Highlighter::SX_Highlighter(QTextDocument* document, const SX_Theme& theme)
    : QSyntaxHighlighter(document) {
    SetColours(theme);
}

void SX_Highlighter::SetColours(const SX_Theme& theme) {
    for (size_t i = 0; i < m_formats.size(); ++i) {
        m_formats[i] = QTextCharFormat();
        m_formats[i].setForeground(theme.colour(kRoles[i]));
    }
}

void SX_Highlighter::highlightBlock(const QString& text) {
    const std::string line = TextFromQString(text, SX_CodePage::Source);
    const SX_LineColours colours = ColourLine(line, SX_LineState::Unpack(previousBlockState()));
    for (const SX_ColourRun& run : colours.runs)
        setFormat(run.start, run.length, m_formats[size_t(run.colour)]);
    setCurrentBlockState(colours.next.Pack());
}
