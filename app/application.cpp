// The application: start-up and exit, the open dispatch, saving, status texts and source
// locations.

#include "app/application.h"

#include "app/childframes.h"
#include "app/mainframe.h"
#include "app/splash.h"
#include "app/texts.h"
#include "core/messages.h"
#include "docs/mediastores.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/mediacommands.h"
#include "editor/messagebox.h"
#include "editor/runme.h"
#include "lang/cmdtable.h"
#include "platform/datapaths.h"
#include "platform/settings.h"
#include "platform/soundplayer.h"
#include "runhost/runcontrol.h"
#include "runhost/rundoc.h"
#include "runhost/runthread.h"
#include "runhost/runview.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>
#include <QStyle>

#include <chrono>
#include <thread>

namespace {

// Messages of the catalogue's "Windows" section.
constexpr int kMsgNoExtension = 5;
constexpr int kMsgBadExtension = 6;
constexpr int kMsgStartupErrors = 9;
constexpr int kMsgStartupCode = 10;
constexpr int kMsgOpenWhileRunning = 25;
constexpr int kMsgPausedElsewhere = 26;
constexpr int kMsgNotStartedYet = 28;
constexpr int kMsgColourAdvice = 66;

constexpr int kSplashMs = 1500;
constexpr int kWelcomeSeconds = 10;
// The colour advice is shown again once more than this many whole hours have passed.
constexpr qint64 kAdviceHours = 47;
// Displays of this many bits per pixel or fewer use a palette.
constexpr int kPaletteDepth = 8;
// While paused elsewhere, showing a file that is not open waits this many times 200 ms.
constexpr int kPauseChecks = 10;
constexpr auto kPauseCheck = std::chrono::milliseconds(200);
constexpr auto kExitPoll = std::chrono::milliseconds(10);

const QString kStartupLibrary = QStringLiteral("_SX_startup.SX");
const QString kRecentGroup = QStringLiteral("Recent File List");

} // namespace

SX_StartOptions ParseStartOptions(const QStringList& arguments) {
    SX_StartOptions options;
    for (const QString& a : arguments) {
        if (a == QLatin1String("--no-splash"))
            options.splash = false;
        else if (a == QLatin1String("--exit-when-shown"))
            options.exitWhenShown = true;
        else if (!a.startsWith(QLatin1String("--")))
            options.files.append(a);
    }
    return options;
}

SX_App::SX_App()
    : m_settings(QString::fromLatin1(kTextOrganisation), QString::fromLatin1(kTextApplication)),
      m_version(QString::fromLatin1(kTextVersion)) {
    m_statusTimer.setSingleShot(true);
    connect(&m_statusTimer, &QTimer::timeout, this, &SX_App::ClearStatusText);
}

SX_App::~SX_App() {
    // Frames go before the run thread: a RUN window may still hand it work.
    m_frame.reset();
    m_control.reset();
    if (m_thread) m_thread->StopRunThread();
    m_env.settings = nullptr;
}

// ---- start-up and exit

bool SX_App::InitInstance(const SX_StartOptions& options) {
    // 1-2. The settings' company key is set on the application; the version text is fixed.
    m_startFolder = QDir::currentPath();
    // 5. The command line.
    m_splashAllowed = options.splash;
    // 7. The recent-file list.
    m_settings.beginGroup(kRecentGroup);
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString file = m_settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty()) m_recent.append(file);
    }
    m_settings.endGroup();
    // 8. The command table.
    (void)TheCmdTable();
    m_userSettings = std::make_unique<SX_QtSettings>();
    m_env.settings = m_userSettings.get();
    // The picture store changes on the run thread only: loads and imports ask it to.
    m_media = std::make_unique<SX_MediaStores>(m_env, [this](const std::function<bool()>& work) {
        return m_thread ? m_thread->OnRunThread(work) : work();
    });
    InstallDocumentReader(m_env, m_media.get());
    m_mediaCommands = std::make_unique<SX_MediaCommands>(*m_media, m_env, [this] { MarkAllModified(); });
    // 10-11. The main frame.
    m_frame = std::make_unique<SX_MainFrame>(*this);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_frame->resize(screen.width() * 4 / 5, screen.height() * 4 / 5);
    m_frame->move(screen.center() - m_frame->rect().center());
    // 12. The display's colour mode.
    CheckColourMode(m_frame->screen()->depth(), QDateTime::currentSecsSinceEpoch());
    // 13. The pen tracer.
    m_penTracer = m_settings.value(QStringLiteral("Settings/rp"), 0).toInt() != 0;
    m_prefs.penTracer = m_penTracer;
    // 14. The start-up screen.
    ShowStartScreen(kSplashMs);
    // 15. The run thread, and the thread that waits for it on the user interface's behalf.
    m_sound = std::make_unique<SX_SoundPlayer>();
    m_mediaCommands->setSoundPlayer(m_sound.get());
    m_thread = std::make_unique<SX_RunThread>(m_env, m_clock, m_prefs);
    m_thread->Start();
    m_control = std::make_unique<SX_RunControl>();
    // 19 before 18: the frame is shown first, as child frames are placed in its client area.
    m_frame->show();
    // 18. The command line: the named files through the open dispatch, or a new document.
    if (options.files.isEmpty()) {
        FileNew();
    } else {
        for (const QString& file : options.files)
            OpenDocumentFile(file);
    }
    m_frame->UpdateCommands();
    // The start-up screen stays in front of the frame shown after it.
    if (m_startScreen) m_startScreen->raise();
    // 21. The startup library, from the folder the program started in.
    LoadStartupLibrary();
    // 22.
    ShowStatusText(QString::fromLatin1(kTextWelcome), kWelcomeSeconds);
    return true;
}

