#pragma once
// SX_Highlighter: colours the source view. The rules live in ColourLine; this only turns their
// categories into character formats and keeps each line's state in its block.

#include <QSyntaxHighlighter>

class SX_Highlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit SX_Highlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;
};
