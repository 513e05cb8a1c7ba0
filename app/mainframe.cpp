// The main frame: actions, menus, toolbars, the status bar and command routing.

#include "app/mainframe.h"

#include "app/application.h"
#include "app/arrange.h"
#include "app/childframes.h"
#include "app/commandrow.h"
#include "app/helpmenus.h"
#include "app/icons.h"
#include "app/inspector.h"
#include "app/texts.h"
#include "core/messages.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "platform/desktop/datapaths.h"
#include "platform/desktop/language.h"
#include "platform/desktop/theme.h"
#include "runhost/messagebox.h"
#include "runhost/rundoc.h"
#include "runhost/runsource.h"
#include "runhost/runthread.h"
#include "runhost/runview.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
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
#include <QProxyStyle>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolBar>

#include <initializer_list>
#include <iterator>

namespace {

// Looks at the commands' states as often as idle-time updates would.
constexpr int kUpdateMs = 100;
// Margin kept free at the right and bottom edges when a window is fitted in.
constexpr int kFitMargin = 5;

// The lock indicators, in the order of SX_LockKeys::Lock, and their names read out.
constexpr const char* kLockNames[SX_LockKeys::kLocks] = {"CAP", "NUM", "SCRL"};
constexpr const char* kLockSpoken[SX_LockKeys::kLocks] = {"Caps Lock", "Num Lock", "Scroll Lock"};

// Tells assistive technology that [widget]'s name changed (a label read out as it changes).
void AnnounceName(QWidget* widget) {
    // The event can live on the stack: updateAccessibility uses it during the call and does not
    // take it over.
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Menu items: a command, a separator, or the recent-file entries.
constexpr int kSeparator = 0;
// The markers stand in the same int lists as the command ids, so each needs a value of its own
// that no command has. BuildMenu and CreateToolBars test for the markers first and take everything
// else for a command.
constexpr int kRecent = -1;
constexpr int kExamples = -2;   // the Examples submenu
constexpr int kWindowList = -3; // the open windows, at the end of the menu
constexpr int kLanguages = -6;  // the Language submenu
// The speed control's box on a toolbar.
constexpr int kPaceBox = -4;
constexpr int kThemeMenu = -5; // the Theme submenu
// The texts of the speed control's box, in the order of RunPace.
constexpr const char* kPaceNames[] = {QT_TRANSLATE_NOOP("SX", "Full speed"), QT_TRANSLATE_NOOP("SX", "Fast"),
                                      QT_TRANSLATE_NOOP("SX", "Slow"),
                                      QT_TRANSLATE_NOOP("SX", "Step by step")};
// QT_TRANSLATE_NOOP only marks a text for translation and leaves the source string in the
// constant. UiText looks it up each time it is shown, so Retranslate can set the same text again
// in another language.
constexpr const char* kPaceTip = QT_TRANSLATE_NOOP("SX", "How fast programs run");
constexpr const char* kPaceStatusTip =
    QT_TRANSLATE_NOOP("SX", "Full speed, or slowed to show each statement as it runs");
constexpr const char* kExamplesTitle = QT_TRANSLATE_NOOP("SX", "Exa&mples");
constexpr const char* kLanguageTitle = QT_TRANSLATE_NOOP("SX", "Lang&uage");
constexpr const char* kThemeTitle = QT_TRANSLATE_NOOP("SX", "Th&eme");
// Parallel to kPaceNames. The index chosen in the box picks the command here, and UpdateCommands
// sets the index from int(runPace()), so RunPace, the names and the commands must keep one order:
// index 2 shows "Slow" and executes PaceSlow.
constexpr SX_Command kPaceCommands[] = {SX_Command::PaceFull, SX_Command::PaceFast, SX_Command::PaceSlow,
                                        SX_Command::PaceStep};

// SX_Command is cast explicitly so that ids and markers can share one list of ints.
constexpr int C(SX_Command c) {
    return int(c);
}

// The child windows' title bars. The style writes an inactive window's title and buttons in
// black: on a dark theme they are drawn as the active window's are, in white, on a quieter
// ground than the active one's.
class TitleBarStyle final : public QProxyStyle {
public:
    // QProxyStyle's constructor takes a base style, not a parent, so the parent is set here. That
    // parent then deletes the style; the windows it is set on do not.
    explicit TitleBarStyle(QObject* parent) { setParent(parent); }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const SX_Theme& theme = SX_Theme::Current();
        const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
        // Everything but an inactive title bar on a dark theme goes to the base style unchanged.
        // The cast gives null when the option is of another kind, so bar is tested before its
        // state is read.
        if (control != CC_TitleBar || !bar || !theme.dark() || (bar->titleBarState & State_Active)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The option is const and belongs to the caller, so a copy is altered: it claims to be
        // active, which gives the white title and buttons, and carries the quieter ground in the
        // palette's Highlight colour so that the window still differs from the active one.
        QStyleOptionTitleBar shown(*bar);
        shown.state |= State_Active;
        shown.titleBarState |= State_Active;
        shown.palette.setColor(QPalette::Highlight, theme.colour(SX_ThemeRole::InactiveTitle));
        QProxyStyle::drawComplexControl(control, &shown, painter, widget);
    }
};

// One toolbar. viewCommand is the key under which toolBar() finds it, title is both the text to
// translate and the bar's object name, and buttons mixes command ids with the markers kSeparator
// and kPaceBox.
struct ToolBarRow {
    SX_Command viewCommand;
    const char* title;
    std::initializer_list<int> buttons;
};

const ToolBarRow kToolBars[] = {
    {SX_Command::FileEditToolBar,
     QT_TRANSLATE_NOOP("SX", "File/Edit"),
     {C(SX_Command::FileNew), C(SX_Command::FileOpen), C(SX_Command::FileSave), kSeparator,
      C(SX_Command::EditCut), C(SX_Command::EditCopy), C(SX_Command::EditPaste), kSeparator,
      C(SX_Command::EditUndo), C(SX_Command::EditRedo), kSeparator, C(SX_Command::FilePrint)}},
    {SX_Command::GoDebugToolBar,
     QT_TRANSLATE_NOOP("SX", "Go/Debug"),
     {C(SX_Command::Go), C(SX_Command::Pause), C(SX_Command::Stop), C(SX_Command::Continue),
      C(SX_Command::SingleStep), C(SX_Command::StepInto), C(SX_Command::StepOut), kPaceBox,
      C(SX_Command::PenTracer), kSeparator, C(SX_Command::Evaluate), kSeparator, C(SX_Command::AppAbout)}},
    {SX_Command::ToolsToolBar,
     QT_TRANSLATE_NOOP("SX", "Tools"),
     {C(SX_Command::CommentUncomment), C(SX_Command::IndentRight), C(SX_Command::IndentLeft),
      C(SX_Command::Beautify), kSeparator, C(SX_Command::SoundsPictures), C(SX_Command::PenFont),
      C(SX_Command::Color)}},
};

} // namespace

// One menu. An initializer_list only refers to its elements, which here live as long as the row
// itself, so BuildMenu must read items while CreateMenus still has its tables and must not keep
// the list.
struct SX_MainFrame::MenuRow {
    const char* title;
    std::initializer_list<int> items;
};

namespace {

using Items = std::initializer_list<int>;

// Shared by the Window menus of the edit and run sets. Copying an initializer_list into a row does
// not copy the elements, so they have to outlast the rows, as they do at namespace scope.
// kWindowList comes last because UpdateWindowList appends its entries to the end of the menu.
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

// The order matters: the status panes exist before ShowLockKeys and UpdateCommands write to them,
// and the commands exist before the toolbars and menus, which look up their actions with
// CommandAction. UpdateCommands comes last and gives every action its first state.
SX_MainFrame::SX_MainFrame(SX_App& app)
    : m_app(app), m_mdi(new QMdiArea(this)), m_frameStyle(new TitleBarStyle(this)),
      m_message(new QLabel(this)),
      m_help(new SX_HelpMenus(
          FindHelp(QCoreApplication::applicationDirPath()),
          [&app](const SX_CommandLine& command) { app.StartDetached(command); }, this)) {
    setWindowTitle(QString::fromLatin1(kTextApplication));
    setCentralWidget(m_mdi);
    setAcceptDrops(true);
    // No command exists yet, so this call only sets the workspace colour; AddCommands gives each
    // action its icon. Later theme changes come through the signal and renew both.
    ShowTheme();
    connect(&SX_ThemeSignal::instance(), &SX_ThemeSignal::changed, this, &SX_MainFrame::ShowTheme);
    // Without this option, activating another window while the active one is maximized would
    // maximize that one too.
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_mdi->setAccessibleName(tr("Program windows"));
    statusBar()->setAccessibleName(tr("Status bar"));
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setAccessibleDescription(tr("Status"));

    // The message pane, and the three indicators of the keyboard's lock keys. An indicator
    // shows its name while its lock is on and stays blank, at the same width, while it is off.
    statusBar()->addWidget(m_message, 1);
    // Where the caret of the active edit window is.
    m_caretPane = new QLabel(this);
    m_caretPane->setObjectName(QStringLiteral("caret"));
    m_caretPane->setAccessibleDescription(tr("Caret position"));
    statusBar()->addPermanentWidget(m_caretPane);
    for (int i = 0; i < SX_LockKeys::kLocks; ++i) {
        auto* pane = new QLabel(this);
        pane->setObjectName(QString::fromLatin1(kLockNames[i]));
        pane->setAlignment(Qt::AlignCenter);
        // Each pane gets the width of "SCRL" plus 8 pixels, whatever its own name, so the status
        // bar does not shift when a lock goes on or off.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        statusBar()->addPermanentWidget(pane);
        m_lockPanes[i] = pane;
    }
    if (const std::optional<SX_LockKeys::State> state = SX_LockKeys::ReadPlatformState())
        m_lockKeys.Seed(*state);
    // Called whether or not the platform told a state, since the panes have neither text nor
    // spoken name until now.
    ShowLockKeys();
    // Installed on the application, the filter sees the events of all objects in the main thread,
    // dialogs included, not just those of the frame.
    qApp->installEventFilter(this);

    // Each window's commands, then the menus and toolbars that show them.
    AddCommands(FrameCommands());
    AddCommands(EditCommands());
    AddCommands(RunCommands());
    CreateToolBars();
    CreateMenus();
    // Beside the edit windows, shown by View > Inspector or the first pause.
    m_inspector = new SX_Inspector(this);
    addDockWidget(Qt::RightDockWidgetArea, m_inspector);
    m_inspector->hide();
    m_inspector->onCallActivated = [this](const SX_SourceRange& where) { m_app.ShowSourceLocation(where); };
    // The signal brings null when no window is active. qobject_cast passes null on, so doc stays
    // null and the current directory is left as it is, while the commands are still updated.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* frame) {
        // The current directory follows the active window's program, so its file names resolve.
        SX_RunSource* doc = nullptr;
        if (auto* edit = qobject_cast<SX_ChildFrameEdit*>(frame)) doc = &edit->doc();
        if (auto* run = qobject_cast<SX_ChildFrameRun*>(frame)) doc = run->doc().source();
        if (doc && doc->hasPath()) QDir::setCurrent(doc->folder());
        UpdateCommands();
    });
    // UpdateCommands works out every state afresh, so whoever changes one (a selection, a run that
    // ends) need not tell the frame: the change shows within about 100 ms.
    m_updateTimer.setInterval(kUpdateMs);
    connect(&m_updateTimer, &QTimer::timeout, this, &SX_MainFrame::UpdateCommands);
    m_updateTimer.start();
    UpdateCommands();
}

