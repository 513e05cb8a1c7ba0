#pragma once
// SX_ASK_Dlg: the dialog of form(). One labelled edit box for each of one to five labels, "OK"
// and "Cancel"; the caption is the program's header.

#include <QDialog>
#include <QStringList>

class QLineEdit;

class SX_ASK_Dlg : public QDialog {
    Q_OBJECT
public:
    // Fields beyond this count have no dialog.
    static constexpr int kMaxFields = 5;

    // [labels] holds 1 to kMaxFields labels; any other count is an internal error.
    SX_ASK_Dlg(const QString& header, const QStringList& labels, QWidget* parent = nullptr);

    // The texts typed, one for each label.
    QStringList texts() const;
    QLineEdit* field(int i) const { return m_fields.value(i); }

private:
    QList<QLineEdit*> m_fields;
};
