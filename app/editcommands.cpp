// The commands an edit window owns: saving, the Edit menu, Go and Evaluate, and the Tools menu.

#include "app/application.h"
#include "app/childframes.h"
#include "app/commandrow.h"
#include "app/mainframe.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/evaldialog.h"
#include "editor/mediacommands.h"
#include "editor/toolpickers.h"
#include "platform/desktop/language.h"
#include "runhost/runthread.h"

#include <QFileDialog>
#include <QTextDocument>

namespace {

using Ctx = SX_CommandContext;

// Asks only for an active edit window, whatever state its text is in. Save As, Select All, Find
// and Find Next use it because they leave the text as it is, so they stay enabled while the text
// may not be changed.
bool HasEditWindow(const Ctx& c) {
    return c.edit != nullptr;
}

// Passes on the flag worked out when the context was made. Rows that test it count on it being
// true only with an active edit window, since several go on to use c.edit in the same expression.
bool Editable(const Ctx& c) {
    return c.editable;
}

// SaveDocument works on the frame, not the view, so the active edit frame is fetched from the main
// frame; with none active nothing happens. The result is dropped here, because a save that fails
// or is cancelled has nothing further to hold back, unlike in the frame's closeEvent, which then
// keeps the window open.
void Save(const Ctx& c, bool askForName) {
    if (SX_ChildFrameEdit* frame = c.frame.activeEditFrame()) c.app.SaveDocument(*frame, askForName);
}

// The order matters: c.editable stands for a c.edit that is not null, and the view is used right
// after it. Paste and Paste Special share this test and also run the same Paste.
bool CanPaste(const Ctx& c) {
    return c.editable && c.edit->canPaste();
}

// The command is a member of the active edit view.
template <void (SX_EditView::*Command)()> void OnEditView(const Ctx& c) {
    // The member pointer is a template argument, so each use becomes a plain function that fits
    // the row's run pointer. The check is needed because the context is taken afresh when a
    // command is chosen, and calling through a null view would be undefined.
    if (c.edit) (c.edit->*Command)();
}

// The counterpart of OnEditView for free functions that take the view, such as the font and colour
// pickers.
template <void (*Pick)(SX_EditView&)> void PickInto(const Ctx& c) {
    if (c.edit) Pick(*c.edit);
}

// The initializers must keep the order of the fields in SX_CommandRow, and a field left out takes
// its default: no keys, no image, always enabled, no check mark. The lambdas may capture nothing,
// or they would not convert to the row's function pointers; all they know comes from the context.
// QT_TRANSLATE_NOOP only marks a text for translation, so the array holds the untranslated words.
// In a text "&" marks the access key and "&&" shows one ampersand.
const SX_CommandRow kRows[] = {
    {.id = SX_Command::FileSave,
     .text = QT_TRANSLATE_NOOP("SX", "&Save"),
     .keys = "Ctrl+S",
     .tip = QT_TRANSLATE_NOOP("SX", "Save the active program"),
     .icon = SX_Icon::Save,
     .enabled = [](const Ctx& c) { return c.edit && !c.edit->doc().readOnly(); },
     .run = [](const Ctx& c) { Save(c, false); }},
    {.id = SX_Command::FileSaveAs,
     .text = QT_TRANSLATE_NOOP("SX", "Save &As..."),
     .keys = "Ctrl+Shift+S",
     .tip = QT_TRANSLATE_NOOP("SX", "Save the active program with a new name"),
     .enabled = HasEditWindow,
     .run = [](const Ctx& c) { Save(c, true); }},
    {.id = SX_Command::EditUndo,
     .text = QT_TRANSLATE_NOOP("SX", "&Undo"),
     .keys = "Ctrl+Z;Alt+Backspace",
     .tip = QT_TRANSLATE_NOOP("SX", "Undo the last action"),
     .icon = SX_Icon::Undo,
     .enabled = [](const Ctx& c) { return c.editable && c.edit->document()->isUndoAvailable(); },
     .run = OnEditView<&SX_EditView::Undo>},
    {.id = SX_Command::EditRedo,
     .text = QT_TRANSLATE_NOOP("SX", "&Redo"),
     .keys = "Ctrl+Y;Ctrl+Shift+Z",
     .tip = QT_TRANSLATE_NOOP("SX", "Redo the last action undone"),
     .icon = SX_Icon::Redo,
     .enabled = [](const Ctx& c) { return c.editable && c.edit->document()->isRedoAvailable(); },
     .run = OnEditView<&SX_EditView::Redo>},
    {.id = SX_Command::EditCut,
     .text = QT_TRANSLATE_NOOP("SX", "Cu&t"),
     .keys = "Ctrl+X;Shift+Del",
     .tip = QT_TRANSLATE_NOOP("SX", "Cut the selection and put it on the Clipboard"),
     .icon = SX_Icon::Cut,
     .enabled = [](const Ctx& c) { return c.editable && c.selection; },
     .run = OnEditView<&SX_EditView::Cut>},
    {.id = SX_Command::EditPaste,
     .text = QT_TRANSLATE_NOOP("SX", "&Paste"),
     .keys = "Ctrl+V;Shift+Ins",
     .tip = QT_TRANSLATE_NOOP("SX", "Insert the Clipboard contents"),
     .icon = SX_Icon::Paste,
     .enabled = CanPaste,
     .run = OnEditView<&SX_EditView::Paste>},
    {.id = SX_Command::EditPasteSpecial,
     .text = QT_TRANSLATE_NOOP("SX", "Paste &Special..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Insert the Clipboard contents as text"),
     .enabled = CanPaste,
     .run = OnEditView<&SX_EditView::Paste>},
    {.id = SX_Command::EditSelectAll,
     .text = QT_TRANSLATE_NOOP("SX", "Select &All"),
     .keys = "Ctrl+A",
     .tip = QT_TRANSLATE_NOOP("SX", "Select the entire program"),
     .enabled = HasEditWindow,
     .run =
         [](const Ctx& c) {
             // The enabled test was asked at the last update, so the view is checked again before
             // it is used.
             if (c.edit) c.edit->selectAll();
         }},
    {.id = SX_Command::EditFind,
     .text = QT_TRANSLATE_NOOP("SX", "&Find..."),
     .keys = "Ctrl+F",
     .tip = QT_TRANSLATE_NOOP("SX", "Find the specified text"),
     .enabled = HasEditWindow,
     .run = [](const Ctx& c) { c.frame.ShowFindDialog(SX_FindDialog::Mode::Find); }},
    {.id = SX_Command::EditFindNext,
     .text = QT_TRANSLATE_NOOP("SX", "Find &Next"),
     .keys = "F3",
     .tip = QT_TRANSLATE_NOOP("SX", "Find the next occurrence"),
     .enabled = HasEditWindow,
     .run =
         [](const Ctx& c) {
             // Without an edit window neither branch may run: there is nothing to search, and the
             // dialog would have no text to work on.
             if (!c.edit) return;
             // F3 before any search has no text to look for, so it opens the Find dialog instead.
             // Later it repeats the last search, with whatever settings were kept along with its
             // text.
             if (c.frame.lastSearch().what.isEmpty())
                 c.frame.ShowFindDialog(SX_FindDialog::Mode::Find);
             else
                 c.edit->FindNext(c.frame.lastSearch());
         }},
    {.id = SX_Command::EditReplace,
     .text = QT_TRANSLATE_NOOP("SX", "R&eplace..."),
     .keys = "Ctrl+H",
     .tip = QT_TRANSLATE_NOOP("SX", "Replace specific text with different text"),
     .enabled = Editable,
     .run =
         [](const Ctx& c) {
             // The menu item follows the refusals; the accelerator is checked here.
             if (c.edit && c.edit->CanEdit(SX_Report::Show))
                 c.frame.ShowFindDialog(SX_FindDialog::Mode::Replace);
         }},
    {.id = SX_Command::Go,
     .text = QT_TRANSLATE_NOOP("SX", "&Go"),
     .keys = "Ctrl+G",
     .tip = QT_TRANSLATE_NOOP("SX", "Run the program"),
     .icon = SX_Icon::Go,
     .enabled = [](const Ctx& c) { return c.edit && !c.running; },
     .run = OnEditView<&SX_EditView::Go>},
    {.id = SX_Command::CheckAgainstTarget,
     .text = QT_TRANSLATE_NOOP("SX", "&Check Against Target..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Run the program and compare its drawing with a target file"),
     .enabled = [](const Ctx& c) { return c.edit && !c.running; },
     .run =
         [](const Ctx& c) {
             // Checked before the file dialog opens, so that nobody is asked for a target that no
             // program could be compared with.
             if (!c.edit) return;
             // The filter is translated as one string; ";;" separates its two entries and has to
             // survive in every translation.
             const QString path = QFileDialog::getOpenFileName(
                 &c.frame, QString(), QString(),
                 UiText(QT_TRANSLATE_NOOP("SX", "Targets (*.target);;All files (*)")));
             // A cancelled dialog returns an empty path, and then the program is not run.
             if (!path.isEmpty()) c.edit->CheckAgainstTarget(path);
         }},
    {.id = SX_Command::Evaluate,
     .text = QT_TRANSLATE_NOOP("SX", "&Evaluate..."),
     .keys = "Ctrl+E",
     .tip = QT_TRANSLATE_NOOP("SX", "Evaluate an expression"),
     .icon = SX_Icon::Evaluate,
     // A paused program can be inspected; a running one cannot.
     .enabled = [](const Ctx& c) { return c.edit && (!c.running || c.app.runThread().pausedRun()); },
     .run =
         [](const Ctx& c) {
             // The evaluator gets the run thread as well as the view. It is the same object the
             // enabled test asks for a paused run, so an expression can be evaluated both with no
             // program running and during a pause.
             if (c.edit) OpenExpressionEvaluator(*c.edit, c.app.runThread());
         }},
    {.id = SX_Command::Beautify,
     .text = QT_TRANSLATE_NOOP("SX", "&Beautify"),
     .keys = "Ctrl+B",
     .tip = QT_TRANSLATE_NOOP("SX", "Spell the keywords as the language does"),
     .icon = SX_Icon::Beautify,
     .enabled = Editable,
     .run = OnEditView<&SX_EditView::Beautify>},
    {.id = SX_Command::IndentRight,
     .text = QT_TRANSLATE_NOOP("SX", "Indent &Right"),
     .keys = "Ctrl+]",
     .tip = QT_TRANSLATE_NOOP("SX", "Indent the selected lines one more tab"),
     .icon = SX_Icon::IndentRight,
     .enabled = Editable,
     .run = OnEditView<&SX_EditView::IndentRight>},
    {.id = SX_Command::IndentLeft,
     .text = QT_TRANSLATE_NOOP("SX", "Indent &Left"),
     .keys = "Ctrl+[",
     .tip = QT_TRANSLATE_NOOP("SX", "Indent the selected lines one tab less"),
     .icon = SX_Icon::IndentLeft,
     .enabled = Editable,
     .run = OnEditView<&SX_EditView::IndentLeft>},
    {.id = SX_Command::CommentUncomment,
     .text = QT_TRANSLATE_NOOP("SX", "&Comment/Uncomment"),
     .keys = "Ctrl+U",
     .tip = QT_TRANSLATE_NOOP("SX", "Comment or uncomment the selected lines"),
     .icon = SX_Icon::Comment,
     .enabled = Editable,
     .run = OnEditView<&SX_EditView::CommentUncomment>},
    {.id = SX_Command::PenFont,
     .text = QT_TRANSLATE_NOOP("SX", "Select the Pen's &Font..."),
     .tip =
         QT_TRANSLATE_NOOP("SX", "Type a PEN command with font selection arguments\nSelect the pen's font"),
     .icon = SX_Icon::PenFont,
     .enabled = Editable,
     .run = PickInto<ChoosePenFont>},
    {.id = SX_Command::Color,
     .text = QT_TRANSLATE_NOOP("SX", "Select a C&olor..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Type a selected color as R, G, B numbers\nSelect color R,G,B"),
     .icon = SX_Icon::Color,
     .enabled = Editable,
     .run = PickInto<ChooseColor>},
    // The picture store changes on the run thread, which is busy while a program runs or pauses.
    {.id = SX_Command::ImportPicture,
     .text = QT_TRANSLATE_NOOP("SX", "Import a &Picture..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Import a picture from a .BMP file"),
     .enabled = Editable,
     .run = [](const Ctx& c) { c.app.mediaCommands().ChoosePicture(); }},
    {.id = SX_Command::ImportSound,
     .text = QT_TRANSLATE_NOOP("SX", "Import a &Sound..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Import a sound from a .WAV file"),
     .enabled = Editable,
     .run = [](const Ctx& c) { c.app.mediaCommands().ImportSound(); }},
    {.id = SX_Command::SoundsPictures,
     .text = QT_TRANSLATE_NOOP("SX", "Sou&nds && Pictures..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Look at the sounds and pictures"),
     .icon = SX_Icon::SoundsPictures,
     .enabled = [](const Ctx& c) { return c.editable && c.app.mediaCommands().HasPicturesOrSounds(); },
     .run =
         [](const Ctx& c) {
             // Checked before the dialog opens, since the text it may return goes into this view.
             if (!c.edit) return;
             // An empty optional means there is nothing to insert and leaves the program
             // untouched; otherwise the returned text is put in by InsertToolText.
             if (const std::optional<QString> text = c.app.mediaCommands().SoundsPictures())
                 c.edit->InsertToolText(*text);
         }},
    {.id = SX_Command::RemoveUnusedMedia,
     .text = QT_TRANSLATE_NOOP("SX", "Remove &Unused Pictures and Sounds..."),
     .tip = QT_TRANSLATE_NOOP("SX", "Delete the pictures and sounds no open program names"),
     .enabled = [](const Ctx& c) { return c.editable && c.app.mediaCommands().HasPicturesOrSounds(); },
     .run =
         [](const Ctx& c) {
             // The texts of all edit windows are gathered, not just the active one's: a picture
             // named only in a window further back must still count as used. Programs that are not
             // open are not looked at, as the tip says.
             std::vector<std::string> texts;
             for (SX_ChildFrameEdit* frame : c.frame.editFrames())
                 texts.push_back(frame->doc().Text());
             // The vector holds its own copies of the texts, so they stay valid for the whole
             // call.
             c.app.mediaCommands().RemoveUnused(texts);
         }},
    {.id = SX_Command::InsertPi,
     .text = QT_TRANSLATE_NOOP("SX", "Insert Pi"),
     .keys = "Ctrl+Shift+P",
     .tip = QT_TRANSLATE_NOOP("SX", "Insert the Greek letter \"Pi\" into the text"),
     .enabled = Editable,
     .run = OnEditView<&SX_EditView::InsertPi>},
};

} // namespace

// The span points straight at the array, which lives as long as the program, so callers may keep
// the span and pointers to its rows. The array itself is local to this file, and a row added to it
// is handed out without a count to adjust.
std::span<const SX_CommandRow> EditCommands() {
    return kRows;
}
