#pragma once
// SX_Highlighter: colours the source view. The rules live in ColourLine; this only turns their
// categories into character formats, in the theme's colours, and keeps each line's state in its
// block.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

class SX_Theme;

class SX_Highlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // Colours in the current theme, and afresh whenever the theme changes.
    explicit SX_Highlighter(QTextDocument* document);
    // Colours in [theme] only (a copy for paper).
    SX_Highlighter(QTextDocument* document, const SX_Theme& theme);

protected:
    void highlightBlock(const QString& text) override;

private:
    void SetColours(const SX_Theme& theme);

    std::array<QTextCharFormat, 4> m_formats; // by SX_Colour
};
