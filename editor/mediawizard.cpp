// The Sound and Picture Wizard: lists, options, the composed statement and the actions.

#include "editor/mediawizard.h"
#include "platform/desktop/language.h"

#include "core/messages.h"
#include "editor/mediacommands.h"
#include "platform/desktop/textcodec.h"
#include "runhost/messagebox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kTitle = QT_TRANSLATE_NOOP("SX", "Sound and Picture Wizard");
// The prefixes belong to the shown text only; the store's name is kept apart in the item. As they
// take part in sorting, the "<MF>" lines come before the "<SF>" lines.
constexpr const char* kSinglePrefix = "<SF> ";
constexpr const char* kMultiPrefix = "<MF> ";
constexpr const char* kInsertText = QT_TRANSLATE_NOOP("SX", "          INSERT\nthe statement at left");

// The order of the entries carries the meaning: OptionText derives the value from the position and
// never reads the text. "(default)" must stay first and the others must follow in the order of
// their values, so "2 (smear)" at position 3 gives 2.
constexpr const char* kTrailEntries[] = {"(default)", "0 (none)", "1 (pen)", "2 (smear)"};
constexpr const char* kAboveEntries[] = {"(default)", "0 (under)", "1 (above)"};
constexpr const char* kEndEntries[] = {"(default)", "0 (erase end)", "1 (leave)", "2 (leave a copy)"};
constexpr const char* kSyncEntries[] = {"(default)", "0 (async --- no wait)", "1 (sync -- wait)",
                                        "2 (continueous)"};

// An option entry at position p (1 to 8; 0 is "(default)") gives the value p - 1.
constexpr int kLastOptionPosition = 8;
// What a speed too large to read becomes.
constexpr int kUnreadableSpeed = 100;

// The icon area of a picture line. The height is also the limit passed to Thumbnail; the width
// limits only the drawing, so a strip of 320 by 32 is drawn as 160 by 16.
constexpr int kThumbnailWidth = 160;
constexpr int kThumbnailHeight = 32;

constexpr int kWidth = 620;
constexpr int kHeight = 440;

// Captions of the delete, export and rename buttons.
struct ActionCaptions {
    // Message identifiers, turned into text by SelectionChanged. Only the text of remove is given
    // the number of selected names.
    WindowsMsg remove;
    WindowsMsg exportOne;
    WindowsMsg rename;
};
constexpr ActionCaptions kNothingSelected = {WindowsMsg::NothingToDelete, WindowsMsg::NothingToExport,
                                             WindowsMsg::NothingToRename};
constexpr ActionCaptions kOneSound = {WindowsMsg::DeleteTheSound, WindowsMsg::ExportTheSound,
                                      WindowsMsg::RenameTheSound};
// Export and rename work on one name at a time, so with several selected these captions appear on
// disabled buttons.
constexpr ActionCaptions kSeveralSounds = {WindowsMsg::DeleteSelectedSounds, WindowsMsg::ExportOneSound,
                                           WindowsMsg::RenameOneSound};
constexpr ActionCaptions kOnePicture = {WindowsMsg::DeleteThePicture, WindowsMsg::ExportThePicture,
                                        WindowsMsg::RenameThePicture};
constexpr ActionCaptions kSeveralPictures = {WindowsMsg::DeleteSelectedPictures, WindowsMsg::ExportOnePicture,
                                             WindowsMsg::RenameOnePicture};

// The array is taken by reference so that N is deduced and the loop covers exactly its entries.
// The first entry added to an empty combo box becomes the current one, so each box starts at
// "(default)".
template <size_t N> QComboBox* OptionBox(const char* const (&entries)[N], QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const char* entry : entries)
        box->addItem(QString::fromLatin1(entry));
    return box;
}

// ", key=value" for the entry chosen in [box], or nothing for "(default)" and no choice.
QString OptionText(const QComboBox& box, const QString& format) {
    // The index is -1 when nothing is chosen. Leaving the option out differs from choosing 0: "0
    // (under)" at position 1 gives ", above=0", while "(default)" gives no text at all.
    const int p = box.currentIndex();
    return p >= 1 && p <= kLastOptionPosition ? format.arg(p - 1) : QString();
}

