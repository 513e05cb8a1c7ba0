// Export Animation of the RUN window.

#include "runhost/runanimation.h"
#include "platform/desktop/language.h"

#include "platform/sharedimage.h"
#include "runhost/rundoc.h"
#include "runhost/runsource.h"
#include "runhost/runview.h"
#include "runhost/runwindowhost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>

namespace {

// Where the file dialog starts: the folder of the last export, drawings' and animations' alike.
constexpr const char* kLastFolderKey = "dirs/lastExport";
constexpr const char* kTitle = QT_TRANSLATE_NOOP("SX", "Export Animation");
constexpr const char* kFilters = QT_TRANSLATE_NOOP("SX", "GIF animation (*.gif);;WebP animation (*.webp)");
constexpr const char* kNoFormat =
    QT_TRANSLATE_NOOP("SX", "An animation can be saved as .gif or .webp: the file name's extension "
                            "chooses the format.");
constexpr const char* kNeedsInput =
    QT_TRANSLATE_NOOP("SX", "The program reads %1, so its run cannot be exported: nobody is "
                            "there to answer it.");
constexpr const char* kNotWritten = QT_TRANSLATE_NOOP("SX", "The animation could not be written to %1.");
// The dialog preselects index 2, which is 25; inserting or reordering entries changes that
// default.
constexpr int kFpsChoices[] = {10, 15, 25, 30};
// The size box starts on the first entry, since the dialog sets no index for it. The dialog names
// an entry by comparing it with 1, so a second value below 1 would also be called "Half".
constexpr double kScaleChoices[] = {1, 0.5, 2};
// The drawing speed the Drawing Timeline starts at.
constexpr int kDefaultSpeed = 100;
constexpr double kDefaultSeconds = 10;

// The values are the row numbers of the pace box. The order of the rows added in the constructor,
// this enum and the kPaces table in settings() must stay the same.
enum PaceChoice { kPaceFull, kPaceFast, kPaceSlow, kPaceDrawing };

} // namespace

// Builds the form with its defaults. Format, frame rate and size keep their value as item data,
// which settings() reads back, so their rows can be reworded freely; the pace box has no data and
// is read by its row number.
SX_AnimationDialog::SX_AnimationDialog(SX_Size window, SX_AnimationFormat format, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(UiText(kTitle));
    auto* form = new QFormLayout(this);
    m_format = new QComboBox(this);
    m_format->addItem(QStringLiteral("GIF"), int(SX_AnimationFormat::Gif));
    m_format->addItem(UiText(QT_TRANSLATE_NOOP("SX", "Animated WebP")), int(SX_AnimationFormat::WebP));
    m_format->setCurrentIndex(format == SX_AnimationFormat::Gif ? 0 : 1);
    form->addRow(QStringLiteral("&Format:"), m_format);
    m_fps = new QComboBox(this);
    for (int fps : kFpsChoices)
        m_fps->addItem(QString::number(fps), fps);
    m_fps->setCurrentIndex(2);
    form->addRow(UiText(QT_TRANSLATE_NOOP("SX", "Frames per &second:")), m_fps);
    m_pace = new QComboBox(this);
    m_pace->addItems({UiText(QT_TRANSLATE_NOOP("SX", "Full: pictures move, the drawing appears at once")),
                      UiText(QT_TRANSLATE_NOOP("SX", "Fast")), UiText(QT_TRANSLATE_NOOP("SX", "Slow")),
                      UiText(QT_TRANSLATE_NOOP("SX", "Drawing speed, as the Drawing Timeline plays"))});
    form->addRow(QStringLiteral("&Pace:"), m_pace);
    m_speed = new QSpinBox(this);
    m_speed->setRange(1, 1000000);
    m_speed->setValue(kDefaultSpeed);
    m_speed->setSuffix(QStringLiteral(" primitives a second"));
    // The pace box starts on row 0 and the connection below reacts to changes alone, so the
    // starting state has to be set here.
    m_speed->setEnabled(false);
    form->addRow(UiText(QT_TRANSLATE_NOOP("SX", "Drawing s&peed:")), m_speed);
    connect(m_pace, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_speed->setEnabled(index == kPaceDrawing); });
    m_size = new QComboBox(this);
    for (double scale : kScaleChoices) {
        // The label shows the frame size that SX_AnimationExport itself works out for this scale,
        // so no rounding rule is repeated here.
        const SX_Size frame = SX_AnimationExport::FrameSize(window, scale);
        const QString name = scale == 1  ? UiText(QT_TRANSLATE_NOOP("SX", "The window's"))
                             : scale < 1 ? UiText(QT_TRANSLATE_NOOP("SX", "Half"))
                                         : UiText(QT_TRANSLATE_NOOP("SX", "Twice"));
        m_size->addItem(
            UiText(QT_TRANSLATE_NOOP("SX", "%1, %2 x %3")).arg(name).arg(frame.width).arg(frame.height),
            scale);
    }
    form->addRow(UiText(QT_TRANSLATE_NOOP("SX", "Si&ze:")), m_size);
    m_loop = new QCheckBox(UiText(QT_TRANSLATE_NOOP("SX", "&Loop (else play once)")), this);
    m_loop->setChecked(true);
    form->addRow(QString(), m_loop);
    m_seconds = new QDoubleSpinBox(this);
    m_seconds->setRange(0.1, kMaxAnimationSeconds);
    m_seconds->setDecimals(1);
    m_seconds->setValue(kDefaultSeconds);
    m_seconds->setSuffix(QStringLiteral(" s"));
    form->addRow(UiText(QT_TRANSLATE_NOOP("SX", "Length at &most:")), m_seconds);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Translates the state of the boxes into export settings. It changes nothing, so it can be called
