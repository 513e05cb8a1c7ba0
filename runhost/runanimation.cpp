// Export Animation of the RUN window.

#include "runhost/runanimation.h"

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
constexpr const char* kTitle = "Export Animation";
constexpr const char* kFilters = "GIF animation (*.gif);;WebP animation (*.webp)";
constexpr const char* kNoFormat = "An animation can be saved as .gif or .webp: the file name's extension "
                                  "chooses the format.";
constexpr const char* kNeedsInput = "The program reads %1, so its run cannot be exported: nobody is "
                                    "there to answer it.";
constexpr const char* kNotWritten = "The animation could not be written to %1.";
constexpr int kFpsChoices[] = {10, 15, 25, 30};
constexpr double kScaleChoices[] = {1, 0.5, 2};
// The drawing speed the Drawing Timeline starts at.
constexpr int kDefaultSpeed = 100;
constexpr double kDefaultSeconds = 10;

enum PaceChoice { kPaceFull, kPaceFast, kPaceSlow, kPaceDrawing };

} // namespace

SX_AnimationDialog::SX_AnimationDialog(SX_Size window, SX_AnimationFormat format, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QString::fromLatin1(kTitle));
    auto* form = new QFormLayout(this);
    m_format = new QComboBox(this);
    m_format->addItem(QStringLiteral("GIF"), int(SX_AnimationFormat::Gif));
    m_format->addItem(QStringLiteral("Animated WebP"), int(SX_AnimationFormat::WebP));
    m_format->setCurrentIndex(format == SX_AnimationFormat::Gif ? 0 : 1);
    form->addRow(QStringLiteral("&Format:"), m_format);
    m_fps = new QComboBox(this);
    for (int fps : kFpsChoices)
        m_fps->addItem(QString::number(fps), fps);
    m_fps->setCurrentIndex(2);
    form->addRow(QStringLiteral("Frames per &second:"), m_fps);
    m_pace = new QComboBox(this);
    m_pace->addItems({QStringLiteral("Full: pictures move, the drawing appears at once"),
                      QStringLiteral("Fast"), QStringLiteral("Slow"),
                      QStringLiteral("Drawing speed, as the Drawing Timeline plays")});
    form->addRow(QStringLiteral("&Pace:"), m_pace);
    m_speed = new QSpinBox(this);
    m_speed->setRange(1, 1000000);
    m_speed->setValue(kDefaultSpeed);
    m_speed->setSuffix(QStringLiteral(" primitives a second"));
    m_speed->setEnabled(false);
    form->addRow(QStringLiteral("Drawing s&peed:"), m_speed);
    connect(m_pace, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_speed->setEnabled(index == kPaceDrawing); });
    m_size = new QComboBox(this);
    for (double scale : kScaleChoices) {
        const SX_Size frame = SX_AnimationExport::FrameSize(window, scale);
        const QString name = scale == 1  ? QStringLiteral("The window's")
                             : scale < 1 ? QStringLiteral("Half")
                                         : QStringLiteral("Twice");
        m_size->addItem(QStringLiteral("%1, %2 x %3").arg(name).arg(frame.width).arg(frame.height), scale);
    }
    form->addRow(QStringLiteral("Si&ze:"), m_size);
    m_loop = new QCheckBox(QStringLiteral("&Loop (else play once)"), this);
    m_loop->setChecked(true);
    form->addRow(QString(), m_loop);
    m_seconds = new QDoubleSpinBox(this);
    m_seconds->setRange(0.1, kMaxAnimationSeconds);
    m_seconds->setDecimals(1);
    m_seconds->setValue(kDefaultSeconds);
    m_seconds->setSuffix(QStringLiteral(" s"));
    form->addRow(QStringLiteral("Length at &most:"), m_seconds);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SX_AnimationSettings SX_AnimationDialog::settings() const {
    SX_AnimationSettings s;
    s.format = SX_AnimationFormat(m_format->currentData().toInt());
    s.fps = m_fps->currentData().toInt();
    constexpr RunPace kPaces[] = {RunPace::Full, RunPace::Fast, RunPace::Slow, RunPace::Full};
    s.pace = kPaces[std::clamp(m_pace->currentIndex(), 0, 3)];
    s.primitivesPerSecond = m_pace->currentIndex() == kPaceDrawing ? m_speed->value() : 0;
    s.scale = m_size->currentData().toDouble();
    s.loop = m_loop->isChecked();
    s.maxSeconds = m_seconds->value();
    return s;
}

