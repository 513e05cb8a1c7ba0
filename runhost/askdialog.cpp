// The form() dialog.

#include "runhost/askdialog.h"
#include "platform/desktop/language.h"

#include "core/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFieldWidth = 300;

} // namespace

// Each box goes into m_fields in the order of the labels, so field(i) and entry i of texts()
// belong to labels[i].
SX_ASK_Dlg::SX_ASK_Dlg(const QString& header, const QStringList& labels, QWidget* parent) : QDialog(parent) {
    if (labels.isEmpty() || labels.size() > kMaxFields)
        ShowInternalError("SX_ASK_Dlg::SX_ASK_Dlg, nParams=%ld", {long(labels.size())});
    setWindowTitle(header);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const QString& text : labels) {
        auto* label = new QLabel(text, this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* field = new QLineEdit(this);
        field->setMinimumWidth(kFieldWidth);
        // With a buddy set, an ampersand in a label marks a shortcut: "&Name" shows as "Name", and
        // Alt+N moves to its box.
        label->setBuddy(field);
        form->addRow(label, field);
        m_fields.append(field);
    }
    layout->addLayout(form);
    // "OK" at the bottom left, "Cancel" at the bottom right.
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "OK")), this);
    auto* cancel = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Cancel")), this);
    // Enter pressed in an edit box then accepts the form.
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
    // front() needs at least one field, hence the lower bound on the label count.
    m_fields.front()->setFocus();
}

// Reads the boxes as they stand, even after Cancel, so the caller checks the result of exec()
// first. A box left blank gives an empty string, which keeps the positions aligned.
QStringList SX_ASK_Dlg::texts() const {
    QStringList out;
    for (const QLineEdit* field : m_fields)
        out.append(field->text());
    return out;
}
