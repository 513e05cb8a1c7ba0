// Character formats for the colour categories of the source view.

#include "editor/highlighter.h"

#include "editor/sourcecolour.h"
#include "platform/desktop/textcodec.h"

#include <QColor>
#include <QTextCharFormat>

#include <array>

namespace {

// Indexed by SX_Colour; plain text keeps the view's own colour.
constexpr std::array<QRgb, 4> kColours = {
    qRgb(0, 0, 0),     // plain
    qRgb(128, 0, 160), // keyword of a compound statement
    qRgb(240, 0, 0),   // keyword of any other statement
    qRgb(12, 163, 15), // comment
};
static_assert(kColours.size() == size_t(SX_Colour::Comment) + 1);

QTextCharFormat FormatOf(SX_Colour colour) {
    QTextCharFormat format;
    format.setForeground(QColor(kColours[size_t(colour)]));
    return format;
}

} // namespace

SX_Highlighter::SX_Highlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void SX_Highlighter::highlightBlock(const QString& text) {
    static const std::array<QTextCharFormat, 4> formats = {
        FormatOf(SX_Colour::Plain), FormatOf(SX_Colour::CompoundKeyword), FormatOf(SX_Colour::Keyword),
        FormatOf(SX_Colour::Comment)};
    const std::string line = TextFromQString(text, SX_CodePage::Source);
    const SX_LineColours colours = ColourLine(line, SX_LineState::Unpack(previousBlockState()));
    for (const SX_ColourRun& run : colours.runs)
        setFormat(run.start, run.length, formats[size_t(run.colour)]);
    setCurrentBlockState(colours.next.Pack());
}
