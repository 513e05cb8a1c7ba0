// Source printing: page furniture, the coloured copy of the program and the page loop.

#include "editor/sourceprint.h"
#include "platform/desktop/language.h"

#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/highlighter.h"
#include "platform/desktop/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for translation in the context
// "SX". PrintSourceText passes it through UiText when it prints and puts the page number in place
// of %1.
constexpr const char* kPageText = QT_TRANSLATE_NOOP("SX", "Page %1");
constexpr const char* kProductText = QT_TRANSLATE_NOOP("SX", "Printed by Scribbix %1");
// The header's and footer's font size.
constexpr int kHeaderPoints = 9;
// The rules: two pixels wide, in the darkest blue.
constexpr int kRuleWidth = 2;
const QColor kRuleColour(0, 0, 1);
// Tab stops every this many columns, as in the editor.
constexpr int kTabColumns = 4;

// A copy of [source] in [font] whose characters carry the colours the highlighter gives them in
// the light theme (paper is white whatever the windows show). The highlighter's colours live in
// the layouts, not in the text: the copy takes them as its characters' own.
std::unique_ptr<QTextDocument> ColouredCopy(const QTextDocument& source, const QFont& font) {
    // A scratch document that only carries the highlighter. It is declared before the highlighter,
    // so it outlives it when both go at the end of the function.
    QTextDocument coloured;
    coloured.setPlainText(source.toPlainText());
    SX_Highlighter highlighter(&coloured, SX_Theme());
    // The formats must be in the block layouts before the loop below reads them.
    highlighter.rehighlight();
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(font);
    copy->setPlainText(source.toPlainText());
    QTextCursor cursor(copy.get());
    // Both documents hold the same plain text, so their blocks pair up one to one. A range starts
    // relative to its block: with a block at position 20, a range 0 to 7 selects 20 to 27 in the
    // copy.
    for (QTextBlock from = coloured.begin(), to = copy->begin(); from.isValid() && to.isValid();
         from = from.next(), to = to.next()) {
        if (!from.layout()) continue;
        for (const QTextLayout::FormatRange& range : from.layout()->formats()) {
            cursor.setPosition(to.position() + range.start);
            cursor.setPosition(to.position() + range.start + range.length, QTextCursor::KeepAnchor);
            // Merging sets only the properties the range carries, so the copy's default font
            // stays.
            cursor.mergeCharFormat(range.format);
        }
    }
    return copy;
}

} // namespace

QFont SourceHeaderFont() {
    // The style hint steers the font matching to another sans serif face where Arial is not
    // installed.
    QFont font(QStringLiteral("Arial"), kHeaderPoints);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString PrintedDateText(const QDate& date) {
    // The day is padded to two digits: "Sunday, March 03, 2024".
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date, QStringLiteral("dddd, MMMM dd, yyyy"));
}

SX_SourcePageLayout SourcePageLayout(const QPrinter& printer, int h) {
    SX_SourcePageLayout l{};
    // The printable area is inset on every side by its offset on the paper.
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const int left = printable.left();
    const int top = printable.top();
    // QRect's corner points are inclusive, hence the - 1 here and the + 1 for [bottom] and [right]
    // below.
    l.page = QRect(QPoint(left, top), QPoint(printer.width() - left - 1, printer.height() - top - 1));
    l.textHeight = h;
    // A band is one and a half text heights. With h = 40, top = 100 and a bottom of 6700: H = 60,
    // footerTop = 6640, rules at 160, 168 and 6620, text from 228 to 6219.
    const int H = 3 * h / 2;
    const int bottom = l.page.bottom() + 1;
    const int right = l.page.right() + 1;
    l.footerTop = bottom - H;
    l.rules[0] = top + H;
    l.rules[1] = top + H + h / 5;
    l.rules[2] = l.footerTop - h / 2;
    const int textTop = top + H + h / 5 + H;
    const int textBottom = l.footerTop - h / 2 - 10 * h;
    // On a page too short for the furniture the area gets height 0 instead of a negative one.
    l.textArea = QRect(QPoint(left, textTop), QPoint(right - 1, std::max(textTop, textBottom) - 1));
    return l;
}