// Lines ordered as a sorted list box orders them: ignoring case first.
bool LineBefore(const QString& a, const QString& b) {
    // Names that differ only in case are then compared exactly, so "Cat" comes before "cat" and
    // their order does not depend on the order in the store.
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

} // namespace

SX_MediaWizard::SX_MediaWizard(SX_MediaCommands& commands, QWidget* parent)
    : QDialog(parent), m_commands(commands), m_pictures(new QListWidget(this)),
      m_sounds(new QListWidget(this)), m_speed(new QLineEdit(this)), m_trail(OptionBox(kTrailEntries, this)),
      m_above(OptionBox(kAboveEntries, this)), m_end(OptionBox(kEndEntries, this)),
      m_sync(OptionBox(kSyncEntries, this)), m_statement(new QLineEdit(this)),
      m_insert(new QPushButton(UiText(kInsertText), this)), m_delete(new QPushButton(this)),
      m_export(new QPushButton(this)), m_rename(new QPushButton(this)),
      m_play(new QPushButton(tr("Play"), this)) {
    setWindowTitle(UiText(kTitle));
    // Admits digits only, or nothing, which rules out a sign or a decimal point. The length is not
    // limited, so the number may still be too large for an int; Compose handles that case.
    m_speed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_speed));
    // Several names may be selected for deletion. The other actions, the options and the statement
    // need exactly one, which SelectionChanged enforces.
    for (QListWidget* list : {m_pictures, m_sounds})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pictures->setAccessibleName(tr("Pictures"));
    m_sounds->setAccessibleName(tr("Sounds"));
    m_statement->setAccessibleName(tr("Statement to insert"));

    auto* pictures = new QGroupBox(UiText(QT_TRANSLATE_NOOP("SX", "Pictures")), this);
    auto* pictureLayout = new QVBoxLayout(pictures);
    pictureLayout->addWidget(m_pictures, 1);
    auto* pictureOptions = new QFormLayout;
    pictureOptions->addRow(UiText(QT_TRANSLATE_NOOP("SX", "speed, pixels/second")), m_speed);
    pictureOptions->addRow(UiText(QT_TRANSLATE_NOOP("SX", "trail mode")), m_trail);
    pictureOptions->addRow(UiText(QT_TRANSLATE_NOOP("SX", "above/under")), m_above);
    pictureOptions->addRow(UiText(QT_TRANSLATE_NOOP("SX", "end point")), m_end);
    pictureLayout->addLayout(pictureOptions);

    auto* sounds = new QGroupBox(UiText(QT_TRANSLATE_NOOP("SX", "Sounds")), this);
    auto* soundLayout = new QVBoxLayout(sounds);
    soundLayout->addWidget(m_sounds, 1);
    auto* soundOptions = new QFormLayout;
    soundOptions->addRow(QStringLiteral("sync/async"), m_sync);
    soundLayout->addLayout(soundOptions);
    m_play->setToolTip(tr("Play the selected sound"));
    soundLayout->addWidget(m_play);

    auto* lists = new QHBoxLayout;
    lists->addWidget(pictures, 3);
    lists->addWidget(sounds, 2);

    auto* actions = new QHBoxLayout;
    actions->addWidget(m_delete);
    actions->addWidget(m_export);
    actions->addWidget(m_rename);

    auto* insertRow = new QHBoxLayout;
    insertRow->addWidget(m_statement, 1);
    insertRow->addWidget(m_insert);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(actions);
    layout->addLayout(insertRow);
    layout->addLayout(closeRow);
    resize(kWidth, kHeight);

    // Each list passes itself, so SelectionChanged knows which side was touched and which one to
    // clear.
    connect(m_pictures, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(m_pictures); });
    connect(m_sounds, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(m_sounds); });
    // The statement follows each change of an option. Compose does nothing while no single name is
    // selected, so these connections may fire at any time.
    connect(m_speed, &QLineEdit::textChanged, this, &SX_MediaWizard::Compose);
    connect(m_play, &QPushButton::clicked, this, [this] {
        // Sounds alone are looked up here, and the size is tested again so that front() is never
        // called on an empty vector.
        if (const std::vector<std::string> names = SelectedNames(m_sounds); names.size() == 1)
            m_commands.PlaySound(names.front());
    });
    for (QComboBox* box : {m_trail, m_above, m_end, m_sync})
        connect(box, &QComboBox::currentIndexChanged, this, &SX_MediaWizard::Compose);
    connect(m_insert, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_delete, &QPushButton::clicked, this, [this] { Act(Action::Delete); });
    connect(m_export, &QPushButton::clicked, this, [this] { Act(Action::Export); });
    connect(m_rename, &QPushButton::clicked, this, [this] { Act(Action::Rename); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Fills the lists once. FillLists appends without clearing, so a second call would show each
    // name twice.
    FillLists();
    // Nothing is selected yet: the state of an empty selection.
    SelectionChanged(m_pictures);
}

QString SX_MediaWizard::statement() const {
    // The field can be edited by hand, and the edited text is what gets inserted. A later change
    // of an option or of the selection composes the statement anew and discards such edits.
    return m_statement->text();
}

void SX_MediaWizard::FillLists() {
    // Each line keeps the store's name as it is; the text shown may differ from it.
    auto fill = [](QListWidget* list, std::vector<std::pair<QString, std::string>> lines) {
        // Sorted before the items are made: an item created with the list as parent is appended,
        // so the rows keep this order.
        std::sort(lines.begin(), lines.end(),
                  [](const auto& a, const auto& b) { return LineBefore(a.first, b.first); });
        for (auto& [text, name] : lines) {
            auto* item = new QListWidgetItem(text, list);
            // SelectedNames and the thumbnail loop read the name back from here. Recovering it
            // from the shown text would bring in the prefix and the conversion to Unicode.
            item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        }
        // An empty list is disabled, so it can take neither focus nor selection.
        list->setEnabled(list->count() > 0);
    };
    // Each picture shows itself: every frame of a multi-frame one, as a strip.
    m_pictures->setIconSize(QSize(kThumbnailWidth, kThumbnailHeight));
    std::vector<std::pair<QString, std::string>> pictures;
    // The shown text is converted before emplace_back runs, and std::move by itself moves nothing,
    // so the name is still whole when it is read. The entries are temporary copies, which is why
    // their names may be moved out.
    for (SX_MediaCommands::PictureEntry& p : m_commands.Pictures())
        pictures.emplace_back(QString::fromLatin1(p.multiFrame ? kMultiPrefix : kSinglePrefix) +
                                  TextToQString(p.name),
                              std::move(p.name));
    fill(m_pictures, std::move(pictures));
    // A second pass, because the rows now stand in sorted order: the name comes from the item, not
    // from the position in the store.
    for (int row = 0; row < m_pictures->count(); ++row) {
        QListWidgetItem* item = m_pictures->item(row);
        const QImage strip =
            m_commands.Thumbnail(item->data(Qt::UserRole).toByteArray().toStdString(), kThumbnailHeight);
        // A null strip leaves the line with its text alone.
        if (!strip.isNull()) item->setIcon(QIcon(QPixmap::fromImage(strip)));
    }
    std::vector<std::pair<QString, std::string>> sounds;
    for (std::string& name : m_commands.Sounds())
        sounds.emplace_back(TextToQString(name), std::move(name));
    fill(m_sounds, std::move(sounds));
}

// Gives the store's names from top to bottom as listed, whatever the order in which they were
// clicked.
std::vector<std::string> SX_MediaWizard::SelectedNames(const QListWidget* list) const {
    std::vector<std::string> names;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if (item->isSelected()) names.push_back(item->data(Qt::UserRole).toByteArray().toStdString());
    }
    return names;
}

