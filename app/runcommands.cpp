// The commands a RUN window owns: Go (Rerun), its printing and export, fitting the drawing,
// the Debug commands of a run, and the drawing history of the last run.

#include "app/application.h"
#include "app/commandrow.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "runhost/runanimation.h"
#include "runhost/rundescribe.h"
#include "runhost/runexport.h"
#include "runhost/runink.h"
#include "runhost/runprint.h"
#include "runhost/runview.h"

#include <QMdiSubWindow>
#include <QTextBlock>

namespace {

using Ctx = SX_CommandContext;

// Shared as the enabled test of the print and export rows. It reads only the context's flag and
// not c.run, so the functions those rows run test the pointer for themselves.
bool Drawing(const Ctx& c) {
    return c.drawing;
}

// The command is a template argument, not a captured value, so each instance is a plain function
// taking just the context and can stand in a row like the other functions. Without a run it does
// nothing.
template <SX_RunPrintCommand Command> void Print(const Ctx& c) {
    if (c.run) PrintRunWindow(*c.run, c.app.printer(), Command);
}

// Enables the step commands and Continue, and also decides which way a press of Pause goes. With
// no debug target the first test already gives false.
bool CanGoOn(const Ctx& c) {
    return c.debug && c.debug->CanContinue();
}

// The command is a member of the run view the Debug commands go to.
template <void (SX_RunView::*Command)()> void OnDebugTarget(const Ctx& c) {
    // The parentheses around c.debug->*Command are needed: a call binds tighter than ->*, so
    // without them the line would not compile.
    if (c.debug) (c.debug->*Command)();
}

// The run whose drawing history the commands show: the active RUN window's, or the active
// edit window's last run.
SX_RunView* InkedRun(const Ctx& c) {
    // The conditionals group to the right, so a run in the context wins even when an edit window
    // is there too. The result is null when there is neither, or when the edit window has no run
    // view, so callers must test it.
    return c.run ? c.run : c.edit ? c.edit->runView() : nullptr;
}

// The null test has to come first, as the other two go through the pointer. A run still in
// progress counts as not ready. A pass does not tell whether the run came from c.run or c.edit, so
// rows that need one of them in particular test for it as well.
bool InkReady(const Ctx& c) {
    SX_RunView* inked = InkedRun(c);
    return inked && !inked->RunInProgress() && inked->ink().ready();
}

// Brings the window showing [view] to the front.
void RaiseRunFrame(QWidget* view) {
    // The walk starts at the view itself and stops at the nearest enclosing subwindow. If there is
    // none, it ends at the null parent and nothing happens. raise() changes only the stacking
    // order and does not activate the window.
    for (QWidget* w = view; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w)) return frame->raise();
}

