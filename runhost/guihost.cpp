// The RUN window's run host: the run thread's requests carried out on the user-interface thread.

#include "runhost/guihost.h"
#include "platform/desktop/language.h"

#include "lang/program.h"
#include "platform/desktop/postqueue.h"
#include "platform/desktop/soundplayer.h"
#include "platform/desktop/textcodec.h"
#include "platform/desktop/threadcall.h"
#include "runhost/askdialog.h"
#include "runhost/errdialog.h"
#include "runhost/messagebox.h"
#include "runhost/rundoc.h"
#include "runhost/runthread.h"
#include "runhost/runview.h"
#include "runhost/runwindowhost.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>

SX_GuiRunHost::SX_GuiRunHost(SX_RunView& view, SX_RunWindowHost& host, SX_SoundPlayer* player)
    : m_view(&view), m_host(host), m_player(player) {
    // Made here, on the user-interface thread, so that thread has seen the queue before the run
    // thread first posts to it.
    ApplicationQueue();
}

template <typename Work> void SX_GuiRunHost::RunOnGuiThread(Work&& work) {
    CallAndWait(ApplicationQueue(), std::forward<Work>(work));
}

template <typename Work> void SX_GuiRunHost::Queue(Work&& work) {
    ApplicationQueue().Post(std::forward<Work>(work));
}

int SX_GuiRunHost::ExecDialog(QDialog& dialog) {
    m_dialog = &dialog;
    const int result = dialog.exec();
    m_dialog = nullptr;
    return result;
}

void SX_GuiRunHost::CloseDialogs() {
    Queue([this, view = m_view] {
        if (view && m_dialog) m_dialog->reject();
    });
}

std::string SX_GuiRunHost::MainSourceName() const {
    const SX_Program* program = m_view ? m_view->doc().program() : nullptr;
    return program && program->sourceName ? *program->sourceName : std::string();
}

void SX_GuiRunHost::ShowCompileError(const std::string& message, const SX_SourceRange& where) {
    RunOnGuiThread([&] {
        ShowCompileErrorBox(TextToQString(message), {ErrorPlaceText(where, MainSourceName())});
        if (m_view) m_host.ReturnFocus(*m_view);
    });
    if (where.sourceName.empty()) return;
    Queue([host = &m_host, view = m_view, where] {
        if (view) host->ShowSourceLocation(where);
    });
}

void SX_GuiRunHost::ShowRunError(RunErrorKind kind, const std::string& message, const SX_SourceRange& where) {
    if (kind == RunErrorKind::Stopped) return;
    int result = SX_ERR_Dlg::kOk;
    RunOnGuiThread([&] {
        // A dialog without a parent: it belongs to the run, not to a window.
        SX_ERR_Dlg dialog(kind == RunErrorKind::RunTime ? 0 : 1, TextToQString(message),
                          ErrorPlaceText(where, MainSourceName()));
        result = ExecDialog(dialog);
        // Nothing else takes the keyboard back when a window without a parent closes.
        if (m_view) m_host.ReturnFocus(*m_view);
    });
    // Selected once the RUN window has taken the finished run.
    if (result == SX_ERR_Dlg::kHighlight && !where.sourceName.empty())
        m_host.runThread().RecordHighlight(where);
}

void SX_GuiRunHost::ShowSource(const SX_SourceRange& where) {
    if (where.sourceName.empty()) return;
    Queue([host = &m_host, view = m_view, where] {
        if (view) host->ShowRunLocation(where);
    });
}

void SX_GuiRunHost::ShowRunningStatement(const SX_SourceRange& where) {
    if (where.sourceName.empty()) return;
    Queue([host = &m_host, view = m_view, where] {
        if (view && view->RunInProgress()) host->ShowRunningStatement(where);
    });
}

// A queued closure may run after the window and the application that hosted it are gone (they
// can close while the run thread is still posting); the view goes with them, so every closure
// that calls the host looks for its view first.
void SX_GuiRunHost::OnPaused(SX_Event&) {
    Queue([host = &m_host, view = m_view] {
        if (view) host->RunStateChanged();
    });
}

void SX_GuiRunHost::OnResumed() {
    Queue([host = &m_host, view = m_view] {
        if (view) host->RunStateChanged();
    });
}

void SX_GuiRunHost::RequestRepaint() {
    // The finished run asks every few milliseconds; one queued look at a time is enough.
    if (m_repaintQueued.exchange(true)) return;
    Queue([this, view = m_view] {
        if (!view) return; // the host went with its view
        m_repaintQueued = false;
        view->TakeFinishedRun();
    });
}

std::optional<SX_ClientPoint> SX_GuiRunHost::PointerPosition() {
    if (!m_view) return std::nullopt;
    const SX_Point at = m_view->pointerPosition();
    return SX_ClientPoint{at.x, at.y};
}

std::optional<std::vector<std::string>> SX_GuiRunHost::AskForm(const std::string& header,
                                                               const std::vector<std::string>& labels,
                                                               SX_FormPlace& place) {
    std::optional<std::vector<std::string>> answer;
    RunOnGuiThread([&] {
        QStringList texts;
        for (const std::string& label : labels)
            texts.append(TextToQString(label));
        SX_ASK_Dlg dialog(TextToQString(header), texts, m_view ? m_view->window() : nullptr);
        if (place.x != SX_FormPlace::kNone && place.y != SX_FormPlace::kNone) {
            // The saved point is where the client area's top-left corner goes.
            dialog.ensurePolished();
            dialog.adjustSize();
            const QPoint frameOffset = dialog.geometry().topLeft() - dialog.pos();
            dialog.move(QPoint(place.x, place.y) - frameOffset);
        }
        const int result = ExecDialog(dialog);
        const QPoint client = dialog.geometry().topLeft();
        place.x = client.x();
        place.y = client.y();
        if (result != QDialog::Accepted) return;
        answer.emplace();
        for (const QString& text : dialog.texts())
            answer->push_back(TextFromQString(text));
    });
    return answer;
}

std::optional<std::string> SX_GuiRunHost::AskFileName(const std::string& title, FileDialogKind kind,
                                                      const std::string& initialFolder) {
    std::optional<std::string> answer;
    RunOnGuiThread([&] {
        QWidget* owner = m_view ? m_view->window() : nullptr;
        const QString caption = TextToQString(title);
        const QString folder = QFile::decodeName(QByteArray::fromStdString(initialFolder));
        // Every file: "*.*" would leave out names without a dot here.
        const QString filter = UiText(QT_TRANSLATE_NOOP("SX", "All Files (*)"));
        // A dialog of our own rather than the static calls, so Stop can close it.
        QFileDialog dialog(owner, caption, folder, filter);
        dialog.setAcceptMode(kind == FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                          : QFileDialog::AcceptSave);
        dialog.setFileMode(kind == FileDialogKind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        const QString path = dialog.selectedFiles().constFirst();
        if (!path.isEmpty()) answer = QFile::encodeName(path).toStdString();
    });
    return answer;
}

void SX_GuiRunHost::PlaySound(std::span<const uint8_t> wave, SoundRepeat repeat) {
    if (m_player)
        m_player->Play(wave, repeat == SoundRepeat::Forever ? SX_SoundPlayer::Repeat::Forever
                                                            : SX_SoundPlayer::Repeat::Once);
}

void SX_GuiRunHost::StopSound() {
    if (m_player) m_player->Stop();
}

bool SX_GuiRunHost::SoundAudible() {
    return m_player && m_player->Audible();
}