// Keeps the rule that at most one of the two lists has a selection; Compose and Act rely on it.
// From the number of selected names it then sets the state of the options, buttons and statement.
// It also runs when a selection becomes empty, and then everything is disabled.
void SX_MediaWizard::SelectionChanged(QListWidget* list) {
    const bool pictures = list == m_pictures;
    QListWidget* other = pictures ? m_sounds : m_pictures;
    if (other->count() > 0) {
        // Clearing the other list must not count as a selection there.
        const QSignalBlocker blocker(other);
        // Without the blocker this would call SelectionChanged for the other list, which would in
        // turn clear the selection the user has just made.
        other->clearSelection();
    }
    const int n = int(SelectedNames(list).size());
    // Disabling an option does not reset it: a speed entered for one picture is still there, and
    // goes into the statement, when another picture is selected.
    for (QWidget* option : {static_cast<QWidget*>(m_speed), static_cast<QWidget*>(m_trail),
                            static_cast<QWidget*>(m_above), static_cast<QWidget*>(m_end)})
        option->setEnabled(pictures && n == 1);
    m_sync->setEnabled(!pictures && n == 1);
    m_play->setEnabled(!pictures && n == 1);

    // With nothing selected the captions are the same for both lists, so the count is tested
    // before the kind.
    const ActionCaptions& captions = n == 0   ? kNothingSelected
                                     : n == 1 ? (pictures ? kOnePicture : kOneSound)
                                              : (pictures ? kSeveralPictures : kSeveralSounds);
    m_delete->setText(CatalogueText(captions.remove, {n}));
    m_export->setText(CatalogueText(captions.exportOne));
    m_rename->setText(CatalogueText(captions.rename));
    m_delete->setEnabled(n >= 1);
    m_export->setEnabled(n == 1);
    m_rename->setEnabled(n == 1);
    m_insert->setEnabled(n == 1);
    m_statement->setEnabled(n == 1);
    // Compose leaves the field alone unless one name is selected, so the statement of the previous
    // selection has to be cleared here.
    if (n == 1)
        Compose();
    else
        m_statement->clear();
}

