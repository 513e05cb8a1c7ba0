// The picture import, sound import and rename dialogs.

#include "editor/mediadialogs.h"
#include "platform/desktop/language.h"

#include "core/messages.h"
#include "editor/texts.h"
#include "runhost/messagebox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// QT_TRANSLATE_NOOP marks a literal for the translation tools under the context "SX" and leaves it
// unchanged, so these constants still hold the English text. Each use below has to pass through
// UiText to show the text of the current language.
constexpr const char* kTitlePictureImport = QT_TRANSLATE_NOOP("SX", "Picture Import");
constexpr const char* kTitleImportSound = QT_TRANSLATE_NOOP("SX", "Import Sound");
constexpr const char* kTitleRename = QT_TRANSLATE_NOOP("SX", "Rename");

constexpr const char* kLabelPictureName = QT_TRANSLATE_NOOP("SX", "picture name");
constexpr const char* kLabelAnchorX = QT_TRANSLATE_NOOP("SX", "anchor x coord (pixels from the left edge)");
constexpr const char* kLabelAnchorY = QT_TRANSLATE_NOOP("SX", "anchor y coord (pixels from the top edge)");
constexpr const char* kLabelSoundFile = QT_TRANSLATE_NOOP("SX", "file");
constexpr const char* kLabelSoundName = QT_TRANSLATE_NOOP("SX", "sound name");
constexpr const char* kButtonImport = QT_TRANSLATE_NOOP("SX", "IMPORT");
constexpr const char* kButtonAnother = QT_TRANSLATE_NOOP("SX", "select another sound");
constexpr const char* kButtonPlay = QT_TRANSLATE_NOOP("SX", "PLAY the sound");

// Minimum widths in pixels: a long text may still widen a dialog. kPictureImportWidth also sets
// the room for the preview in setPreview.
constexpr int kPictureImportWidth = 380;
constexpr int kSoundImportWidth = 420;
constexpr int kRenameWidth = 300;

