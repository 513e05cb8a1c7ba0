#pragma once
// SX_App: everything that lives as long as the program. The run thread and what it shares with
// the user interface (function and library tables, clock, preferences), the main frame, the
// settings, the recent-file list, the status-bar text that expires and the pending request to
// show a source location. It opens files by extension and starts runs for the edit views.
//
// Start-up (InitInstance) and exit (ExitInstance) keep the order of the original sequence where
// it applies here; see the steps in application.cpp.

#include "builtins/commands.h"
#include "editor/edithost.h"
#include "engine/runstate.h"
#include "lang/program.h"
#include "platform/clock.h"
#include "platform/desktop/theme.h"
#include "runhost/runwindowhost.h"

#include "platform/desktop/language.h"
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QObject>
#include <QPointer>

#include <QSettings>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class SX_ChildFrameEdit;
class SX_ChildFrameRun;
class SX_MainFrame;
class SX_RunControl;
class SX_QtSettings;
class SX_Recovery;
struct SX_RecoveredDoc;
class SX_MediaCommands;
class SX_MediaStores;
class QMdiSubWindow;
class SX_RunThread;
class SX_SoundPlayer;
class SX_StartScreen;

// What the command line asks for.
struct SX_StartOptions {
    QStringList files;
    QStringList examples;       // --example FILE: opened as new untitled programs
    bool splash = true;         // --no-splash turns the start-up screen off
    bool exitWhenShown = false; // --exit-when-shown: end as soon as the main window is shown
};

// SX's own options, for the command line's parser (platform/commandline.h).
std::vector<QCommandLineOption> StartOptionList();
// What a command line read with those options asks for.
SX_StartOptions StartOptionsOf(const QCommandLineParser& parser);
// The arguments after the program's name, holding only SX's own options and files, read as the
// command line reads them.
SX_StartOptions ParseStartOptions(const QStringList& arguments);

class SX_App final : public QObject, public SX_EditHost, public SX_RunWindowHost {
    Q_OBJECT
public:
    // The number of files the recent-file list keeps.
    static constexpr int kRecentFiles = 4;
    // The size of the source font before any zoom, in points.
    static constexpr int kSourceFontPoints = 10;

    SX_App();
    ~SX_App() override;

    // The start-up sequence; false ends the program.
    bool InitInstance(const SX_StartOptions& options);
    // The exit sequence: the start-up screen is waited for, then the run thread ends.
    void ExitInstance();

    SX_MainFrame* mainFrame() const { return m_frame.get(); }
    QString versionText() const { return m_version; }
    QSettings& settings() { return m_settings; }
    // The language chosen in the settings (a code of Languages(), "" for the system's), and
    // the one installed for it.
    QString languageChoice() const { return m_languageChoice; }
    QString language() const { return m_translations.installed(); }
    void setLanguage(const QString& choice);
    // The display shows 256 colours or fewer.
    bool paletteMode() const { return m_paletteMode; }

    // The colour-mode check of start-up for a display of [depth] bits per pixel at [now] (seconds
    // since 1970): sets palette mode, and on such a display shows the colour advice unless it was
    // shown within the last 48 hours.
    void CheckColourMode(int depth, qint64 now);

    // The open dispatch: every way of opening a file ends here. Answers the edit frame of an
    // opened program document, or null.
    SX_ChildFrameEdit* OpenDocumentFile(const QString& path);
    // New: an empty program document, titled [title] (the next "Untitled" when empty).
    SX_ChildFrameEdit* FileNew(const QString& title = {});
    // File > Examples: the program at [path] in a new untitled document, so changes never
    // overwrite the example; refused while a program runs, as opening files is.
    SX_ChildFrameEdit* OpenExample(const QString& path);
    // The Open command's file dialog.
    void FileOpen();
    // Save and Save As of an edit frame; false when nothing was saved.
    bool SaveDocument(SX_ChildFrameEdit& frame, bool askForName);
    // The start-up screen; 0 milliseconds keeps it until a key or a click.
    void ShowStartScreen(int milliseconds);

    // The picture and sound commands of the Tools menu and the open dispatch.
    SX_MediaCommands& mediaCommands() { return *m_mediaCommands; }
    // Sets the modified flag of every open program document: each one saves the whole stores.
    void MarkAllModified();

    // The one printer of the application: Print Setup chooses it and its page, every print job
    // uses it.
    QPrinter& printer();

    bool penTracer() const { return m_penTracer; }
    void setPenTracer(bool on);
    // What a run's values may grow by, in megabytes (0: the default share of the memory); kept
    // in the settings. Not while a program runs: a run reads it as it starts.
    int memoryLimitMB() const { return m_prefs.memoryLimitMB; }
    void setMemoryLimitMB(int megabytes);
    // The Memory Limit command: asks for the limit in megabytes.
    void AskMemoryLimit();
    QStringList recentFiles() const { return m_recent; }
    // Every edit window shows its source at [points]; kept for the next start.
    void setSourceFontPoints(int points);
    // View > Line Numbers, in every edit window; kept.
    void setLineNumbersShown(bool shown);
    // The speed control: the pace of the run in progress and of the next ones; kept.
    void setRunPace(RunPace pace);
    // View > Theme: the colours of every window, at once; kept.
    SX_ThemeChoice theme() const { return m_theme; }
    void setTheme(SX_ThemeChoice choice);
    // The interface size in percent (app/interfacesize.h); kept.
    int interfaceSize() const { return m_interfaceSize; }
    void setInterfaceSize(int percent);

