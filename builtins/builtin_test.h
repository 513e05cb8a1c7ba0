#pragma once
// What the built-in tests share: a session that evaluates one expression as the Expression
// Evaluator does, or runs a whole program, and the texts of expected errors.

#include "core/messages.h"
#include "engine/stack.h"
#include "engine/test_support.h"
#include "lang/eval.h"
#include "lang/parser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

struct SX_EvalSession : SX_TestSession {
    // The value of [expression] as the evaluator displays it, or "error: " and the message.
    std::string Eval(std::string_view expression) {
        SX_ObjNode root;
        if (std::string error = ParseString(root, expression, env.commands); !error.empty())
            return "compile error: " + error;
        LinkExpression(env, root);
        SX_RunState run(env, host, clock, prefs);
        run.stackLimit = CurrentStackLimit();
        SX_VarPtr value = EvalToVar(run, root);
        if (!value || run.Raised()) return "error: " + run.errorMessage;
        return ValueDisplayText(*value);
    }
};

// The Eval text of Run Time Errors [index].
inline std::string EvalError(RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return "error: " + SX_Format(RunTimeErrorText(e), args);
}

// The report of a program that stopped with Run Time Errors [index] at [line].
inline std::string RunError(int line, RunErr e, std::initializer_list<SX_FmtArg> args = {}) {
    return "outcome: error\nmessage: " + OneLine(SX_Format(RunTimeErrorText(e), args)) +
           "\nline: " + std::to_string(line) + "\n";
}

inline const std::string kFinished = "outcome: finished\n";

// One row of a table: an expression or a program, and what it gives.
struct SX_BuiltInCase {
    const char* name;
    std::string input;
    std::string expected;
};

inline std::string CaseName(const testing::TestParamInfo<SX_BuiltInCase>& info) {
    return info.param.name;
}
inline void PrintTo(const SX_BuiltInCase& c, std::ostream* os) {
    *os << c.name;
}
