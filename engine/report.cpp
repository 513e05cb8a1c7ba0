/*
 * Turns the outcome of a compile or a run into text made of labelled lines, one fact to a line. A
 * finished run passes through two stages: CollectRunResult gathers what the report needs from the
 * interpreter into an SX_RunResult, and RunReport then formats that result and sets the status
 * without touching the interpreter. A compile error has no run behind it, so its report is built
 * straight from the program's error statement.
 */
#include "engine/report.h"

#include "engine/runstate.h"
#include "lang/eval.h"
#include "lang/program.h"

// Keeps a message on its one report line by writing each break as a backslash and an n. A CR LF
// pair counts as one break: "a\r\nb" gives a\nb, not a\n\nb.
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

void AddPlace(std::string& out, bool hasStatement, int line, const std::string& source,
              const std::string& programPath) {
    if (!hasStatement) return;
    AddLine(out, "line: ", std::to_string(line));
    // The source is named only when the statement lies outside the main program, so a report
    // without this line refers to programPath.
    if (source != programPath) AddLine(out, "source: ", source);
}

std::string SourceOf(const SX_Statement& s) {
    return s.owner && s.owner->sourceName ? *s.owner->sourceName : std::string();
}

void AddVariables(std::string& out, SX_AArray& scope) {
    for (const std::string* name : scope.SortedKeys())
        if (SX_Var* v = scope.Find(*name))
            AddLine(out, "", *name + " = " + ValueDisplayText(*v, kReportPreview));
}

} // namespace

std::string CompileErrorReport(SX_Program& program, const std::string& programPath) {
    std::string out;
    SX_Statement* s = program.ErrorStatement();
    AddLine(out, "outcome: ", "compile-error");
    // Without an error statement the message line is still written, with empty text.
    AddLine(out, "message: ", OneLine(s ? s->errorText : std::string()));
    if (s) AddPlace(out, true, s->firstLine, SourceOf(*s), programPath);
    if (s && !s->suggestion.empty()) AddLine(out, "hint: ", KeywordSuggestion(s->suggestion));
    return out;
}

std::string KeywordSuggestion(const std::string& keyword) {
    return keyword.empty() ? std::string() : "Did you mean " + keyword + "?";
}

SX_RunResult CollectRunResult(SX_RunState& run) {
    return CollectRunResult(run, run.haltMessage);
}

SX_RunResult CollectRunResult(SX_Interp& run, std::string haltMessage) {
    SX_RunResult r;
    r.raised = run.Raised();
    r.kind = run.errorKind;
    r.message = run.errorMessage;
    r.haltMessage = std::move(haltMessage);
    if (const SX_Statement* s = run.errorStatement) {
        r.hasStatement = true;
        r.line = s->firstLine;
        r.sourceName = SourceOf(*s);
    }
    // A snapshot takes precedence over the run's present scope. It is moved out, so collect a
    // run's result once.
    r.variables = run.scopeSnapshot ? std::move(run.scopeSnapshot) : run.TakeScope();
    return r;
}

// The kind counts only when an error was raised. Variables follow whatever the outcome, if asked
// for and present.
std::string RunReport(const SX_RunResult& r, const std::string& programPath, ReportVariables vars,
                      int* status) {
    std::string out;
    if (!r.raised) {
        AddLine(out, "outcome: ", "finished");
        *status = kOutcomeFinished;
    } else if (r.kind == RunErrorKind::Halt) {
        AddLine(out, "outcome: ", "halted");
        if (!r.haltMessage.empty()) AddLine(out, "message: ", OneLine(r.haltMessage));
        AddPlace(out, r.hasStatement, r.line, r.sourceName, programPath);
        *status = kOutcomeHalted;
    } else if (r.kind == RunErrorKind::Stopped) {
        AddLine(out, "outcome: ", "stopped");
        *status = kOutcomeStopped;
    } else {
        AddLine(out, "outcome: ", "error");
        AddLine(out, "message: ", OneLine(r.message));
        AddPlace(out, r.hasStatement, r.line, r.sourceName, programPath);
        *status = kOutcomeRunError;
    }
    if (vars == ReportVariables::Yes && r.variables) AddVariables(out, *r.variables);
    return out;
}
