// Export Drawing and Copy of the RUN window.

#include "runhost/runexport.h"
#include "platform/desktop/language.h"

#include "platform/desktop/drawingfile.h"
#include "platform/desktop/qtimage.h"
#include "platform/drawtarget.h"
#include "platform/sharedimage.h"
#include "runhost/runview.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include <memory>

namespace {

// Where the export dialog starts: the folder of the last export.
constexpr const char* kLastFolderKey = "dirs/lastExport";
// The largest side a re-run may draw: an image of this size squared is about 1.6 GB.
constexpr int kMaxSide = 20000;

constexpr const char* kFilters =
    QT_TRANSLATE_NOOP("SX", "PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
constexpr const char* kNoFormat =
    QT_TRANSLATE_NOOP("SX", "A drawing can be saved as .png, .svg or .pdf: the file name's extension "
                            "chooses the format.");
constexpr const char* kNoRerun =
    QT_TRANSLATE_NOOP("SX", "This drawing was made with animation or input (the mouse, keys, a form "
                            "or the pen tracer), so running the program again would not draw it the "
                            "same way. It can only be saved as a PNG at the window's size.");
constexpr const char* kNotWritten = QT_TRANSLATE_NOOP("SX", "The drawing could not be written to %1.");

} // namespace

// Offers three ways to size a PNG. The radio buttons exclude one another because they share this
// dialog as parent. The size is kept in m_drawingSize, since size() returns it for the first two
// choices.
SX_ExportSizeDialog::SX_ExportSizeDialog(SX_Size canvas, bool rerunAllowed, QWidget* parent)
    : QDialog(parent), m_drawingSize(canvas) {
    setWindowTitle(UiText(QT_TRANSLATE_NOOP("SX", "Export Drawing")));
    auto* layout = new QGridLayout(this);
    m_canvasSize = new QRadioButton(
        UiText(QT_TRANSLATE_NOOP("SX", "The window's size, %1 x %2")).arg(canvas.width).arg(canvas.height),
        this);
    m_double =
        new QRadioButton(UiText(QT_TRANSLATE_NOOP("SX", "Twice the size, %1 x %2 (runs the program again)"))
                             .arg(canvas.width * 2)
                             .arg(canvas.height * 2),
                         this);
    m_other = new QRadioButton(
        UiText(QT_TRANSLATE_NOOP("SX", "A larger or smaller canvas (runs the program again):")), this);
    m_width = new QSpinBox(this);
    m_height = new QSpinBox(this);
    // The range has to be set before the values: a spin box starts with 0 to 99 and would cut a
    // width of 400 down to 99.
    for (QSpinBox* box : {m_width, m_height})
        box->setRange(1, kMaxSide);
    m_width->setAccessibleName(tr("Width"));
    m_height->setAccessibleName(tr("Height"));
    m_width->setValue(canvas.width);
    m_height->setValue(canvas.height);
    m_canvasSize->setChecked(true);
    layout->addWidget(m_canvasSize, 0, 0, 1, 4);
    layout->addWidget(m_double, 1, 0, 1, 4);
    layout->addWidget(m_other, 2, 0, 1, 4);
    layout->addWidget(m_width, 3, 0);
    layout->addWidget(new QLabel(QStringLiteral("x"), this), 3, 1);
    layout->addWidget(m_height, 3, 2);
    // Without a rerun just the first button stays enabled. It is already checked, so OK still
    // gives a valid answer: the canvas size at scale 1.
    for (QWidget* w : std::initializer_list<QWidget*>{m_double, m_other, m_width, m_height})
        w->setEnabled(rerunAllowed);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons, 4, 0, 1, 4);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The result is the logical canvas and must be read together with scale(). For a 400 x 300 window,
// "Twice the size" gives 400 x 300 here and 2 there, which makes 800 x 600 pixels; typing 800 x
// 600 gives that canvas at scale 1, with more room and not a bigger drawing.
SX_Size SX_ExportSizeDialog::size() const {
    // Twice the size is the same drawing scaled; another size is a larger or smaller canvas.
    if (m_other->isChecked()) return {m_width->value(), m_height->value()};
    return m_drawingSize;
}

int SX_ExportSizeDialog::scale() const {
    return m_double->isChecked() ? 2 : 1;
}

// Saves either a snapshot of the canvas or a new run of the program drawn into a file. The return
// value tells whether the export was taken on; whether the file was written goes to [finished]. So
// a file that cannot be opened yields true and finished(false), while a refused request yields
// false without a call from here.
bool ExportDrawingTo(SX_RunView& view, const QString& path, SX_Size size, std::function<void(bool)> finished,
                     int scale) {
    const SX_SharedImage* canvas = view.canvas();
    const std::optional<SX_DrawingFormat> format = DrawingFormatOf(path);
    if (!canvas || !format || view.RunInProgress()) return false;
    // Scale applies to PNG alone; SVG and PDF go on at 1, and so does a PNG asked for at 0 or
    // less.
    if (*format != SX_DrawingFormat::Png || scale < 1) scale = 1;
    // What is already on the canvas is saved without a rerun. This comes before the interaction
    // test below, so a drawing made with input can still be saved this way.
    if (*format == SX_DrawingFormat::Png && size == canvas->size() && scale == 1) {
        finished(ToQImage(canvas->Snapshot()).save(path, "PNG"));
        return true;
    }
    // The limit applies to the scaled side: 12000 at scale 2 would be 24000 and is refused, though
    // 12000 alone would pass.
    if (view.usedInteraction() || size.width < 1 || size.height < 1 || size.width * scale > kMaxSide ||
        size.height * scale > kMaxSide)
        return false;
    // The file belongs to the run until it ends; a stopped run leaves what it drew.
    auto file = std::make_shared<SX_DrawingFile>(*format, path, size, scale);
    if (!file->ok()) {
        finished(false);
        return true;
    }
    // The callback shares ownership of the file, so the target outlives this function while the
    // run draws into it. Finish is called whatever the run's outcome.
    return view.StartSurfaceRun(
        file->target(), {0, 0, size.width, size.height},
        [file, finished = std::move(finished)](RunOutcome) { finished(file->Finish()); });
}

// Asks for the file, then for the size if it is a PNG, and leaves the work to ExportDrawingTo.
// Cancelling either dialog ends it silently.
void ExportDrawing(SX_RunView& view) {
    const SX_SharedImage* canvas = view.canvas();
    if (!canvas || !view.CanvasShown()) return;
    QWidget* parent = view.window();
    QSettings settings;
    const QString folder =
        settings.value(QString::fromLatin1(kLastFolderKey), QDir::currentPath()).toString();
    const QString path = QFileDialog::getSaveFileName(
        parent, UiText(QT_TRANSLATE_NOOP("SX", "Export Drawing")), folder, UiText(kFilters));
    if (path.isEmpty()) return;
    // Stored before the format is checked, so the next dialog opens in this folder even if this
    // export goes no further.
    settings.setValue(QString::fromLatin1(kLastFolderKey), QFileInfo(path).absolutePath());
    const std::optional<SX_DrawingFormat> format = DrawingFormatOf(path);
    if (!format) {
        QMessageBox::warning(parent, UiText(QT_TRANSLATE_NOOP("SX", "Export Drawing")), UiText(kNoFormat));
        return;
    }
    SX_Size size = canvas->size();
    int scale = 1;
    // PNG can fall back on the snapshot, so after interaction its dialog still opens with the
    // rerun choices disabled. SVG and PDF need a rerun even at the window's size and are refused
    // with an explanation.
    if (*format == SX_DrawingFormat::Png) {
        SX_ExportSizeDialog dialog(size, !view.usedInteraction(), parent);
        if (dialog.exec() != QDialog::Accepted) return;
        size = dialog.size();
        scale = dialog.scale();
    } else if (view.usedInteraction()) {
        QMessageBox::information(parent, UiText(QT_TRANSLATE_NOOP("SX", "Export Drawing")), UiText(kNoRerun));
        return;
    }
    // Parent and path are captured by value because the callback may be called after this function
    // has returned. Success is not reported.
    auto report = [parent, path](bool written) {
        if (!written)
            QMessageBox::warning(parent, UiText(QT_TRANSLATE_NOOP("SX", "Export Drawing")),
                                 UiText(kNotWritten).arg(QDir::toNativeSeparators(path)));
    };
    // False means the export was refused, and the beep is the sign of it; a failed write is
    // reported through the callback.
    if (!ExportDrawingTo(view, path, size, report, scale)) QApplication::beep();
}

// Copies the pixels at the window's size from a snapshot, so no rerun is needed and drawings made
// with input can be copied too. Without a shown canvas the clipboard keeps its contents.
void CopyDrawing(const SX_RunView& view) {
    if (const SX_SharedImage* canvas = view.canvas(); canvas && view.CanvasShown())
        QApplication::clipboard()->setImage(ToQImage(canvas->Snapshot()));
}
