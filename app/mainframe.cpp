// The main frame: actions, menus, toolbars, the status bar and command routing.

#include "app/mainframe.h"

#include "app/application.h"
#include "app/arrange.h"
#include "app/childframes.h"
#include "app/helpmenus.h"
#include "app/icons.h"
#include "app/inspector.h"
#include "app/texts.h"
#include "builtins/commands.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/evaldialog.h"
#include "editor/mediacommands.h"
#include "editor/sourceprint.h"
#include "editor/toolpickers.h"
#include "platform/datapaths.h"
#include "runhost/messagebox.h"
#include "runhost/rundoc.h"
#include "runhost/runexport.h"
#include "runhost/runink.h"
#include "runhost/runprint.h"
#include "runhost/runsource.h"
#include "runhost/runthread.h"
#include "runhost/runview.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QToolBar>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace {

// Looks at the commands' states as often as idle-time updates would.
constexpr int kUpdateMs = 100;
// Margin kept free at the right and bottom edges when a window is fitted in.
constexpr int kFitMargin = 5;

// The MDI frame that shows [view], or null.
QMdiSubWindow* OwnRunFrame(QWidget* view) {
    for (QWidget* w = view; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame;
    return nullptr;
}

struct CommandRow {
    SX_Command id;
    const char* text;
    const char* keys; // portable key names, separated by ';'
    const char* tip;
    bool checkable = false;
};

const CommandRow kCommands[] = {
    {SX_Command::FileNew, "&New", "Ctrl+N", "Create a new program"},
    {SX_Command::FileOpen, "&Open...", "Ctrl+O", "Open an existing program"},
    {SX_Command::FileClose, "&Close", "", "Close the active window"},
    {SX_Command::FileSave, "&Save", "Ctrl+S", "Save the active program"},
    {SX_Command::FileSaveAs, "Save &As...", "", "Save the active program with a new name"},
    {SX_Command::FilePrint, "&Print...", "Ctrl+P", "Print the active window"},
    {SX_Command::FilePrintPreview, "Print Pre&view", "", "Display full pages"},
    {SX_Command::ExtendedPrint, "&Extended Print...", "", "Print the RUN window at a chosen scale"},
    {SX_Command::ExtendedPrintPreview, "Extended Print Preview...", "", "Preview the extended print"},
    {SX_Command::FilePrintSetup, "P&rint Setup...", "", "Change the printer and printing options"},
    {SX_Command::ExportDrawing, "Export &Drawing...", "", "Save the drawing as a PNG, SVG or PDF file"},
    {SX_Command::AppExit, "E&xit", "", "Quit Scribbix"},
    {SX_Command::EditUndo, "&Undo", "Ctrl+Z;Alt+Backspace", "Undo the last action"},
    {SX_Command::EditRedo, "&Redo", "Ctrl+Y;Ctrl+Shift+Z", "Redo the last action undone"},
    {SX_Command::EditCut, "Cu&t", "Ctrl+X;Shift+Del", "Cut the selection and put it on the Clipboard"},
    {SX_Command::EditCopy, "&Copy", "Ctrl+C;Ctrl+Ins", "Copy the selection and put it on the Clipboard"},
    {SX_Command::EditPaste, "&Paste", "Ctrl+V;Shift+Ins", "Insert the Clipboard contents"},
    {SX_Command::EditPasteSpecial, "Paste &Special...", "", "Insert the Clipboard contents as text"},
    {SX_Command::EditSelectAll, "Select &All", "Ctrl+A", "Select the entire program"},
    {SX_Command::EditFind, "&Find...", "Ctrl+F", "Find the specified text"},
    {SX_Command::EditFindNext, "Find &Next", "F3", "Find the next occurrence"},
    {SX_Command::EditReplace, "R&eplace...", "Ctrl+H", "Replace specific text with different text"},
    {SX_Command::Go, "&Go", "Ctrl+G", "Run the program"},
    // It runs what was compiled at the edit window's last Go, not the text edited since.
    {SX_Command::Rerun, "&Go (Rerun)", "Ctrl+G", "Run the same program again"},
    {SX_Command::Evaluate, "&Evaluate...", "Ctrl+E", "Evaluate an expression"},
    {SX_Command::PenTracer, "Pen &Tracer", "", "Show every pen as an arrow while a program runs", true},
    {SX_Command::MemoryLimit, "&Memory Limit...", "", "Set how much memory a program's values may take"},
    {SX_Command::Beautify, "&Beautify", "Ctrl+B", "Spell the keywords as the language does"},
    {SX_Command::IndentRight, "Indent &Right", "Ctrl+]", "Indent the selected lines one more tab"},
    {SX_Command::IndentLeft, "Indent &Left", "Ctrl+[", "Indent the selected lines one tab less"},
    {SX_Command::CommentUncomment, "&Comment/Uncomment", "Ctrl+U", "Comment or uncomment the selected lines"},
    {SX_Command::PenFont, "Select the Pen's &Font...", "",
     "Type a PEN command with font selection arguments\nSelect the pen's font"},
    {SX_Command::Color, "Select a C&olor...", "",
     "Type a selected color as R, G, B numbers\nSelect color R,G,B"},
    {SX_Command::ImportPicture, "Import a &Picture...", "", "Import a picture from a .BMP file"},
    {SX_Command::ImportSound, "Import a &Sound...", "", "Import a sound from a .WAV file"},
    {SX_Command::SoundsPictures, "Sounds && Pictures...", "", "Look at the sounds and pictures"},
    {SX_Command::Pause, "&Pause", "", "Pause the running program", true},
    {SX_Command::SingleStep, "Single &Step", "Ctrl+Right", "Run one statement"},
    {SX_Command::Continue, "&Continue", "", "Continue the paused program"},
    {SX_Command::Stop, "&Stop", "Ctrl+Pause", "Stop the running program"},
    {SX_Command::PaceFull, "&Full Speed", "", "Run programs at full speed", true},
    {SX_Command::PaceFast, "F&ast", "", "Run programs fast, showing each statement as it runs", true},
    {SX_Command::PaceSlow, "Slo&w", "", "Run programs slowly, showing each statement as it runs", true},
    {SX_Command::PaceStep, "Step &by Step", "", "Pause programs before every statement", true},
    {SX_Command::Inspector, "&Inspector", "", "Show or hide the variables, calls and pens of the program",
     true},
    {SX_Command::InsertPi, "Insert Pi", "Ctrl+Shift+P", "Insert the Greek letter \"Pi\" into the text"},
    {SX_Command::WindowCascade, "&Cascade", "", "Arrange windows so they overlap"},
    {SX_Command::WindowTile, "&Tile", "", "Arrange windows as non-overlapping tiles"},
    {SX_Command::WindowArrange, "&Arrange Icons", "", "Arrange minimised windows at the bottom"},
    {SX_Command::FileEditToolBar, "&File/Edit ToolBar", "", "Show or hide the File/Edit toolbar", true},
    {SX_Command::ToolsToolBar, "&Tools ToolBar", "", "Show or hide the Tools toolbar", true},
    {SX_Command::GoDebugToolBar, "&Go/Debug ToolBar", "", "Show or hide the Go/Debug toolbar", true},
    {SX_Command::StatusBar, "&Status Bar", "", "Show or hide the status bar", true},
    {SX_Command::LineNumbers, "&Line Numbers", "", "Show or hide the line numbers of the edit windows", true},
    {SX_Command::HelpContents, "&Contents", "Shift+F1", "Open the contents of the language reference"},
    {SX_Command::HelpOnWord, "&Help on the Word", "F1",
     "Open the reference page of the keyword or function at the caret"},
    {SX_Command::AppAbout, "&About SX...", "", "Display program information and version"},
    // Zoom: the source font of every edit window, or how the active RUN window shows its drawing.
    {SX_Command::ZoomIn, "Zoom &In", "Ctrl+=;Ctrl++", "Show the program or the drawing larger"},
    {SX_Command::ZoomOut, "Zoom &Out", "Ctrl+-", "Show the program or the drawing smaller"},
    {SX_Command::ZoomReset, "&Actual Size", "Ctrl+0", "Show the program or the drawing at its own size"},
    {SX_Command::ZoomFit, "&Fit to Window", "", "Scale the drawing to the RUN window", true},
    {SX_Command::ShowWhatLineDrew, "Show &What This Line Drew", "Ctrl+Shift+D",
     "Outline in the RUN window what the caret's statement drew in the last run"},
    {SX_Command::DrawingTimeline, "Drawing &Timeline", "", "Play the last run's drawing back step by step",
     true},
    {SX_Command::WhichStatement, "W&hich Statement Drew This?", "",
     "Click the drawing to find the statement that drew it (or Ctrl+click at any time)", true},
};

// The lock indicators, in the order of SX_LockKeys::Lock.
constexpr const char* kLockNames[SX_LockKeys::kLocks] = {"CAP", "NUM", "SCRL"};

// Menu items: a command, a separator, or the recent-file entries.
constexpr int kSeparator = 0;
constexpr int kRecent = -1;
constexpr int kExamples = -2;   // the Examples submenu
constexpr int kWindowList = -3; // the open windows, at the end of the menu
// The speed control's box on a toolbar.
constexpr int kPaceBox = -4;
// The texts of the speed control's box, in the order of RunPace.
constexpr const char* kPaceNames[] = {"Full speed", "Fast", "Slow", "Step by step"};
constexpr SX_Command kPaceCommands[] = {SX_Command::PaceFull, SX_Command::PaceFast, SX_Command::PaceSlow,
                                        SX_Command::PaceStep};

constexpr int C(SX_Command c) {
    return int(c);
}

struct ToolBarRow {
    SX_Command viewCommand;
    const char* title;
    std::initializer_list<int> buttons;
};

const ToolBarRow kToolBars[] = {
    {SX_Command::FileEditToolBar,
     "File/Edit",
     {C(SX_Command::FileNew), C(SX_Command::FileOpen), C(SX_Command::FileSave), kSeparator,
      C(SX_Command::EditCut), C(SX_Command::EditCopy), C(SX_Command::EditPaste), kSeparator,
      C(SX_Command::EditUndo), C(SX_Command::EditRedo), kSeparator, C(SX_Command::FilePrint)}},
    {SX_Command::GoDebugToolBar,
     "Go/Debug",
     {C(SX_Command::Go), C(SX_Command::Pause), C(SX_Command::Stop), C(SX_Command::Continue),
      C(SX_Command::SingleStep), kPaceBox, kSeparator, C(SX_Command::Evaluate), kSeparator,
      C(SX_Command::AppAbout)}},
    {SX_Command::ToolsToolBar,
     "Tools",
     {C(SX_Command::CommentUncomment), C(SX_Command::IndentRight), C(SX_Command::IndentLeft),
      C(SX_Command::Beautify), kSeparator, C(SX_Command::SoundsPictures), C(SX_Command::PenFont),
      C(SX_Command::Color)}},
};

} // namespace

