#pragma once
// SX_RtfReader: reads rich text (RTF) into a QTextDocument. It understands the part of RTF that
// help topics and ordinary word-processor files use for text: groups, fonts and colours,
// character and paragraph formatting, code-page and Unicode characters, HYPERLINK fields and
// INCLUDEPICTURE fields (an image of the document, named relative to its resource folder).
// Everything else is skipped. Input from outside is never trusted: unbalanced groups, deep
// nesting, absurd numbers and truncated text give a document (or an error), never a crash, and
// the work and memory stay proportional to the input's length.

#include <QString>

#include <string_view>

class QTextDocument;

struct SX_RtfResult {
    bool ok = false;
    QString error; // why nothing was read, when not ok
};

// Replaces the contents of [doc] with the rich text [rtf]. Fails only when [rtf] does not
// start as rich text does ("{\rtf"); the document is then left empty.
SX_RtfResult ReadRtf(std::string_view rtf, QTextDocument& doc);

// Twips (1/1440 inch) as document pixels at 96 dots per inch.
constexpr double TwipsToPixels(int twips) {
    return twips / 15.0;
}
