#pragma once
// A headless run whose user's answers are given beforehand: the keys get_char() receives, the
// answers to form() and getFileName(), and the wall time after which the run is stopped. sxrun
// reads them from its command line, the browser build from its page's run options.

#include "engine/runhost_iface.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SX_RunScript {
    std::string keys;                     // one per get_char() call
    std::vector<std::string> forms;       // fields separated by "|", or CANCEL
    std::vector<std::string> fileDialogs; // a path; empty means Cancel
    double timeoutSeconds = 0;            // Stop after this much wall time; 0 for never
    bool virtualTime = false;             // timed waits take no real time
    // A relative file answer stays as given (the run's files are opened beneath a folder of
    // its own) instead of being taken from the current directory.
    bool keepRelativePaths = false;

    bool KeysScripted() const { return !keys.empty(); }
    bool DialogsScripted() const { return !forms.empty() || !fileDialogs.empty(); }
};

// Takes the answer that a scripted option gives, named as sxrun's are without the dashes:
// "keys" (all the keys), "form" or "file-dialog" (one more answer). False for another name.
bool SX_AddScriptAnswer(SX_RunScript& script, std::string_view name, std::string value);

// Answers what a program asks of the user from [script], each answer once, in order; a
// dialog with no answer left is cancelled. Called on the run's thread only.
class SX_ScriptedHost : public SX_HeadlessHost {
public:
    explicit SX_ScriptedHost(const SX_RunScript& script) : m_script(script) {}

    std::optional<std::vector<std::string>>
    AskForm(const std::string& header, const std::vector<std::string>& labels, SX_FormPlace& place) override;
    std::optional<std::string> AskFileName(const std::string& title, FileDialogKind kind,
                                           const std::string& initialFolder) override;
    // Each get_char() finds the next key typed, as if it came while the program ran.
    void BeforeKeyRead(SX_InputState& input) override;

    const SX_RunScript& script() const { return m_script; }

    // The next run gets the same answers again, from the first.
    void Rewind() { m_nextKey = m_nextForm = m_nextFile = 0; }

private:
    const SX_RunScript& m_script;
    size_t m_nextKey = 0, m_nextForm = 0, m_nextFile = 0;
};