// after the dialog has closed, as ExportAnimation does.
SX_AnimationSettings SX_AnimationDialog::settings() const {
    SX_AnimationSettings s;
    s.format = SX_AnimationFormat(m_format->currentData().toInt());
    s.fps = m_fps->currentData().toInt();
    // The last entry is for the drawing speed: it runs at Full, and the primitives per second set
    // below tell it apart from the plain Full row.
    constexpr RunPace kPaces[] = {RunPace::Full, RunPace::Fast, RunPace::Slow, RunPace::Full};
    // A combo box without a selection reports -1; the clamp turns that into row 0, Full, and keeps
    // the index inside the table.
    s.pace = kPaces[std::clamp(m_pace->currentIndex(), 0, 3)];
    // The speed box keeps its number while it is disabled, so it is ignored for the other paces:
    // Fast with 100 still in the box gives 0.
    s.primitivesPerSecond = m_pace->currentIndex() == kPaceDrawing ? m_speed->value() : 0;
    s.scale = m_size->currentData().toDouble();
    s.loop = m_loop->isChecked();
    s.maxSeconds = m_seconds->value();
    return s;
}

// Runs the export on the calling thread and returns when it is over. Meanwhile the program
// document is marked as running and the window host is told, and both are undone afterwards
// whatever the outcome.
std::optional<SX_AnimationResult> ExportAnimationTo(SX_RunView& view, const QString& path,
                                                    const SX_AnimationSettings& settings,
                                                    const SX_AnimationExport::Progress& progress) {
    const SX_SharedImage* canvas = view.canvas();
    SX_RunThread& thread = view.host().runThread();
    // The program is dereferenced below and the run thread is handed to the export, so both are
    // checked before any state changes; an early return here leaves nothing to undo.
    if (!canvas || !view.CanvasShown() || !view.doc().program() || thread.state() != RunThreadState::Idle)
        return std::nullopt;
    // Nobody sits at the window: nothing is scripted, so any input ends the export.
    SX_HeadlessHost nobody;
    // The source is null once its document has closed. The export can still go ahead, because the
    // run document owns the compiled program.
    SX_RunSource* source = view.doc().source();
    if (source) source->setRunning(true);
    view.host().RunStateChanged();
    // The canvas supplies the window size alone; the scale travels in the settings. The path is
    // made absolute so that the file's place does not depend on the current directory.
    const SX_AnimationResult result = SX_AnimationExport(thread, settings)
                                          .Export(*view.doc().program(), nobody, canvas->size(),
                                                  QFileInfo(path).absoluteFilePath().toStdString(), progress);
    if (source) source->setRunning(false);
    view.host().RunStateChanged();
    return result;
}

