#pragma once
// The text report of a finished run, as the headless runner prints it: the outcome, the
// message, the statement's line and source, and optionally the global variables.

#include <string>

class SX_Program;
class SX_RunState;

enum class ReportVariables { No, Yes };

// Exit statuses that go with the outcomes.
inline constexpr int kOutcomeFinished = 0;
inline constexpr int kOutcomeHalted = 1;
inline constexpr int kOutcomeStopped = 2;
inline constexpr int kOutcomeRunError = 3;
inline constexpr int kOutcomeCompileError = 4;

// The report of a program that did not compile; [programPath] is its source name.
std::string CompileErrorReport(SX_Program& program, const std::string& programPath);
// The report of a run; [status] receives the outcome's exit status.
std::string RunReport(SX_RunState& run, const std::string& programPath, ReportVariables vars, int* status);

// A message on one line: each line break written as the two characters \n.
std::string OneLine(const std::string& text);