struct SX_MainFrame::MenuRow {
    const char* title;
    std::initializer_list<int> items;
};

namespace {

using Items = std::initializer_list<int>;

const Items kWindowItems = {C(SX_Command::WindowCascade),
                            C(SX_Command::WindowTile),
                            C(SX_Command::WindowArrange),
                            kSeparator,
                            C(SX_Command::FileEditToolBar),
                            C(SX_Command::ToolsToolBar),
                            C(SX_Command::GoDebugToolBar),
                            C(SX_Command::StatusBar),
                            kWindowList};

} // namespace

SX_MainFrame::SX_MainFrame(SX_App& app)
    : m_app(app), m_mdi(new QMdiArea(this)), m_message(new QLabel(this)),
      m_help(new SX_HelpMenus(
          FindHelp(QCoreApplication::applicationDirPath()),
          [&app](const SX_CommandLine& command) { app.StartDetached(command); }, this)) {
    setWindowTitle(QString::fromLatin1(kTextApplication));
    setCentralWidget(m_mdi);
    setAcceptDrops(true);
    m_mdi->setBackground(QBrush(QColor(128, 128, 128)));
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);

    // The message pane, and the three indicators of the keyboard's lock keys. An indicator
    // shows its name while its lock is on and stays blank, at the same width, while it is off.
    statusBar()->addWidget(m_message, 1);
    // Where the caret of the active edit window is.
    m_caretPane = new QLabel(this);
    m_caretPane->setObjectName(QStringLiteral("caret"));
    statusBar()->addPermanentWidget(m_caretPane);
    for (int i = 0; i < SX_LockKeys::kLocks; ++i) {
        auto* pane = new QLabel(this);
        pane->setObjectName(QString::fromLatin1(kLockNames[i]));
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        statusBar()->addPermanentWidget(pane);
        m_lockPanes[i] = pane;
    }
    if (const std::optional<SX_LockKeys::State> state = SX_LockKeys::ReadPlatformState())
        m_lockKeys.Seed(*state);
    ShowLockKeys();
    qApp->installEventFilter(this);

    CreateActions();
    CreateToolBars();
    CreateMenus();
    // Beside the edit windows, shown by View > Inspector or the first pause.
    m_inspector = new SX_Inspector(this);
    addDockWidget(Qt::RightDockWidgetArea, m_inspector);
    m_inspector->hide();
    m_inspector->onCallActivated = [this](const SX_SourceRange& where) { m_app.ShowSourceLocation(where); };
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        // The current directory follows the active window's program, so its file names resolve.
        SX_RunSource* doc = nullptr;
        if (auto* edit = qobject_cast<SX_ChildFrameEdit*>(frame)) doc = &edit->doc();
        if (auto* run = qobject_cast<SX_ChildFrameRun*>(frame)) doc = run->doc().source();
        if (doc && doc->hasPath()) QDir::setCurrent(doc->folder());
        UpdateCommands();
    });
    m_updateTimer.setInterval(kUpdateMs);
    connect(&m_updateTimer, &QTimer::timeout, this, &SX_MainFrame::UpdateCommands);
    m_updateTimer.start();
    UpdateCommands();
}