void SX_App::CheckColourMode(int depth, qint64 now) {
    m_paletteMode = depth <= kPaletteDepth;
    if (!m_paletteMode) return;
    // Whole hours, so the advice comes back at 48 hours and not a second earlier.
    const qint64 shown = m_settings.value(QStringLiteral("Settings/n8"), 0).toLongLong();
    if ((now - shown) / 3600 <= kAdviceHours) return;
    ShowWindowsMessage(kMsgColourAdvice, {}, SX_MessageKind::Information);
    m_settings.setValue(QStringLiteral("Settings/n8"), now);
}

void SX_App::LoadStartupLibrary() {
    const LibraryStatus status =
        LoadLibraryFile(m_env, kStartupLibrary.toStdString(), m_startFolder.toStdString());
    if (status == LibraryStatus::HasErrors) ShowWindowsMessage(kMsgStartupErrors);
    if (status == LibraryStatus::NotOnlyFunctions) ShowWindowsMessage(kMsgStartupCode);
}

void SX_App::ExitInstance() {
    // Nothing is left to give the screen back to.
    if (m_startScreen) m_startScreen->CloseNow();
    m_frame.reset();
    m_control.reset();
    if (m_thread) {
        m_thread->StopRunThread();
        std::this_thread::sleep_for(kExitPoll);
    }
    SaveRecentFiles();
}

void SX_App::ShowStartScreen(int milliseconds) {
    if (!m_splashAllowed || m_startScreen) return;
    m_startScreen = new SX_StartScreen(m_version, milliseconds, m_frame.get());
    connect(m_startScreen, &QObject::destroyed, this, [this] { m_startScreen = nullptr; });
    m_startScreen->show();
}

// ---- status bar and settings

void SX_App::ShowStatusText(const QString& text, int seconds) {
    if (m_frame) m_frame->setStatusText(text);
    m_statusTimer.start(seconds * 1000);
}

void SX_App::ClearStatusText() {
    if (m_frame) m_frame->setStatusText({});
}

void SX_App::setPenTracer(bool on) {
    // The command is disabled during runs: the run thread reads the preference only as a run starts.
    m_penTracer = on;
    m_prefs.penTracer = on;
    m_settings.setValue(QStringLiteral("Settings/rp"), on ? 1 : 0);
}

void SX_App::AddRecentFile(const QString& path) {
    m_recent.removeAll(path);
    m_recent.prepend(path);
    while (m_recent.size() > kRecentFiles)
        m_recent.removeLast();
    SaveRecentFiles();
}

void SX_App::RemoveRecentFile(const QString& path) {
    if (m_recent.removeAll(path) > 0) SaveRecentFiles();
}

void SX_App::SaveRecentFiles() {
    m_settings.beginGroup(kRecentGroup);
    m_settings.remove(QString());
    for (int i = 0; i < m_recent.size(); ++i)
        m_settings.setValue(QStringLiteral("File%1").arg(i + 1), m_recent[i]);
    m_settings.endGroup();
}

// ---- documents

bool SX_App::RunInProgress() const {
    return m_thread && m_thread->RunInProgress();
}

SX_ChildFrameEdit* SX_App::FileNew() {
    m_started = true;
    auto* doc = new SX_Doc;
    doc->setMediaStores(m_media.get());
    doc->InitNew(QString::fromLatin1(kTextUntitled) + QString::number(++m_untitledCount));
    auto* frame = new SX_ChildFrameEdit(*this, doc);
    AddEditFrame(frame);
    frame->view().OnInitialUpdate();
    return frame;
}

