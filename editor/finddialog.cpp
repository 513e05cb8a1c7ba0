// The Find and Replace dialogs.

#include "editor/finddialog.h"
#include "platform/desktop/language.h"

#include "editor/editview.h"
#include "editor/texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds one dialog class in two shapes, Find or Replace, and turns its fields into a search for
// whichever edit view is current. The constructor creates the widgets that the mode needs and
// leaves the other mode's pointers null, so shared code tests those before use. Open fills the
// fields from the search record passed in by reference. A click then goes the other way:
// ReadSearch gathers the fields, the handler stores the result in that record, asks the target for
// a view and hands it the search, or beeps when there is none.
SX_FindDialog::SX_FindDialog(Mode mode, SX_Search& last, Target target, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_last(last), m_target(std::move(target)), m_what(new QLineEdit(this)),
      m_matchCase(new QCheckBox(UiText(QT_TRANSLATE_NOOP("SX", "Match &case")), this)),
      m_wholeWord(new QCheckBox(UiText(QT_TRANSLATE_NOOP("SX", "Match &whole word only")), this)),
      m_findNext(new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "&Find Next")), this)),
      m_result(new QLabel(this)) {
    const bool replacing = mode == Mode::Replace;
    setWindowTitle(replacing ? UiText(QT_TRANSLATE_NOOP("SX", "Replace"))
                             : UiText(QT_TRANSLATE_NOOP("SX", "Find")));
    setModal(false);
    m_what->setObjectName(QStringLiteral("what"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_wholeWord->setObjectName(QStringLiteral("wholeWord"));
    m_findNext->setObjectName(QStringLiteral("findNext"));
    // Makes Enter in a text field press Find Next, in Replace mode as well.
    m_findNext->setDefault(true);

    auto* fields = new QFormLayout;
    fields->addRow(UiText(QT_TRANSLATE_NOOP("SX", "Fi&nd what:")), m_what);
    // In Find mode m_with stays null. OnReplace and OnReplaceAll use it without a test, which
    // holds because the buttons that lead to them are created only under this same condition.
    if (replacing) {
        m_with = new QLineEdit(this);
        m_with->setObjectName(QStringLiteral("with"));
        fields->addRow(UiText(QT_TRANSLATE_NOOP("SX", "Re&place with:")), m_with);
    }
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    auto* options = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    checks->addStretch();
    options->addLayout(checks);
    if (!replacing) {
        // Replace always searches down, as it walks through the program.
        auto* direction = new QGroupBox(UiText(QT_TRANSLATE_NOOP("SX", "Direction")), this);
        // Both radio buttons have the group box as parent, and that makes them exclude each other.
        // m_up is the only one kept: if it is not checked, the direction is down.
        m_up = new QRadioButton(UiText(QT_TRANSLATE_NOOP("SX", "&Up")), direction);
        auto* down = new QRadioButton(UiText(QT_TRANSLATE_NOOP("SX", "&Down")), direction);
        m_up->setObjectName(QStringLiteral("up"));
        down->setObjectName(QStringLiteral("down"));
        down->setChecked(true);
        auto* box = new QHBoxLayout(direction);
        box->addWidget(m_up);
        box->addWidget(down);
        options->addWidget(direction);
    }
    left->addLayout(options);
    left->addWidget(m_result);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_findNext);
    connect(m_findNext, &QPushButton::clicked, this, &SX_FindDialog::OnFindNext);
    if (replacing) {
        m_replace = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "&Replace")), this);
        m_replaceAll = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Replace &All")), this);
        m_replace->setObjectName(QStringLiteral("replace"));
        m_replaceAll->setObjectName(QStringLiteral("replaceAll"));
        buttons->addWidget(m_replace);
        buttons->addWidget(m_replaceAll);
        connect(m_replace, &QPushButton::clicked, this, &SX_FindDialog::OnReplace);
        connect(m_replaceAll, &QPushButton::clicked, this, &SX_FindDialog::OnReplaceAll);
    }
    auto* cancel = new QPushButton(UiText(QT_TRANSLATE_NOOP("SX", "Cancel")), this);
    buttons->addWidget(cancel);
    buttons->addStretch();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    connect(m_what, &QLineEdit::textChanged, this, &SX_FindDialog::UpdateButtons);
    // textChanged does not fire for a field that starts out empty, so this first call is what
    // disables the buttons.
    UpdateButtons();
}

// Refills a dialog that may have been used before. The text, case and word options come from the
// last search, but the direction is not restored: the radio buttons keep their state from the
// previous use.
void SX_FindDialog::Open(const QString& initial) {
    m_what->setText(initial.isEmpty() ? m_last.what : initial);
    m_matchCase->setChecked(m_last.options.matchCase == SX_FindCase::Match);
    m_wholeWord->setChecked(m_last.options.word == SX_FindWord::Whole);
    m_what->selectAll();
    m_what->setFocus();
    m_result->clear();
    show();
    raise();
    activateWindow();
}

SX_Search SX_FindDialog::ReadSearch() const {
    SX_Search search;
    search.what = m_what->text();
    search.options.matchCase = m_matchCase->isChecked() ? SX_FindCase::Match : SX_FindCase::Ignore;
    search.options.word = m_wholeWord->isChecked() ? SX_FindWord::Whole : SX_FindWord::Part;
    // The null test covers Replace mode, which has no direction buttons and so reads as Down.
    search.options.direction = m_up && m_up->isChecked() ? SX_FindDirection::Up : SX_FindDirection::Down;
    return search;
}

void SX_FindDialog::UpdateButtons() {
    const bool any = !m_what->text().isEmpty();
    // The two replace buttons are null in Find mode and are skipped.
    for (QPushButton* b : {m_findNext, m_replace, m_replaceAll})
        if (b) b->setEnabled(any);
}

void SX_FindDialog::OnFindNext() {
    // Stored before the target is asked, so the search is remembered even if no view is there to
    // run it.
    m_last = ReadSearch();
    // Removes the count left by an earlier Replace All, which would no longer describe the latest
    // action.
    m_result->clear();
    if (SX_EditView* view = m_target())
        view->FindNext(m_last);
    else
        QApplication::beep();
}

void SX_FindDialog::OnReplace() {
    m_last = ReadSearch();
    m_result->clear();
    if (SX_EditView* view = m_target())
        view->ReplaceNext(m_last, m_with->text());
    else
        QApplication::beep();
}

void SX_FindDialog::OnReplaceAll() {
    m_last = ReadSearch();
    SX_EditView* view = m_target();
    if (!view) {
        QApplication::beep();
        return;
    }
    const int count = view->ReplaceAll(m_last, m_with->text());
    // A count of 0 leaves the label blank, 1 takes the singular text, and 5 is put into the plural
    // one.
    m_result->setText(count == 0   ? QString()
                      : count == 1 ? UiText(kTextReplacedOne)
                                   : UiText(kTextReplacedMany).arg(count));
}
