#pragma once
// Helpers shared by the built-in groups: argument evaluation that keeps to the borrowing
// rules, the groups' run-time errors, and the results a handler answers with.
//
// A borrowed text belongs to a variable. Evaluating a later argument that calls a function
// may run user code that reassigns or destroys that variable, so a text evaluated before such
// an argument is copied; otherwise it is read in place.

#include "core/aarray.h"
#include "core/format.h"
#include "core/list.h"
#include "core/messages.h"
#include "lang/node.h"
#include "lang/value.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

class SX_Interp;

// A text argument, borrowed or owned; it stays where it was made (it may point into itself).
class SX_TextArg {
public:
    SX_TextArg() = default;
    SX_TextArg(const SX_TextArg&) = delete;
    SX_TextArg& operator=(const SX_TextArg&) = delete;

    const std::string& text() const { return *m_text; }

private:
    friend bool EvalTextArg(SX_Interp& in, const SX_ObjNode& node, std::span<const NodePtr> later,
                            SX_TextArg* out);
    const std::string* m_text = nullptr;
    std::string m_owned;
};

// Evaluates [node] as a string; the text is copied when one of the arguments in [later], which
// the caller evaluates afterwards, may run user code. False after an error was recorded.
[[nodiscard]] bool EvalTextArg(SX_Interp& in, const SX_ObjNode& node, std::span<const NodePtr> later,
                               SX_TextArg* out);

// Evaluates every node of [args] as a number, in order, into [out] (as many places as args).
[[nodiscard]] bool EvalNumberArgs(SX_Interp& in, std::span<const NodePtr> args, double* out);

// Records Run Time Errors [index] with [args] at the running statement and answers false, so
// that a handler can return it.
bool RaiseBuiltInError(SX_Interp& in, RunErr e, std::initializer_list<SX_FmtArg> args = {});

// A handler's result, written into the place its caller gave; each answers true.
[[nodiscard]] inline bool ReturnNumber(SX_Value& out, double number) {
    out.SetNumber(number);
    return true;
}
[[nodiscard]] inline bool ReturnText(SX_Value& out, std::string text) {
    out.SetText(std::move(text));
    return true;
}
[[nodiscard]] inline bool ReturnList(SX_Value& out, std::unique_ptr<SX_List> list) {
    out.SetList(std::move(list));
    return true;
}
[[nodiscard]] inline bool ReturnAArray(SX_Value& out, std::unique_ptr<SX_AArray> table) {
    out.SetAArray(std::move(table));
    return true;
}