std::optional<SX_AnimationResult> ExportAnimationTo(SX_RunView& view, const QString& path,
                                                    const SX_AnimationSettings& settings,
                                                    const SX_AnimationExport::Progress& progress) {
    const SX_SharedImage* canvas = view.canvas();
    SX_RunThread& thread = view.host().runThread();
    if (!canvas || !view.CanvasShown() || !view.doc().program() || thread.state() != RunThreadState::Idle)
        return std::nullopt;
    // Nobody sits at the window: nothing is scripted, so any input ends the export.
    SX_HeadlessHost nobody;
    SX_RunSource* source = view.doc().source();
    if (source) source->setRunning(true);
    view.host().RunStateChanged();
    const SX_AnimationResult result = SX_AnimationExport(thread, settings)
                                          .Export(*view.doc().program(), nobody, canvas->size(),
                                                  QFileInfo(path).absoluteFilePath().toStdString(), progress);
    if (source) source->setRunning(false);
    view.host().RunStateChanged();
    return result;
}

QString AnimationFailureText(const SX_AnimationResult& result, const QString& path) {
    if (result.outcome == SX_AnimationOutcome::NeedsInput)
        return QString::fromLatin1(kNeedsInput).arg(QString::fromStdString(result.input));
    return QString::fromLatin1(kNotWritten).arg(QDir::toNativeSeparators(path));
}

void ExportAnimation(SX_RunView& view) {
    const SX_SharedImage* canvas = view.canvas();
    if (!canvas || !view.CanvasShown()) return;
    QWidget* parent = view.window();
    QSettings store;
    const QString folder = store.value(QString::fromLatin1(kLastFolderKey), QDir::currentPath()).toString();
    const QString path = QFileDialog::getSaveFileName(parent, QString::fromLatin1(kTitle), folder,
                                                      QString::fromLatin1(kFilters));
    if (path.isEmpty()) return;
    store.setValue(QString::fromLatin1(kLastFolderKey), QFileInfo(path).absolutePath());
    const std::optional<SX_AnimationFormat> format = AnimationFormatOf(path.toStdString());
    if (!format) {
        QMessageBox::warning(parent, QString::fromLatin1(kTitle), QString::fromLatin1(kNoFormat));
        return;
    }
    SX_AnimationDialog dialog(canvas->size(), *format, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    QProgressDialog progress(QStringLiteral("Exporting %1...").arg(QFileInfo(path).fileName()),
                             QStringLiteral("Cancel"), 0, 1000, parent);
    progress.setWindowTitle(QString::fromLatin1(kTitle));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(300);
    // The export waits on this thread; the dialog's Cancel is seen between two looks.
    auto step = [&progress](double done) {
        progress.setValue(int(done * 1000));
        QApplication::processEvents();
        return !progress.wasCanceled();
    };
    const std::optional<SX_AnimationResult> result = ExportAnimationTo(view, path, dialog.settings(), step);
    progress.reset();
    if (!result) {
        QApplication::beep();
        return;
    }
    if (result->outcome == SX_AnimationOutcome::Written)
        view.host().ShowStatus(QStringLiteral("Exported %1 frames, %2 s, to %3")
                                   .arg(result->frames)
                                   .arg(double(result->lengthMs) / 1000.0, 0, 'f', 1)
                                   .arg(QDir::toNativeSeparators(path)));
    else if (result->outcome != SX_AnimationOutcome::Cancelled)
        QMessageBox::warning(parent, QString::fromLatin1(kTitle), AnimationFailureText(*result, path));
}
