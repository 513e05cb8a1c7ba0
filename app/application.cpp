// The application: start-up and exit, the open dispatch, saving, status texts and source
// locations.

#include "app/application.h"

#include "app/arrange.h"

#include "app/childframes.h"
#include "app/inspector.h"
#include "app/interfacesize.h"
#include "app/mainframe.h"
#include "app/recovery.h"
#include "app/splash.h"
#include "app/texts.h"
#include "builtins/commands.h"
#include "core/budget.h"
#include "core/messages.h"
#include "docs/mediastores.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/mediacommands.h"
#include "editor/runme.h"
#include "lang/cmdtable.h"
#include "platform/desktop/datapaths.h"
#include "platform/desktop/qtsettings.h"
#include "platform/desktop/soundplayer.h"
#include "runhost/evalcontext.h"
#include "runhost/messagebox.h"
#include "runhost/runcontrol.h"
#include "runhost/rundoc.h"
#include "runhost/runthread.h"
#include "runhost/runview.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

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
// The memory limit of runs, in megabytes; 0 or absent for the default share.
const QString kMemoryLimitKey = QStringLiteral("Settings/memMB");
// A limit beyond any machine these run on.
constexpr int kMaxMemoryLimitMB = 1 << 20;
const QString kSourcePointsKey = QStringLiteral("Settings/sourcePoints");
const QString kRunPaceKey = QStringLiteral("Settings/runPace");
const QString kLineNumbersKey = QStringLiteral("Settings/lineNumbers");
const QString kLanguageKey = QStringLiteral("Settings/language");
const QString kThemeKey = QStringLiteral("Settings/theme");
const QString kRecentGroup = QStringLiteral("Recent File List");
const QString kNoSplashOption = QStringLiteral("no-splash");
const QString kExitWhenShownOption = QStringLiteral("exit-when-shown");
// The help viewer's "Open in editor" starts the environment with this option.
const QString kExampleOption = QStringLiteral("example");

// A page of what the inspector shows, read in the Expression Evaluator's context: the paused
// program's, or one over [variables] (see SX_EvalContext).
SX_InspectPage InspectedPage(SX_RunThread& thread, SX_AArray* variables, const SX_InspectPath& path,
                             int64_t from) {
    SX_EvalContext context(thread, variables);
    return context.run() ? InspectPage(*context.run(), path, from) : SX_InspectPage{};
}

} // namespace

std::vector<QCommandLineOption> StartOptionList() {
    return {
        QCommandLineOption(kNoSplashOption, QStringLiteral("leave out the start-up screen")),
        QCommandLineOption(kExitWhenShownOption,
                           QStringLiteral("end once the main window has been painted, to time the start-up")),
        QCommandLineOption(kExampleOption, QStringLiteral("open a copy of PROGRAM as a new untitled program"),
                           QStringLiteral("PROGRAM"))};
}

SX_StartOptions StartOptionsOf(const QCommandLineParser& parser) {
    SX_StartOptions options;
    options.files = parser.positionalArguments();
    options.examples = parser.values(kExampleOption);
    options.splash = !parser.isSet(kNoSplashOption);
    options.exitWhenShown = parser.isSet(kExitWhenShownOption);
    return options;
}

SX_StartOptions ParseStartOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const QCommandLineOption& option : StartOptionList())
        parser.addOption(option);
    parser.parse(QStringList{QString::fromLatin1(kTextApplication)} + arguments);
    return StartOptionsOf(parser);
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
    m_recovery.reset();
    m_control.reset();
    if (m_thread) m_thread->StopRunThread();
    m_env.settings = nullptr;
}

// ---- start-up and exit