SX_MainFrame::~SX_MainFrame() {
    qApp->removeEventFilter(this);
    // Closing the children while the frame goes would activate the others: nothing to update.
    m_updateTimer.stop();
    disconnect(m_mdi, nullptr, this, nullptr);
}

// ---- construction

void SX_MainFrame::CreateActions() {
    for (const CommandRow& row : kCommands) {
        auto* action = new QAction(QString::fromLatin1(row.text), this);
        QList<QKeySequence> keys;
        for (const QString& key : QString::fromLatin1(row.keys).split(u';', Qt::SkipEmptyParts))
            keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
        action->setShortcuts(keys);
        // Accelerators work whichever menu bar is shown.
        action->setShortcutContext(Qt::WindowShortcut);
        // A tip may add the button's tooltip after a line break.
        const QStringList tip = QString::fromLatin1(row.tip).split(u'\n');
        action->setStatusTip(tip.front());
        if (tip.size() > 1) action->setToolTip(tip.back());
        action->setCheckable(row.checkable);
        action->setIcon(CommandIcon(row.id));
        action->setIconVisibleInMenu(false);
        const SX_Command id = row.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        m_actions.insert(int(id), action);
        addAction(action);
    }
    // Go (Rerun) runs the program of the edit window's last Go, not the text edited since: its
    // tip says so wherever it is pointed at.
    QAction* rerun = m_actions.value(int(SX_Command::Rerun));
    rerun->setToolTip(rerun->statusTip());
}

void SX_MainFrame::CreateToolBars() {
    for (const ToolBarRow& row : kToolBars) {
        QToolBar* bar = addToolBar(QString::fromLatin1(row.title));
        bar->setObjectName(QString::fromLatin1(row.title));
        bar->setIconSize(QSize(16, 16));
        for (int item : row.buttons) {
            if (item == kSeparator)
                bar->addSeparator();
            else if (item == kPaceBox)
                bar->addWidget(CreatePaceBox());
            else
                bar->addAction(m_actions.value(item));
        }
        m_toolBars.insert(int(row.viewCommand), bar);
    }
}

QComboBox* SX_MainFrame::CreatePaceBox() {
    m_paceBox = new QComboBox(this);
    m_paceBox->setObjectName(QStringLiteral("runPace"));
    for (const char* name : kPaceNames)
        m_paceBox->addItem(QString::fromLatin1(name));
    m_paceBox->setToolTip(QStringLiteral("How fast programs run"));
    m_paceBox->setStatusTip(QStringLiteral("Full speed, or slowed to show each statement as it runs"));
    m_paceBox->setFocusPolicy(Qt::NoFocus);
    connect(m_paceBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(std::size(kPaceCommands))) Execute(kPaceCommands[index]);
    });
    return m_paceBox;
}

