// The commands the main frame owns, with the application's: the File commands that act on
// whichever window is active, Copy and Zoom likewise, the run speed, the View and Window menus
// and the Help menu.

#include "app/application.h"
#include "app/commandrow.h"
#include "app/helpmenus.h"
#include "app/inspector.h"
#include "app/interfacesize.h"
#include "app/mainframe.h"
#include "builtins/commands.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/sourceprint.h"
#include "platform/desktop/language.h"
#include "runhost/runexport.h"
#include "runhost/runprint.h"
#include "runhost/runview.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolBar>

namespace {

using Ctx = SX_CommandContext;

// Looks at whether any program runs or is paused, not at the active window. Open, Exit, Pen Tracer
// and Memory Limit therefore stay disabled even when the active edit window belongs to another
// program than the one running.
bool NotRunning(const Ctx& c) {
    return !c.running;
}

// A RUN window prints and exports the drawing its canvas holds.
bool CanPrint(const Ctx& c) {
    // A program text can be printed at any time, so an edit window is enough. Otherwise the active
    // RUN window must be showing its canvas; with no window at all the answer is false.
    return c.edit ? true : c.drawing;
}

// One row serves both kinds of window, so each use names a pair: what to do with a source text and
// what to do with a drawing. The context describes one active window, so at most one of the two
// calls is made, and with neither view nothing is printed. Both use the application's printer, the
// one Print Setup changes.
template <SX_SourcePrintCommand Source, SX_RunPrintCommand Run> void Print(const Ctx& c) {
    if (c.edit) PrintSource(*c.edit, c.app.printer(), Source, c.app.versionText());
    if (c.run) PrintRunWindow(*c.run, c.app.printer(), Run);
}

// Compares the one pace the application holds with the row's own, so at most one of the four pace
// rows shows a check mark. The pace is a template argument because a row takes a plain function
// pointer, which could not carry a value.
template <RunPace Pace> bool PaceChosen(const Ctx& c) {
    return c.app.runPace() == Pace;
}

// The pace rows have no enabled test, so this may be called while a program runs as well as before
// one starts.
template <RunPace Pace> void ChoosePace(const Ctx& c) {
    c.app.setRunPace(Pace);
}

// Compares the choice, not the colours that result from it: with System chosen only the System row
// is checked, even on a dark desktop.
template <SX_ThemeChoice Choice> bool ThemeChosen(const Ctx& c) {
    return c.app.theme() == Choice;
}

// Choosing the theme already in use is not filtered out here; setTheme is called again with the
// same choice.
template <SX_ThemeChoice Choice> void ChooseTheme(const Ctx& c) {
    c.app.setTheme(Choice);
}

// Zoom: the source font of every edit window, or how the active RUN window shows its drawing.
bool CanZoom(const Ctx& c) {
    // An edit window can always zoom, while a RUN window is asked whether it can at the moment.
    // The test of c.run must come first, since both views are null when no window is active.
    return c.edit || (c.run && c.run->CanZoom());
}

// The direction is a template argument of Zoom, which gives the three zoom rows a function each.
enum class ZoomStep { In, Out, Reset };

template <ZoomStep Step> void Zoom(const Ctx& c) {
    // In and Out start from the current font size and pass +1 or -1 to ZoomedFontPoints, which
    // works out the next size. Reset ignores the current size and takes the constant
    // kSourceFontPoints.
    if (c.edit) {
        // The source font is one for every edit window.
        c.app.setSourceFontPoints(
            Step == ZoomStep::Reset
                ? SX_App::kSourceFontPoints
                : SX_EditView::ZoomedFontPoints(c.app.sourceFontPoints(), Step == ZoomStep::In ? 1 : -1));
        // The edit window has been dealt with; what follows is only for a RUN window.
        return;
    }
    // With no window active there is nothing to zoom.
    if (!c.run) return;
    // Step is fixed for each instantiation, so each of the three functions makes just one of these
    // calls. The view keeps its own zoom, so other RUN windows are not touched from here.
    if (Step == ZoomStep::In)
        c.run->ZoomIn();
    else if (Step == ZoomStep::Out)
        c.run->ZoomOut();
    else
        c.run->ZoomReset();
}

// A RUN window whose program runs keeps its place.
bool CanArrange(const Ctx& c) {
    // Without an active RUN window c.run is null and the test passes. It is false only when the
    // active window is a RUN window with its run in progress. Cascade, Tile and Arrange Icons
    // share it.
    return !(c.run && c.run->RunInProgress());
}

// Serves Cascade and Tile, which the main frame carries out. Arrange Icons moves its windows in
// its own row below.
template <SX_MainFrame::Arrangement How> void Arrange(const Ctx& c) {
    c.frame.ArrangeWindows(How);
}

// A toolbar is looked up by the id of the command that shows and hides it. The pointer is used
// unchecked, so Bar must be an id for which the main frame has a toolbar. In Qt a widget counts as
// visible only when its parents are too, so the answer is also false while the main window is
// hidden.
template <SX_Command Bar> bool ToolBarShown(const Ctx& c) {
    return c.frame.toolBar(Bar)->isVisible();
}

// Turns round what the toolbar reports now and keeps no flag of its own, so it stays right when
// the bar was shown or hidden in some other way.
template <SX_Command Bar> void ToggleToolBar(const Ctx& c) {
    QToolBar* bar = c.frame.toolBar(Bar);
    // The same question the check mark asks, so the command and the mark cannot disagree.
    bar->setVisible(!bar->isVisible());
}

// The language of the interface, by its index in Languages().
template <int Index> bool LanguageChosen(const Ctx& c) {
    // The application holds the choice as a language code, so the codes are compared, not the
    // positions. Index is not checked against the table: the rows below use 0 for the system's
    // language and 1 to 6 for the named ones, and they must stay in step with the order of
    // Languages(), or a row would check and choose another language than it shows.
    return c.app.languageChoice() == QString::fromLatin1(Languages()[Index].code);
}

// Hands over the code found at this index, the same one LanguageChosen compares with, so the row
// just chosen becomes the checked one.
template <int Index> void ChooseLanguage(const Ctx& c) {
    c.app.setLanguage(QString::fromLatin1(Languages()[Index].code));
}

// The languages' names stay as they are in every language; only the system's is translated.
constexpr const char* kLanguageTip =
    QT_TRANSLATE_NOOP("SX", "Show the menus, dialogs and messages in this language");

// Rows without an enabled test, such as New, the paces, the themes and the help commands, can be
// used at any time, even while a program runs. Keys are split at ";", so "Ctrl+=;Ctrl++" gives
// Zoom In two accelerators, Ctrl+= and Ctrl++. The named languages carry no translation mark on
// their texts, while their shared tip does.
const SX_CommandRow kRows[] = {
    {.id = SX_Command::FileNew,
     .text = QT_TRANSLATE_NOOP("SX", "&New"),
     .keys = "Ctrl+N",
     .tip = QT_TRANSLATE_NOOP("SX", "Create a new program"),
     .icon = SX_Icon::New,
     .run = [](const Ctx& c) { c.app.FileNew(); }},
    {.id = SX_Command::FileOpen,
     .text = QT_TRANSLATE_NOOP("SX", "&Open..."),
     .keys = "Ctrl+O",
     .tip = QT_TRANSLATE_NOOP("SX", "Open an existing program"),
     .icon = SX_Icon::Open,
     .enabled = NotRunning,
     .run = [](const Ctx& c) { c.app.FileOpen(); }},
    {.id = SX_Command::FileClose,
     .text = QT_TRANSLATE_NOOP("SX", "&Close"),
     .keys = "Ctrl+W",
     .tip = QT_TRANSLATE_NOOP("SX", "Close the active window"),
     .enabled =
         [](const Ctx& c) {
             // Mirrors what the child frames refuse in closeEvent: an edit window whose program
             // runs and a RUN window in progress would only beep. A run belonging to another
             // window does not matter here, and with no window there is nothing to close.
             return c.edit ? !c.edit->doc().running() : c.run ? !c.run->RunInProgress() : false;
         },
     .run =
         [](const Ctx& c) {
             // Works for either kind of window. close() goes through the frame's closeEvent, so
             // the question about unsaved changes is asked there and may still keep the window
             // open.
             if (QMdiSubWindow* frame = c.frame.mdiArea()->activeSubWindow()) frame->close();
         }},
    {.id = SX_Command::FilePrint,
     .text = QT_TRANSLATE_NOOP("SX", "&Print..."),
     .keys = "Ctrl+P",
     .tip = QT_TRANSLATE_NOOP("SX", "Print the active window"),
     .icon = SX_Icon::Print,
     .enabled = CanPrint,
     .run = Print<SX_SourcePrintCommand::Print, SX_RunPrintCommand::Print>},
    {.id = SX_Command::FilePrintPreview,
     .text = QT_TRANSLATE_NOOP("SX", "Print Pre&view"),
     .tip = QT_TRANSLATE_NOOP("SX", "Display full pages"),
     .enabled = CanPrint,
     .run = Print<SX_SourcePrintCommand::Preview, SX_RunPrintCommand::Preview>},
    // Print Setup waits for a print run, which uses the printer.
    {.id = SX_Command::FilePrintSetup,
     .text = QT_TRANSLATE_NOOP("SX", "P&rint Setup..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Change the printer and printing options"),
     .enabled = [](const Ctx& c) { return c.run ? c.drawing : !c.running; },
     .run =
         [](const Ctx& c) {
             // The dialog works on the application's own printer, so the settings accepted here
             // hold for later printing and previews.
             QPageSetupDialog dialog(&c.app.printer(), &c.frame);
             // The answer needs no check: the dialog writes accepted settings to the printer
             // itself, and after Cancel there is nothing to do.
             dialog.exec();
         }},
    {.id = SX_Command::AppExit,
     .text = QT_TRANSLATE_NOOP("SX", "E&xit"),
     .keys = "Ctrl+Q",
     .tip = QT_TRANSLATE_NOOP("SX", "Quit Scribbix"),
     .enabled = NotRunning,
     .run = [](const Ctx& c) { c.frame.close(); }},
    {.id = SX_Command::EditCopy,
     .text = QT_TRANSLATE_NOOP("SX", "&Copy"),
     .keys = "Ctrl+C;Ctrl+Ins",
     .tip = QT_TRANSLATE_NOOP("SX", "Copy the selection and put it on the Clipboard"),
     .icon = SX_Icon::Copy,
     .enabled = [](const Ctx& c) { return c.edit ? c.selection : c.drawing; },
     .run =
         [](const Ctx& c) {
             // The same choice as in the enabled test: selected text from an edit window, the
             // drawing from a RUN window. With neither active the Clipboard is left alone.
             if (c.edit) c.edit->copy();
             if (c.run) CopyDrawing(*c.run);
         }},
    {.id = SX_Command::PenTracer,
     .text = QT_TRANSLATE_NOOP("SX", "Pen &Tracer"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show every pen as an arrow while a program runs\n"
                                    "Pen Tracer: show every pen as an arrow while a program runs"),
     .icon = SX_Icon::PenTracer,
     .enabled = NotRunning,
     .checked = [](const Ctx& c) { return c.app.penTracer(); },
     .run = [](const Ctx& c) { c.app.setPenTracer(!c.app.penTracer()); }},
    {.id = SX_Command::MemoryLimit,
     .text = QT_TRANSLATE_NOOP("SX", "&Memory Limit..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Set how much memory a program's values may take"),
     .enabled = NotRunning,
     .run = [](const Ctx& c) { c.app.AskMemoryLimit(); }},
    {.id = SX_Command::PaceFull,
     .text = QT_TRANSLATE_NOOP("SX", "&Full Speed"),
     .tip = QT_TRANSLATE_NOOP("SX", "Run programs at full speed"),
     .checked = PaceChosen<RunPace::Full>,
     .run = ChoosePace<RunPace::Full>},
    {.id = SX_Command::PaceFast,
     .text = QT_TRANSLATE_NOOP("SX", "F&ast"),
     .tip = QT_TRANSLATE_NOOP("SX", "Run programs fast, showing each statement as it runs"),
     .checked = PaceChosen<RunPace::Fast>,
     .run = ChoosePace<RunPace::Fast>},
    {.id = SX_Command::PaceSlow,
     .text = QT_TRANSLATE_NOOP("SX", "Slo&w"),
     .tip = QT_TRANSLATE_NOOP("SX", "Run programs slowly, showing each statement as it runs"),
     .checked = PaceChosen<RunPace::Slow>,
     .run = ChoosePace<RunPace::Slow>},
    {.id = SX_Command::PaceStep,
     .text = QT_TRANSLATE_NOOP("SX", "Step &by Step"),
     .tip = QT_TRANSLATE_NOOP("SX", "Pause programs before every statement"),
     .checked = PaceChosen<RunPace::Step>,
     .run = ChoosePace<RunPace::Step>},
    {.id = SX_Command::Inspector,
     .text = QT_TRANSLATE_NOOP("SX", "Ins&pector"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show or hide the variables, calls and pens of the program"),
     .checked = [](const Ctx& c) { return c.frame.inspector().isVisible(); },
     .run =
         [](const Ctx& c) {
             // The inspector belongs to the main frame and is only shown or hidden here, never
             // made or deleted.
             SX_Inspector& inspector = c.frame.inspector();
             inspector.setVisible(!inspector.isVisible());
             // Asked again after the change, so the refresh happens only when the inspector has
             // just appeared. It has to show the program's present state then; when it has just
             // been hidden the work is spared.
             if (inspector.isVisible()) c.app.RefreshInspector();
         }},
    {.id = SX_Command::WindowCascade,
     .text = QT_TRANSLATE_NOOP("SX", "&Cascade"),
     .tip = QT_TRANSLATE_NOOP("SX", "Arrange windows so they overlap"),
     .enabled = CanArrange,
     .run = Arrange<SX_MainFrame::Arrangement::Cascade>},
    {.id = SX_Command::WindowTile,
     .text = QT_TRANSLATE_NOOP("SX", "T&ile"),
     .tip = QT_TRANSLATE_NOOP("SX", "Arrange windows as non-overlapping tiles"),
     .enabled = CanArrange,
     .run = Arrange<SX_MainFrame::Arrangement::Tile>},
    {.id = SX_Command::WindowArrange,
     .text = QT_TRANSLATE_NOOP("SX", "&Arrange Icons"),
     .tip = QT_TRANSLATE_NOOP("SX", "Arrange minimised windows at the bottom"),
     .enabled = CanArrange,
     .run =
         [](const Ctx& c) {
             // Minimised windows side by side along the bottom.
             QMdiArea* mdi = c.frame.mdiArea();
             // The left edge for the next minimised window. Two windows 200 pixels wide go to 0
             // and 200, and x ends at 400.
             int x = 0;
             for (QMdiSubWindow* w : mdi->subWindowList()) {
                 // Other windows are passed over without adding to x, so they neither move nor
                 // leave a gap in the row.
                 if (!w->isMinimized()) continue;
                 // Puts the window's lower edge on the bottom of the visible area: with a viewport
                 // 600 pixels high and a window of 30, its top goes to 570.
                 w->move(x, mdi->viewport()->height() - w->height());
                 // Each window's own width is added, so windows of different widths still stand
                 // edge to edge.
                 x += w->width();
             }
         }},
    {.id = SX_Command::FileEditToolBar,
     .text = QT_TRANSLATE_NOOP("SX", "&File/Edit ToolBar"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show or hide the File/Edit toolbar"),
     .checked = ToolBarShown<SX_Command::FileEditToolBar>,
     .run = ToggleToolBar<SX_Command::FileEditToolBar>},
    {.id = SX_Command::ToolsToolBar,
     .text = QT_TRANSLATE_NOOP("SX", "&Tools ToolBar"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show or hide the Tools toolbar"),
     .checked = ToolBarShown<SX_Command::ToolsToolBar>,
     .run = ToggleToolBar<SX_Command::ToolsToolBar>},
    {.id = SX_Command::GoDebugToolBar,
     .text = QT_TRANSLATE_NOOP("SX", "&Go/Debug ToolBar"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show or hide the Go/Debug toolbar"),
     .checked = ToolBarShown<SX_Command::GoDebugToolBar>,
     .run = ToggleToolBar<SX_Command::GoDebugToolBar>},
    {.id = SX_Command::StatusBar,
     .text = QT_TRANSLATE_NOOP("SX", "&Status Bar"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show or hide the status bar"),
     .checked = [](const Ctx& c) { return c.frame.statusBar()->isVisible(); },
     .run = [](const Ctx& c) { c.frame.statusBar()->setVisible(!c.frame.statusBar()->isVisible()); }},
    {.id = SX_Command::LineNumbers,
     .text = QT_TRANSLATE_NOOP("SX", "&Line Numbers"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show or hide the line numbers of the edit windows"),
     .checked = [](const Ctx&) { return SX_EditView::lineNumbersShown(); },
     .run = [](const Ctx& c) { c.app.setLineNumbersShown(!SX_EditView::lineNumbersShown()); }},
    {.id = SX_Command::ThemeSystem,
     .text = QT_TRANSLATE_NOOP("SX", "&System"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show the desktop's colours, kept readable"),
     .checked = ThemeChosen<SX_ThemeChoice::System>,
     .run = ChooseTheme<SX_ThemeChoice::System>},
    {.id = SX_Command::ThemeLight,
     .text = QT_TRANSLATE_NOOP("SX", "&Light"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show dark text on light grounds"),
     .checked = ThemeChosen<SX_ThemeChoice::Light>,
     .run = ChooseTheme<SX_ThemeChoice::Light>},
    {.id = SX_Command::ThemeDark,
     .text = QT_TRANSLATE_NOOP("SX", "&Dark"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show light text on dark grounds"),
     .checked = ThemeChosen<SX_ThemeChoice::Dark>,
     .run = ChooseTheme<SX_ThemeChoice::Dark>},
    {.id = SX_Command::ThemeHighContrast,
     .text = QT_TRANSLATE_NOOP("SX", "&High Contrast"),
     .tip = QT_TRANSLATE_NOOP("SX", "Show white and bright colours on black"),
     .checked = ThemeChosen<SX_ThemeChoice::HighContrast>,
     .run = ChooseTheme<SX_ThemeChoice::HighContrast>},
    // Without help these still answer, with the message that it is not installed.
    {.id = SX_Command::HelpContents,
     .text = QT_TRANSLATE_NOOP("SX", "&Contents"),
     .keys = "Shift+F1",
     .tip = QT_TRANSLATE_NOOP("SX", "Open the contents of the language reference"),
     .run = [](const Ctx& c) { c.frame.helpMenus().Show(HelpContentsTopic()); }},
    {.id = SX_Command::HelpOnWord,
     .text = QT_TRANSLATE_NOOP("SX", "&Help on the Word"),
     .keys = "F1",
     .tip = QT_TRANSLATE_NOOP("SX", "Open the reference page of the keyword or function at the caret"),
     .run =
         [](const Ctx& c) {
             // F1 works in every window: without a caret to look at it opens the contents, as
             // Shift+F1 does.
             if (!c.edit) {
                 c.frame.helpMenus().Show(HelpContentsTopic());
                 return;
             }
             // textCursor() returns a copy, so reading the line and column from it does not
             // disturb the selection in the window.
             const QTextCursor caret = c.edit->textCursor();
             // The caret's text block is its line, and positionInBlock its column there, counted
             // from 0. Latin-1 makes one byte of each character it can hold, so the column still
             // fits the converted text; in UTF-8 an accented letter before the caret would take
             // two bytes and shift the word. The command table tells HelpTopicAt which words the
             // language knows.
             c.frame.helpMenus().Show(HelpTopicAt(caret.block().text().toLatin1().toStdString(),
                                                  caret.positionInBlock(), TheCmdTable()));
         }},
    {.id = SX_Command::AppAbout,
     .text = QT_TRANSLATE_NOOP("SX", "&About SX..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Display program information and version"),
     .icon = SX_Icon::About,
     .run = [](const Ctx& c) { c.app.ShowStartScreen(0); }},
    {.id = SX_Command::ZoomIn,
     .text = QT_TRANSLATE_NOOP("SX", "Zoom &In"),
     .keys = "Ctrl+=;Ctrl++",
     .tip = QT_TRANSLATE_NOOP("SX", "Show the program or the drawing larger"),
     .enabled = CanZoom,
     .run = Zoom<ZoomStep::In>},
    {.id = SX_Command::ZoomOut,
     .text = QT_TRANSLATE_NOOP("SX", "Zoom &Out"),
     .keys = "Ctrl+-",
     .tip = QT_TRANSLATE_NOOP("SX", "Show the program or the drawing smaller"),
     .enabled = CanZoom,
     .run = Zoom<ZoomStep::Out>},
    {.id = SX_Command::ZoomReset,
     .text = QT_TRANSLATE_NOOP("SX", "&Actual Size"),
     .keys = "Ctrl+0",
     .tip = QT_TRANSLATE_NOOP("SX", "Show the program or the drawing at its own size"),
     .enabled = CanZoom,
     .run = Zoom<ZoomStep::Reset>},
    {.id = SX_Command::LanguageSystem,
     .text = QT_TRANSLATE_NOOP("SX", "&System"),
     .tip = QT_TRANSLATE_NOOP("SX", "Follow the language of the system"),
     .checked = LanguageChosen<0>,
     .run = ChooseLanguage<0>},
    {.id = SX_Command::LanguageEnglish,
     .text = "&English",
     .tip = kLanguageTip,
     .checked = LanguageChosen<1>,
     .run = ChooseLanguage<1>},
    {.id = SX_Command::LanguageGerman,
     .text = "&Deutsch",
     .tip = kLanguageTip,
     .checked = LanguageChosen<2>,
     .run = ChooseLanguage<2>},
    {.id = SX_Command::LanguageFrench,
     .text = "&Fran\u00e7ais",
     .tip = kLanguageTip,
     .checked = LanguageChosen<3>,
     .run = ChooseLanguage<3>},
    {.id = SX_Command::LanguageSpanish,
     .text = "Espa\u00f1o&l",
     .tip = kLanguageTip,
     .checked = LanguageChosen<4>,
     .run = ChooseLanguage<4>},
    {.id = SX_Command::LanguageDutch,
     .text = "&Nederlands",
     .tip = kLanguageTip,
     .checked = LanguageChosen<5>,
     .run = ChooseLanguage<5>},
    {.id = SX_Command::LanguagePortuguese,
     .text = "&Portugu\u00eas (Brasil)",
     .tip = kLanguageTip,
     .checked = LanguageChosen<6>,
     .run = ChooseLanguage<6>},
    {.id = SX_Command::InterfaceSize,
     .text = QT_TRANSLATE_NOOP("SX", "Interface Si&ze..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Make menus, toolbars, docks, dialogs and help larger, for a projector"),
     .run =
         [](const Ctx& c) {
             // A result of 0 means no new size and leaves the interface as it is; any other value
             // is the percentage to set. The present size is passed in so that the dialog can
             // start from it.
             if (const int percent = AskInterfaceSize(&c.frame, c.app.interfaceSize()))
                 c.app.setInterfaceSize(percent);
         }},
};

} // namespace

// Gives out the array above without copying it. It exists for the whole run of the program, so the
// span and pointers to its rows stay valid.
std::span<const SX_CommandRow> FrameCommands() {
    return kRows;
}
