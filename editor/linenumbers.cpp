// The edit view's gutter of line numbers and the highlight of the caret's line. Both are drawn
// beside or behind the text (a viewport margin, an extra selection), never in the document, so
// neither touches the text or its undo steps.

#include "editor/editview.h"

#include "editor/doc.h"
#include "platform/theme.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace {

bool s_lineNumbersShown = true;
// Room left and right of the numbers.
constexpr int kGutterPadding = 4;
// Numbers up to 999 fit without the margin changing while typing.
constexpr int kMinimumDigits = 3;

QColor ThemeColour(SX_ThemeRole role) {
    return SX_Theme::Current().colour(role);
}

} // namespace

class SX_LineNumberArea final : public QWidget {
public:
    explicit SX_LineNumberArea(SX_EditView& view) : QWidget(&view), m_view(view) {
        setObjectName(QStringLiteral("lineNumbers"));
        setAccessibleName(tr("Line numbers"));
    }
    QSize sizeHint() const override { return QSize(m_view.LineNumberAreaWidth(), 0); }

protected:
    void paintEvent(QPaintEvent* e) override { m_view.PaintLineNumbers(*e); }

private:
    SX_EditView& m_view;
};

void SX_EditView::SetLineNumbersShown(bool shown) {
    // Stored before the loop, because UpdateGutter reads it to work out the margin and the
    // visibility.
    s_lineNumbersShown = shown;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = qobject_cast<SX_EditView*>(widget)) view->UpdateGutter();
}

bool SX_EditView::lineNumbersShown() {
    return s_lineNumbersShown;
}

// The point carries the line in x and the column in y, both counted from 1: a caret at the start
// of the document gives (1, 1).
QPoint SX_EditView::caretLineColumn() const {
    const QTextCursor cursor = textCursor();
    return QPoint(cursor.blockNumber() + 1, cursor.positionInBlock() + 1);
}

void SX_EditView::SetUpGutter() {
    m_lineNumbers = new SX_LineNumberArea(*this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &SX_EditView::UpdateGutter);
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            m_lineNumbers->scroll(0, dy);
        else
            m_lineNumbers->update(0, rect.y(), m_lineNumbers->width(), rect.height());
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SX_EditView::HighlightCaretLine);
    // The caret's line and the gutter take the new theme's colours; the text's come from the
    // highlighter and the palette.
    connect(&SX_ThemeSignal::instance(), &SX_ThemeSignal::changed, this, &SX_EditView::HighlightCaretLine);
    UpdateGutter();
    HighlightCaretLine();
}

int SX_EditView::LineNumberAreaWidth() const {
    if (!s_lineNumbersShown) return 0;
    const int digits = std::max(kMinimumDigits, int(QString::number(blockCount()).size()));
    return 2 * kGutterPadding + fontMetrics().horizontalAdvance(u'9') * digits;
}

void SX_EditView::UpdateGutter() {
    setViewportMargins(LineNumberAreaWidth(), 0, 0, 0);
    m_lineNumbers->setVisible(s_lineNumbersShown);
    PlaceGutter();
}

// Covers the strip that the viewport margin leaves free, at the full height inside the frame. The
// height is fixed here, so this has to run again when the view changes size.
void SX_EditView::PlaceGutter() {
    const QRect r = contentsRect();
    m_lineNumbers->setGeometry(QRect(r.left(), r.top(), LineNumberAreaWidth(), r.height()));
}

void SX_EditView::PaintLineNumbers(QPaintEvent& e) {
    QPainter painter(m_lineNumbers);
    painter.fillRect(e.rect(), ThemeColour(SX_ThemeRole::GutterBase));
    painter.setFont(font());
    const int caretLine = textCursor().blockNumber();
    const int width = m_lineNumbers->width() - kGutterPadding;
    const int height = fontMetrics().height();
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= e.rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= e.rect().top()) {
            painter.setPen(ThemeColour(block.blockNumber() == caretLine ? SX_ThemeRole::GutterCurrent
                                                                        : SX_ThemeRole::GutterText));
            painter.drawText(0, top, width, height, Qt::AlignRight, QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top = bottom;
    }
}

void SX_EditView::HighlightCaretLine() {
    QTextEdit::ExtraSelection line;
    line.format.setBackground(ThemeColour(SX_ThemeRole::CaretLine));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = textCursor();
    line.cursor.clearSelection();
    QList<QTextEdit::ExtraSelection> selections{line};
    if (!m_running.isNull()) {
        // Every line of the statement across the whole width, as the caret's line.
        QTextEdit::ExtraSelection running;
        running.format.setBackground(ThemeColour(SX_ThemeRole::RunningLine));
        running.format.setProperty(QTextFormat::FullWidthSelection, true);
        const QTextBlock last = document()->findBlock(m_running.selectionEnd());
        for (QTextBlock block = document()->findBlock(m_running.selectionStart()); block.isValid();
             block = block.next()) {
            running.cursor = QTextCursor(block);
            selections.append(running);
            if (block == last) break;
        }
    }
    setExtraSelections(selections);
    // The caret's number stands out in the gutter.
    m_lineNumbers->update();
}

void SX_EditView::ShowRunningStatement(int from, int to) {
    const int first = m_doc.PositionFromOffset(from);
    // A to that lies before from is raised to it, which marks the single line where the statement
    // starts.
    const int last = m_doc.PositionFromOffset(std::max(from, to));
    m_running = QTextCursor(document());
    m_running.setPosition(first);
    m_running.setPosition(last, QTextCursor::KeepAnchor);
    HighlightCaretLine();
    // Scrolled by whole lines, as the view scrolls: the statement's line comes to the middle
    // once it leaves the lines shown.
    const int lineNumber = document()->findBlock(first).blockNumber();
    // Both limits of 1 guard the arithmetic: the inner one against dividing by zero, the outer one
    // against a viewport lower than a text line.
    const int shown = std::max(1, viewport()->height() / std::max(1, fontMetrics().height()));
    const int top = verticalScrollBar()->value();
    if (lineNumber < top || lineNumber >= top + shown) verticalScrollBar()->setValue(lineNumber - shown / 2);
    emit runningLineChanged(runningLine());
}

void SX_EditView::ClearRunningStatement() {
    // Without a marked statement nothing is redrawn and no signal is sent, so repeated calls are
    // harmless.
    if (m_running.isNull()) return;
    m_running = QTextCursor();
    HighlightCaretLine();
    emit runningLineChanged(0);
}

// Lines count from 1, which leaves 0 free to mean that no statement is marked, the same value
// ClearRunningStatement sends.
int SX_EditView::runningLine() const {
    return m_running.isNull() ? 0 : document()->findBlock(m_running.selectionStart()).blockNumber() + 1;
}
