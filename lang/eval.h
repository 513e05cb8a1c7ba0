#pragma once
// Expression evaluation, element access and function calls.
//
// A linked tree evaluates through its nodes' entries (lang/node.h): EvalExpr gives a value of
// any kind, borrowed or owned (lang/value.h), and EvalNumber a number. A borrowed string, list
// or associative array belongs to a variable, an element or the tree: it is copied before it
// is kept, and never held while a subtree that calls a function runs (see hasCall).
// Variables are the run's cells (lang/interp.h); a user function rebinds names for the length
// of the call and puts the displaced bindings back when it returns (dynamic scoping).

#include "core/aarray.h"
#include "core/list.h"
#include "lang/interp.h"
#include "lang/node.h"
#include "lang/value.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class SX_Environment;
class SX_Statement;

// Gives [root] and every node below it their entries and symbols. Every tree is linked once,
// when it is compiled, before it is evaluated.
void LinkExpression(SX_Environment& env, SX_ObjNode& root);

// The failures that doEvalErr turns into messages; fixed numbers.
enum class EvalError : int {
    UndefinedVariable = 11,
    NotAnAArray = 12,
    UndefinedKey = 13,
    AArrayInExpression = 14,
    DivisionByZero = 15,
    CallFailed = 16,
    IndirectName = 17,
    Comma = 18,
    NotAList = 19,
    ListInExpression = 20,
    UndefinedElement = 21,
    AArrayListKey = 22,
    ListListIndex = 23,
    IndexRange = 24,
    AArrayAArrayKey = 25,
    ListAArrayIndex = 26,
};

// Records the message of [error] with [text] in its "%s".
void doEvalErr(SX_Interp& in, EvalError error, const SX_Statement* statement, std::string_view text);

// A value of any kind into [out]; false after an error was recorded.
[[nodiscard]] inline bool EvalExpr(SX_Interp& in, const SX_ObjNode& node, SX_Value& out) {
    return node.eval(in, node, out) == Outcome::Ok;
}

// Records Run Time Errors 70 for IsList and 74 for IsAArray; answers false.
bool ReportNotNumber(SX_Interp& in, Outcome outcome);

// A number; a string is read as a number. Lists (Run Time Errors 70) and associative arrays
// (74) fail.
[[nodiscard]] inline bool EvalNumber(SX_Interp& in, const SX_ObjNode& node, double* out) {
    const Outcome outcome = node.evalNumber(in, node, out);
    return outcome == Outcome::Ok || ReportNotNumber(in, outcome);
}
// A string owned by the caller; a number becomes its general text.
[[nodiscard]] bool EvalString(SX_Interp& in, const SX_ObjNode& node, std::string* out);
// A text that may be borrowed: [out] points at it; [owned] keeps it when the caller owns it.
[[nodiscard]] bool EvalText(SX_Interp& in, const SX_ObjNode& node, const std::string** out,
                            std::string* owned);
// A list, borrowed or owned; any other kind fails without a message (the caller reports).
[[nodiscard]] bool EvalList(SX_Interp& in, const SX_ObjNode& node, SX_List** borrowed,
                            std::unique_ptr<SX_List>* owned);
// A value of any kind as a new value owned by the caller (borrowed values are copied); null
// on failure.
SX_VarPtr EvalToVar(SX_Interp& in, const SX_ObjNode& node);

// A value of any kind as what a cell holds: a number, or a new value object it owns
// (borrowed values are copied); unbound on failure.
// EvalToCell of anything but a name whose cell keeps its value.
SX_Cell EvalToCellSlow(SX_Interp& in, const SX_ObjNode& node);
inline SX_Cell EvalToCell(SX_Interp& in, const SX_ObjNode& node) {
    // A name whose cell keeps its value passes it on as it is.
    if (node.kind == NodeKind::Name) {
        const SX_Cell& cell = in.Cell(node.symbol);
        if (cell.IsNumber() || cell.IsEmptyText()) return cell;
    }
    return EvalToCellSlow(in, node);
}

// A call statement (user or built-in), its result dropped, or a Local declaration node, which
// binds the names in the running function. A failure is recorded in the run state.
void doFCallLocal(SX_Interp& in, const SX_ObjNode& node);
// Binds the names [declared] by a Local statement in the running function.
void DeclareLocals(SX_Interp& in, std::span<const SX_Param> declared);

// The four element operations. The find operations answer false after recording an error;
// [value] may be null for a missing element. With [create], missing containers and a missing
// element are made on the way.
[[nodiscard]] bool findListElement(SX_Interp& in, const SX_ObjNode& element, bool create, SX_Var** value);
[[nodiscard]] bool findAArrayElement(SX_Interp& in, const SX_ObjNode& element, bool create, SX_Var** value);
[[nodiscard]] bool setListElement(SX_Interp& in, const SX_ObjNode& element, SX_VarPtr value);
[[nodiscard]] bool setAArrayElement(SX_Interp& in, const SX_ObjNode& element, SX_VarPtr value);
// The value of an element without creating or replacing any container on the way (type()):
// null when a container is absent or of another kind. False after an index or key error.
[[nodiscard]] bool peekElement(SX_Interp& in, const SX_ObjNode& element, SX_Var** value);

// The place of an element, resolved once: assignments find and store through it without
// evaluating the index twice.
struct SX_ElementSlot {
    SX_Var* container = nullptr;
    bool list = true;
    int32_t index = 0;
    std::string key;
    SX_Var* Find() const;                 // the element, or null (a hole reads as an empty string)
    SX_Var* Store(SX_VarPtr value) const; // stores and answers the stored value
    // Assigns a number: an existing element changes in place (its aliases see it), and a
    // compact list makes no value object for it.
    void StoreNumber(double number) const;
};
[[nodiscard]] bool ResolveElementSlot(SX_Interp& in, const SX_ObjNode& element, SX_ElementSlot* slot,
                                      const char* who);

// What a number entry answers for the value [v]: its number, a string read as a number, or the
// kind of a list or an associative array. [where] is the internal error of any other tag.
Outcome NumberOfVar(const SX_Var& v, double* out, const char* where);

// Gives the plain variable [name] the number [value], as an assignment would: an existing value
// changes in place (aliases see it), an unbound name gets a new one.
inline void AssignNumberTo(SX_Interp& in, const SX_ObjNode& name, double value) {
    SX_Cell& cell = in.Cell(name.symbol);
    if (cell.HoldsVar())
        cell.var()->SetNumber(value);
    else
        cell = SX_Cell::OfNumber(value);
}

// Text of a value for the Expression Evaluator and sxrun --vars: numbers short, strings
// quoted with escapes, lists in list notation, associative arrays as their element count.
// Past about [limit] bytes the text is cut and ends in "..." and the length of the value,
// "(N characters)" or "(N elements)"; [cut] (when given) tells whether it was.
std::string ValueDisplayText(const SX_Var& value, size_t limit = SIZE_MAX, bool* cut = nullptr);