// The designated initialisers must follow the order in which the row type declares its fields;
// fields left out keep their defaults. QT_TRANSLATE_NOOP only marks a text for translation and
// leaves the literal as it is, so the later lookup has to use the same "SX" context.
const SX_CommandRow kRows[] = {
    // It runs what was compiled at the edit window's last Go, not the text edited since: its
    // tip says so wherever it is pointed at.
    {.id = SX_Command::Rerun,
     .text = QT_TRANSLATE_NOOP("SX", "&Go (Rerun)"),
     .keys = "Ctrl+G",
     .tip = QT_TRANSLATE_NOOP("SX", "Run the same program again\nRun the same program again"),
     .enabled = [](const Ctx& c) { return c.run && c.run->CanRerun(); },
     .run =
         [](const Ctx& c) {
             if (c.run) c.run->Rerun();
         }},
    {.id = SX_Command::ExtendedPrint,
     .text = QT_TRANSLATE_NOOP("SX", "&Extended Print..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Print the RUN window at a chosen scale"),
     .enabled = Drawing,
     .run = Print<SX_RunPrintCommand::ExtendedPrint>},
    {.id = SX_Command::ExtendedPrintPreview,
     .text = QT_TRANSLATE_NOOP("SX", "Extended Print Previe&w..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Preview the extended print"),
     .enabled = Drawing,
     .run = Print<SX_RunPrintCommand::ExtendedPreview>},
    {.id = SX_Command::ExportDrawing,
     .text = QT_TRANSLATE_NOOP("SX", "Export &Drawing..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Save the drawing as a PNG, SVG or PDF file"),
     .enabled = Drawing,
     .run =
         [](const Ctx& c) {
             if (c.run) ExportDrawing(*c.run);
         }},
    {.id = SX_Command::ExportAnimation,
     .text = QT_TRANSLATE_NOOP("SX", "Export &Animation..."),
     .tip = QT_TRANSLATE_NOOP(
         "SX", "Run the program again and save what the window shows as an animated GIF or WebP"),
     .enabled = Drawing,
     .run =
         [](const Ctx& c) {
             if (c.run) ExportAnimation(*c.run);
         }},
    {.id = SX_Command::ZoomFit,
     .text = QT_TRANSLATE_NOOP("SX", "&Fit to Window"),
     .tip = QT_TRANSLATE_NOOP("SX", "Scale the drawing to the RUN window"),
     .enabled = [](const Ctx& c) { return c.run && c.run->CanZoom(); },
     .checked = [](const Ctx& c) { return c.run && c.run->fitToWindow(); },
     .run =
         [](const Ctx& c) {
             // The new state is the opposite of what the view reports, which is also what the
             // check mark reads, so no second copy of the setting has to be kept in step.
             if (c.run) c.run->setFitToWindow(!c.run->fitToWindow());
         }},
    // Pause stays pressed while the program waits; pressed again, it lets the program go on.
    {.id = SX_Command::Pause,
     .text = QT_TRANSLATE_NOOP("SX", "&Pause"),
     .tip = QT_TRANSLATE_NOOP("SX", "Pause the running program"),
     .icon = SX_Icon::Pause,
     .enabled = [](const Ctx& c) { return c.debug && (c.debug->CanPause() || c.paused); },
     .checked = [](const Ctx& c) { return c.paused; },
     .run =
         [](const Ctx& c) {
             // One button works both ways: if the target can continue, the press continues it,
             // otherwise it asks for a pause. This is why the enabled test also accepts c.paused;
             // with CanPause() alone, the pressed button could not be relied on to release the
             // program.
             if (CanGoOn(c))
                 c.debug->Continue();
             else if (c.debug)
                 c.debug->Pause();
         }},
    {.id = SX_Command::SingleStep,
     .text = QT_TRANSLATE_NOOP("SX", "Single &Step"),
     .keys = "Ctrl+Right",
     .tip = QT_TRANSLATE_NOOP("SX", "Run one statement; a function it calls runs through without stopping\n"
                                    "Run one statement; a function it calls runs through without stopping"),
     .icon = SX_Icon::SingleStep,
     .enabled = CanGoOn,
     .run = OnDebugTarget<&SX_RunView::SingleStep>},
    {.id = SX_Command::StepInto,
     .text = QT_TRANSLATE_NOOP("SX", "Step &Into"),
     .tip = QT_TRANSLATE_NOOP("SX", "Run one statement, stopping at the start of a function it calls\n"
                                    "Run one statement, stopping at the start of a function it calls"),
     .icon = SX_Icon::StepInto,
     .enabled = CanGoOn,
     .run = OnDebugTarget<&SX_RunView::StepInto>},
    {.id = SX_Command::StepOut,
     .text = QT_TRANSLATE_NOOP("SX", "Step &Out"),
     .tip = QT_TRANSLATE_NOOP("SX", "Run until the function the program is paused in returns, then stop\n"
                                    "Run until the function the program is paused in returns, then stop"),
     .icon = SX_Icon::StepOut,
     .enabled = CanGoOn,
     .run = OnDebugTarget<&SX_RunView::StepOut>},
    {.id = SX_Command::Continue,
     .text = QT_TRANSLATE_NOOP("SX", "&Continue"),
     .tip = QT_TRANSLATE_NOOP("SX", "Continue the paused program"),
     .icon = SX_Icon::Continue,
     .enabled = CanGoOn,
     .run = OnDebugTarget<&SX_RunView::Continue>},
    {.id = SX_Command::Stop,
     .text = QT_TRANSLATE_NOOP("SX", "S&top"),
     .keys = "Ctrl+Pause",
     .tip = QT_TRANSLATE_NOOP("SX", "Stop the running program"),
     .icon = SX_Icon::Stop,
     .enabled = [](const Ctx& c) { return c.debug && c.debug->RunInProgress(); },
     .run = OnDebugTarget<&SX_RunView::Stop>},
    {.id = SX_Command::ShowWhatLineDrew,
     .text = QT_TRANSLATE_NOOP("SX", "Show &What This Line Drew"),
     .keys = "Ctrl+Shift+D",
     .tip =
         QT_TRANSLATE_NOOP("SX", "Outline in the RUN window what the caret's statement drew in the last run"),
     .enabled = [](const Ctx& c) { return c.edit && InkReady(c); },
     .run =
         [](const Ctx& c) {
             // Takes the edit window's own run rather than InkedRun(), which would prefer c.run:
             // the offsets below are measured in this editor's document.
             SX_RunView* run = c.edit ? c.edit->runView() : nullptr;
             if (!run) return;
             const QTextBlock line = c.edit->textCursor().block();
             const SX_Doc& doc = c.edit->doc();
             RaiseRunFrame(run);
             // A block's length counts its closing separator, so 1 is taken off. A line at
             // position 40 with length 13 holds 12 characters and gives the ends 40 and 52; an
             // empty line has length 1 and gives two equal ends. The caret's column plays no part.
             run->ink().ShowDrawnBy(doc.sourceName().toStdString(), doc.OffsetFromPosition(line.position()),
                                    doc.OffsetFromPosition(line.position() + line.length() - 1));
         }},
    {.id = SX_Command::DrawingTimeline,
     .text = QT_TRANSLATE_NOOP("SX", "Drawing &Timeline"),
     .tip = QT_TRANSLATE_NOOP("SX", "Play the last run's drawing back step by step"),
     .enabled = InkReady,
     .checked =
         [](const Ctx& c) {
             // The mark can be asked for when there is no run to show, hence the null test before
             // the ink is reached.
             SX_RunView* inked = InkedRun(c);
             return inked && inked->ink().timelineShown();
         },
     .run =
         [](const Ctx& c) {
             SX_RunView* run = InkedRun(c);
             if (!run) return;
             // The command also works from an edit window, whose run may lie behind other windows.
             // The frame is raised whether the timeline is about to be shown or hidden.
             RaiseRunFrame(run);
             run->ink().setTimelineShown(!run->ink().timelineShown());
         }},
    {.id = SX_Command::WhichStatement,
     .text = QT_TRANSLATE_NOOP("SX", "W&hich Statement Drew This?"),
     .tip = QT_TRANSLATE_NOOP(
         "SX", "Click the drawing to find the statement that drew it (or Ctrl+click at any time)"),
     .enabled = [](const Ctx& c) { return c.run && InkReady(c); },
     .checked = [](const Ctx& c) { return c.run && c.run->ink().whichMode(); },
     .run =
         [](const Ctx& c) {
             // Acts on c.run alone. InkReady() would also accept an edit window's last run, so the
             // enabled test asks for c.run separately.
             if (c.run) c.run->ink().setWhichMode(!c.run->ink().whichMode());
         }},
    {.id = SX_Command::DescribeDrawing,
     .text = QT_TRANSLATE_NOOP("SX", "Des&cribe Drawing..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Say in words what the last run drew"),
     .enabled = [](const Ctx& c) { return c.run && InkReady(c); },
     .run =
         [](const Ctx& c) {
             if (c.run) ShowDrawingDescription(*c.run);
         }},
};

} // namespace

// The span refers to the static table without copying it, so it stays valid while the program
// runs. Its length comes from the array type: a new row needs no change here.
std::span<const SX_CommandRow> RunCommands() {
    return kRows;
}
