/*
 * Plays a user's prepared answers back to a headless run. Forms, file names and keys each have
 * their own cursor into the script, so only the order within a kind matters, and a used answer
 * does not return until Rewind() resets the cursors.
 */
#include "engine/scriptedhost.h"

#include "engine/runstate.h"

#include <filesystem>

namespace {
constexpr std::string_view kCancelAnswer = "CANCEL";
}

std::optional<std::vector<std::string>>
SX_ScriptedHost::AskForm(const std::string&, const std::vector<std::string>& labels, SX_FormPlace&) {
    if (m_nextForm == m_script.forms.size()) return std::nullopt;
    const std::string& answer = m_script.forms[m_nextForm++];
    // The cursor has already moved on, so a cancelled form uses up its entry too.
    if (answer == kCancelAnswer) return std::nullopt;
    std::vector<std::string> texts;
    // Empty fields are kept: "a||b" gives "a", "" and "b", and an empty answer gives one empty
    // text.
    for (size_t from = 0;;) {
        size_t bar = answer.find('|', from);
        texts.push_back(answer.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    // One text per label: missing fields come back empty, surplus ones are dropped.
    texts.resize(labels.size());
    return texts;
}

// A relative answer is taken from the current directory, which is the program's folder.
std::optional<std::string> SX_ScriptedHost::AskFileName(const std::string&, FileDialogKind,
                                                        const std::string&) {
    if (m_nextFile == m_script.fileDialogs.size()) return std::nullopt;
    const std::string& answer = m_script.fileDialogs[m_nextFile++];
    if (answer.empty()) return std::nullopt;
    if (m_script.keepRelativePaths) return answer;
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(answer, ec);
    if (ec) return std::nullopt;
    return path.lexically_normal().string();
}

void SX_ScriptedHost::BeforeKeyRead(SX_InputState& input) {
    // A key still waiting in lastKey is not overwritten; the script's next key stays for a later
    // read.
    if (m_nextKey < m_script.keys.size() && input.lastKey == 0)
        input.lastKey = (unsigned char)m_script.keys[m_nextKey++];
}

bool SX_AddScriptAnswer(SX_RunScript& script, std::string_view name, std::string value) {
    // Keys replace those given before, while each form or file answer joins the end of its queue.
    if (name == "keys")
        script.keys = std::move(value);
    else if (name == "form")
        script.forms.push_back(std::move(value));
    else if (name == "file-dialog")
        script.fileDialogs.push_back(std::move(value));
    else
        return false;
    return true;
}