SX_MainFrame::~SX_MainFrame() {
    // The filter uses the lock state and the panes, so it is taken off before they are destroyed.
    qApp->removeEventFilter(this);
    // Closing the children while the frame goes would activate the others: nothing to update.
    m_updateTimer.stop();
    // The area is a child and is deleted by the base class, after the members of this class are
    // gone. A window activated then would run the slot on destroyed members.
    disconnect(m_mdi, nullptr, this, nullptr);
}

// ---- construction

void SX_MainFrame::AddCommands(std::span<const SX_CommandRow> rows) {
    // Called once for each table, with ids that must be unique over all of them, because
    // m_commands has one entry for each id.
    for (const SX_CommandRow& row : rows) {
        if (m_commands.contains(int(row.id)))
            ShowInternalError("SX_MainFrame::AddCommands: command %d has two rows", {int(row.id)});
        auto* action = new QAction(this);
        QList<QKeySequence> keys;
        // The keys are separated by semicolons: "Ctrl+C;Ctrl+Ins" would give two shortcuts, and an
        // empty text gives none because empty parts are skipped. PortableText reads the key names
        // the same way in every interface language.
        for (const QString& key : QString::fromLatin1(row.keys).split(u';', Qt::SkipEmptyParts))
            keys.append(QKeySequence::fromString(key, QKeySequence::PortableText));
        action->setShortcuts(keys);
        // Accelerators work whichever menu bar is shown.
        action->setShortcutContext(Qt::WindowShortcut);
        // A click toggles a checkable action by itself. Execute ends with UpdateCommands, which
        // sets the mark again from the row's checked function, so the mark shows the real state
        // and not the click.
        action->setCheckable(row.checked != nullptr);
        action->setIcon(CommandIcon(row.icon));
        action->setIconVisibleInMenu(false);
        const SX_Command id = row.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        // The entry keeps a pointer to the row, so the tables behind the spans must outlive the
        // frame.
        m_commands.insert(int(id), Command{&row, action});
        TranslateCommand(m_commands[int(id)]);
        // A shortcut works only while its action belongs to a widget of the window. The frame
        // itself is that widget here, since the menu holding the command may not be on the menu
        // bar.
        addAction(action);
    }
}