SX_ChildFrameEdit* SX_App::OpenExample(const QString& path) {
    if (RunInProgress()) {
        ShowWindowsMessage(kMsgOpenWhileRunning);
        return nullptr;
    }
    m_started = true;
    auto doc = std::make_unique<SX_Doc>();
    doc->setMediaStores(m_media.get());
    QString error;
    if (!doc->Load(path, &error)) {
        ShowMessage(QString::fromLatin1(kTextFailedToOpen) + (error.isEmpty() ? QString() : u'\n' + error));
        return nullptr;
    }
    doc->MakeUntitled(QString::fromLatin1(kTextUntitled) + QString::number(++m_untitledCount));
    auto* frame = new SX_ChildFrameEdit(*this, doc.release());
    AddEditFrame(frame);
    frame->view().OnInitialUpdate();
    return frame;
}

void SX_App::AddEditFrame(SX_ChildFrameEdit* frame) {
    // New frames cascade from the top left, one caption lower each, as the framework placed them.
    const QRect area = m_frame->usableArea();
    const QSize size(area.width() * 3 / 5, area.height() * 3 / 4);
    const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) + 4;
    const int places = std::max(1, (area.height() - size.height()) / step + 1);
    const int k = int(m_frame->editFrames().size()) % places;
    m_frame->AddFrame(frame);
    frame->setGeometry(QRect(QPoint(k * step, k * step), size));
}

void SX_App::FileOpen() {
    // Until the user has files of their own, the dialog starts among the examples.
    const QString folder = m_recent.isEmpty() ? ExamplesFolder() : QString();
    const QString path =
        QFileDialog::getOpenFileName(m_frame.get(), QString(), folder, QString::fromLatin1(kTextFileFilter));
    if (!path.isEmpty()) OpenDocumentFile(path);
}

SX_ChildFrameEdit* SX_App::OpenDocumentFile(const QString& path) {
    if (RunInProgress()) {
        ShowWindowsMessage(kMsgOpenWhileRunning);
        return nullptr;
    }
    const QFileInfo info(path);
    const QString full = info.exists() ? info.absoluteFilePath() : path;
    const QString name = QFileInfo(full).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 || dot == name.size() - 1 ? QString() : name.mid(dot + 1);
    const QString kind = extension.toUpper();

    if (kind == QLatin1String("LNK")) return nullptr; // shell links do not exist here
    if (kind == QLatin1String("BMP") || kind == QLatin1String("WAV")) {
        // Files dropped on the program's icon arrive before there is a document to import into.
        if (!m_started)
            ShowWindowsMessage(kMsgNotStartedYet);
        else if (kind == QLatin1String("BMP"))
            m_mediaCommands->ImportPicture(full);
        else
            m_mediaCommands->ImportSound(full);
        return nullptr;
    }
    if (kind != QLatin1String("SX")) {
        if (extension.isEmpty())
            ShowWindowsMessage(kMsgNoExtension);
        else
            ShowWindowsMessage(kMsgBadExtension, {extension.toStdString()});
        m_frame->update();
        return nullptr;
    }

    m_started = true;
    for (SX_ChildFrameEdit* frame : m_frame->editFrames()) {
        if (frame->doc().path() == full) {
            m_frame->mdiArea()->setActiveSubWindow(frame);
            return frame;
        }
    }
    auto doc = std::make_unique<SX_Doc>();
    doc->setMediaStores(m_media.get());
    QString error;
    if (!doc->Load(full, &error)) {
        ShowMessage(QString::fromLatin1(kTextFailedToOpen) + (error.isEmpty() ? QString() : u'\n' + error));
        RemoveRecentFile(full);
        return nullptr;
    }
    if (const std::optional<QRect> main = doc->window(SX_DocWindow::Main); main && !main->isEmpty())
        PlaceMainWindow(*main);
    auto* frame = new SX_ChildFrameEdit(*this, doc.release());
    AddEditFrame(frame);
    if (const std::optional<QRect> place = frame->doc().window(SX_DocWindow::Edit);
        place && !place->isEmpty())
        frame->setGeometry(m_frame->FitRect(*place));
    frame->view().OnInitialUpdate();
    AddRecentFile(full);
    return frame;
}

void SX_App::PlaceMainWindow(const QRect& fileRect) {
    QRect r = fileRect;
    if (m_frame->isVisible()) {
        // Each dimension keeps the larger of the window's extent and the file's.
        const QRect now = m_frame->frameGeometry();
        if (now.width() > r.width()) {
            r.setLeft(now.left());
            r.setRight(now.right());
        }
        if (now.height() > r.height()) {
            r.setTop(now.top());
            r.setBottom(now.bottom());
        }
    }
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    if (!work.contains(r)) {
        r.setWidth(std::min(r.width(), work.width()));
        r.setHeight(std::min(r.height(), work.height()));
        r.moveTo(work.left() + (work.width() - r.width()) / 2, work.top() + (work.height() - r.height()) / 2);
    }
    m_frame->move(r.topLeft());
    m_frame->resize(r.size());
}

