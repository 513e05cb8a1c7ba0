#pragma once
// Describe Drawing in the RUN window: the last run's drawing in words, shown in a dialog a
// screen reader reads from the start, and kept as the view's accessible description so that
// it is there whenever the drawing has the focus.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class SX_RunView;

// What the finished run of [view] drew, in words; empty while no finished run is recorded.
QString DrawingDescription(const SX_RunView& view);

// Makes [view]'s accessible description the drawing's and tells assistive technology.
void AnnounceDrawing(SX_RunView& view);

// The text in a read-only box that has the focus, and a Close button.
class SX_DescribeDialog : public QDialog {
    Q_OBJECT
public:
    SX_DescribeDialog(const QString& description, QWidget* parent = nullptr);
    QPlainTextEdit* textBox() const { return m_text; }

private:
    QPlainTextEdit* m_text;
};

// Shows the dialog for [view]'s drawing.
void ShowDrawingDescription(SX_RunView& view);