// The integer in [edit], or nothing when it holds none.
std::optional<int> IntegerIn(const QLineEdit& edit) {
    bool ok = false;
    // Spaces around the number are tolerated, so " 12 " gives 12. An empty field, "1.5" and a
    // number beyond the range of int all leave ok false, which keeps them apart from an entered 0.
    const int value = edit.text().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// [button] stays disabled while [edit] is empty.
void EnableWhileFilled(QPushButton* button, QLineEdit* edit) {
    // Set once by hand, because textChanged reports only later edits: a dialog that opens with an
    // empty name must start with the button disabled. Spaces count as text here, since nothing is
    // trimmed.
    button->setEnabled(!edit->text().isEmpty());
    // The button is the context object of the connection, so Qt drops the connection with it and
    // the lambda cannot run on a deleted button.
    QObject::connect(edit, &QLineEdit::textChanged, button,
                     [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
}

} // namespace

// ---- picture import

SX_PictureImportDlg::SX_PictureImportDlg(const QString& name, int width, int height, int anchorX, int anchorY,
                                         QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit(name, this)),
      m_anchorX(new QLineEdit(QString::number(anchorX), this)),
      m_anchorY(new QLineEdit(QString::number(anchorY), this)) {
    setWindowTitle(UiText(kTitlePictureImport));
    m_name->setObjectName(QStringLiteral("name"));
    m_anchorX->setObjectName(QStringLiteral("anchorX"));
    m_anchorY->setObjectName(QStringLiteral("anchorY"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(UiText(kLabelPictureName), m_name);
    // A row of one widget spans both columns of the form. Width and height are shown for
    // information only; unlike the name and the anchor they cannot be edited.
    form->addRow(new QLabel(CatalogueText(WindowsMsg::BitmapWidth, {width}), this));
    form->addRow(new QLabel(CatalogueText(WindowsMsg::BitmapHeight, {height}), this));
    form->addRow(UiText(kLabelAnchorX), m_anchorX);
    form->addRow(UiText(kLabelAnchorY), m_anchorY);
    layout->addLayout(form);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAlignment(Qt::AlignCenter);
    // Hidden until setPreview gets a picture that is not null, so the dialog shows no empty gap
    // when there is none.
    m_preview->hide();
    layout->addWidget(m_preview);
    auto* explanation = new QLabel(UiText(kTextAnchorExplanation), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // accept is virtual, so OK runs the override below with its anchor checks, although the
    // connection names QDialog::accept.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The name is guarded here by disabling OK; accept itself checks only the anchor fields.
    EnableWhileFilled(m_ok, m_name);
    setMinimumWidth(kPictureImportWidth);
}

void SX_PictureImportDlg::setPreview(const QImage& picture) {
    // The room is 340 by 190 pixels: the minimum width less 40, and half that width.
    const QSize room(kPictureImportWidth - 40, kPictureImportWidth / 2);
    // One side too large is enough to scale, and the proportions stay: 680 by 190 becomes 340 by
    // 95. A smaller picture keeps its size and is not blown up.
    const QImage shown = picture.width() > room.width() || picture.height() > room.height()
                             ? picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    m_preview->setPixmap(QPixmap::fromImage(shown));
    // A null picture has width and height 0, so it passes through unscaled and hides the label
    // again, whatever was shown before.
    m_preview->setVisible(!picture.isNull());
}

QString SX_PictureImportDlg::name() const {
    return m_name->text();
}

int SX_PictureImportDlg::anchorX() const {
    // After a successful accept the field holds an integer in range. The 0 is returned only when
    // the value is read while the field holds no integer, for instance after Cancel.
    return IntegerIn(*m_anchorX).value_or(0);
}

int SX_PictureImportDlg::anchorY() const {
    return IntegerIn(*m_anchorY).value_or(0);
}

void SX_PictureImportDlg::accept() {
    // The fields are checked in reading order and the first bad one ends the loop, so a single
    // message appears even when both are wrong.
    for (QLineEdit* field : {m_anchorX, m_anchorY}) {
        const std::optional<int> value = IntegerIn(*field);
        if (!value || *value < kAnchorMin || *value > kAnchorMax) {
            // Two different messages: 1001 is an integer out of range and gets the one naming both
            // limits, while "abc" or an empty field is told to enter an integer. The limits
            // themselves, -1000 and 1000, are accepted.
            ShowMessage(value ? UiText(kTextEnterIntegerBetween).arg(kAnchorMin).arg(kAnchorMax)
                              : UiText(kTextEnterInteger),
                        SX_MessageKind::Warning);
            field->setFocus();
            // With the bad entry selected, typing replaces it at once. The return leaves the
            // dialog open, as QDialog::accept is not reached.
            field->selectAll();
            return;
        }
    }
    QDialog::accept();
}

// ---- sound import

SX_SoundImportDlg::SX_SoundImportDlg(const QString& path, const QString& name, qint64 size,
                                     bool canChooseAnother, QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit(name, this)),
      m_import(new QPushButton(UiText(kButtonImport), this)),
      m_another(new QPushButton(UiText(kButtonAnother), this)),
      m_play(new QPushButton(UiText(kButtonPlay), this)) {
    setWindowTitle(UiText(kTitleImportSound));
    m_name->setObjectName(QStringLiteral("name"));

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* file = new QLabel(path, this);
    file->setObjectName(QStringLiteral("file"));
    // Lets the user mark and copy the path with the mouse; a label does not allow that by default.
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(UiText(kLabelSoundFile), file);
    form->addRow(UiText(kLabelSoundName), m_name);
    auto* sizeText = new QLabel(CatalogueText(WindowsMsg::SoundSize, {static_cast<long long>(size)}), this);
    sizeText->setObjectName(QStringLiteral("size"));
    form->addRow(sizeText);
    layout->addLayout(form);

    auto* row = new QHBoxLayout;
    row->addWidget(m_import);
    row->addWidget(m_another);
    row->addWidget(m_play);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    row->addWidget(cancel);
    layout->addLayout(row);

    m_import->setDefault(true);
    // The button stays visible but disabled when the caller has no file dialog to go back to.
    m_another->setEnabled(canChooseAnother);
    EnableWhileFilled(m_import, m_name);
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    // Closes with a result of its own, so the caller can tell it from Accepted (1) and Rejected
    // (0) and ask for a file again.
    connect(m_another, &QPushButton::clicked, this, [this] { done(kAnotherSound); });
    // A signal connected to a signal: the click is only passed on, and the dialog stays open.
    // Whoever opens the dialog must connect playClicked for anything to be heard.
    connect(m_play, &QPushButton::clicked, this, &SX_SoundImportDlg::playClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(kSoundImportWidth);
}

QString SX_SoundImportDlg::name() const {
    return m_name->text();
}

// ---- rename

SX_RenameDlg::SX_RenameDlg(const QString& prompt, QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit(this)) {
    setWindowTitle(UiText(kTitleRename));
    m_name->setObjectName(QStringLiteral("name"));
    auto* layout = new QVBoxLayout(this);
    auto* promptText = new QLabel(prompt, this);
    promptText->setObjectName(QStringLiteral("prompt"));
    promptText->setWordWrap(true);
    // As the buddy, the field gets the focus when the prompt contains a mnemonic and its shortcut
    // is pressed.
    promptText->setBuddy(m_name);
    layout->addWidget(promptText);
    layout->addWidget(m_name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(kRenameWidth);
}

// The text exactly as typed. OK is not tied to the field in this dialog, so the result can be
// empty even after Accepted, and the caller has to deal with that.
QString SX_RenameDlg::newName() const {
    return m_name->text();
}