bool SX_App::InitInstance(const SX_StartOptions& options) {
    // 1-2. The settings' company key is set on the application; the version text is fixed.
    m_startFolder = QDir::currentPath();
    // The interface's language, before anything shows a text.
    m_languageChoice = m_settings.value(kLanguageKey).toString();
    m_translations.Install(m_languageChoice);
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
    // Copies of modified documents, from the first document on.
    m_recovery = std::make_unique<SX_Recovery>();
    // The colours, as the last session left them, before the first window.
    const std::string theme = m_settings.value(kThemeKey).toString().toStdString();
    m_theme = ThemeChoiceOfKey(theme).value_or(SX_ThemeChoice::System);
    SX_Theme::Apply(m_theme);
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
    m_prefs.memoryLimitMB = std::clamp(m_settings.value(kMemoryLimitKey, 0).toInt(), 0, kMaxMemoryLimitMB);
    m_media->SetMemoryLimit(m_prefs.MemoryLimitBytes());
    // The zoom of the edit windows, as the last session left it.
    m_sourcePoints = std::clamp(m_settings.value(kSourcePointsKey, kSourceFontPoints).toInt(),
                                SX_EditView::ZoomedFontPoints(0, 1), SX_EditView::ZoomedFontPoints(1000, -1));
    // The speed control and the line numbers, as the last session left them.
    m_pace =
        RunPace(std::clamp(m_settings.value(kRunPaceKey, 0).toInt(), int(RunPace::Full), int(RunPace::Step)));
    SX_EditView::SetLineNumbersShown(m_settings.value(kLineNumbersKey, true).toBool());
    m_interfaceSize = KeptInterfaceSize(m_settings);
    ApplyInterfaceSize(m_interfaceSize, m_frame.get());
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
    // 18. The command line: the named files through the open dispatch and the examples as new
    // programs, or a new document.
    if (options.files.isEmpty() && options.examples.isEmpty()) FileNew();
    for (const QString& file : options.files)
        OpenDocumentFile(file);
    for (const QString& example : options.examples)
        OpenExample(example);
    // What an abnormal end of an earlier session left behind.
    OfferRecoveredDocuments();
    m_frame->UpdateCommands();
    // The start-up screen stays in front of the frame shown after it.
    if (m_startScreen) m_startScreen->raise();
    // 21. The startup library, from the folder the program started in.
    LoadStartupLibrary();
    // 22.
    ShowStatusText(UiText(kTextWelcome), kWelcomeSeconds);
    return true;
}

void SX_App::setLanguage(const QString& choice) {
    m_languageChoice = choice;
    m_settings.setValue(kLanguageKey, choice);
    m_translations.Install(choice);
}

void SX_App::CheckColourMode(int depth, qint64 now) {
    m_paletteMode = depth <= kPaletteDepth;
    if (!m_paletteMode) return;
    // Whole hours, so the advice comes back at 48 hours and not a second earlier.
    const qint64 shown = m_settings.value(QStringLiteral("Settings/n8"), 0).toLongLong();
    if ((now - shown) / 3600 <= kAdviceHours) return;
    ShowWindowsMessage(WindowsMsg::ColourAdvice, {}, SX_MessageKind::Information);
    m_settings.setValue(QStringLiteral("Settings/n8"), now);
}

void SX_App::LoadStartupLibrary() {
    const LibraryStatus status =
        LoadLibraryFile(m_env, kStartupLibrary.toStdString(), m_startFolder.toStdString());
    if (status == LibraryStatus::HasErrors || status == LibraryStatus::TooDeep)
        ShowWindowsMessage(WindowsMsg::StartupErrors);
    if (status == LibraryStatus::NotOnlyFunctions) ShowWindowsMessage(WindowsMsg::StartupCode);
}