QMenu* SX_MainFrame::BuildMenu(const MenuRow& row, MenuSet set) {
    auto* menu = new QMenu(QString::fromLatin1(row.title), this);
    for (int item : row.items) {
        if (item == kSeparator) {
            menu->addSeparator();
        } else if (item == kRecent) {
            // The recent files go before this separator each time the menu opens.
            QAction* anchor = menu->addSeparator();
            anchor->setObjectName(QStringLiteral("recent"));
            m_recentMenus.push_back(menu);
            connect(menu, &QMenu::aboutToShow, this, &SX_MainFrame::UpdateRecentFiles);
        } else if (item == kExamples) {
            QMenu* examples = menu->addMenu(QStringLiteral("E&xamples"));
            examples->setObjectName(QStringLiteral("examples"));
            connect(examples, &QMenu::aboutToShow, this, [this, examples] { UpdateExamples(examples); });
        } else if (item == kWindowList) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateWindowList(menu); });
        } else {
            menu->addAction(m_actions.value(item));
        }
    }
    m_menus[int(set)].push_back(menu);
    return menu;
}

void SX_MainFrame::CreateMenus() {
    using enum SX_Command;
    const MenuRow noDocument[] = {
        {"&File",
         {C(FileNew), C(FileOpen), kExamples, kSeparator, C(FilePrintSetup), kSeparator, kRecent,
          C(AppExit)}},
        {"&View",
         {C(FileEditToolBar), C(ToolsToolBar), C(GoDebugToolBar), C(StatusBar), kSeparator, C(LineNumbers),
          C(Inspector)}},
        {"&Help", {C(HelpContents), C(HelpOnWord), kSeparator, C(AppAbout)}},
    };
    const MenuRow edit[] = {
        {"&File",
         {C(FileNew), C(FileOpen), kExamples, C(FileClose), C(FileSave), C(FileSaveAs), kSeparator,
          C(FilePrint), C(FilePrintPreview), C(FilePrintSetup), kSeparator, kRecent, C(AppExit)}},
        {"&Edit",
         {C(EditUndo), C(EditRedo), kSeparator, C(EditCut), C(EditCopy), C(EditPaste), C(EditPasteSpecial),
          kSeparator, C(EditSelectAll), kSeparator, C(EditFind), C(EditFindNext), C(EditReplace)}},
        {"&View",
         {C(ZoomIn), C(ZoomOut), C(ZoomReset), kSeparator, C(LineNumbers), C(Inspector), kSeparator,
          C(ShowWhatLineDrew), C(DrawingTimeline)}},
        {"&Run", {C(Go), C(Evaluate), kSeparator, C(PenTracer), C(MemoryLimit)}},
        {"&Tools",
         {C(Beautify), C(IndentRight), C(IndentLeft), C(CommentUncomment), kSeparator, C(PenFont), C(Color),
          kSeparator, C(ImportPicture), C(ImportSound), C(SoundsPictures)}},
        {"&Debug",
         {C(Go), kSeparator, C(Pause), C(SingleStep), C(Continue), C(Stop), kSeparator, C(PaceFull),
          C(PaceFast), C(PaceSlow), C(PaceStep), kSeparator, C(Evaluate)}},
        {"&Window", kWindowItems},
        {"&Help", {C(HelpContents), C(HelpOnWord), kSeparator, C(AppAbout)}},
    };
    const MenuRow run[] = {
        {"&File",
         {C(FileNew), C(FileOpen), kExamples, C(FileClose), kSeparator, C(FilePrint), C(FilePrintPreview),
          C(ExtendedPrint), C(ExtendedPrintPreview), C(FilePrintSetup), kSeparator, C(ExportDrawing),
          kSeparator, kRecent, C(AppExit)}},
        {"&Edit", {C(EditCopy)}},
        {"&Stop", {C(Stop), C(Rerun)}},
        {"&Debug",
         {C(Pause), C(Continue), C(SingleStep), C(Stop), kSeparator, C(PaceFull), C(PaceFast), C(PaceSlow),
          C(PaceStep)}},
        {"&View",
         {C(ZoomIn), C(ZoomOut), C(ZoomReset), kSeparator, C(ZoomFit), C(Inspector), kSeparator,
          C(WhichStatement), C(DrawingTimeline)}},
        {"&Window", kWindowItems},
        {"&Help", {C(HelpContents), C(HelpOnWord), kSeparator, C(AppAbout)}},
    };
    for (const MenuRow& row : noDocument)
        BuildMenu(row, MenuSet::NoDocument);
    for (const MenuRow& row : edit)
        BuildMenu(row, MenuSet::Edit);
    for (const MenuRow& row : run)
        BuildMenu(row, MenuSet::Run);
    // The statements and built-in functions are reached from an edit window's Help menu.
    m_help->AppendTo(*m_menus[int(MenuSet::Edit)].back());
    ShowMenuSet(MenuSet::NoDocument);
}

void SX_MainFrame::ShowMenuSet(MenuSet set) {
    if (m_menuShown && set == m_menuSet) return;
    m_menuShown = true;
    m_menuSet = set;
    menuBar()->clear();
    for (QMenu* menu : m_menus[int(set)])
        menuBar()->addMenu(menu);
}

void SX_MainFrame::UpdateRecentFiles() {
    const QStringList files = m_app.recentFiles();
    for (QMenu* menu : m_recentMenus) {
        for (QAction* old :
             menu->findChildren<QAction*>(QStringLiteral("recentFile"), Qt::FindDirectChildrenOnly)) {
            menu->removeAction(old);
            old->deleteLater();
        }
        QAction* anchor = menu->findChild<QAction*>(QStringLiteral("recent"), Qt::FindDirectChildrenOnly);
        QList<QAction*> entries;
        for (int i = 0; i < files.size(); ++i) {
            auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]), menu);
            const QString path = files[i];
            connect(entry, &QAction::triggered, this, [this, path] { m_app.OpenDocumentFile(path); });
            entry->setEnabled(!m_app.RunInProgress());
            entries.append(entry);
        }
        if (entries.isEmpty()) {
            entries.append(new QAction(QStringLiteral("Recent File"), menu));
            entries.back()->setEnabled(false);
        }
        for (QAction* entry : entries)
            entry->setObjectName(QStringLiteral("recentFile"));
        menu->insertActions(anchor, entries);
    }
}