// Every outcome except NeedsInput gets the "could not be written" text, so callers must sort out
// Written and Cancelled first, as ExportAnimation does.
QString AnimationFailureText(const SX_AnimationResult& result, const QString& path) {
    if (result.outcome == SX_AnimationOutcome::NeedsInput)
        return UiText(kNeedsInput).arg(QString::fromStdString(result.input));
    return UiText(kNotWritten).arg(QDir::toNativeSeparators(path));
}

void ExportAnimation(SX_RunView& view) {
    const SX_SharedImage* canvas = view.canvas();
    if (!canvas || !view.CanvasShown()) return;
    QWidget* parent = view.window();
    QSettings store;
    const QString folder = store.value(QString::fromLatin1(kLastFolderKey), QDir::currentPath()).toString();
    const QString path = QFileDialog::getSaveFileName(parent, UiText(kTitle), folder, UiText(kFilters));
    if (path.isEmpty()) return;
    // The folder is remembered as soon as a file is chosen, even if the format is then refused or
    // the export is cancelled.
    store.setValue(QString::fromLatin1(kLastFolderKey), QFileInfo(path).absolutePath());
    // The extension is checked before the choices are asked for, and the format found becomes the
    // dialog's preselected one.
    const std::optional<SX_AnimationFormat> format = AnimationFormatOf(path.toStdString());
    if (!format) {
        QMessageBox::warning(parent, UiText(kTitle), UiText(kNoFormat));
        return;
    }
    SX_AnimationDialog dialog(canvas->size(), *format, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    QProgressDialog progress(
        UiText(QT_TRANSLATE_NOOP("SX", "Exporting %1...")).arg(QFileInfo(path).fileName()),
        UiText(QT_TRANSLATE_NOOP("SX", "Cancel")), 0, 1000, parent);
    progress.setWindowTitle(UiText(kTitle));
    progress.setWindowModality(Qt::ApplicationModal);
    // An export expected to finish within 300 ms shows no progress dialog.
    progress.setMinimumDuration(300);
    // The export waits on this thread; the dialog's Cancel is seen between two looks.
    auto step = [&progress](double done) {
        // The bar counts thousandths: a share of 0.25 becomes 250.
        progress.setValue(int(done * 1000));
        // The export occupies this thread, so without this call a click on Cancel would not be
        // delivered and the bar would not repaint.
        QApplication::processEvents();
        // False asks the export to stop.
        return !progress.wasCanceled();
    };
    const std::optional<SX_AnimationResult> result = ExportAnimationTo(view, path, dialog.settings(), step);
    // Takes the progress dialog down before a message box or the status text appears.
    progress.reset();
    // Nothing was started, so there is no outcome to describe and a beep has to do.
    if (!result) {
        QApplication::beep();
        return;
    }
    // A written file is reported in the status line, with milliseconds shown as seconds to one
    // decimal: 2500 becomes "2.5". A cancelled export stays silent, and other outcomes open a
    // warning.
    if (result->outcome == SX_AnimationOutcome::Written)
        view.host().ShowStatus(UiText(QT_TRANSLATE_NOOP("SX", "Exported %1 frames, %2 s, to %3"))
                                   .arg(result->frames)
                                   .arg(double(result->lengthMs) / 1000.0, 0, 'f', 1)
                                   .arg(QDir::toNativeSeparators(path)));
    else if (result->outcome != SX_AnimationOutcome::Cancelled)
        QMessageBox::warning(parent, UiText(kTitle), AnimationFailureText(*result, path));
}