void SX_MainFrame::TranslateCommand(const Command& command) {
    command.action->setText(UiText(command.row->text));
    // The tip is "status text" or "status text\ntool tip". split returns at least one part, so
    // front() is valid even for an empty tip. With no second part the tool tip is set empty, and
    // Qt then makes one from the action's text.
    const QStringList tip = UiText(command.row->tip).split(u'\n');
    command.action->setStatusTip(tip.front());
    command.action->setToolTip(tip.size() > 1 ? tip.back() : QString());
}

// Sets every text again from its untranslated source: the rows for commands, m_sourceTexts for
// menus and toolbars, and the constants for the speed box. A menu or toolbar made with a UiText
// title must be entered in m_sourceTexts, or it keeps the old language.
void SX_MainFrame::Retranslate() {
    for (const Command& command : m_commands)
        TranslateCommand(command);
    for (const auto& [object, source] : m_sourceTexts) {
        if (auto* menu = qobject_cast<QMenu*>(object)) menu->setTitle(UiText(source));
        if (auto* bar = qobject_cast<QToolBar*>(object)) bar->setWindowTitle(UiText(source));
    }
    // The box is null until CreateToolBars has run. Its entries were added from kPaceNames in
    // order, so the index fits both.
    for (int i = 0; m_paceBox && i < m_paceBox->count(); ++i)
        m_paceBox->setItemText(i, UiText(kPaceNames[i]));
    if (m_paceBox) {
        m_paceBox->setToolTip(UiText(kPaceTip));
        m_paceBox->setStatusTip(UiText(kPaceStatusTip));
    }
    m_help->Retranslate();
    // Forgetting the paused text makes ShowPausedLine, called through UpdateCommands, see a
    // difference and write the line again in the new language.
    m_pausedText.clear();
    UpdateCommands();
}

void SX_MainFrame::changeEvent(QEvent* e) {
    // Qt sends this event when a translator is installed or removed.
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(e);
}

std::vector<std::pair<const SX_CommandRow*, QAction*>> SX_MainFrame::commands() const {
    std::vector<std::pair<const SX_CommandRow*, QAction*>> all;
    for (const Command& command : m_commands)
        all.emplace_back(command.row, command.action);
    return all;
}