void SX_MainFrame::UpdateWindowList(QMenu* menu) {
    for (QAction* old : menu->findChildren<QAction*>(QStringLiteral("window"), Qt::FindDirectChildrenOnly)) {
        menu->removeAction(old);
        old->deleteLater();
    }
    const QList<QMdiSubWindow*> frames = m_mdi->subWindowList();
    if (frames.isEmpty()) return;
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QStringLiteral("window"));
    for (int i = 0; i < frames.size(); ++i) {
        QMdiSubWindow* frame = frames[i];
        const QString title = frame->windowTitle().replace(u'&', QStringLiteral("&&"));
        auto* entry = new QAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title, menu);
        entry->setObjectName(QStringLiteral("window"));
        entry->setCheckable(true);
        entry->setChecked(frame == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, frame] { m_mdi->setActiveSubWindow(frame); });
        menu->addAction(entry);
    }
}

void SX_MainFrame::UpdateExamples(QMenu* menu) {
    menu->clear();
    const QStringList examples = ExamplePrograms();
    for (const QString& path : examples) {
        QAction* entry = menu->addAction(QFileInfo(path).completeBaseName());
        connect(entry, &QAction::triggered, this, [this, path] { m_app.OpenExample(path); });
        entry->setEnabled(!m_app.RunInProgress());
    }
    if (examples.isEmpty()) menu->addAction(QStringLiteral("(none installed)"))->setEnabled(false);
}

QToolBar* SX_MainFrame::toolBar(SX_Command viewCommand) const {
    return m_toolBars.value(int(viewCommand));
}

// ---- status bar and frames

void SX_MainFrame::setStatusText(const QString& text) {
    m_message->setText(text);
}

QString SX_MainFrame::statusText() const {
    return m_message->text();
}

void SX_MainFrame::ShowPausedLine(int line) {
    const QString text = line > 0 ? QStringLiteral("Paused at line %1").arg(line) : QString();
    // A message that expired meanwhile leaves the pane empty: the line comes back.
    if (text == m_pausedText && (text.isEmpty() || !statusText().isEmpty())) return;
    // Another message put up meanwhile stays.
    if (!text.isEmpty())
        setStatusText(text);
    else if (statusText() == m_pausedText)
        setStatusText({});
    m_pausedText = text;
}

void SX_MainFrame::ShowLockKeys() {
    for (int i = 0; i < SX_LockKeys::kLocks; ++i)
        m_lockPanes[i]->setText(m_lockKeys.on(SX_LockKeys::Lock(i)) ? QString::fromLatin1(kLockNames[i])
                                                                    : QString());
}

bool SX_MainFrame::eventFilter(QObject* watched, QEvent* e) {
    // The locks may have changed in another application meanwhile.
    if (e->type() == QEvent::ApplicationActivate && watched == qApp) {
        if (const std::optional<SX_LockKeys::State> state = SX_LockKeys::ReadPlatformState();
            state && m_lockKeys.Seed(*state))
            ShowLockKeys();
        return false;
    }
    // Every key press reaches exactly one top-level window first, before going on to widgets.
    if (e->type() != QEvent::KeyPress || !watched->isWindowType()) return false;
    const auto& key = *static_cast<QKeyEvent*>(e);
    if (m_lockKeys.Observe(key)) ShowLockKeys();
    // A dialog that a program waits on blocks the frame's shortcuts; Stop still reaches the run
    // (and the dialog closes).
    QAction* stop = m_actions.value(int(SX_Command::Stop));
    if (QApplication::activeModalWidget() && stop && stop->isEnabled() &&
        stop->shortcuts().contains(QKeySequence(key.keyCombination()))) {
        Execute(SX_Command::Stop);
        return true;
    }
    return false;
}

SX_ChildFrameEdit* SX_MainFrame::activeEditFrame() const {
    return qobject_cast<SX_ChildFrameEdit*>(m_mdi->activeSubWindow());
}

SX_ChildFrameRun* SX_MainFrame::activeRunFrame() const {
    return qobject_cast<SX_ChildFrameRun*>(m_mdi->activeSubWindow());
}

SX_EditView* SX_MainFrame::activeEditView() const {
    SX_ChildFrameEdit* frame = activeEditFrame();
    return frame ? &frame->view() : nullptr;
}

std::vector<SX_ChildFrameEdit*> SX_MainFrame::editFrames() const {
    std::vector<SX_ChildFrameEdit*> frames;
    for (QMdiSubWindow* w : m_mdi->subWindowList())
        if (auto* edit = qobject_cast<SX_ChildFrameEdit*>(w)) frames.push_back(edit);
    return frames;
}

void SX_MainFrame::AddFrame(QMdiSubWindow* frame) {
    m_mdi->addSubWindow(frame);
    frame->show();
    m_mdi->setActiveSubWindow(frame);
    UpdateCommands();
}

QRect SX_MainFrame::usableArea() const {
    const QSize size = m_mdi->viewport()->size();
    return QRect(0, 0, std::max(size.width() - kFitMargin, 1), std::max(size.height() - kFitMargin, 1));
}

QRect SX_MainFrame::FitRect(const QRect& rect) const {
    const QRect area = usableArea();
    QRect r = rect;
    if (r.width() > area.width()) r.setWidth(area.width());
    if (r.height() > area.height()) r.setHeight(area.height());
    if (r.left() < 0) r.moveLeft(0);
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.top() < 0) r.moveTop(0);
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    return r;
}

