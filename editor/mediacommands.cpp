// The picture and sound commands: imports, the wizard and its delete, export and rename.

#include "editor/mediacommands.h"
#include "platform/desktop/language.h"

#include "core/messages.h"
#include "docs/fileio.h"
#include "docs/mediastores.h"
#include "docs/storeops.h"
#include "editor/mediadialogs.h"
#include "editor/mediawizard.h"
#include "editor/texts.h"
#include "engine/picture.h"
#include "engine/sound.h"
#include "lang/program.h"
#include "platform/desktop/qtimage.h"
#include "platform/desktop/soundplayer.h"
#include "platform/desktop/textcodec.h"
#include "runhost/messagebox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

namespace {

// A name from a store as the user sees it, and as a catalogue argument (UTF-8).
QString Shown(const std::string& name) {
    return TextToQString(name);
}

// Goes through QString because toStdString yields UTF-8, whatever encoding the stored name has.
std::string Argument(const std::string& name) {
    return Shown(name).toStdString();
}

// A file dialog that shows [filterText] and lets the files with [suffix] through; the file's
// path, or empty on Cancel. Opening wants an existing file; saving asks before overwriting.
QString AskFileName(QFileDialog::AcceptMode mode, const QString& title, const char* filterText,
                    const QString& suffix, const QString& proposed = {}) {
    // The owner is looked up at each call, so a file dialog opened from within another modal
    // dialog belongs to that one.
    QFileDialog dialog(MediaDialogOwner(), title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The pattern goes in parentheses for the dialog's filtering, and is hidden so that the
    // filter reads as its text alone.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(UiText(filterText), suffix));
    // Completes a name typed without an extension: with the suffix "wav", "tune" comes back as
    // "tune.wav".
    dialog.setDefaultSuffix(suffix);
    if (!proposed.isEmpty()) dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

// Folds case byte by byte, so a character of several bytes is not folded as a unit. The lambda
// takes unsigned char because tolower is undefined for negative values, which a plain char above
// 127 can be.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The names none of [texts] (already lowered) contains.
std::vector<std::string> NotIn(std::vector<std::string> names, const std::vector<std::string>& texts) {
    // This is a plain substring search, not a match of whole words, so it errs towards keeping: a
    // picture named "cat" counts as used if a text merely contains "concatenate". With no texts at
    // all, each name is returned as unused.
    std::erase_if(names, [&](const std::string& name) {
        const std::string lowered = Lower(name);
        return std::ranges::any_of(
            texts, [&](const std::string& t) { return t.find(lowered) != std::string::npos; });
    });
    return names;
}

// What the import dialog shows of a bitmap file.
QImage ImageOf(const SX_Bitmap& bitmap) {
    QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
    // Up to 8 bits per pixel the stored values are indexes into the colour table; above that they
    // are the colours themselves.
    const bool indexed = bitmap.bitsPerPixel <= 8;
    for (int32_t y = 0; y < bitmap.height; ++y)
        for (int32_t x = 0; x < bitmap.width; ++x) {
            // Pixels lie row after row without padding: in a bitmap 10 wide, x 3 of row 2 is
            // element 23. The factors are widened before multiplying so that a large bitmap does
            // not overflow 32 bits.
            const uint32_t value = bitmap.pixels[size_t(y) * size_t(bitmap.width) + size_t(x)];
            // An index beyond the end of the colour table is shown as black instead of reading
            // past it.
            const uint32_t rgb =
                indexed ? (value < bitmap.colourTable.size() ? bitmap.colourTable[value] : 0) : value;
            // Format_RGB32 expects the top byte to be 0xFF, so it is set whatever the file's value
            // holds there.
            image.setPixel(x, y, 0xFF000000u | rgb);
        }
    return image;
}

// [one] for a count of 1, [many] with the count for any other.
QString Counted(size_t count, const char* one, const char* many) {
    return count == 1 ? UiText(one) : UiText(many).arg(count);
}

} // namespace

// Joins just the kinds that have a count: 2 and 1 give "saved with 2 pictures and 1 sound", 0 and
// 3 give "saved with 3 sounds", and two zeros give plain "saved".
QString SavedWithText(size_t pictures, size_t sounds) {
    QStringList parts;
    if (pictures)
        parts << Counted(pictures, QT_TRANSLATE_NOOP("SX", "1 picture"),
                         QT_TRANSLATE_NOOP("SX", "%1 pictures"));
    if (sounds)
        parts << Counted(sounds, QT_TRANSLATE_NOOP("SX", "1 sound"), QT_TRANSLATE_NOOP("SX", "%1 sounds"));
    if (parts.isEmpty()) return UiText(QT_TRANSLATE_NOOP("SX", "saved"));
    return UiText(QT_TRANSLATE_NOOP("SX", "saved with %1"))
        .arg(parts.join(UiText(QT_TRANSLATE_NOOP("SX", " and "))));
}

// A modal dialog comes first, so that a message or dialog raised from it opens above it and not
// behind. The result is null when no window of the application is active.
QWidget* MediaDialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// The callback is run here after a successful import and after RemoveUnused has deleted something.
SX_MediaCommands::SX_MediaCommands(SX_MediaStores& media, SX_Environment& env,
                                   std::function<void()> markAllModified)
    : m_media(media), m_env(env), m_markAllModified(std::move(markAllModified)) {}

// ---- imports

void SX_MediaCommands::ChoosePicture() {
    const QString path = AskFileName(QFileDialog::AcceptOpen, CatalogueText(WindowsMsg::SelectBitmap),
                                     kTextBitmapOpenFilter, QStringLiteral("BMP"));
    if (!path.isEmpty()) ImportPicture(path);
}

// Decodes the file once for the preview, the size and the proposed name and anchor, then has the
// stores import it again from its path. Nothing is stored before the user accepts, and each
// failure ends the import with a message instead of returning to the dialog.
void SX_MediaCommands::ImportPicture(const QString& path) {
    const std::string file = path.toStdString();
    const std::optional<SX_Bitmap> bitmap = SX_MediaStores::ReadPictureFile(file);
    if (!bitmap) {
        ShowWindowsMessage(WindowsMsg::UnreadableBitmap);
        return;
    }
    const SX_Anchor anchor = ProposeAnchor(bitmap->width, bitmap->height);
    SX_PictureImportDlg dialog(QString::fromStdString(ProposeStoreName(file)), bitmap->width, bitmap->height,
                               anchor.x, anchor.y, MediaDialogOwner());
    dialog.setPreview(ImageOf(*bitmap));
    if (dialog.exec() != QDialog::Accepted) return;
    const QString name = dialog.name();
    // Caught before the stores are called, so an empty name gets its own message and not the one
    // for an illegal name.
    if (name.isEmpty()) {
        ShowWindowsMessage(WindowsMsg::NullPictureName);
        return;
    }
    // The anchor is read back from the dialog, since the proposed one was just its starting value.
    const SX_StoreResult result =
        m_media.ImportPicture(file, TextFromQString(name), {dialog.anchorX(), dialog.anchorY()});
    switch (result.status) {
    case SX_StoreStatus::Done:
        m_markAllModified();
        break;
    case SX_StoreStatus::IllegalName:
        ShowMessage(CatalogueText(RunErr::IllegalPictureName, {name.toStdString()}));
        break;
    default:
        // The file changed since it was read for the dialog.
        ShowWindowsMessage(WindowsMsg::UnreadableBitmap);
        break;
    }
}

// An empty path means that the user chooses the file. The loop exists for the dialog's "another
// sound" answer, which starts over with a new choice; the other outcomes return.
void SX_MediaCommands::ImportSound(const QString& given) {
    const bool choose = given.isEmpty();
    for (;;) {
        const QString path =
            choose ? AskFileName(QFileDialog::AcceptOpen, CatalogueText(WindowsMsg::SelectSound),
                                 kTextSoundOpenFilter, QStringLiteral("WAV"))
                   : given;
        if (path.isEmpty()) return;
        std::vector<uint8_t> bytes;
        // Reads the whole file, up to the size limit, before the dialog opens, so the size shown,
        // the sound played and the sound stored all come from the same bytes.
        const SX_FileResult read = ReadRegularFile(path.toStdString(), kMaxMediaFileBytes, bytes);
        if (!read.ok) {
            ShowMessage(QString::fromStdString(read.error));
            return;
        }
        SX_SoundImportDlg dialog(path, QString::fromStdString(ProposeStoreName(path.toStdString())),
                                 qint64(bytes.size()), choose, MediaDialogOwner());
        // The slot captures the bytes by reference. That holds because the dialog is declared
        // after them and so is destroyed first, taking the connection with it.
        QObject::connect(&dialog, &SX_SoundImportDlg::playClicked, &dialog, [this, &bytes] {
            if (m_player) m_player->Play(std::span<const uint8_t>(bytes), SX_SoundPlayer::Repeat::Once);
        });
        const int answer = dialog.exec();
        if (answer == SX_SoundImportDlg::kAnotherSound) continue;
        // An accepted dialog with an empty name ends the import silently, just as Cancel does.
        if (answer != QDialog::Accepted || dialog.name().isEmpty()) return;
        // The bytes are moved out here, so nothing after this line may use them.
        m_media.SetSound(TextFromQString(dialog.name()), std::move(bytes));
        m_markAllModified();
        return;
    }
}

// ---- the wizard

std::optional<QString> SX_MediaCommands::SoundsPictures() {
    SX_MediaWizard wizard(*this, MediaDialogOwner());
    if (wizard.exec() != QDialog::Accepted) return std::nullopt;
    return wizard.statement();
}

bool SX_MediaCommands::HasPicturesOrSounds() const {
    return PictureStore(m_env).Count() > 0 || m_env.sounds.Count() > 0;
}

std::vector<SX_MediaCommands::PictureEntry> SX_MediaCommands::Pictures() const {
    std::vector<PictureEntry> entries;
    SX_PictureStore& store = PictureStore(m_env);
    for (std::string& name : m_media.PictureNames()) {
        // The lookup has to come before the name is moved into its entry below. A name for which
        // the store finds no picture is listed as not multi.
        const SX_PicturePtr picture = store.Find(name);
        const bool multi = picture && picture->kind == SX_Picture::Kind::Multi;
        entries.push_back({std::move(name), multi});
    }
    return entries;
}

std::vector<std::string> SX_MediaCommands::Sounds() const {
    return m_media.SoundNames();
}

// Draws the frames of a picture side by side in one strip: its own frame first, then those of each
// sequence in order. A picture that is missing or has no frames gives a null image.
QImage SX_MediaCommands::Thumbnail(const std::string& name, int height) const {
    const SX_PicturePtr picture = PictureStore(m_env).Find(name);
    if (!picture) return {};
    std::vector<QImage> frames;
    const auto add = [&](const SX_FramePtr& frame) {
        // Empty slots are skipped and take no room in the strip.
        if (!frame) return;
        const QImage image = QImageOver(frame->onWhite());
        // Frames are scaled down to the height but never up, so small ones keep their size.
        frames.push_back(image.height() > height ? image.scaledToHeight(height, Qt::SmoothTransformation)
                                                 : image);
    };
    add(picture->frame);
    for (const SX_Sequence& sequence : picture->sequences)
        for (const SX_FrameSlot& slot : sequence.frames)
            add(slot.frame);
    if (frames.empty()) return {};
    constexpr int kGap = 2;
    int width = 0;
    // Starts at 1 because an image without rows would be null and could not be painted on.
    int tallest = 1;
    for (const QImage& frame : frames) {
        width += frame.width() + kGap;
        tallest = std::max(tallest, frame.height());
    }
    // The sum counts a gap after the last frame too, which is taken off here: frames 30 and 40
    // wide add up to 74 and make a strip of 72.
    QImage strip(std::max(width - kGap, 1), tallest, QImage::Format_RGB32);
    strip.fill(Qt::lightGray);
    QPainter painter(&strip);
    int x = 0;
    for (const QImage& frame : frames) {
        // Centres each frame vertically: one 20 high in a strip of 32 starts at y 6.
        painter.drawImage(x, (tallest - frame.height()) / 2, frame);
        x += frame.width() + kGap;
    }
    return strip;
}

// Does nothing, without a message, if the sound is not found or there is no player.
void SX_MediaCommands::PlaySound(const std::string& name) {
    const std::vector<uint8_t>* bytes = FindSound(m_env.sounds, name);
    if (bytes && m_player) m_player->Play(std::span<const uint8_t>(*bytes), SX_SoundPlayer::Repeat::Once);
}

// Returns false when the user declines the question, and then nothing is deleted.
bool SX_MediaCommands::DeleteSounds(const std::vector<std::string>& names) {
    const int count = int(names.size());
    if (!(count == 1 ? AskWindowsMessage(WindowsMsg::DeleteSound)
                     : AskWindowsMessage(WindowsMsg::DeleteSounds, {count})))
        return false;
    m_media.DeleteSounds(names);
    return true;
}

// Here true means that the user agreed, not that each picture went: a partial failure shows a
// message and still returns true, as the list may have changed.
bool SX_MediaCommands::DeletePictures(const std::vector<std::string>& names) {
    const int count = int(names.size());
    if (!(count == 1 ? AskWindowsMessage(WindowsMsg::DeletePicture)
                     : AskWindowsMessage(WindowsMsg::DeletePictures, {count})))
        return false;
    if (!m_media.DeletePictures(names).ok()) ShowMessage(UiText(kTextSomePicturesNotDeleted));
    return true;
}

// False covers both Cancel and a failed write; the user has already been told of the failure.
bool SX_MediaCommands::ExportSound(const std::string& name) {
    const QString path = AskFileName(QFileDialog::AcceptSave, QString(), kTextSoundSaveFilter,
                                     QStringLiteral("wav"), Shown(name) + QStringLiteral(".wav"));
    if (path.isEmpty()) return false;
    if (!m_media.ExportSound(name, path.toStdString()).ok()) {
        ShowWindowsMessage(WindowsMsg::WriteError);
        return false;
    }
    return true;
}

bool SX_MediaCommands::ExportPicture(const std::string& name) {
    const QString path = AskFileName(QFileDialog::AcceptSave, QString(), kTextBitmapSaveFilter,
                                     QStringLiteral("bmp"), Shown(name) + QStringLiteral(".bmp"));
    if (path.isEmpty()) return false;
    const SX_PicturePtr picture = PictureStore(m_env).Find(name);
    // Exporting a multi-frame picture can write several files, so the user is first told how many
    // and under which name. If the picture is not found the question is skipped, and the result of
    // the export below decides.
    if (picture && picture->kind == SX_Picture::Kind::Multi &&
        !AskWindowsMessage(WindowsMsg::MultiFrameExport,
                           {m_media.ExportFileCount(name), ProposeStoreName(path.toStdString())}))
        return false;
    if (!m_media.ExportPicture(name, path.toStdString()).ok()) {
        ShowWindowsMessage(WindowsMsg::WriteError);
        return false;
    }
    return true;
}

bool SX_MediaCommands::RenameSound(const std::string& name) {
    return Rename(name, Store::Sounds);
}

bool SX_MediaCommands::RenamePicture(const std::string& name) {
    return Rename(name, Store::Pictures);
}

// Serves both stores, which differ in the dialog's text and the call made. The return value says
// whether the dialog was accepted: a refused rename shows its message and still returns true.
bool SX_MediaCommands::Rename(const std::string& name, Store store) {
    const bool picture = store == Store::Pictures;
    SX_RenameDlg dialog(
        CatalogueText(picture ? WindowsMsg::RenamePicture : WindowsMsg::RenameSound, {Argument(name)}),
        MediaDialogOwner());
    if (dialog.exec() != QDialog::Accepted) return false;
    const std::string newName = TextFromQString(dialog.newName());
    const bool renamed = picture ? m_media.RenamePicture(name, newName) : m_media.RenameSound(name, newName);
    if (!renamed) ShowWindowsMessage(WindowsMsg::RenameFailed);
    return true;
}

// ---- unused pictures and sounds

SX_MediaCommands::Unused SX_MediaCommands::UnusedIn(const std::vector<std::string>& texts) const {
    std::vector<std::string> lowered;
    for (const std::string& text : texts)
        lowered.push_back(Lower(text));
    return {NotIn(m_media.PictureNames(), lowered), NotIn(m_media.SoundNames(), lowered)};
}

// Offers the names not found in the texts as a checklist and deletes those left checked. It
// returns true once a deletion was attempted, and false when nothing was unused, the user
// cancelled or no item stayed checked.
bool SX_MediaCommands::RemoveUnused(const std::vector<std::string>& texts) {
    const Unused unused = UnusedIn(texts);
    if (unused.pictures.empty() && unused.sounds.empty()) {
        ShowMessage(UiText(kTextNothingUnused), SX_MessageKind::Information);
        return false;
    }
    QDialog dialog(MediaDialogOwner());
    dialog.setObjectName(QStringLiteral("removeUnused"));
    dialog.setWindowTitle(UiText(kTextRemoveUnusedTitle));
    auto* layout = new QVBoxLayout(&dialog);
    auto* explanation = new QLabel(UiText(kTextRemoveUnusedExplanation));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("unused"));
    const auto add = [&](const std::vector<std::string>& names, const char* kind) {
        for (const std::string& name : names) {
            // Passing the list as parent appends the item at once, so rows follow the order of the
            // calls to add. The selection is read back by row number and depends on that order.
            auto* item =
                new QListWidgetItem(QStringLiteral("%1 %2").arg(QLatin1String(kind), Shown(name)), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Items start out checked, so the user unchecks what should stay.
            item->setCheckState(Qt::Checked);
        }
    };
    add(unused.pictures, "picture");
    add(unused.sounds, "sound");
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;

    // The list holds the pictures first, then the sounds, in the order of [unused].
    Unused going;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() != Qt::Checked) continue;
        const size_t index = size_t(row);
        // Rows past the pictures continue into the sounds: with 3 pictures, row 2 is the last
        // picture and row 4 is sounds[1].
        if (index < unused.pictures.size())
            going.pictures.push_back(unused.pictures[index]);
        else
            going.sounds.push_back(unused.sounds[index - unused.pictures.size()]);
    }
    // OK with nothing checked counts as Cancel, so the programs are not marked as modified for no
    // change.
    if (going.pictures.empty() && going.sounds.empty()) return false;
    // Each kind is deleted only if something of it was checked. When some pictures cannot be
    // deleted, the message appears but the steps below still run, since other items may be gone.
    if (!going.sounds.empty()) m_media.DeleteSounds(going.sounds);
    if (!going.pictures.empty() && !m_media.DeletePictures(going.pictures).ok())
        ShowMessage(UiText(kTextSomePicturesNotDeleted));
    // The saved files are smaller once saved again.
    m_markAllModified();
    return true;
}