// Builds the statement from the selected name and the options that are not at "(default)". For the
// picture bird with speed 50, trail "1 (pen)" and end "0 (erase end)" it gives: Pen
// picture="bird", speed=50, trail=1, end=0. For the sound ding with "1 (sync -- wait)" it gives:
// Sound "ding", 1.
void SX_MediaWizard::Compose() {
    const std::vector<std::string> pictures = SelectedNames(m_pictures);
    const std::vector<std::string> sounds = SelectedNames(m_sounds);
    if (pictures.size() == 1) {
        // The name is converted with SX_CodePage::Source, unlike in the lists, which use the
        // default of TextToQString. Each part is filled in before it is appended, so a "%1" within
        // a name is not taken for a placeholder.
        QString text =
            QStringLiteral("Pen picture=\"%1\"").arg(TextToQString(pictures[0], SX_CodePage::Source));
        if (!m_speed->text().isEmpty()) {
            bool ok = false;
            const int speed = m_speed->text().toInt(&ok);
            // The value is written as a number, so "007" becomes 7. The validator leaves overflow
            // as the reason for a failed conversion: 2147483648 becomes 100.
            text += QStringLiteral(", speed=%1").arg(ok ? speed : kUnreadableSpeed);
        }
        text += OptionText(*m_trail, QStringLiteral(", trail=%1"));
        text += OptionText(*m_above, QStringLiteral(", above=%1"));
        text += OptionText(*m_end, QStringLiteral(", end=%1"));
        m_statement->setText(text);
    } else if (sounds.size() == 1) {
        m_statement->setText(
            QStringLiteral("Sound \"%1\"").arg(TextToQString(sounds[0], SX_CodePage::Source)) +
            OptionText(*m_sync, QStringLiteral(", %1")));
    }
}

void SX_MediaWizard::Act(Action action) {
    // The names are copied out before a command runs. Since only one list can have a selection, a
    // selected picture means that no sound is selected.
    const std::vector<std::string> pictures = SelectedNames(m_pictures);
    const bool onPictures = !pictures.empty();
    const std::vector<std::string> names = onPictures ? pictures : SelectedNames(m_sounds);
    if (names.empty()) return;
    // Stays false unless a command returns true; the wizard then remains open with its lists and
    // selection as they were.
    bool close = false;
    switch (action) {
    case Action::Delete:
        close = onPictures ? m_commands.DeletePictures(names) : m_commands.DeleteSounds(names);
        break;
    case Action::Export:
        // The buttons are already disabled for several names; the test keeps names[0] from
        // standing for a larger selection if Act is called in another way.
        if (names.size() == 1)
            close = onPictures ? m_commands.ExportPicture(names[0]) : m_commands.ExportSound(names[0]);
        break;
    case Action::Rename:
        if (names.size() == 1)
            close = onPictures ? m_commands.RenamePicture(names[0]) : m_commands.RenameSound(names[0]);
        break;
    }
    // The lists would be out of date: the wizard closes without inserting.
    if (close) reject();
}