SX_EditView* SX_MainFrame::searchTarget() const {
    auto* frame = qobject_cast<SX_ChildFrameEdit*>(m_mdi->currentSubWindow());
    return frame ? &frame->view() : nullptr;
}

void SX_MainFrame::ShowFindDialog(SX_FindDialog::Mode mode) {
    SX_FindDialog*& dialog = m_findDialogs[int(mode)];
    if (!dialog)
        dialog = new SX_FindDialog(
            mode, m_lastSearch, [this] { return searchTarget(); }, this);
    // Only one of the two is shown at a time.
    if (SX_FindDialog* other = m_findDialogs[1 - int(mode)]) other->hide();
    // A selection within one line is what the user most likely wants to find.
    QString initial;
    if (SX_EditView* edit = searchTarget()) {
        const QString selected = edit->textCursor().selectedText();
        if (!selected.contains(QChar::ParagraphSeparator)) initial = selected;
    }
    dialog->Open(initial);
}

SX_RunView* SX_MainFrame::debugTarget() const {
    if (SX_ChildFrameRun* run = activeRunFrame()) return &run->view();
    if (SX_EditView* edit = activeEditView()) return edit->runView();
    return nullptr;
}

// ---- commands

void SX_MainFrame::UpdateCommands() {
    SX_EditView* edit = activeEditView();
    SX_ChildFrameRun* runFrame = activeRunFrame();
    SX_RunView* run = runFrame ? &runFrame->view() : nullptr;
    SX_RunView* debug = debugTarget();
    const bool running = m_app.RunInProgress();
    const bool editable = edit && edit->CanEdit(SX_Report::Silent);
    const bool selection = edit && edit->textCursor().hasSelection();

    ShowMenuSet(edit ? MenuSet::Edit : run ? MenuSet::Run : MenuSet::NoDocument);

    auto set = [this](SX_Command command, bool enabled) {
        m_actions.value(int(command))->setEnabled(enabled);
    };
    using enum SX_Command;
    set(FileNew, true);
    set(FileOpen, !running);
    set(FileClose, edit ? !edit->doc().running() : run ? !run->RunInProgress() : false);
    set(FileSave, edit && !edit->doc().readOnly());
    set(FileSaveAs, edit != nullptr);
    // A RUN window prints and exports the drawing its canvas holds; Print Setup waits for a
    // print run, which uses the printer.
    const bool drawing = run && run->CanvasShown();
    set(FilePrint, edit ? true : drawing);
    set(FilePrintPreview, edit ? true : drawing);
    set(FilePrintSetup, run ? drawing : !running);
    for (SX_Command c : {ExtendedPrint, ExtendedPrintPreview, ExportDrawing})
        set(c, drawing);
    set(AppExit, !running);
    // Without help these still answer, with the message that it is not installed.
    set(HelpContents, true);
    set(HelpOnWord, true);

    set(EditUndo, editable && edit->document()->isUndoAvailable());
    set(EditRedo, editable && edit->document()->isRedoAvailable());
    set(EditCut, editable && selection);
    set(EditCopy, edit ? selection : drawing);
    const bool canPaste = editable && edit->canPaste();
    set(EditPaste, canPaste);
    set(EditPasteSpecial, canPaste);
    set(EditSelectAll, edit != nullptr);
    set(EditFind, edit != nullptr);
    set(EditFindNext, edit != nullptr);
    set(EditReplace, editable);

    set(Go, edit && !running);
    set(Rerun, run && run->CanRerun());
    set(PenTracer, !running);
    set(MemoryLimit, !running);
    m_actions.value(int(PenTracer))->setChecked(m_app.penTracer());
    for (SX_Command c : {Beautify, IndentRight, IndentLeft, CommentUncomment, InsertPi, PenFont, Color})
        set(c, editable);
    // A paused program can be inspected; a running one cannot.
    set(Evaluate, edit && (!running || m_app.runThread().pausedRun()));
    // The picture store changes on the run thread, which is busy while a program runs or pauses.
    set(ImportPicture, editable);
    set(ImportSound, editable);
    set(SoundsPictures, editable && m_app.mediaCommands().HasPicturesOrSounds());

    // Pause stays pressed while the program waits; pressed again, it lets the program go on.
    SX_SourceRange pausedAt;
    const bool paused = debug && debug->CanContinue() && m_app.runThread().PausedAt(&pausedAt);
    set(Pause, debug && (debug->CanPause() || paused));
    m_actions.value(int(Pause))->setChecked(paused);
    ShowPausedLine(paused ? pausedAt.line : 0);
    for (size_t i = 0; i < std::size(kPaceCommands); ++i) {
        set(kPaceCommands[i], true);
        m_actions.value(int(kPaceCommands[i]))->setChecked(int(m_app.runPace()) == int(i));
    }
    if (m_paceBox) m_paceBox->setCurrentIndex(int(m_app.runPace()));
    set(Continue, debug && debug->CanContinue());
    set(SingleStep, debug && debug->CanContinue());
    set(Stop, debug && debug->RunInProgress());

    const bool zoom = edit || (run && run->CanZoom());
    for (SX_Command c : {ZoomIn, ZoomOut, ZoomReset})
        set(c, zoom);
    set(ZoomFit, run && run->CanZoom());
    m_actions.value(int(ZoomFit))->setChecked(run && run->fitToWindow());

    // The drawing history: of the active RUN window, or of the edit window's last run.
    SX_RunView* inked = run ? run : edit ? edit->runView() : nullptr;
    const bool inkReady = inked && !inked->RunInProgress() && inked->ink().ready();
    set(ShowWhatLineDrew, edit && inkReady);
    set(DrawingTimeline, inkReady);
    m_actions.value(int(DrawingTimeline))->setChecked(inked && inked->ink().timelineShown());
    set(WhichStatement, run && inkReady);
    m_actions.value(int(WhichStatement))->setChecked(run && run->ink().whichMode());

    const bool arrange = !(run && run->RunInProgress());
    for (SX_Command c : {WindowCascade, WindowTile, WindowArrange})
        set(c, arrange);
    for (SX_Command c : {FileEditToolBar, ToolsToolBar, GoDebugToolBar})
        m_actions.value(int(c))->setChecked(m_toolBars.value(int(c))->isVisible());
    m_actions.value(int(StatusBar))->setChecked(statusBar()->isVisible());
    set(Inspector, true);
    m_actions.value(int(Inspector))->setChecked(m_inspector->isVisible());
    set(LineNumbers, true);
    m_actions.value(int(LineNumbers))->setChecked(SX_EditView::lineNumbersShown());
    if (edit) {
        const QPoint caret = edit->caretLineColumn();
        m_caretPane->setText(QStringLiteral("Ln %1, Col %2").arg(caret.x()).arg(caret.y()));
    }
    m_caretPane->setVisible(edit != nullptr);
    set(AppAbout, true);
}