void SX_MainFrame::ShowTheme() {
    m_mdi->setBackground(SX_Theme::Current().colour(SX_ThemeRole::Workspace));
    // The images are drawn for the ground they stand on.
    for (const Command& command : m_commands)
        command.action->setIcon(CommandIcon(command.row->icon));
}

QAction* SX_MainFrame::CommandAction(int id) const {
    // value() gives a default entry for an unknown id, so its action is null. That means a menu or
    // toolbar table names a command that has no row, which is reported as an internal error.
    QAction* action = m_commands.value(id).action;
    if (!action) ShowInternalError("SX_MainFrame: no row for command %d", {id});
    return action;
}

void SX_MainFrame::CreateToolBars() {
    for (const ToolBarRow& row : kToolBars) {
        QToolBar* bar = addToolBar(UiText(row.title));
        // The source title, not the translated one, so the object name stays the same in every
        // language.
        bar->setObjectName(QString::fromLatin1(row.title));
        m_sourceTexts.emplace_back(bar, row.title);
        bar->setAccessibleName(tr("%1 toolbar").arg(UiText(row.title)));
        bar->setIconSize(QSize(16, 16));
        for (int item : row.buttons) {
            if (item == kSeparator)
                bar->addSeparator();
            else if (item == kPaceBox)
                bar->addWidget(CreatePaceBox());
            else
                bar->addAction(CommandAction(item));
        }
        m_toolBars.insert(int(row.viewCommand), bar);
    }
}

QMenu* SX_MainFrame::LanguageMenu() {
    // Built at the first request and then shared by the View menus of all three sets. A QMenu can
    // stand in several menus because addMenu only adds its action, and building it once also
    // enters its title in m_sourceTexts once.
    if (m_languageMenu) return m_languageMenu;
    m_languageMenu = new QMenu(UiText(kLanguageTitle), this);
    m_languageMenu->setObjectName(QStringLiteral("language"));
    m_sourceTexts.emplace_back(m_languageMenu, kLanguageTitle);
    // One of them is chosen: they show as radio buttons.
    auto* choices = new QActionGroup(m_languageMenu);
    // Relies on the language commands having consecutive values from LanguageSystem to
    // LanguagePortuguese, each with a row. A new language has to go between these two, or the end
    // of the loop must move.
    for (int id = C(SX_Command::LanguageSystem); id <= C(SX_Command::LanguagePortuguese); ++id) {
        choices->addAction(CommandAction(id));
        m_languageMenu->addAction(CommandAction(id));
        if (id == C(SX_Command::LanguageSystem)) m_languageMenu->addSeparator();
    }
    return m_languageMenu;
}

QComboBox* SX_MainFrame::CreatePaceBox() {
    // The frame keeps only one box, so kPaceBox may stand only once in the toolbar tables.
    m_paceBox = new QComboBox(this);
    m_paceBox->setObjectName(QStringLiteral("runPace"));
    for (const char* name : kPaceNames)
        m_paceBox->addItem(UiText(name));
    m_paceBox->setToolTip(UiText(kPaceTip));
    m_paceBox->setAccessibleName(tr("Speed"));
    m_paceBox->setAccessibleDescription(m_paceBox->toolTip());
    m_paceBox->setStatusTip(UiText(kPaceStatusTip));
    // Choosing a speed leaves the keyboard focus where it is, in the program's text for instance.
    m_paceBox->setFocusPolicy(Qt::NoFocus);
    // activated is sent only for a choice by the user, not for setCurrentIndex. UpdateCommands can
    // therefore set the box to the current speed without executing a command in turn.
    connect(m_paceBox, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < int(std::size(kPaceCommands))) Execute(kPaceCommands[index]);
    });
    return m_paceBox;
}

// Turns one row into a menu owned by the frame and adds it to the given set. Fixed commands are
// entered now; the recent files, the examples and the open windows are filled in each time the
// menu is about to show.
QMenu* SX_MainFrame::BuildMenu(const MenuRow& row, MenuSet set) {
    auto* menu = new QMenu(UiText(row.title), this);
    m_sourceTexts.emplace_back(menu, row.title);
    for (int item : row.items) {
        if (item == kSeparator) {
            menu->addSeparator();
        } else if (item == kRecent) {
            // The recent files go before this separator each time the menu opens.
            QAction* anchor = menu->addSeparator();
            // UpdateRecentFiles finds the separator by this name.
            anchor->setObjectName(QStringLiteral("recent"));
            m_recentMenus.push_back(menu);
            connect(menu, &QMenu::aboutToShow, this, &SX_MainFrame::UpdateRecentFiles);
        } else if (item == kExamples) {
            QMenu* examples = menu->addMenu(UiText(kExamplesTitle));
            m_sourceTexts.emplace_back(examples, kExamplesTitle);
            examples->setObjectName(QStringLiteral("examples"));
            connect(examples, &QMenu::aboutToShow, this, [this, examples] { UpdateExamples(examples); });
        } else if (item == kLanguages) {
            menu->addMenu(LanguageMenu());
        } else if (item == kThemeMenu) {
            QMenu* themes = menu->addMenu(UiText(kThemeTitle));
            themes->setObjectName(QStringLiteral("theme"));
            m_sourceTexts.emplace_back(themes, kThemeTitle);
            for (SX_Command theme : {SX_Command::ThemeSystem, SX_Command::ThemeLight, SX_Command::ThemeDark,
                                     SX_Command::ThemeHighContrast})
                themes->addAction(CommandAction(int(theme)));
        } else if (item == kWindowList) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateWindowList(menu); });
        } else {
            menu->addAction(CommandAction(item));
        }
    }
    // The order of these calls is the order on the menu bar.
    m_menus[int(set)].push_back(menu);
    return menu;
}

