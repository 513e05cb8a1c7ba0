#pragma once
// SX_MainFrame: the multiple-document main window. It holds the status bar, the three toolbars,
// the menu bars (one for no document, one for an edit frame, one for a RUN frame, switched with
// the active frame) and one action per command row (app/commandrow.h). Commands are enabled and
// checked by UpdateCommands, which asks every row whenever something they depend on may have
// changed and on a short timer, as the idle-time updates of menus would.

#include "app/commandrow.h"
#include "app/lockkeys.h"
#include "editor/finddialog.h"
#include "editor/textsearch.h"

#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QTimer>

#include <span>
#include <vector>

class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMimeData;
class QStyle;
class QToolBar;
class SX_App;
class SX_ChildFrameEdit;
class SX_ChildFrameRun;
class SX_EditView;
class SX_HelpMenus;
class SX_Inspector;
class SX_RunView;

class SX_MainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Which menu bar is shown.
    enum class MenuSet { NoDocument, Edit, Run };

    explicit SX_MainFrame(SX_App& app);
    ~SX_MainFrame() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    QAction* action(SX_Command command) const { return m_commands.value(int(command)).action; }
    MenuSet menuSet() const { return m_menuSet; }
    // The menus of the menu bar of [set], in order.
    const std::vector<QMenu*>& menus(MenuSet set) const { return m_menus[int(set)]; }
    // Every command's row and action.
    std::vector<std::pair<const SX_CommandRow*, QAction*>> commands() const;
    QToolBar* toolBar(SX_Command viewCommand) const;
    // The dock of variables, calls and pens.
    SX_Inspector& inspector() const { return *m_inspector; }
    // The help sub-menus and the starting of the viewer.
    SX_HelpMenus& helpMenus() const { return *m_help; }

    // The status bar's message pane.
    void setStatusText(const QString& text);
    QString statusText() const;

    SX_ChildFrameEdit* activeEditFrame() const;
    SX_ChildFrameRun* activeRunFrame() const;
    SX_EditView* activeEditView() const;
    std::vector<SX_ChildFrameEdit*> editFrames() const;

    // Puts a new frame into the MDI area and shows it.
    void AddFrame(QMdiSubWindow* frame);
    // The area child frames are placed in (client coordinates of the MDI area).
    QRect usableArea() const;
    // Fits [rect] into the usable area.
    QRect FitRect(const QRect& rect) const;

    // Enables and checks the commands, and switches the menu bar with the active frame.
    void UpdateCommands();
    // Rebuilds the recent-file entries of the File menus.
    void UpdateRecentFiles();
    // Rebuilds the list of open windows at the end of [menu].
    void UpdateWindowList(QMenu* menu);
    // Fills [menu] with the example programs, each opened as a new untitled document.
    void UpdateExamples(QMenu* menu);
    // Files dropped on the main window: each goes through the open dispatch.
    void OpenDroppedFiles(const QMimeData& data);

    // Asks whether to save the modified program [name] before its window closes: Yes, No or
    // Cancel. While quitting with several modified programs the box also offers Save All and
    // No to All, and their answer stands for the rest.
    QMessageBox::StandardButton AskToSave(QWidget* parent, const QString& name);

    // Cascade and Tile of the Window menu.
    enum class Arrangement { Cascade, Tile };
    void ArrangeWindows(Arrangement how);
    // Find and Replace: the dialog of [mode] in front, made the first time.
    void ShowFindDialog(SX_FindDialog::Mode mode);
    // What the Find and Replace dialogs looked for last.
    const SX_Search& lastSearch() const { return m_lastSearch; }

protected:
    // Watches key presses in every window of the application for the lock indicators.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Another language was installed: the commands, menus and toolbars take its texts.
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    struct MenuRow;
    // A command's row and the action made for it.
    struct Command {
        const SX_CommandRow* row = nullptr;
        QAction* action = nullptr;
    };

    // The workspace and the toolbar images in the current theme's colours.
    void ShowTheme();
    // One action per row; a command has one row.
    void AddCommands(std::span<const SX_CommandRow> rows);
    // The action of the command [id] a menu or toolbar shows; every such command has a row.
    QAction* CommandAction(int id) const;
    // The command's texts in the installed language.
    static void TranslateCommand(const Command& command);
    void Retranslate();
    // The Language submenu, one for every View menu.
    QMenu* LanguageMenu();
    void CreateToolBars();
    void CreateMenus();
    QMenu* BuildMenu(const MenuRow& row, MenuSet set);
    SX_CommandContext CommandContext();
    // Carries out [command]'s row, then updates the commands.
    void Execute(SX_Command command);
    // The RUN view the Debug commands go to: the active RUN frame's, or the active edit view's.
    SX_RunView* debugTarget() const;
    void ShowMenuSet(MenuSet set);
    void ShowLockKeys();
    // The status bar tells on which line the program waits (0: it does not).
    void ShowPausedLine(int line);
    QComboBox* CreatePaceBox();
    // The edit view the Find and Replace dialogs act on: the MDI area's current one, which
    // stays current while a dialog has the focus.
    SX_EditView* searchTarget() const;

    SX_App& m_app;
    QMdiArea* m_mdi;
    QStyle* m_frameStyle; // the child windows' title bars
    QLabel* m_message;
    SX_LockKeys m_lockKeys;
    QLabel* m_lockPanes[SX_LockKeys::kLocks] = {};
    QMap<int, Command> m_commands; // by id
    QMap<int, QToolBar*> m_toolBars;
    std::vector<QMenu*> m_menus[3];
    std::vector<QMenu*> m_recentMenus;
    QLabel* m_caretPane = nullptr;
    QComboBox* m_paceBox = nullptr;
    QMenu* m_languageMenu = nullptr;
    // Menus and toolbars by the source of their titles, for another language.
    std::vector<std::pair<QObject*, const char*>> m_sourceTexts;
    QString m_pausedText; // the paused line's message while the status bar shows it
    MenuSet m_menuSet = MenuSet::NoDocument;
    bool m_menuShown = false;
    QTimer m_updateTimer;
    SX_Search m_lastSearch;
    // While quitting: whether the box offers an answer for all, and the one given.
    bool m_offerAnswerForAll = false;
    QMessageBox::StandardButton m_answerForAll = QMessageBox::NoButton;
    SX_FindDialog* m_findDialogs[2] = {nullptr, nullptr};
    SX_HelpMenus* m_help;
    SX_Inspector* m_inspector;
};
