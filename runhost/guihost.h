#pragma once
// SX_GuiRunHost: the run host of a RUN window. It is called on the run thread and hands each
// piece of work to the user-interface thread:
// - what needs an answer (the error dialog, a compile error's box, form() and getFileName())
//   runs there while the run thread waits (CallAndWait);
// - everything else (selecting a statement, repaints, pause notices) is queued and the run
//   thread goes on at once.
// The user-interface thread in turn never waits for the run thread (see SX_RunControl), so the
// blocking calls cannot deadlock.

#include "engine/runhost_iface.h"

#include <QPointer>

#include <atomic>

class QDialog;
class SX_RunView;
class SX_RunWindowHost;
class SX_SoundPlayer;

class SX_GuiRunHost final : public SX_RunHost {
public:
    // Sounds go to [player] when there is one.
    SX_GuiRunHost(SX_RunView& view, SX_RunWindowHost& host, SX_SoundPlayer* player);

    void ShowCompileError(const std::string& message, const SX_SourceRange& where) override;
    void ShowRunError(RunErrorKind kind, const std::string& message, const SX_SourceRange& where) override;
    void ShowSource(const SX_SourceRange& where) override;
    void ShowRunningStatement(const SX_SourceRange& where) override;
    void OnPaused(SX_Event& resume) override;
    void OnResumed() override;
    void RequestRepaint() override;
    std::optional<SX_ClientPoint> PointerPosition() override;
    std::optional<std::vector<std::string>>
    AskForm(const std::string& header, const std::vector<std::string>& labels, SX_FormPlace& place) override;
    std::optional<std::string> AskFileName(const std::string& title, FileDialogKind kind,
                                           const std::string& initialFolder) override;
    void CloseDialogs() override;
    void PlaySound(std::span<const uint8_t> wave, SoundRepeat repeat) override;
    void StopSound() override;
    bool SoundAudible() override;

private:
    // The source name of the program the view runs; empty without one.
    std::string MainSourceName() const;
    // Runs [work] on the user-interface thread and waits for it.
    template <typename Work> void RunOnGuiThread(Work&& work);
    // Queues [work] for the user-interface thread.
    template <typename Work> void Queue(Work&& work);
    // Shows [dialog] for the run until it is answered or Stop closes it; its result.
    int ExecDialog(QDialog& dialog);

    QPointer<SX_RunView> m_view;
    SX_RunWindowHost& m_host;
    SX_SoundPlayer* m_player;
    std::atomic<bool> m_repaintQueued{false};
    // The dialog the run waits on (user-interface thread only).
    QPointer<QDialog> m_dialog;
};