// Builds the three sets, of which ShowMenuSet puts one on the menu bar. A command that stands in
// several menus is the same QAction in each, so UpdateCommands sets its state once for all of
// them.
void SX_MainFrame::CreateMenus() {
    using enum SX_Command;
    const MenuRow noDocument[] = {
        {QT_TRANSLATE_NOOP("SX", "&File"),
         {C(FileNew), C(FileOpen), kExamples, kSeparator, C(FilePrintSetup), kSeparator, kRecent,
          C(AppExit)}},
        {QT_TRANSLATE_NOOP("SX", "&View"),
         {C(FileEditToolBar), C(ToolsToolBar), C(GoDebugToolBar), C(StatusBar), kSeparator, C(LineNumbers),
          C(Inspector), C(InterfaceSize), kSeparator, kThemeMenu, kLanguages}},
        {QT_TRANSLATE_NOOP("SX", "&Help"), {C(HelpContents), C(HelpOnWord), kSeparator, C(AppAbout)}},
    };
    // Help must stay the last row: the help menus are appended to the menu that back() gives for
    // this set.
    const MenuRow edit[] = {
        {QT_TRANSLATE_NOOP("SX", "&File"),
         {C(FileNew), C(FileOpen), kExamples, C(FileClose), C(FileSave), C(FileSaveAs), kSeparator,
          C(FilePrint), C(FilePrintPreview), C(FilePrintSetup), kSeparator, kRecent, C(AppExit)}},
        {QT_TRANSLATE_NOOP("SX", "&Edit"),
         {C(EditUndo), C(EditRedo), kSeparator, C(EditCut), C(EditCopy), C(EditPaste), C(EditPasteSpecial),
          kSeparator, C(EditSelectAll), kSeparator, C(EditFind), C(EditFindNext), C(EditReplace)}},
        {QT_TRANSLATE_NOOP("SX", "&View"),
         {C(ZoomIn), C(ZoomOut), C(ZoomReset), kSeparator, C(LineNumbers), C(Inspector), C(InterfaceSize),
          kSeparator, C(ShowWhatLineDrew), C(DrawingTimeline), kSeparator, kThemeMenu, kLanguages}},
        {QT_TRANSLATE_NOOP("SX", "&Run"),
         {C(Go), C(CheckAgainstTarget), C(Evaluate), kSeparator, C(PenTracer), C(MemoryLimit)}},
        {QT_TRANSLATE_NOOP("SX", "&Tools"),
         {C(Beautify), C(IndentRight), C(IndentLeft), C(CommentUncomment), kSeparator, C(PenFont), C(Color),
          kSeparator, C(ImportPicture), C(ImportSound), C(SoundsPictures), C(RemoveUnusedMedia)}},
        {QT_TRANSLATE_NOOP("SX", "&Debug"),
         {C(Go), kSeparator, C(Pause), C(SingleStep), C(StepInto), C(StepOut), C(Continue), C(Stop),
          kSeparator, C(PaceFull), C(PaceFast), C(PaceSlow), C(PaceStep), kSeparator, C(Evaluate)}},
        {QT_TRANSLATE_NOOP("SX", "&Window"), kWindowItems},
        {QT_TRANSLATE_NOOP("SX", "&Help"), {C(HelpContents), C(HelpOnWord), kSeparator, C(AppAbout)}},
    };
    const MenuRow run[] = {
        {QT_TRANSLATE_NOOP("SX", "&File"),
         {C(FileNew), C(FileOpen), kExamples, C(FileClose), kSeparator, C(FilePrint), C(FilePrintPreview),
          C(ExtendedPrint), C(ExtendedPrintPreview), C(FilePrintSetup), kSeparator, C(ExportDrawing),
          C(ExportAnimation), kSeparator, kRecent, C(AppExit)}},
        {QT_TRANSLATE_NOOP("SX", "&Edit"), {C(EditCopy)}},
        {QT_TRANSLATE_NOOP("SX", "&Stop"), {C(Stop), C(Rerun)}},
        {QT_TRANSLATE_NOOP("SX", "&Debug"),
         {C(Pause), C(Continue), C(SingleStep), C(StepInto), C(StepOut), C(Stop), kSeparator, C(PaceFull),
          C(PaceFast), C(PaceSlow), C(PaceStep)}},
        {QT_TRANSLATE_NOOP("SX", "&View"),
         {C(ZoomIn), C(ZoomOut), C(ZoomReset), kSeparator, C(ZoomFit), C(Inspector), C(InterfaceSize),
          kSeparator, C(WhichStatement), C(DrawingTimeline), C(DescribeDrawing), kSeparator, kThemeMenu,
          kLanguages}},
        {QT_TRANSLATE_NOOP("SX", "&Window"), kWindowItems},
        {QT_TRANSLATE_NOOP("SX", "&Help"), {C(HelpContents), C(HelpOnWord), kSeparator, C(AppAbout)}},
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
    // UpdateCommands calls this about ten times a second, and rebuilding the bar each time would
    // disturb a menu the user has open. m_menuShown lets the very first call through, when
    // m_menuSet may already equal the set asked for.
    if (m_menuShown && set == m_menuSet) return;
    m_menuShown = true;
    m_menuSet = set;
    // Takes the menus off the bar without deleting them: they belong to the frame and return when
    // their set is shown again.
    menuBar()->clear();
    for (QMenu* menu : m_menus[int(set)])
        menuBar()->addMenu(menu);
}

// Opening any of the menus renews the entries in all of them. The old ones are found by object
// name, and the new ones go in before the "recent" separator, so the commands around them keep
// their places.
void SX_MainFrame::UpdateRecentFiles() {
    const QStringList files = m_app.recentFiles();
    for (QMenu* menu : m_recentMenus) {
        for (QAction* old :
             menu->findChildren<QAction*>(QStringLiteral("recentFile"), Qt::FindDirectChildrenOnly)) {
            // Removed at once, so the menu that is about to show does not have it, but deleted
            // only when control is back in the event loop. Until then findChildren may find it
            // again, and a second removal does nothing.
            menu->removeAction(old);
            old->deleteLater();
        }
        QAction* anchor = menu->findChild<QAction*>(QStringLiteral("recent"), Qt::FindDirectChildrenOnly);
        QList<QAction*> entries;
        for (int i = 0; i < files.size(); ++i) {
            // The first file becomes "&1 path", so the key 1 opens it. The path is filled in last,
            // so a "%1" inside it is not taken for a placeholder.
            auto* entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]), menu);
            const QString path = files[i];
            connect(entry, &QAction::triggered, this, [this, path] { m_app.OpenDocumentFile(path); });
            entry->setEnabled(!m_app.RunInProgress());
            entries.append(entry);
        }
        // Without files a disabled entry holds the place. It gets the same object name as the
        // others, so the next update removes it too.
        if (entries.isEmpty()) {
            entries.append(new QAction(UiText(QT_TRANSLATE_NOOP("SX", "Recent File")), menu));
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
    // The separator carries the entries' name and is removed along with them. Otherwise one more
    // would be left each time the menu opens.
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QStringLiteral("window"));
    for (int i = 0; i < frames.size(); ++i) {
        QMdiSubWindow* frame = frames[i];
        // A single "&" in a menu text marks the next letter as the access key; doubled, it shows
        // as itself.
        const QString title = frame->windowTitle().replace(u'&', QStringLiteral("&&"));
        // Only the first nine windows get a digit: index 0 gives "&1 title", index 8 "&9 title",
        // and from index 9 the title stands alone.
        auto* entry = new QAction(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(title) : title, menu);
        entry->setObjectName(QStringLiteral("window"));
        entry->setCheckable(true);
        entry->setChecked(frame == m_mdi->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, frame] { m_mdi->setActiveSubWindow(frame); });
        menu->addAction(entry);
    }
}