    // The status bar's message pane holds [text] until [seconds] have passed.
    void ShowStatusText(const QString& text, int seconds) override;

    // ---- SX_EditHost and SX_RunWindowHost
    bool RunInProgress() const override;
    SX_Environment& environment() override { return m_env; }
    const SX_Preferences& preferences() const override { return m_prefs; }
    void ShowSourceLocation(const SX_SourceRange& where) override;
    int sourceFontPoints() const override { return m_sourcePoints; }
    SX_RunView* StartRun(SX_EditView& view, std::unique_ptr<SX_Program> program) override;
    void StartDetached(const SX_CommandLine& command) override;
    bool SaveQuietly(SX_Doc& doc) override;
    SX_RunThread& runThread() override { return *m_thread; }
    QRect FitRunFrame(const QRect& frame) override;
    SX_RunControl& runControl() override { return *m_control; }
    void RunStateChanged() override;
    void RunEnded(SX_RunView& view) override;
    // Shows in the inspector what the paused program holds; while a program runs, only that
    // it runs. Never reads a running program.
    void RefreshInspector();
    void ShowRunLocation(const SX_SourceRange& where) override;
    void ShowSourceBeside(const SX_SourceRange& where) override;
    void HighlightSource(const SX_SourceRange& where) override;
    void ShowStatus(const QString& text) override;
    void ClearRunLocation() override;
    void ReturnFocus(SX_RunView& view) override;
    void ShowRunningStatement(const SX_SourceRange& where) override;
    RunPace runPace() const override { return m_pace; }
    SX_SoundPlayer* soundPlayer() override { return m_sound.get(); }

private:
    void LoadStartupLibrary();
    // Offers the documents an abnormal end left behind: opened as modified documents, or
    // discarded.
    void OfferRecoveredDocuments();
    void OpenRecovered(const SX_RecoveredDoc& recovered);
    void AddRecentFile(const QString& path);
    void RemoveRecentFile(const QString& path);
    void SaveRecentFiles();
    // Carries out the pending source location (at idle).
    void ShowPendingSourceLocation();
    void ClearStatusText();
    // The edit frame of the document [key] names: ">" and a title, or a path.
    SX_ChildFrameEdit* FindEditFrame(const std::string& key) const;
    // Stores the window rectangles into [frame]'s document before it is saved.
    void StoreWindowRects(SX_ChildFrameEdit& frame);
    // Puts a new edit frame into the main frame at the next cascade place.
    void AddEditFrame(SX_ChildFrameEdit* frame);
    // Moves the main window to the rectangle a loaded file carried.
    void PlaceMainWindow(const QRect& fileRect);
    // Brings [frame] to the front of the main window with the keyboard in its edit view.
    void FocusEditFrame(SX_ChildFrameEdit& frame);
    // Takes the running statement's highlight away.
    void ClearRunningStatement();

    SX_Environment m_env{TheCmdTable()};
    SX_RealClock m_clock;
    SX_Preferences m_prefs;
    std::unique_ptr<SX_RunThread> m_thread;
    std::unique_ptr<SX_MediaStores> m_media;
    std::unique_ptr<SX_MediaCommands> m_mediaCommands;
    std::unique_ptr<SX_RunControl> m_control;
    std::unique_ptr<SX_SoundPlayer> m_sound;
    std::unique_ptr<SX_QtSettings> m_userSettings; // what programs keep: folders, form place
    std::unique_ptr<SX_Recovery> m_recovery;       // before the frame: documents tell it when they go
    std::unique_ptr<QPrinter> m_printer;           // made at first use
    std::unique_ptr<SX_MainFrame> m_frame;
    QSettings m_settings;
    SX_Translations m_translations;
    QString m_languageChoice;
    QString m_startFolder; // the current directory the program started in
    QString m_version;
    QStringList m_recent;
    bool m_splashAllowed = true;
    bool m_started = false;
    bool m_penTracer = false;
    bool m_paletteMode = false;
    int m_untitledCount = 0;
    SX_StartScreen* m_startScreen = nullptr;
    QTimer m_statusTimer;
    std::optional<SX_SourceRange> m_pendingLocation;
    bool m_pendingIsRunLocation = false;
    // The window that stays in front of the pending location's edit window.
    QPointer<QMdiSubWindow> m_pendingInFront;
    // The run's highlight as selected (positions in the view's document), until it is cleared.
    struct RunHighlight {
        QPointer<SX_EditView> view;
        int from = 0;
        int to = 0;
    };
    std::optional<RunHighlight> m_runHighlight;
    RunPace m_pace = RunPace::Full;
    bool m_inspectorShownOnPause = false; // the first pause has shown the inspector
    QPointer<SX_EditView> m_runningView;  // where the running statement is shown
    int m_sourcePoints = kSourceFontPoints;
    SX_ThemeChoice m_theme = SX_ThemeChoice::System;
    int m_interfaceSize = 100;
};