void SX_MainFrame::Execute(SX_Command command) {
    SX_EditView* edit = activeEditView();
    SX_RunView* debug = debugTarget();
    using enum SX_Command;
    switch (command) {
    case FileNew:
        m_app.FileNew();
        break;
    case FileOpen:
        m_app.FileOpen();
        break;
    case FileClose:
        if (QMdiSubWindow* frame = m_mdi->activeSubWindow()) frame->close();
        break;
    case FileSave:
        if (SX_ChildFrameEdit* frame = activeEditFrame()) m_app.SaveDocument(*frame, false);
        break;
    case FileSaveAs:
        if (SX_ChildFrameEdit* frame = activeEditFrame()) m_app.SaveDocument(*frame, true);
        break;
    case AppExit:
        close();
        break;
    case AppAbout:
        m_app.ShowStartScreen(0);
        break;
    case HelpContents:
        m_help->Show(HelpContentsTopic());
        break;
    case HelpOnWord:
        if (edit) {
            const QTextCursor caret = edit->textCursor();
            m_help->Show(HelpTopicAt(caret.block().text().toLatin1().toStdString(), caret.positionInBlock(),
                                     TheCmdTable()));
        } else {
            m_help->Show(HelpContentsTopic());
        }
        break;
    case PenTracer:
        m_app.setPenTracer(!m_app.penTracer());
        break;
    case MemoryLimit:
        m_app.AskMemoryLimit();
        break;
    case EditUndo:
        if (edit) edit->Undo();
        break;
    case EditRedo:
        if (edit) edit->Redo();
        break;
    case EditCut:
        if (edit) edit->Cut();
        break;
    case EditCopy:
        if (edit) edit->copy();
        if (SX_ChildFrameRun* run = activeRunFrame()) CopyDrawing(run->view());
        break;
    case FilePrint:
    case FilePrintPreview:
        if (edit)
            PrintSource(*edit, m_app.printer(),
                        command == FilePrint ? SX_SourcePrintCommand::Print : SX_SourcePrintCommand::Preview,
                        m_app.versionText());
        if (SX_ChildFrameRun* run = activeRunFrame())
            PrintRunWindow(run->view(), m_app.printer(),
                           command == FilePrint ? SX_RunPrintCommand::Print : SX_RunPrintCommand::Preview);
        break;
    case ExtendedPrint:
    case ExtendedPrintPreview:
        if (SX_ChildFrameRun* run = activeRunFrame())
            PrintRunWindow(run->view(), m_app.printer(),
                           command == ExtendedPrint ? SX_RunPrintCommand::ExtendedPrint
                                                    : SX_RunPrintCommand::ExtendedPreview);
        break;
    case FilePrintSetup: {
        QPageSetupDialog dialog(&m_app.printer(), this);
        dialog.exec();
        break;
    }
    case ExportDrawing:
        if (SX_ChildFrameRun* run = activeRunFrame()) ::ExportDrawing(run->view());
        break;
    case EditPaste:
    case EditPasteSpecial:
        if (edit) edit->Paste();
        break;
    case EditSelectAll:
        if (edit) edit->selectAll();
        break;
    case EditFind:
        ShowFindDialog(SX_FindDialog::Mode::Find);
        break;
    case EditReplace:
        // The menu item follows the refusals; the accelerator is checked here.
        if (edit && edit->CanEdit(SX_Report::Show)) ShowFindDialog(SX_FindDialog::Mode::Replace);
        break;
    case EditFindNext:
        if (!edit) break;
        if (m_lastSearch.what.isEmpty())
            ShowFindDialog(SX_FindDialog::Mode::Find);
        else
            edit->FindNext(m_lastSearch);
        break;
    case Go:
        if (edit) edit->Go();
        break;
    case Evaluate:
        if (edit) OpenExpressionEvaluator(*edit, m_app.runThread());
        break;
    case Rerun:
        if (SX_ChildFrameRun* run = activeRunFrame()) run->view().Rerun();
        break;
    case Beautify:
        if (edit) edit->Beautify();
        break;
    case IndentRight:
        if (edit) edit->IndentRight();
        break;
    case IndentLeft:
        if (edit) edit->IndentLeft();
        break;
    case CommentUncomment:
        if (edit) edit->CommentUncomment();
        break;
    case InsertPi:
        if (edit) edit->InsertPi();
        break;
    case PenFont:
        if (edit) ChoosePenFont(*edit);
        break;
    case Color:
        if (edit) ChooseColor(*edit);
        break;
    case ImportPicture:
        m_app.mediaCommands().ChoosePicture();
        break;
    case ImportSound:
        m_app.mediaCommands().ImportSound();
        break;
    case SoundsPictures:
        if (!edit) break;
        if (const std::optional<QString> text = m_app.mediaCommands().SoundsPictures())
            edit->InsertToolText(*text);
        break;
    case Pause:
        if (debug && debug->CanContinue())
            debug->Continue();
        else if (debug)
            debug->Pause();
        break;
    case PaceFull:
    case PaceFast:
    case PaceSlow:
    case PaceStep:
        m_app.setRunPace(RunPace(std::find(std::begin(kPaceCommands), std::end(kPaceCommands), command) -
                                 std::begin(kPaceCommands)));
        break;
    case Continue:
        if (debug) debug->Continue();
        break;
    case SingleStep:
        if (debug) debug->SingleStep();
        break;
    case Stop:
        if (debug) debug->Stop();
        break;
    case WindowCascade:
        ArrangeWindows(Arrangement::Cascade);
        break;
    case WindowTile:
        ArrangeWindows(Arrangement::Tile);
        break;
    case ZoomIn:
    case ZoomOut:
    case ZoomReset:
        Zoom(command);
        break;
    case ZoomFit:
        if (SX_ChildFrameRun* run = activeRunFrame()) run->view().setFitToWindow(!run->view().fitToWindow());
        break;
    case ShowWhatLineDrew:
        if (SX_RunView* run = edit ? edit->runView() : nullptr) {
            const QTextBlock line = edit->textCursor().block();
            const SX_Doc& doc = edit->doc();
            if (auto* frame = OwnRunFrame(run)) frame->raise();
            run->ink().ShowDrawnBy(doc.sourceName().toStdString(), doc.OffsetFromPosition(line.position()),
                                   doc.OffsetFromPosition(line.position() + line.length() - 1));
        }
        break;
    case DrawingTimeline:
        if (SX_RunView* run = activeRunFrame() ? &activeRunFrame()->view()
                              : edit           ? edit->runView()
                                               : nullptr) {
            if (auto* frame = OwnRunFrame(run)) frame->raise();
            run->ink().setTimelineShown(!run->ink().timelineShown());
        }
        break;
    case WhichStatement:
        if (SX_ChildFrameRun* run = activeRunFrame())
            run->view().ink().setWhichMode(!run->view().ink().whichMode());
        break;
    case WindowArrange: {
        // Minimised windows side by side along the bottom.
        int x = 0;
        for (QMdiSubWindow* w : m_mdi->subWindowList()) {
            if (!w->isMinimized()) continue;
            w->move(x, m_mdi->viewport()->height() - w->height());
            x += w->width();
        }
        break;
    }
    case FileEditToolBar:
    case ToolsToolBar:
    case GoDebugToolBar: {
        QToolBar* bar = m_toolBars.value(int(command));
        bar->setVisible(!bar->isVisible());
        break;
    }
    case StatusBar:
        statusBar()->setVisible(!statusBar()->isVisible());
        break;
    case Inspector:
        m_inspector->setVisible(!m_inspector->isVisible());
        if (m_inspector->isVisible()) m_app.RefreshInspector();
        break;
    case LineNumbers:
        m_app.setLineNumbersShown(!SX_EditView::lineNumbersShown());
        break;
    default:
        break;
    }
    UpdateCommands();
}