int PrintSourceText(QPrinter& printer, const QTextDocument& source, const QFont& font,
                    const SX_SourcePageTexts& texts) {
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const QFont header = SourceHeaderFont();
    painter.setFont(header);
    const QFontMetrics metrics(header, &printer);
    const SX_SourcePageLayout l = SourcePageLayout(printer, metrics.height());

    std::unique_ptr<QTextDocument> doc = ColouredCopy(source, font);
    // Lines are measured with the printer's metrics from here on; this has to come before the page
    // count is taken, or the breaks would be those of the screen.
    doc->documentLayout()->setPaintDevice(&printer);
    // Qt's default margin would shift the text inside the area.
    doc->setDocumentMargin(0);
    QTextOption option = doc->defaultTextOption();
    option.setTabStopDistance(QFontMetricsF(font, &printer).horizontalAdvance(QString(kTabColumns, u'0')));
    // A line too wide for the page breaks between words, or inside a word that does not fit by
    // itself, so its end is not cut off.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    const QSizeF area = l.textArea.size();
    doc->setPageSize(area);
    // An empty program still prints one page with its header and footer.
    const int pages = std::max(1, doc->pageCount());

    // A printer without a range answers 0 for both ends. With 3 pages, a range of 2 to 9 prints 2
    // and 3.
    int first = printer.fromPage() > 0 ? printer.fromPage() : 1;
    int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
    const QString product = UiText(kProductText).arg(texts.version);
    const QString date = PrintedDateText(texts.date);
    const QRect& page = l.page;
    for (int n = first; n <= last; ++n) {
        // begin() has already opened the first page.
        if (n > first) printer.newPage();
        // Header and footer.
        painter.setFont(header);
        // The pen of the rules is still set from the page before, since restore() below goes back
        // to the state saved after they were drawn.
        painter.setPen(Qt::black);
        const QRect headerLine(page.left(), page.top(), page.width(), l.textHeight);
        const QRect footerLine(page.left(), l.footerTop, page.width(), l.textHeight);
        painter.drawText(headerLine, Qt::AlignLeft | Qt::AlignTop, texts.title);
        painter.drawText(headerLine, Qt::AlignRight | Qt::AlignTop, UiText(kPageText).arg(n));
        painter.drawText(footerLine, Qt::AlignLeft | Qt::AlignTop, product);
        painter.drawText(footerLine, Qt::AlignRight | Qt::AlignTop, date);
        painter.setPen(QPen(kRuleColour, kRuleWidth, Qt::SolidLine, Qt::FlatCap));
        for (int y : l.rules)
            painter.drawLine(page.left(), y, page.right() + 1, y);
        // The text of this page.
        painter.save();
        // The document is one tall strip cut into pages of the area's height. With a height of
        // 5992 and a top of 228, page 3 starts at 11984 in the strip and the shift is -11756,
        // which puts it at 228.
        painter.translate(l.textArea.left(), l.textArea.top() - (n - 1) * area.height());
        const QRectF clip(0, (n - 1) * area.height(), area.width(), area.height());
        // The clip keeps the neighbouring pages of the strip off this one.
        doc->drawContents(&painter, clip);
        painter.restore();
    }
    painter.end();
    return pages;
}

void PrintSource(SX_EditView& view, QPrinter& printer, SX_SourcePrintCommand command,
                 const QString& version) {
    const SX_SourcePageTexts texts{view.frameTitle(), version, QDate::currentDate()};
    QTextDocument* source = view.document();
    const QFont font = view.font();
    // A range left on [printer] by an earlier print would otherwise apply to this one and to the
    // preview.
    printer.setFromTo(0, 0);
    printer.setPrintRange(QPrinter::AllPages);
    QWidget* parent = view.window();
    if (command == SX_SourcePrintCommand::Print) {
        QPrintDialog dialog(&printer, parent);
        // PrintSourceText follows page ranges only, so the dialog does not offer the selection or
        // the current page.
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted) return;
        PrintSourceText(printer, *source, font, texts);
        return;
    }
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(texts.title);
    // The preview can ask for painting more than once, for instance after a change of paper; each
    // time the whole text is laid out again for the printer it hands over. The captured references
    // hold because exec() returns before the locals go.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* p) { PrintSourceText(*p, *source, font, texts); });
    dialog.exec();
}
