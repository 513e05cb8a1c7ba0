#pragma once
// The text report of a finished run, as the headless runner prints it: the outcome, the
// message, the statement's line and source, and optionally the global variables, each cut
// to a preview.

#include "core/aarray.h"
#include "engine/runhost_iface.h"

#include <memory>
#include <string>

class SX_Interp;
class SX_Program;
class SX_RunState;

// What a finished run leaves behind for whoever shows it.
struct SX_RunResult {
    bool raised = false;
    RunErrorKind kind = RunErrorKind::RunTime;
    std::string message;     // the run-time error's text
    std::string haltMessage; // Halt's text
    bool hasStatement = false;
    int line = 0;           // 1-based first line of the statement the error record names
    std::string sourceName; // that statement's source ("" for code made by exec())
    // The variables the Evaluate dialog shows: the snapshot taken at the error, else the
    // final scope.
    std::unique_ptr<SX_AArray> variables;
};

// Takes the result out of [run] (its variable table moves into the result).
SX_RunResult CollectRunResult(SX_RunState& run);
// The same for a run of the language alone, whose Halt left [haltMessage].
SX_RunResult CollectRunResult(SX_Interp& run, std::string haltMessage);

enum class ReportVariables { No, Yes };
// About the most bytes of a value in the report: more than a statement can write, so only a
// value a run has grown is cut, and that is never copied whole.
inline constexpr size_t kReportPreview = 4096;

// Exit statuses that go with the outcomes.
inline constexpr int kOutcomeFinished = 0;
inline constexpr int kOutcomeHalted = 1;
inline constexpr int kOutcomeStopped = 2;
inline constexpr int kOutcomeRunError = 3;
inline constexpr int kOutcomeCompileError = 4;

// The report of a program that did not compile; [programPath] is its source name. An unknown
// word that looks like a keyword gets a "hint:" line naming it.
std::string CompileErrorReport(SX_Program& program, const std::string& programPath);

// The hint for a word meant as [keyword]; empty without one.
std::string KeywordSuggestion(const std::string& keyword);
// The report of a run; [status] receives the outcome's exit status.
std::string RunReport(const SX_RunResult& result, const std::string& programPath, ReportVariables vars,
                      int* status);

// A message on one line: each line break written as the two characters \n.
std::string OneLine(const std::string& text);