void SX_App::StoreWindowRects(SX_ChildFrameEdit& frame) {
    SX_Doc& doc = frame.doc();
    doc.setWindow(SX_DocWindow::Edit, frame.geometry());
    doc.setWindow(SX_DocWindow::Main, m_frame->frameGeometry());
}

bool SX_App::SaveDocument(SX_ChildFrameEdit& frame, bool askForName) {
    SX_Doc& doc = frame.doc();
    QString path = doc.path();
    if (askForName || path.isEmpty()) {
        const QString suggested = doc.hasPath() ? doc.path() : doc.title() + QStringLiteral(".SX");
        path = QFileDialog::getSaveFileName(m_frame.get(), QString(), suggested,
                                            QString::fromLatin1(kTextFileFilter));
        if (path.isEmpty()) return false;
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".SX");
    }
    StoreWindowRects(frame);
    const SX_DocSaveOutcome outcome = doc.Save(path);
    if (!outcome.saved) {
        ShowMessage(QString::fromLatin1(kTextFailedToSave) +
                    (outcome.detail.isEmpty() ? QString() : u'\n' + outcome.detail));
        return false;
    }
    frame.setWindowTitle(frame.view().frameTitle());
    AddRecentFile(doc.path());
    return true;
}

void SX_App::MarkAllModified() {
    for (SX_ChildFrameEdit* frame : m_frame->editFrames())
        frame->doc().SetModified(true);
}

bool SX_App::SaveQuietly(SX_Doc& doc) {
    for (SX_ChildFrameEdit* frame : m_frame->editFrames())
        if (&frame->doc() == &doc) StoreWindowRects(*frame);
    return doc.Save(doc.path()).saved;
}

// ---- runs

SX_RunView* SX_App::StartRun(SX_EditView& view, std::unique_ptr<SX_Program> program) {
    auto* doc = new SX_RunDoc;
    doc->Attach(view, std::move(program));
    auto* frame = new SX_ChildFrameRun(*this, doc);
    SX_Doc& source = view.doc();
    const QRect area = m_frame->usableArea();
    QRect place(area.width() / 2, area.height() / 8, area.width() / 2, area.height() * 3 / 4);
    if (const std::optional<QRect> stored = source.window(SX_DocWindow::Run); stored && !stored->isEmpty())
        place = *stored;
    place = m_frame->FitRect(place);
    source.setWindow(SX_DocWindow::Run, place);
    frame->setGeometry(place);
    m_frame->AddFrame(frame);
    frame->setGeometry(place);
    return &frame->view();
}

void SX_App::StartDetached(const SX_CommandLine& command) {
    // No shell: the words go to the program as they are.
    QProcess::startDetached(command.program, command.arguments);
}

QRect SX_App::FitRunFrame(const QRect& frame) {
    return m_frame ? m_frame->FitRect(frame) : frame;
}

void SX_App::RunStateChanged() {
    if (m_frame) m_frame->UpdateCommands();
}

// ---- source locations

void SX_App::ShowSourceLocation(const SX_SourceRange& where) {
    if (m_pendingLocation || where.sourceName.empty()) return;
    m_pendingLocation = where;
    QTimer::singleShot(0, this, &SX_App::ShowPendingSourceLocation);
}

SX_ChildFrameEdit* SX_App::FindEditFrame(const std::string& key) const {
    for (SX_ChildFrameEdit* frame : m_frame->editFrames()) {
        const QString name =
            key.starts_with('>') ? QStringLiteral(">") + frame->doc().title() : frame->doc().path();
        if (!frame->doc().hasPath() && !key.starts_with('>')) continue;
        if (name.toStdString() == key) return frame;
    }
    return nullptr;
}

void SX_App::ShowPendingSourceLocation() {
    if (!m_pendingLocation || !m_frame) return;
    const SX_SourceRange where = *m_pendingLocation;
    SX_ChildFrameEdit* frame = FindEditFrame(where.sourceName);
    if (!frame && !where.sourceName.starts_with('>')) {
        for (int i = 0; i < kPauseChecks && m_thread->state() == RunThreadState::Paused; ++i)
            std::this_thread::sleep_for(kPauseCheck);
        if (m_thread->state() == RunThreadState::Paused) {
            ShowWindowsMessage(kMsgPausedElsewhere, {where.sourceName});
            m_pendingLocation.reset();
            return;
        }
        frame = OpenDocumentFile(QString::fromStdString(where.sourceName));
    }
    if (frame) {
        m_frame->mdiArea()->setActiveSubWindow(frame);
        frame->view().setFocus();
        frame->view().SelectSource(where.from, where.to);
        frame->raise();
    }
    m_pendingLocation.reset();
}