void SX_MainFrame::UpdateExamples(QMenu* menu) {
    // The submenu holds nothing but these entries, so all of them can go. clear() also deletes the
    // actions the menu owns.
    menu->clear();
    const QStringList examples = ExamplePrograms();
    for (const QString& path : examples) {
        // Drops the folder and the last suffix only: "a.b.txt" would show as "a.b".
        QAction* entry = menu->addAction(QFileInfo(path).completeBaseName());
        connect(entry, &QAction::triggered, this, [this, path] { m_app.OpenExample(path); });
        entry->setEnabled(!m_app.RunInProgress());
    }
    if (examples.isEmpty())
        menu->addAction(UiText(QT_TRANSLATE_NOOP("SX", "(none installed)")))->setEnabled(false);
}

QToolBar* SX_MainFrame::toolBar(SX_Command viewCommand) const {
    // Null for a command that shows no toolbar.
    return m_toolBars.value(int(viewCommand));
}

// ---- status bar and frames

void SX_MainFrame::setStatusText(const QString& text) {
    // An unchanged text is not announced again, or a screen reader would repeat it.
    if (text == m_message->text()) return;
    m_message->setText(text);
    AnnounceName(m_message);
}

QString SX_MainFrame::statusText() const {
    return m_message->text();
}

void SX_MainFrame::ShowPausedLine(int line) {
    const QString text =
        line > 0 ? UiText(QT_TRANSLATE_NOOP("SX", "Paused at line %1")).arg(line) : QString();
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
    for (int i = 0; i < SX_LockKeys::kLocks; ++i) {
        const bool on = m_lockKeys.on(SX_LockKeys::Lock(i));
        m_lockPanes[i]->setText(on ? QString::fromLatin1(kLockNames[i]) : QString());
        // Blank while off, the pane still says what it is.
        m_lockPanes[i]->setAccessibleName(
            (on ? tr("%1 on") : tr("%1 off")).arg(QString::fromLatin1(kLockSpoken[i])));
    }
}

