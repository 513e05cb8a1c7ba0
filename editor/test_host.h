#pragma once
// An application around edit views in tests: it refuses edits while [running] is set and does
// nothing else.

#include "builtins/commands.h"
#include "editor/edithost.h"
#include "engine/runstate.h"
#include "lang/program.h"

class SX_QuietEditHost final : public SX_EditHost {
public:
    bool running = false;
    SX_Environment env{TheCmdTable()};
    SX_Preferences prefs;

    bool RunInProgress() const override { return running; }
    SX_Environment& environment() override { return env; }
    const SX_Preferences& preferences() const override { return prefs; }
    void ShowStatusText(const QString&, int) override {}
    void ShowSourceLocation(const SX_SourceRange&) override {}
    SX_RunView* StartRun(SX_EditView&, std::unique_ptr<SX_Program>) override { return nullptr; }
    void StartDetached(const SX_CommandLine&) override {}
    bool SaveQuietly(SX_Doc&) override { return false; }
};
