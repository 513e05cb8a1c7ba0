#pragma once
// Printing a program's text: each page has a header (the window's title and the page number), a
// footer (the product line and the date) and three rules; the text, in the editor's font and the
// light theme's colours (paper is white whatever the windows show), is laid out into the
// area between them by QTextDocument, which also gives the page count.

#include <QDate>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPrinter;
class QTextDocument;
class SX_EditView;

// The date as the footer prints it, "%A, %B %d, %Y" with English names whatever the locale:
// "Monday, November 16, 1998".
QString PrintedDateText(const QDate& date);

// The furniture of one page, in device pixels of the page's painter.
struct SX_SourcePageLayout {
    QRect page;     // left, top, right, bottom of the page area
    int textHeight; // h, the height of the page number's text
    int footerTop;  // where the product line and the date go
    int rules[3];   // the three rules' y: below the header, just below that, above the footer
    QRect textArea; // where the program text goes
};

// The font of the header and the footer: a plain variable-pitch face.
QFont SourceHeaderFont();

// The layout of a page of [printer] whose header font is [headerHeight] pixels high.
SX_SourcePageLayout SourcePageLayout(const QPrinter& printer, int headerHeight);

// What a printed page shows besides the text.
struct SX_SourcePageTexts {
    QString title;   // as the window's frame shows it
    QString version; // the product's version text
    QDate date;
};

// Prints [source] (its text, coloured as the highlighter colours it in the light theme) in [font]
// on [printer], the pages the printer's range asks for (all when none). Answers the document's
// page count, 0 when the printer cannot be painted.
int PrintSourceText(QPrinter& printer, const QTextDocument& source, const QFont& font,
                    const SX_SourcePageTexts& texts);

// Print (with the print dialog) or Print Preview of [view]'s program on [printer].
enum class SX_SourcePrintCommand { Print, Preview };
void PrintSource(SX_EditView& view, QPrinter& printer, SX_SourcePrintCommand command, const QString& version);
