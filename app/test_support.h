#pragma once
// Helpers for tests of the whole environment: an application started on the offscreen
// platform, new programs in it, and its RUN window.

#include "app/application.h"
#include "app/childframes.h"
#include "app/mainframe.h"
#include "editor/doc.h"
#include "editor/test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
