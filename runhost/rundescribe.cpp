// Describe Drawing: the record's description, on the view and in a dialog.

#include "runhost/rundescribe.h"

#include "engine/inkdescribe.h"
#include "platform/textcodec.h"
#include "runhost/runink.h"
#include "runhost/runview.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Puts the recorded drawing into words and offers them in two ways: as the view's accessible
// description and in a dialog. AnnounceDrawing and ShowDrawingDescription both take their text
// from here, so they word the same record alike. The text is made anew from the ink record at each
// call.
QString DrawingDescription(const SX_RunView& view) {
    if (!view.ink().ready()) return {};
    return TextToQString(DescribeDrawing(view.ink().record()));
}

void AnnounceDrawing(SX_RunView& view) {
    const QString text = DrawingDescription(view);
    // An unchanged description raises no event, so a rerun that draws the same is not announced
    // again.
    if (text == view.accessibleDescription()) return;
    view.setAccessibleDescription(text);
    QAccessibleEvent event(&view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

SX_DescribeDialog::SX_DescribeDialog(const QString& description, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)) {
    setWindowTitle(tr("Describe Drawing"));
    setAccessibleName(tr("Describe Drawing"));
    // One phrase a line reads better than one long line.
    QString text = description;
    // The semicolon stays at the line's end: "a; b" becomes "a;" and "b". The replacement edits
    // the copy, as the unbroken text is needed below.
    m_text->setPlainText(text.replace(QStringLiteral("; "), QStringLiteral(";\n")));
    m_text->setReadOnly(true);
    // Must follow setReadOnly, which resets these flags and would drop selection by keyboard.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setObjectName(QStringLiteral("description"));
    m_text->setAccessibleName(tr("What the drawing holds"));
    m_text->setAccessibleDescription(description);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so no accepted signal needs connecting.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(480, 260);
    m_text->setFocus();
}

void ShowDrawingDescription(SX_RunView& view) {
    SX_DescribeDialog dialog(DrawingDescription(view), &view);
    dialog.exec();
}
