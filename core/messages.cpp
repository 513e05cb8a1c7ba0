/*
 * Finds catalogue texts by section and index, and ends the process with a report on an impossible
 * state. An unknown section and a caught SX_Exception both lead to ShowInternalError, which
 * formats the text, hands it to the installed reporter or else to stderr, and aborts. The reporter
 * is one global guarded by a mutex.
 */
#include "core/messages.h"

#include "core/catalogue_data.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <span>

namespace {

std::span<const sx::catalogue::CatalogueText> SectionTable(std::string_view section, bool* known) {
    using namespace sx::catalogue;
    *known = true;
    // Compared in the catalogue's own order of precedence.
    if (section == kSectionCompileErrors) return {kCompileErrors, kCompileErrorsCount};
    if (section == kSectionMisc) return {kMisc, kMiscCount};
    if (section == kSectionWindows) return {kWindows, kWindowsCount};
    if (section == kSectionRunTimeErrors) return {kRunTimeErrors, kRunTimeErrorsCount};
    *known = false;
    return {};
}

std::mutex s_reporterMutex;
InternalErrorReporter s_reporter;

} // namespace

std::string STRnResource(std::string_view section, int index) {
    bool known = false;
    auto table = SectionTable(section, &known);
    // Does not return, so an unknown section never reaches the search; a known section that lacks
    // the index ends in the empty string below.
    if (!known) ShowInternalError("STRnResource bad param");
    for (const auto& entry : table)
        if (entry.index == index) return entry.text;
    return {};
}

void SetInternalErrorReporter(InternalErrorReporter reporter) {
    std::lock_guard lock(s_reporterMutex);
    s_reporter = std::move(reporter);
}

void ShowInternalError(std::string_view fmt, std::initializer_list<SX_FmtArg> args) {
    std::string text = SX_Format("INTERNAL ERROR:\n%s", {SX_Format(fmt, args)});
    InternalErrorReporter reporter;
    {
        // Copied under the lock but called after its release, so a reporter that itself calls
        // SetInternalErrorReporter does not deadlock.
        std::lock_guard lock(s_reporterMutex);
        reporter = s_reporter;
    }
    if (reporter) {
        reporter(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
    }
    std::abort();
}

SX_Exception::SX_Exception(std::string_view code) {
    // Bytes past the fourth are dropped and unused ones stay zero: "RRE" keeps one zero byte,
    // while "NION" fills the array and Code() stops at its end.
    for (size_t i = 0; i < m_code.size() && i < code.size(); ++i)
        m_code[i] = code[i];
}

std::string SX_Exception::Code() const {
    std::string code;
    for (char c : m_code) {
        if (c == 0) break;
        code.push_back(c);
    }
    return code;
}

void ShowExceptionError(const SX_Exception& e) {
    ShowInternalError("Internal Scribbix Error -- code '%s'", {e.Code()});
}