// ---- zoom and arranging

void SX_MainFrame::Zoom(SX_Command command) {
    if (activeEditView()) {
        // The source font is one for every edit window.
        const int points = m_app.sourceFontPoints();
        m_app.setSourceFontPoints(
            command == SX_Command::ZoomReset
                ? SX_App::kSourceFontPoints
                : SX_EditView::ZoomedFontPoints(points, command == SX_Command::ZoomIn ? 1 : -1));
        return;
    }
    SX_ChildFrameRun* run = activeRunFrame();
    if (!run) return;
    if (command == SX_Command::ZoomIn)
        run->view().ZoomIn();
    else if (command == SX_Command::ZoomOut)
        run->view().ZoomOut();
    else
        run->view().ZoomReset();
}

void SX_MainFrame::ArrangeWindows(Arrangement how) {
    // From back to front, so the active window stays in front.
    std::vector<QMdiSubWindow*> windows;
    std::vector<QSize> wanted;
    for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::StackingOrder)) {
        if (!w->isVisible() || w->isMinimized()) continue;
        if (w->isMaximized()) w->showNormal();
        windows.push_back(w);
        // A RUN window wants the frame of its drawing.
        auto* run = qobject_cast<SX_ChildFrameRun*>(w);
        wanted.push_back(run ? run->FrameSizeFor(run->view().sizeHint()) : QSize());
    }
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    const std::vector<QRect> rects = how == Arrangement::Cascade ? CascadeRects(usableArea(), step, wanted)
                                                                 : TileRects(usableArea(), wanted);
    for (size_t i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(rects[i]);
        windows[i]->raise();
    }
}

// ---- closing and dropping

void SX_MainFrame::closeEvent(QCloseEvent* e) {
    if (m_app.RunInProgress()) {
        ShowWindowsMessage(WindowsMsg::CannotExit);
        e->ignore();
        return;
    }
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        e->ignore();
        return;
    }
    e->accept();
}

void SX_MainFrame::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void SX_MainFrame::dropEvent(QDropEvent* e) {
    activateWindow();
    e->acceptProposedAction();
    OpenDroppedFiles(*e->mimeData());
}

void SX_MainFrame::OpenDroppedFiles(const QMimeData& data) {
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) m_app.OpenDocumentFile(url.toLocalFile());
}