bool SX_MainFrame::eventFilter(QObject* watched, QEvent* e) {
    // The locks may have changed in another application meanwhile.
    if (e->type() == QEvent::ApplicationActivate && watched == qApp) {
        // Where the platform cannot tell, the state learned so far is kept.
        if (const std::optional<SX_LockKeys::State> state = SX_LockKeys::ReadPlatformState();
            state && m_lockKeys.Seed(*state))
            ShowLockKeys();
        return false;
    }
    // Every key press reaches exactly one top-level window first, before going on to widgets.
    if (e->type() != QEvent::KeyPress || !watched->isWindowType()) return false;
    // The check above lets only the native window's event through. Were the same press observed
    // again at the widget, a lock key would toggle twice and end where it began.
    const auto& key = *static_cast<QKeyEvent*>(e);
    if (m_lockKeys.Observe(key)) ShowLockKeys();
    // A dialog that a program waits on blocks the frame's shortcuts; Stop still reaches the run
    // (and the dialog closes).
    QAction* stop = action(SX_Command::Stop);
    // Only for a modal dialog: without one the action's own shortcut works, and Stop would be
    // executed twice. The pressed key with its modifiers is compared with each of Stop's shortcuts
    // as a sequence of one key.
    if (QApplication::activeModalWidget() && stop && stop->isEnabled() &&
        stop->shortcuts().contains(QKeySequence(key.keyCombination()))) {
        Execute(SX_Command::Stop);
        // The press is used up and does not reach the dialog.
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
    // setStyle does not take ownership, so all child windows share the one style that the main
    // frame owns.
    frame->setStyle(m_frameStyle);
    m_mdi->addSubWindow(frame);
    // Shown before it is activated, since the area does not activate a hidden window.
    // UpdateCommands then finds it active and shows its menus without waiting for the timer.
    frame->show();
    m_mdi->setActiveSubWindow(frame);
    UpdateCommands();
}

QRect SX_MainFrame::usableArea() const {
    const QSize size = m_mdi->viewport()->size();
    // In the coordinates of the area's viewport. A viewport of 800 by 600 gives 795 by 595, and a
    // tiny one still gives at least 1 by 1.
    return QRect(0, 0, std::max(size.width() - kFitMargin, 1), std::max(size.height() - kFitMargin, 1));
}

QRect SX_MainFrame::FitRect(const QRect& rect) const {
    const QRect area = usableArea();
    QRect r = rect;
    // The size is cut before the position is changed: once the rectangle is no wider than the
    // area, moving its right edge in cannot push its left edge out. In an area 795 wide, a
    // rectangle at x 700 of width 300 ends at 999, is moved to end at 794 and so starts at 495.
    if (r.width() > area.width()) r.setWidth(area.width());
    if (r.height() > area.height()) r.setHeight(area.height());
    if (r.left() < 0) r.moveLeft(0);
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.top() < 0) r.moveTop(0);
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    return r;
}

SX_EditView* SX_MainFrame::searchTarget() const {
    // currentSubWindow, not activeSubWindow: while the find dialog has the focus no child window
    // is active, but the last one is still current.
    auto* frame = qobject_cast<SX_ChildFrameEdit*>(m_mdi->currentSubWindow());
    return frame ? &frame->view() : nullptr;
}

void SX_MainFrame::ShowFindDialog(SX_FindDialog::Mode mode) {
    // A reference to the slot, so the dialog made at first use is kept there and only hidden
    // later. The modes must have the values 0 and 1, because 1 - int(mode) picks the other dialog.
    // Both get the same m_lastSearch.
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
        // selectedText puts a paragraph separator where a line ends, not "\n". A selection over
        // several lines therefore leaves the initial text empty.
        if (!selected.contains(QChar::ParagraphSeparator)) initial = selected;
    }
    dialog->Open(initial);
}

SX_RunView* SX_MainFrame::debugTarget() const {
    // An active run window is its own target. An active edit window leads to its program's run
    // view, which may be null, so that Debug commands also work from the program text.
    if (SX_ChildFrameRun* run = activeRunFrame()) return &run->view();
    if (SX_EditView* edit = activeEditView()) return edit->runView();
    return nullptr;
}

// ---- commands

SX_CommandContext SX_MainFrame::CommandContext() {
    SX_EditView* edit = activeEditView();
    SX_ChildFrameRun* runFrame = activeRunFrame();
    SX_RunView* run = runFrame ? &runFrame->view() : nullptr;
    SX_RunView* debug = debugTarget();
    SX_SourceRange pausedAt;
    // pausedAt is read only if PausedAt succeeded. The thread is asked only when the target can
    // continue, so a window of another program does not claim the pause.
    const bool paused = debug && debug->CanContinue() && m_app.runThread().PausedAt(&pausedAt);
    // A snapshot for the rows' enabled, checked and run functions. edit and run are never both
    // set, as only one window is active. CanEdit is asked silently because this runs with every
    // update, and pausedLine is 0 when not paused, which ShowPausedLine takes as no line.
    return {.app = m_app,
            .frame = *this,
            .edit = edit,
            .run = run,
            .debug = debug,
            .running = m_app.RunInProgress(),
            .editable = edit && edit->CanEdit(SX_Report::Silent),
            .selection = edit && edit->textCursor().hasSelection(),
            .drawing = run && run->CanvasShown(),
            .paused = paused,
            .pausedLine = paused ? pausedAt.line : 0};
}

void SX_MainFrame::UpdateCommands() {
    const SX_CommandContext context = CommandContext();
    ShowMenuSet(context.edit ? MenuSet::Edit : context.run ? MenuSet::Run : MenuSet::NoDocument);
    for (const Command& command : m_commands) {
        // A row without an enabled function is available at all times.
        command.action->setEnabled(!command.row->enabled || command.row->enabled(context));
        if (command.row->checked) command.action->setChecked(command.row->checked(context));
    }
    ShowPausedLine(context.pausedLine);
    if (m_paceBox) m_paceBox->setCurrentIndex(int(m_app.runPace()));
    if (context.edit) {
        // The point holds the line in x and the column in y.
        const QPoint caret = context.edit->caretLineColumn();
        m_caretPane->setText(UiText(QT_TRANSLATE_NOOP("SX", "Ln %1, Col %2")).arg(caret.x()).arg(caret.y()));
        const QString spoken = tr("Line %1, column %2").arg(caret.x()).arg(caret.y());
        // Only a caret that moved is announced; the timer comes here even when nothing has
        // changed.
        if (spoken != m_caretPane->accessibleName()) {
            m_caretPane->setAccessibleName(spoken);
            AnnounceName(m_caretPane);
        }
    }
    m_caretPane->setVisible(context.edit != nullptr);
}