QPrinter& SX_App::printer() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void SX_App::ExitInstance() {
    // Nothing is left to give the screen back to.
    if (m_startScreen) m_startScreen->CloseNow();
    m_frame.reset();
    m_recovery.reset();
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

void SX_App::setMemoryLimitMB(int megabytes) {
    m_prefs.memoryLimitMB = std::clamp(megabytes, 0, kMaxMemoryLimitMB);
    m_settings.setValue(kMemoryLimitKey, m_prefs.memoryLimitMB);
    if (m_media) m_media->SetMemoryLimit(m_prefs.MemoryLimitBytes());
}

void SX_App::AskMemoryLimit() {
    if (RunInProgress()) return;
    const auto defaultMB = QString::number(SX_MemoryBudget::DefaultLimit() >> 20);
    bool ok = false;
    const int megabytes = QInputDialog::getInt(m_frame.get(), UiText(kTextMemoryLimitTitle),
                                               UiText(kTextMemoryLimitLabel).arg(defaultMB),
                                               m_prefs.memoryLimitMB, 0, kMaxMemoryLimitMB, 1, &ok);
    if (ok) setMemoryLimitMB(megabytes);
}

void SX_App::setSourceFontPoints(int points) {
    m_sourcePoints = points;
    m_settings.setValue(kSourcePointsKey, points);
    for (SX_ChildFrameEdit* frame : m_frame->editFrames())
        frame->view().SetFontPoints(points);
}

void SX_App::setInterfaceSize(int percent) {
    KeepInterfaceSize(m_settings, percent);
    m_interfaceSize = KeptInterfaceSize(m_settings);
    ApplyInterfaceSize(m_interfaceSize, m_frame.get());
}

void SX_App::setLineNumbersShown(bool shown) {
    m_settings.setValue(kLineNumbersKey, shown);
    SX_EditView::SetLineNumbersShown(shown);
}

void SX_App::setTheme(SX_ThemeChoice choice) {
    m_theme = choice;
    m_settings.setValue(kThemeKey, QString::fromLatin1(ThemeKey(choice)));
    SX_Theme::Apply(choice);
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

SX_ChildFrameEdit* SX_App::FileNew(const QString& title) {
    m_started = true;
    auto* doc = new SX_Doc;
    doc->setMediaStores(m_media.get());
    doc->InitNew(!title.isEmpty() ? title : UiText(kTextUntitled) + QString::number(++m_untitledCount));
    auto* frame = new SX_ChildFrameEdit(*this, doc);
    AddEditFrame(frame);
    frame->view().OnInitialUpdate();
    return frame;
}

SX_ChildFrameEdit* SX_App::OpenExample(const QString& path) {
    if (RunInProgress()) {
        ShowWindowsMessage(WindowsMsg::OpenWhileRunning);
        return nullptr;
    }
    m_started = true;
    auto doc = std::make_unique<SX_Doc>();
    doc->setMediaStores(m_media.get());
    QString error;
    if (!doc->Load(path, &error)) {
        ShowMessage(UiText(kTextFailedToOpen) + (error.isEmpty() ? QString() : u'\n' + error));
        return nullptr;
    }
    // Named after the example until it is saved under a name of the user's.
    const QString base = QFileInfo(path).completeBaseName();
    doc->MakeUntitled(UiText(kTextExampleTitle).arg(base), base);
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
    if (m_recovery) m_recovery->Track(frame->doc());
}

void SX_App::OfferRecoveredDocuments() {
    SX_AbandonedCopies copies = SX_Recovery::FindAbandoned();
    if (copies.docs.empty()) {
        copies.Remove();
        return;
    }
    QString names;
    for (const SX_RecoveredDoc& doc : copies.docs)
        names += (doc.path.isEmpty() ? doc.title : doc.path) + u'\n';
    const QString text = UiText(kTextRecoverOffer).arg(QString::number(copies.docs.size()), names);
    const auto answer = QMessageBox::question(m_frame.get(), QCoreApplication::applicationName(), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) {
        for (const SX_RecoveredDoc& doc : copies.docs)
            OpenRecovered(doc);
        // Copies of this session first, then the old ones may go.
        m_recovery->SaveAll();
    }
    copies.Remove();
}

void SX_App::OpenRecovered(const SX_RecoveredDoc& recovered) {
    const std::string_view text(recovered.text.constData(), size_t(recovered.text.size()));
    SX_ChildFrameEdit* frame = nullptr;
    if (!recovered.path.isEmpty() && !recovered.fileChanged) {
        frame = OpenDocumentFile(recovered.path);
    } else if (!recovered.path.isEmpty()) {
        // The file changed since: it opens as it is now, and the edits beside it, never over it.
        if (QFileInfo::exists(recovered.path)) OpenDocumentFile(recovered.path);
        frame = FileNew(UiText(kTextRecoveredTitle).arg(QFileInfo(recovered.path).fileName()));
    } else {
        frame = FileNew(); // a name of this session, which its runs and messages go by
    }
    if (!frame) return;
    frame->doc().SetText(text);
    frame->doc().SetModified(true);
}

void SX_App::FileOpen() {
    // Until the user has files of their own, the dialog starts among the examples.
    const QString folder = m_recent.isEmpty() ? ExamplesFolder() : QString();
    const QString path =
        QFileDialog::getOpenFileName(m_frame.get(), QString(), folder, UiText(kTextFileFilter));
    if (!path.isEmpty()) OpenDocumentFile(path);
}

SX_ChildFrameEdit* SX_App::OpenDocumentFile(const QString& path) {
    if (RunInProgress()) {
        ShowWindowsMessage(WindowsMsg::OpenWhileRunning);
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
            ShowWindowsMessage(WindowsMsg::NotStartedYet);
        else if (kind == QLatin1String("BMP"))
            m_mediaCommands->ImportPicture(full);
        else
            m_mediaCommands->ImportSound(full);
        return nullptr;
    }
    if (kind != QLatin1String("SX")) {
        if (extension.isEmpty())
            ShowWindowsMessage(WindowsMsg::NoExtension);
        else
            ShowWindowsMessage(WindowsMsg::BadExtension, {extension.toStdString()});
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
        ShowMessage(UiText(kTextFailedToOpen) + (error.isEmpty() ? QString() : u'\n' + error));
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
        // Next to the file, unless it is an installed example: those are the user's to read,
        // and their own programs go among their documents.
        const QString folder =
            doc.hasPath() && !InExamplesFolder(doc.path()) ? doc.folder() : DocumentsFolder();
        const QString suggested = QDir(folder).filePath(doc.suggestedFileName());
        path = QFileDialog::getSaveFileName(m_frame.get(), QString(), suggested, UiText(kTextFileFilter));
        if (path.isEmpty()) return false;
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".SX");
    }
    StoreWindowRects(frame);
    const SX_DocSaveOutcome outcome = doc.Save(path);
    if (!outcome.saved) {
        ShowMessage(UiText(kTextFailedToSave) +
                    (outcome.detail.isEmpty() ? QString() : u'\n' + outcome.detail));
        return false;
    }
    frame.setWindowTitle(frame.view().frameTitle());
    if (SX_RunView* run = frame.view().runView()) run->ProgramRenamed();
    AddRecentFile(doc.path());
    if (m_recovery) m_recovery->NoteSaved(doc);
    // Every program carries the whole stores: say what went with this one.
    ShowStatus(SavedWithText(m_media->PictureNames().size(), m_media->SoundNames().size()));
    return true;
}

void SX_App::MarkAllModified() {
    for (SX_ChildFrameEdit* frame : m_frame->editFrames())
        frame->doc().SetModified(true);
}

bool SX_App::SaveQuietly(SX_Doc& doc) {
    for (SX_ChildFrameEdit* frame : m_frame->editFrames())
        if (&frame->doc() == &doc) StoreWindowRects(*frame);
    if (!doc.Save(doc.path()).saved) return false;
    if (m_recovery) m_recovery->NoteSaved(doc);
    return true;
}

// ---- runs

SX_RunView* SX_App::StartRun(SX_EditView& view, std::unique_ptr<SX_Program> program) {
    // A run is where things go wrong: what was typed is kept first.
    if (m_recovery) m_recovery->SaveAll();
    auto* doc = new SX_RunDoc;
    doc->Attach(view.doc(), std::move(program));
    auto* frame = new SX_ChildFrameRun(*this, doc);
    SX_Doc& source = view.doc();
    const QRect area = m_frame->usableArea();
    const std::optional<QRect> stored = source.window(SX_DocWindow::Run);
    QRect place =
        stored && !stored->isEmpty() ? *stored : QRect(area.width() / 2, 0, area.width() / 2, area.height());
    frame->setGeometry(m_frame->FitRect(place));
    m_frame->AddFrame(frame);
    // The frame never gets too small to show a drawing.
    frame->setMinimumSize(frame->FrameSizeFor(SX_RunView::kLeastClientSize));
    if (!stored || stored->isEmpty()) {
        // A first RUN window shows 640 x 480 where there is room, at the right of the free area.
        const QSize size = frame->FrameSizeFor(SX_RunView::kFirstClientSize);
        place =
            QRect(std::max(area.width() - size.width(), 0), area.height() / 16, size.width(), size.height());
    }
    place = m_frame->FitRect(place);
    source.setWindow(SX_DocWindow::Run, place);
    frame->setGeometry(place);
    return &frame->view();
}

void SX_App::StartDetached(const SX_CommandLine& command) {
    // No shell: the words go to the program as they are. The help viewer, a program of its
    // own, shows the interface size as its scale.
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (const QString scale = InterfaceScaleFactor(m_interfaceSize); !scale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        process.setProcessEnvironment(environment);
    }
    process.startDetached();
}

QRect SX_App::FitRunFrame(const QRect& frame) {
    return m_frame ? m_frame->FitRect(frame) : frame;
}

void SX_App::RunStateChanged() {
    if (!m_frame) return;
    m_frame->UpdateCommands();
    RefreshInspector();
}

void SX_App::RefreshInspector() {
    if (!m_frame || !m_thread) return;
    SX_Inspector& inspector = m_frame->inspector();
    SX_SourceRange where;
    if (!m_thread->pausedRun() || !m_thread->PausedAt(&where)) {
        if (m_thread->RunInProgress()) inspector.MarkRunning();
        return;
    }
    // The Expression Evaluator's context: the paused program's own run state, read while it waits.
    SX_EvalContext context(*m_thread, nullptr);
    if (!context.run()) return;
    inspector.Show(Inspect(*context.run()),
                   UiText(QT_TRANSLATE_NOOP("SX", "Paused at line %1")).arg(where.line),
                   [this](const SX_InspectPath& path, int64_t from) {
                       // Only while the program still waits: another pause shows afresh.
                       return m_thread && m_thread->pausedRun()
                                  ? InspectedPage(*m_thread, nullptr, path, from)
                                  : SX_InspectPage{};
                   });
    if (!m_inspectorShownOnPause) {
        m_inspectorShownOnPause = true;
        inspector.show();
    }
}

void SX_App::RunEnded(SX_RunView& view) {
    if (!m_frame || !m_thread) return;
    // The last scope, as the Expression Evaluator sees it after the run.
    SX_EvalContext context(*m_thread, &view.doc().variables());
    if (!context.run()) return;
    SX_Inspection last;
    last.scopes.push_back(std::move(Inspect(*context.run()).scopes.front()));
    const QPointer<SX_RunView> shown(&view);
    m_frame->inspector().Show(
        last, UiText(QT_TRANSLATE_NOOP("SX", "After the run of %1")).arg(view.doc().programName()),
        [this, shown](const SX_InspectPath& path, int64_t from) {
            return shown && m_thread ? InspectedPage(*m_thread, &shown->doc().variables(), path, from)
                                     : SX_InspectPage{};
        });
}

// ---- source locations

void SX_App::ShowSourceLocation(const SX_SourceRange& where) {
    if (m_pendingLocation || where.sourceName.empty()) return;
    m_pendingLocation = where;
    m_pendingIsRunLocation = false;
    QTimer::singleShot(0, this, &SX_App::ShowPendingSourceLocation);
}

void SX_App::ShowRunLocation(const SX_SourceRange& where) {
    if (m_pendingLocation || where.sourceName.empty()) return;
    ShowSourceLocation(where);
    m_pendingIsRunLocation = true;
}

void SX_App::ShowSourceBeside(const SX_SourceRange& where) {
    if (m_pendingLocation || where.sourceName.empty() || !m_frame) return;
    ShowSourceLocation(where);
    m_pendingInFront = m_frame->mdiArea()->activeSubWindow();
}

void SX_App::HighlightSource(const SX_SourceRange& where) {
    if (SX_ChildFrameEdit* frame = FindEditFrame(where.sourceName))
        frame->view().SelectSource(where.from, where.to);
}

void SX_App::ShowStatus(const QString& text) {
    constexpr int kStatusSeconds = 10;
    ShowStatusText(text, kStatusSeconds);
}

void SX_App::ShowRunningStatement(const SX_SourceRange& where) {
    SX_ChildFrameEdit* frame = m_frame ? FindEditFrame(where.sourceName) : nullptr;
    SX_EditView* view = frame ? &frame->view() : nullptr;
    if (m_runningView && m_runningView != view) m_runningView->ClearRunningStatement();
    m_runningView = view;
    if (view) view->ShowRunningStatement(where.from, where.to);
}

void SX_App::ClearRunningStatement() {
    if (m_runningView) m_runningView->ClearRunningStatement();
    m_runningView = nullptr;
}

void SX_App::setRunPace(RunPace pace) {
    m_pace = pace;
    m_settings.setValue(kRunPaceKey, int(pace));
    if (m_thread) m_thread->SetPace(pace);
    if (pace == RunPace::Full || pace == RunPace::Step) ClearRunningStatement();
}

void SX_App::ClearRunLocation() {
    ClearRunningStatement();
    if (m_pendingLocation && m_pendingIsRunLocation) m_pendingLocation.reset();
    if (!m_runHighlight) return;
    const RunHighlight shown = *m_runHighlight;
    m_runHighlight.reset();
    if (!shown.view) return;
    // Only the selection the run made: one the learner made meanwhile stays.
    QTextCursor cursor = shown.view->textCursor();
    if (cursor.selectionStart() != shown.from || cursor.selectionEnd() != shown.to) return;
    cursor.setPosition(shown.from);
    shown.view->setTextCursor(cursor);
}

void SX_App::ReturnFocus(SX_RunView& view) {
    const SX_RunSource* program = view.doc().source();
    for (SX_ChildFrameEdit* frame : m_frame ? m_frame->editFrames() : std::vector<SX_ChildFrameEdit*>())
        if (static_cast<const SX_RunSource*>(&frame->doc()) == program) {
            FocusEditFrame(*frame);
            return;
        }
}

void SX_App::FocusEditFrame(SX_ChildFrameEdit& frame) {
    // Without a window manager nothing else makes the main window active again after a dialog,
    // and its accelerators wait for that.
    m_frame->activateWindow();
    m_frame->mdiArea()->setActiveSubWindow(&frame);
    frame.view().setFocus();
    frame.raise();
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
            ShowWindowsMessage(WindowsMsg::PausedElsewhere, {where.sourceName});
            m_pendingLocation.reset();
            return;
        }
        frame = OpenDocumentFile(QString::fromStdString(where.sourceName));
    }
    if (frame) {
        FocusEditFrame(*frame);
        frame->view().SelectSource(where.from, where.to);
        if (m_pendingIsRunLocation) {
            const QTextCursor selected = frame->view().textCursor();
            m_runHighlight = RunHighlight{&frame->view(), selected.selectionStart(), selected.selectionEnd()};
        }
        if (QMdiSubWindow* front = m_pendingInFront; front && front != frame) {
            // The edit window moves out from under the one asking where there is room, and
            // that one comes to the front again.
            if (!frame->isMaximized() && !front->isMaximized())
                frame->setGeometry(BesideRect(m_frame->mdiArea()->viewport()->rect(), front->geometry(),
                                              frame->geometry(),
                                              frame->minimumSizeHint().expandedTo(QSize(240, 160))));
            m_frame->mdiArea()->setActiveSubWindow(front);
            front->raise();
        }
    }
    m_pendingLocation.reset();
    m_pendingInFront.clear();
}
