#include "engine/report.h"

#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"

std::string OneLine(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

void AddLine(std::string& out, const char* label, const std::string& text) {
    out += label;
    out += text;
    out += '\n';
}

void AddPlace(std::string& out, const SX_Statement* s, const std::string& programPath) {
    if (!s) return;
    AddLine(out, "line: ", std::to_string(s->firstLine));
    std::string source = s->owner && s->owner->sourceName ? *s->owner->sourceName : std::string();
    if (source != programPath) AddLine(out, "source: ", source);
}

void AddVariables(std::string& out, SX_AArray& scope) {
    for (const std::string* name : scope.SortedKeys())
        if (SX_Var* v = scope.Find(*name)) AddLine(out, "", *name + " = " + ValueDisplayText(*v));
}

} // namespace

std::string CompileErrorReport(SX_Program& program, const std::string& programPath) {
    std::string out;
    SX_Statement* s = program.ErrorStatement();
    AddLine(out, "outcome: ", "compile-error");
    AddLine(out, "message: ", OneLine(s ? s->errorText : std::string()));
    AddPlace(out, s, programPath);
    return out;
}

std::string RunReport(SX_RunState& run, const std::string& programPath, ReportVariables vars, int* status) {
    std::string out;
    if (!run.Raised()) {
        AddLine(out, "outcome: ", "finished");
        *status = kOutcomeFinished;
    } else if (run.errorKind == RunErrorKind::Halt) {
        AddLine(out, "outcome: ", "halted");
        if (!run.haltMessage.empty()) AddLine(out, "message: ", OneLine(run.haltMessage));
        AddPlace(out, run.errorStatement, programPath);
        *status = kOutcomeHalted;
    } else if (run.errorKind == RunErrorKind::Stopped) {
        AddLine(out, "outcome: ", "stopped");
        *status = kOutcomeStopped;
    } else {
        AddLine(out, "outcome: ", "error");
        AddLine(out, "message: ", OneLine(run.errorMessage));
        AddPlace(out, run.errorStatement, programPath);
        *status = kOutcomeRunError;
    }
    if (vars == ReportVariables::Yes) {
        // After a run-time error the variables are shown as they were at the error.
        bool atError = run.Raised() && run.errorKind == RunErrorKind::RunTime && run.scopeSnapshot;
        AddVariables(out, atError ? *run.scopeSnapshot : *run.scope);
    }
    return out;
}