void SX_MainFrame::Execute(SX_Command command) {
    // An unknown id gives an entry without a row, and nothing runs. The row's enabled function is
    // not asked here: a disabled QAction does not trigger, and eventFilter tests Stop itself. The
    // context is made anew, as the last update may be up to 100 ms old.
    const Command found = m_commands.value(int(command));
    if (found.row && found.row->run) found.row->run(CommandContext());
    UpdateCommands();
}

// ---- arranging

void SX_MainFrame::ArrangeWindows(Arrangement how) {
    // From back to front, so the active window stays in front.
    std::vector<QMdiSubWindow*> windows;
    // Parallel to windows, with an empty size for an edit window, so index i means the same window
    // in windows, wanted and rects.
    std::vector<QSize> wanted;
    for (QMdiSubWindow* w : m_mdi->subWindowList(QMdiArea::StackingOrder)) {
        // Hidden and minimized windows get no rectangle and stay as they are. A maximized one is
        // restored first, so that it can take the geometry set below.
        if (!w->isVisible() || w->isMinimized()) continue;
        if (w->isMaximized()) w->showNormal();
        windows.push_back(w);
        // A RUN window wants the frame of its drawing.
        auto* run = qobject_cast<SX_ChildFrameRun*>(w);
        wanted.push_back(run ? run->FrameSizeFor(run->view().sizeHint()) : QSize());
    }
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    const std::vector<QRect> rects = how == Arrangement::Cascade
                                         ? CascadeRects(usableArea(), step, wanted)
                                         : TileRects(usableArea(), int(windows.size()));
    for (size_t i = 0; i < windows.size(); ++i) {
        windows[i]->setGeometry(rects[i]);
        windows[i]->raise();
        // A tile smaller than the drawing shows all of it, scaled down.
        auto* run = qobject_cast<SX_ChildFrameRun*>(windows[i]);
        // Only a run window has a size in wanted to compare with. One that wants 600 by 500 but
        // gets a tile of 400 by 595 is too narrow and is fitted.
        if (run && how == Arrangement::Tile &&
            (rects[i].width() < wanted[i].width() || rects[i].height() < wanted[i].height()))
            run->view().setFitToWindow(true);
    }
}

// ---- closing and dropping

void SX_MainFrame::closeEvent(QCloseEvent* e) {
    // Refused before any window is asked to close, so nothing is half closed while a program runs.
    if (m_app.RunInProgress()) {
        ShowWindowsMessage(WindowsMsg::CannotExit);
        e->ignore();
        return;
    }
    int modified = 0;
    for (SX_ChildFrameEdit* frame : editFrames())
        modified += frame->doc().isModified();
    // Answers for all are offered only from two modified programs on. Both members hold for this
    // one closing and are reset afterwards, so that closing a single window later asks the plain
    // question and does not reuse an old answer.
    m_offerAnswerForAll = modified > 1;
    m_answerForAll = QMessageBox::NoButton;
    m_mdi->closeAllSubWindows();
    m_offerAnswerForAll = false;
    m_answerForAll = QMessageBox::NoButton;
    // A window that refused to close is still in the list, and then the frame stays open too.
    if (!m_mdi->subWindowList().isEmpty()) {
        e->ignore();
        return;
    }
    e->accept();
}

QMessageBox::StandardButton SX_MainFrame::AskToSave(QWidget* parent, const QString& name) {
    // Callers get only Yes, No or Cancel. With three modified programs, "Save all" on the first is
    // stored and returned as Yes, and the other two get Yes without a question. Cancel is not
    // stored.
    if (m_answerForAll == QMessageBox::SaveAll) return QMessageBox::Yes;
    if (m_answerForAll == QMessageBox::NoToAll) return QMessageBox::No;
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (m_offerAnswerForAll) buttons |= QMessageBox::SaveAll | QMessageBox::NoToAll;
    const auto answer = QMessageBox::question(parent, QCoreApplication::applicationName(),
                                              UiText(kTextAskToSave).arg(name), buttons);
    if (answer != QMessageBox::SaveAll && answer != QMessageBox::NoToAll) return answer;
    m_answerForAll = answer;
    return answer == QMessageBox::SaveAll ? QMessageBox::Yes : QMessageBox::No;
}

void SX_MainFrame::dragEnterEvent(QDragEnterEvent* e) {
    // Qt delivers the drop only if the drag was accepted here. Whether the URLs are local files is
    // checked later, in OpenDroppedFiles.
    if (e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void SX_MainFrame::dropEvent(QDropEvent* e) {
    activateWindow();
    e->acceptProposedAction();
    OpenDroppedFiles(*e->mimeData());
}

void SX_MainFrame::OpenDroppedFiles(const QMimeData& data) {
    // URLs that are not local files are passed over without a message; the others open in the
    // order given.
    for (const QUrl& url : data.urls())
        if (url.isLocalFile()) m_app.OpenDocumentFile(url.toLocalFile());
}
