#pragma once
// Helpers for tests of the whole environment: an application started on the offscreen
// platform, new programs in it, and its RUN window.

#include "app/application.h"
#include "app/childframes.h"
#include "app/mainframe.h"
#include "editor/doc.h"
#include "editor/editview.h"
#include "editor/test_support.h"
#include "runhost/errdialog.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <string_view>

inline constexpr int kRunTimeoutMs = 10000;

// An application started with [arguments], its modal boxes answered and kept.
struct Started {
    explicit Started(QStringList arguments = {}) {
        arguments.prepend(QStringLiteral("--no-splash"));
        messages = AnswerModals([&] { ok = app.InitInstance(ParseStartOptions(arguments)); });
    }
    ~Started() { app.ExitInstance(); }
    SX_MainFrame& frame() { return *app.mainFrame(); }
    SX_EditView& view() { return *frame().activeEditView(); }

    SX_App app;
    bool ok = false;
    QStringList messages;
};

// A new document holding [text], active.
inline SX_ChildFrameEdit* NewProgram(SX_App& app, std::string_view text) {
    SX_ChildFrameEdit* frame = app.FileNew();
    frame->doc().SetText(text);
    return frame;
}

inline SX_ChildFrameRun* RunFrame(SX_MainFrame& frame) {
    for (QMdiSubWindow* w : frame.mdiArea()->subWindowList())
        if (auto* run = qobject_cast<SX_ChildFrameRun*>(w)) return run;
    return nullptr;
}

// The RUN window's title names the outcome once the window has taken the finished run.
inline bool RunEnded(SX_MainFrame& frame) {
    SX_ChildFrameRun* run = RunFrame(frame);
    return run && (run->windowTitle().endsWith(QLatin1String("Ran")) ||
                   run->windowTitle().endsWith(QLatin1String("Stopped")));
}

// An application whose main window has room for a 640 x 480 drawing and an edit window.
struct Roomy : Started {
    Roomy() {
        frame().resize(1400, 1000);
        QTRY_VERIFY(frame().usableArea().width() > 1200);
    }
};

// Runs [program] in a new edit window and waits for the end; answers its RUN frame.
inline SX_ChildFrameRun* RunToEnd(Started& s, std::string_view program) {
    NewProgram(s.app, program)->view().Go();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs); }();
    return RunFrame(s.frame());
}

// What an error dialog showed.
struct Shown {
    QString title;
    QString message;
    QString place;
};

// Goes with [view] until the run has ended, handing every dialog the run opens to [onDialog]
// (message boxes get their default button).
inline void GoAnsweringModals(Started& s, SX_EditView& view, const std::function<void(QDialog&)>& onDialog) {
    AnswerModals(
        [&] {
            view.Go();
            QTRY_VERIFY_WITH_TIMEOUT(RunEnded(s.frame()), kRunTimeoutMs);
        },
        QMessageBox::NoButton, onDialog);
}

// Goes with [view] until the run has ended, pressing [button] of the error dialog (1 highlight,
// 2 OK); answers what the dialog showed.
inline Shown RunWithErrorDialog(Started& s, SX_EditView& view, int button) {
    Shown shown;
    GoAnsweringModals(s, view, [&](QDialog& dialog) {
        auto* error = qobject_cast<SX_ERR_Dlg*>(&dialog);
        if (!error) return;
        shown.title = error->windowTitle();
        shown.message = error->findChild<QLabel*>(QStringLiteral("message"))->text();
        if (auto* place = error->findChild<QLabel*>(QStringLiteral("place"))) shown.place = place->text();
        (button == SX_ERR_Dlg::kHighlight ? error->highlightButton() : error->okButton())->click();
    });
    return shown;
}
